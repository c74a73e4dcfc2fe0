#pragma once

#include <QSqlTableModel>

class Database;

// The bell times of TIME_SETUP, in time order, for the bell grid. Edits are
// stored as the user moves between rows. TIME_SET holds "HH:mm:ss".
//
// What the database refuses is settled here rather than shown as a raw
// error: a time that already exists is dropped without a word; a row
// without a time is kept for the user to finish (missingTime() tells the
// screen), unless nothing at all was typed into it, which is dropped.
// A new row nobody typed into yet stays pending (the view submits as the
// current row moves, right after the row is added); the screen drops it
// when it closes.
class BellTimesModel : public QSqlTableModel {
    Q_OBJECT
public:
    explicit BellTimesModel(const QSqlDatabase& db, QObject* parent = nullptr);

    int timeColumn() const { return m_timeColumn; }
    int descriptionColumn() const { return m_descriptionColumn; }

    // "7:30", "07:30:00" or a QTime as stored text "07:30:00"; an empty
    // string when it is no time of day.
    static QString timeText(const QVariant& value);

    // Adds an empty row at the end for the user to type in; not stored
    // before it has a time.
    int addEmptyRow();
    // True while some row has edits not yet stored.
    bool hasPendingEdits() const { return isDirty(); }
    // The first row being typed in that has a description but no time, which
    // can't be stored; -1 when there is none.
    int untimedRow() const;
    // True when every row being typed in is still blank (no time, no description).
    bool pendingRowsAreBlank() const;
    // Whether the grid holds the rows TIME_SETUP holds now (in any order).
    bool holdsStoredRows(Database& db) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

public slots:
    bool submit() override;

signals:
    // A row can't be stored because its time is missing.
    void missingTime();

private:
    int m_timeColumn = -1;
    int m_descriptionColumn = -1;
};
