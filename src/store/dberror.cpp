/*
 * Translates SQLite result codes and Qt SQL errors into the program's own error numbers, first by
 * exact extended code, then by primary code, and for a plain constraint failure by words in the
 * engine's message.
 */
#include "store/dberror.h"

#include <QSqlError>
#include <sqlite3.h>

int engineErrorNumber(int sqliteCode, const QString& message)
{
    // Extended constraint codes are checked first because they name the exact kind of constraint.
    switch (sqliteCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return EngineError::DuplicateKey;
    case SQLITE_CONSTRAINT_NOTNULL:
        return EngineError::MissingValue;
    default:
        break;
    }
    // The low byte of an extended code is its primary code, so every SQLITE_IOERR variant maps to
    // DiskError and every SQLITE_BUSY variant to FileInUse.
    switch (sqliteCode & 0xff) {
    case SQLITE_CONSTRAINT:
        // A constraint failure without the extended detail is classified by searching its message.
        if (message.contains(QLatin1String("UNIQUE")) || message.contains(QLatin1String("PRIMARY KEY")))
            return EngineError::DuplicateKey;
        if (message.contains(QLatin1String("NOT NULL")))
            return EngineError::MissingValue;
        return EngineError::Unknown;
    case SQLITE_CORRUPT:
        return EngineError::Damaged;
    case SQLITE_NOTADB:
        return EngineError::Unrecognised;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return EngineError::FileInUse;
    case SQLITE_CANTOPEN:
        return EngineError::FileNotFound;
    case SQLITE_FULL:
        return EngineError::NoDiskSpace;
    case SQLITE_IOERR:
        return EngineError::DiskError;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return EngineError::OpenByOther;
    default:
        return EngineError::Unknown;
    }
}

DbError DbError::fromSql(const QSqlError& error)
{
    if (error.type() == QSqlError::NoError)
        return {};
    bool ok = false;
    // The engine code arrives as text; text that isn't a number leaves ok false.
    const int code = error.nativeErrorCode().toInt(&ok);
    // The engine's own message is preferred, with Qt's combined text when it is empty.
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (!ok) {
        // No engine code: a driver-side failure (closed connection, bad statement).
        return {EngineError::Unknown, text};
    }
    return {engineErrorNumber(code, text), text};
}
