#include "store/bulkstatement.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

#include "store/database.h"

BulkStatement::BulkStatement(Database& db, const QString& sql)
{
    const QVariant handle = db.handle().driver() ? db.handle().driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_db = *static_cast<sqlite3* const*>(handle.data());
    if (!m_db) {
        m_error = DbError::make(EngineError::Unknown, QStringLiteral("database not open"));
        return;
    }
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_statement, nullptr) != SQLITE_OK)
        m_error = engineError();
}

BulkStatement::~BulkStatement()
{
    sqlite3_finalize(m_statement);
}

DbError BulkStatement::engineError() const
{
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    return DbError::make(engineErrorNumber(sqlite3_extended_errcode(m_db), message), message);
}

void BulkStatement::bind(int value)
{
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
    switch (value.isNull() ? QMetaType::UnknownType : value.metaType().id()) {
    case QMetaType::UnknownType:
        sqlite3_bind_null(m_statement, m_next++);
        break;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        sqlite3_bind_int64(m_statement, m_next++, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(m_statement, m_next++, value.toDouble());
        break;
    default:
        bind(value.toString());
    }
}

DbError BulkStatement::run()
{
    if (!m_statement)
        return m_error;
    m_next = 1;
    const int result = sqlite3_step(m_statement);
    DbError e;
    if (result != SQLITE_DONE && result != SQLITE_ROW)
        e = engineError();
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    return e;
}
