#pragma once

#include <QUndoCommand>

#include "shell/storedchange.h"

class Database;
class EditHistory;

// One edit of a timetable on the undo stack: the stored fields it wrote with
// their values before and after. The edit is already written when the command
// is pushed, so the first redo() does nothing. Undo and redo ask nothing and
// test no rule; each writes in one transaction, only while the fields still
// hold what the other step left (StoredChange), and tells the history how it went.
class StoredChangeCommand : public QUndoCommand {
public:
    StoredChangeCommand(Database& db, StoredChange change, const QString& text, EditHistory& history);

    void undo() override;
    void redo() override;

    const StoredChange& change() const { return m_change; }

private:
    Database& m_db;
    StoredChange m_change;
    EditHistory& m_history;
    bool m_written = true;   // the edit stands as pushed
};
