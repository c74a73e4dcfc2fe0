#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "maintenance/maintenanceresult.h"
#include "store/dberror.h"

// Saved timetables: whole copies of the main file, TAB_<nnnn>.MDB in the
// program folder, named in ALL_TABLES_NAME of ALL_TAB.MDB. Every copy goes
// through the safe copy: checked before it is used, never half written.
namespace SavedTimetables {

constexpr int MaxNameLength = 49;

struct Entry {
    int id = 0;
    QString name;
};

// The saved names, in name order.
DbError list(QList<Entry>& out);
// "TAB_0007.MDB" in the program folder.
QString copyPath(int id);
// A new number: above every TABLE_ID and every TAB_<n>.MDB in the folder.
DbError nextId(int& id);
// A name as it is stored: trimmed, at most 49 characters.
QString storedName(const QString& name);

// Saves the main file under the name; an existing name asks `confirmOverwrite`
// (its former copy is kept as TAB_<nnnn>.BAK).
MaintenanceResult save(const QString& name, const std::function<bool()>& confirmOverwrite);
// Loads a saved copy over the main file after `confirm`; the former main file
// is kept as TABLE_D.BAK, the program-wide values and the bell read again.
MaintenanceResult load(const QString& name, const std::function<bool()>& confirm);
// Deletes a saved copy and its name after `confirm`.
MaintenanceResult remove(const QString& name, const std::function<bool()>& confirm);

// The texts of the Save_Table screen.
QString emptyNameText();      // "من فضلك أدخل اسم مسمى الجدول"
QString notSavedText();       // "هذا الجدول غير موجود"
QString noChoiceText();       // "لا يوجد جدول مختار"
QString overwriteQuestion();  // "يوجد جدول بهذا الاسم هل تريد الحفظ فوقه"
QString loadQuestion();
QString deleteQuestion();
// The failure texts by error number (3024 load, 3026, 3196, any other).
QString failureText(const DbError& e, bool loading);

}  // namespace SavedTimetables
