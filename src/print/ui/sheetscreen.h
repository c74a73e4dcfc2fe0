#pragma once

#include <functional>
#include <memory>

#include "print/schoolsheet.h"
#include "shell/ui/screenpattern.h"

class QCheckBox;
class QLabel;
class QScrollBar;
class QSpinBox;
class SheetTiles;

// The screens of the whole-school sheets (PRINT_Fasels_Table,
// PRINT_Fasels_Table1, PRINT_SCHOOL_TABLE, PRINT_SCHOOL_TABLE_1) and of the
// assignment sheet CHECK_PRINT: the sheet with scroll bars, the page counts
// across and down, "طباعة" and a PDF button.
class SheetScreen : public ScreenPattern {
    Q_OBJECT
public:
    // A school sheet.
    explicit SheetScreen(SchoolSheetKind kind, QWidget* parent = nullptr);
    // CHECK_PRINT.
    static SheetScreen* checkPrint(QWidget* parent = nullptr);

    const Sheet* sheet() const { return m_sheet.get(); }
    void printSheet();
    void saveSheet();
    // The job "طباعة" sends: the tiles in the chosen orientation.
    std::unique_ptr<SheetTiles> job() const;

protected:
    void refresh() override;

private:
    // Reads the sheet from the tables; false (after a message unless `quiet`) when it can't be.
    using SheetLoad = std::function<bool(Database& db, bool quiet)>;

    SheetScreen(const QString& name, const QString& caption, int widthTwips, bool landscapeBox, QWidget* parent);
    void loadSheet(bool quiet);
    void build(bool landscapeBox);
    void sheetReady();
    void pagesChanged(QSpinBox* box, QLabel* label);

    std::unique_ptr<Sheet> m_sheet;
    SheetLoad m_load;
    QWidget* m_picture = nullptr;
    QScrollBar* m_vertical = nullptr;
    QScrollBar* m_horizontal = nullptr;
    QCheckBox* m_landscape = nullptr;
    QSpinBox* m_across = nullptr;
    QSpinBox* m_down = nullptr;
    QLabel* m_wait = nullptr;
};
