#pragma once

#include <functional>

#include "shell/ui/screenpattern.h"
#include "store/database.h"

class QListWidget;
class QPushButton;

// "جدول فحص البيانات المدخلة": runs the entered-data check and lists its
// findings. Holds the main file open while it is open.
class CheckAllValue : public ScreenPattern {
    Q_OBJECT
public:
    explicit CheckAllValue(QWidget* parent = nullptr);

    // Where "حفظ" writes the list; the default asks with a file dialog.
    // Tests set their own. An empty path saves nothing.
    using PathPicker = std::function<QString(QWidget* parent)>;
    static void setSavePathPicker(PathPicker picker);

protected:
    void refresh() override;

private:
    void runCheck();
    // Lists the findings; false when the check failed (its message shown).
    bool listFindings(QStringList& found);
    void printList();
    void saveList();
    QStringList lines() const;

    Database m_db;
    QListWidget* m_list = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_save = nullptr;
};
