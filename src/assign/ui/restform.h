#pragma once

#include "assign/schoolgradestore.h"
#include "shell/ui/screenpattern.h"
#include "store/database.h"

class CountGrid;
class CountGridMode;

// "اسناد الصفوف الدراسية لعدد الفصول": the sections and the two breaks of
// every grade in the school, in the grid REST_GRID (one row per grade, keyed
// by YEAR_NO). The window has no close box: "حفظ Enter" and "خروج Esc" leave it.
class RestForm : public ScreenPattern {
    Q_OBJECT
public:
    enum Column { Name, Sections, Rest1, Class1, Rest2, Class2 };

    explicit RestForm(QWidget* parent = nullptr);

    // "حفظ Enter".
    bool save();

protected:
    bool saveChanges() override { return save(); }
    bool editsOutdated() override;
    void refresh() override;

private:
    void cellEdited(int row, int col);
    // The grid from the grades in the school as stored now.
    void showGrades();
    // The sections and breaks of the grades in the school, as stored now.
    QList<StoredGrade> storedRows();

    Database m_db;
    SchoolGradeStore m_store{m_db};
    CountGrid* m_grid = nullptr;
    CountGridMode* m_mode = nullptr;
    QList<StoredGrade> m_shown;  // the stored rows the grid started from
};
