/*
 * Wraps TIME_SETUP in a table model sorted by time that stores each row as the user leaves it.
 * Times pass through timeText() on the way in, so the time column receives only "HH:mm:ss" text or
 * null, while the editor gets a QTime on the way out. submit() turns a duplicate-key or
 * missing-value refusal into a dropped row, a kept row or the missingTime() signal, using
 * pendingRowsAreBlank() to decide. Stored changes are announced through ChangeNotice.
 */
#include "setup/belltimesmodel.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QTime>

#include "shell/changenotice.h"
#include "store/database.h"
#include "store/dberror.h"

namespace {
const QString StoredFormat = QStringLiteral("HH:mm:ss");
}

BellTimesModel::BellTimesModel(const QSqlDatabase& db, QObject* parent) : QSqlTableModel(parent, db)
{
    setTable(QStringLiteral("TIME_SETUP"));
    setEditStrategy(QSqlTableModel::OnRowChange);
    m_timeColumn = fieldIndex(QStringLiteral("TIME_SET"));
    m_descriptionColumn = fieldIndex(QStringLiteral("TIME_DES"));
    setSort(m_timeColumn, Qt::AscendingOrder);
    setHeaderData(m_timeColumn, Qt::Horizontal, QStringLiteral("الوقت"));
    setHeaderData(m_descriptionColumn, Qt::Horizontal, QStringLiteral("الوصف"));
}

QString BellTimesModel::timeText(const QVariant& value)
{
    // Text is tried against the formats in order and the first that parses wins: "7:30" fails both
    // forms with seconds, parses as H:mm and returns "07:30:00".
    if (value.typeId() == QMetaType::QTime)
        return value.toTime().isValid() ? value.toTime().toString(StoredFormat) : QString();
    const QString text = value.toString().trimmed();
    for (const QString& format : {StoredFormat, QStringLiteral("H:mm:ss"), QStringLiteral("H:mm"), QStringLiteral("HH:mm")}) {
        const QTime t = QTime::fromString(text, format);
        if (t.isValid())
            return t.toString(StoredFormat);
    }
    return {};
}

int BellTimesModel::addEmptyRow()
{
    const int row = rowCount();
    if (!insertRow(row))
        return -1;
    return row;
}

QVariant BellTimesModel::data(const QModelIndex& index, int role) const
{
    // The grid's editor for a time is a time box.
    if (role == Qt::EditRole && index.column() == m_timeColumn) {
        // Stored text that doesn't parse is handed over unchanged.
        const QVariant stored = QSqlTableModel::data(index, role);
        const QTime t = QTime::fromString(stored.toString(), StoredFormat);
        return t.isValid() ? QVariant(t) : stored;
    }
    return QSqlTableModel::data(index, role);
}

bool BellTimesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::EditRole && index.column() == m_timeColumn) {
        const QString text = timeText(value);
        // An unreadable time is written as null rather than as the typed text.
        return QSqlTableModel::setData(index, text.isEmpty() ? QVariant() : QVariant(text), role);
    }
    return QSqlTableModel::setData(index, value, role);
}

bool BellTimesModel::holdsStoredRows(Database& db) const
{
    QList<QVariantList> stored;
    // A failed query reads as not holding the rows.
    if (db.select(QStringLiteral("SELECT TIME_SET, TIME_DES FROM TIME_SETUP"), {}, stored))
        return false;
    QStringList held;
    for (int row = 0; row < rowCount(); ++row)
        held << QSqlTableModel::data(index(row, m_timeColumn)).toString() + QLatin1Char('|')
                + QSqlTableModel::data(index(row, m_descriptionColumn)).toString();
    QStringList now;
    for (const QVariantList& r : stored)
        now << r[0].toString() + QLatin1Char('|') + r[1].toString();
    // Rows are compared as sorted "time|description" strings, so order doesn't matter but
    // duplicate rows must match in number.
    held.sort();
    now.sort();
    return held == now;
}

bool BellTimesModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // A stored row goes at once (the edits are stored row by row).
    if (!QSqlTableModel::removeRows(row, count, parent))
        return false;
    ChangeNotice::tell(StoredTable::TIME_SETUP);
    return true;
}

bool BellTimesModel::submit()
{
    if (QSqlTableModel::submit()) {
        ChangeNotice::tell(StoredTable::TIME_SETUP);
        return true;
    }
    const DbError error = DbError::fromSql(lastError());
    if (error.number == EngineError::DuplicateKey || (error.number == EngineError::MissingValue && pendingRowsAreBlank())) {
        // revertAll() discards every pending edit, not only the failing row, and returning true
        // lets the view move on as if the row were stored.
        revertAll();
        return true;
    }
    if (error.number == EngineError::MissingValue)
        emit missingTime();
    return false;
}

int BellTimesModel::untimedRow() const
{
    for (int row = 0; row < rowCount(); ++row) {
        // Only rows with unsaved edits are checked.
        if (!isDirty(index(row, m_timeColumn)) && !isDirty(index(row, m_descriptionColumn)))
            continue;
        if (timeText(QSqlTableModel::data(index(row, m_timeColumn))).isEmpty() &&
            !QSqlTableModel::data(index(row, m_descriptionColumn)).toString().trimmed().isEmpty())
            return row;
    }
    return -1;
}

bool BellTimesModel::pendingRowsAreBlank() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (!isDirty(index(row, m_timeColumn)) && !isDirty(index(row, m_descriptionColumn)))
            continue;
        if (!timeText(QSqlTableModel::data(index(row, m_timeColumn))).isEmpty() ||
            !QSqlTableModel::data(index(row, m_descriptionColumn)).toString().trimmed().isEmpty())
            return false;
    }
    return true;
}
