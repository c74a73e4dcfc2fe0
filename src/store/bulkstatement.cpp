/*
 * Runs one prepared SQLite statement many times on the engine connection under a Database, binding
 * values through the engine's C calls rather than Qt's SQL layer. The constructor prepares the
 * text once and keeps any failure in m_error. Each bind call fills the next positional parameter
 * through the m_next counter. run(), runByKey() and rows() set m_next back to 1, step the
 * statement, then reset it and clear its bindings so the next row starts clean. When preparation
 * failed, every bind does nothing and each run returns the stored error.
 */
#include "store/bulkstatement.h"

#include <QDateTime>
#include <QVariant>
#include <sqlite3.h>

#include "store/database.h"

BulkStatement::BulkStatement(Database& db, const QString& sql)
{
    // The statement is built on the Database's own engine handle, so it shares that connection's
    // open transaction; a closed connection gives null here.
    m_db = engineConnection(db.handle());
    if (!m_db) {
        m_error = DbError::make(EngineError::Unknown, QStringLiteral("database not open"));
        return;
    }
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    // The byte length is passed so the engine needn't look for a terminator, and tail is left
    // pointing just past the first statement in the text.
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_statement, &tail) != SQLITE_OK) {
        m_error = engineError();
    } else if (!m_statement || !QByteArray(tail).trimmed().isEmpty()) {
        // Nothing to run, or more than one statement: one at a time.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        m_error = DbError::make(EngineError::Unknown, QStringLiteral("not one statement: ") + sql);
    }
}

BulkStatement::~BulkStatement()
{
    // Finalizing a null statement is a no-op in SQLite, so a statement that failed to prepare
    // needs no check here.
    sqlite3_finalize(m_statement);
}

DbError BulkStatement::engineError() const
{
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    // The extended code tells UNIQUE, PRIMARY KEY and NOT NULL apart; the message goes along for
    // engineErrorNumber's text-based fallback.
    return DbError::make(engineErrorNumber(sqlite3_extended_errcode(m_db), message), message);
}

void BulkStatement::bind(int value)
{
    // Parameters count from 1, and m_next advances whether or not the engine accepts the value.
    if (m_statement)
        sqlite3_bind_int(m_statement, m_next++, value);
}

void BulkStatement::bind(const QString& text)
{
    if (!m_statement)
        return;
    if (text.isNull())
        sqlite3_bind_null(m_statement, m_next++);
    else
        sqlite3_bind_text16(m_statement, m_next++, text.utf16(), int(text.size() * sizeof(char16_t)),
                            SQLITE_TRANSIENT);
}

void BulkStatement::bind(const QVariant& value)
{
    if (!m_statement)
        return;
    const int type = value.metaType().id();
    // A null string or null byte array inside a valid variant binds NULL too, the same rule as the
    // QString overload.
    const bool null = value.isNull() || (type == QMetaType::QString && value.toString().isNull())
                      || (type == QMetaType::QByteArray && value.toByteArray().isNull());
    if (null) {
        sqlite3_bind_null(m_statement, m_next++);
        return;
    }
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Int:
        sqlite3_bind_int(m_statement, m_next++, value.toInt());
        break;
    // UInt goes through 64 bits so that values above the int range stay positive; 3000000000
    // through sqlite3_bind_int would turn negative.
    case QMetaType::UInt:
    case QMetaType::LongLong:
        sqlite3_bind_int64(m_statement, m_next++, value.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(m_statement, m_next++, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // The engine copies the bytes because the local array is gone once this case ends.
        sqlite3_bind_blob(m_statement, m_next++, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QDateTime:
        // Dates and times are bound as text through the QString overload, which itself takes the
        // next parameter.
        bind(value.toDateTime().toString(Qt::ISODateWithMs));
        break;
    case QMetaType::QTime:
        bind(value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
        break;
    default:
        bind(value.toString());
    }
}

DbError BulkStatement::run()
{
    if (!m_statement)
        return m_error;
    // m_next is rewound before stepping, so the next row binds from the first parameter even when
    // this step fails.
    m_next = 1;
    const int result = sqlite3_step(m_statement);
    DbError e;
    // SQLITE_ROW also counts as success; for a statement that returns rows, run() steps only to
    // the first row.
    if (result != SQLITE_DONE && result != SQLITE_ROW)
        e = engineError();
    // Reset and cleared bindings make the compiled statement ready for the next row; a parameter
    // the next row leaves unbound is NULL rather than this row's value.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    return e;
}

DbError BulkStatement::runByKey()
{
    if (DbError e = run(); e)
        return e;
    // sqlite3_changes reports the rows changed by the most recent INSERT, UPDATE or DELETE on this
    // connection, which is the run just done.
    if (sqlite3_changes(m_db) == 0)
        return DbError::make(EngineError::RowGone, QStringLiteral("no row changed"));
    return {};
}

DbError BulkStatement::rows(QList<QVariantList>& out)
{
    if (!m_statement)
        return m_error;
    m_next = 1;
    const int columns = sqlite3_column_count(m_statement);
    int result = SQLITE_ROW;
    // Stepping stops at the first result that is not a row; rows already appended stay in out even
    // when a later step fails.
    while ((result = sqlite3_step(m_statement)) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) {
            // Each value is converted by the type it is stored with in that row, not by the
            // column's declared type, so one column can give mixed types.
            switch (sqlite3_column_type(m_statement, i)) {
            case SQLITE_INTEGER:
                row.append(QVariant(qlonglong(sqlite3_column_int64(m_statement, i))));
                break;
            case SQLITE_FLOAT:
                row.append(QVariant(sqlite3_column_double(m_statement, i)));
                break;
            case SQLITE_NULL:
                row.append(QVariant(QMetaType::fromType<QString>()));
                break;
            case SQLITE_BLOB:
                row.append(QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, i)),
                                               sqlite3_column_bytes(m_statement, i))));
                break;
            default:
                // Text is read as UTF-16 and the byte count halved to get characters: "abc" is 6
                // bytes and 3 QChars.
                row.append(QVariant(QString(static_cast<const QChar*>(sqlite3_column_text16(m_statement, i)),
                                            sqlite3_column_bytes16(m_statement, i) / int(sizeof(QChar)))));
            }
        }
        out.append(std::move(row));
    }
    DbError e;
    // Only SQLITE_DONE ends the loop cleanly; any other code is reported as the engine's error.
    if (result != SQLITE_DONE)
        e = engineError();
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    return e;
}
