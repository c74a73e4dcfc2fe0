#pragma once

#include <QString>
#include <QStringList>

#include "store/dberror.h"

class Database;

// The data files of the program folder and the tables each one holds.
enum class DataFile { Main, Print, SavedIndex, TeacherScratch };

namespace FileName {
inline const QString Main = QStringLiteral("TABLE_D.MDB");
inline const QString Print = QStringLiteral("TABLE_P.MDB");
inline const QString SavedIndex = QStringLiteral("ALL_TAB.MDB");
inline const QString TeacherScratch = QStringLiteral("Temp_Te.Mdb");
}  // namespace FileName

namespace Schema {
constexpr int SlotCount = 60;  // TE_1 .. TE_60, C_1 .. C_60

// The version of the schema this program writes, kept in the file's
// PRAGMA user_version. Files made before versions were kept read 0.
constexpr int Version = 4;

// "TE_12", "C_7": the column of a slot.
QString slotColumn(const QString& prefix, int slot);
// ", TE_1 <type>, TE_2 <type> ..." for a CREATE TABLE.
QString slotColumnDefs(const QString& prefix, const QString& type);
// "TE_1, TE_2, ..., TE_60".
QString slotColumnList(const QString& prefix);

// The teacher columns of TEACHERS, TEACHER_FINAL and TEACHER_FINAL_HAND
// before their slot columns, in order: TEACHER_NO, the entered columns, TEACHER_ALL.
QStringList teacherColumns();
// The columns entered on the teachers' screen: TEACHER_NAME, TEACHER_SHORT_NAME,
// TEACHER_GROUP_NO, TEACHER_ALL_COURSE, TEACHER_MAX_IN_DAY, TEACHER_MAX_TOGETHER.
QStringList teacherEnteredColumns();

// The statements that create every table, index and saved query of a file.
QStringList statements(DataFile file);
// Creates the schema in an empty, open database, in one transaction, and the
// rows a new file is shipped with (the general-information row).
DbError create(Database& db, DataFile file);
// Brings a file written by an earlier version of the program to Version, in
// one transaction: every step from the file's version on runs, then the
// version is written. A file already at Version is not touched; a file from a
// newer program is refused (3343) so that nothing of it is changed.
DbError migrate(Database& db, DataFile file);
// The file's schema version (PRAGMA user_version).
DbError versionOf(Database& db, int& version);
// Creates a new file with its schema; refuses to touch an existing file.
DbError createFile(const QString& path, DataFile file);
// Which schema a file name carries (TAB_0001.MDB is a copy of the main file).
DataFile kindOfFile(const QString& fileName);
}  // namespace Schema
