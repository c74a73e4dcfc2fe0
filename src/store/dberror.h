#pragma once

#include <QString>

class QSqlError;

// Engine error numbers the screens react to. The numbers are those the
// program has always reported, whatever engine sits underneath.
namespace EngineError {
constexpr int None = 0;
constexpr int RowGone = 3021;  // no current record: the row a write is for is gone
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int NoDiskSpace = 3026;
constexpr int DiskError = 3043;
constexpr int InvalidPath = 3044;
constexpr int Damaged = 3049;
constexpr int FileInUse = 3196;
constexpr int TargetExists = 3204;
constexpr int MissingValue = 3314;
constexpr int Unrecognised = 3343;
constexpr int OpenByOther = 3356;
constexpr int Unknown = 3000;
}  // namespace EngineError

// A database failure as a value: an engine error number and the engine's text.
struct DbError {
    int number = EngineError::None;
    QString text;

    bool failed() const { return number != EngineError::None; }
    explicit operator bool() const { return failed(); }

    static DbError fromSql(const QSqlError& error);
    static DbError make(int number, const QString& text) { return {number, text}; }
};

// Maps an SQLite result code (primary or extended) and message to an engine number.
int engineErrorNumber(int sqliteCode, const QString& message);
