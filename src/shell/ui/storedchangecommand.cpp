/*
 * Adapts a StoredChange to QUndoCommand, passing each step's error and stale flag to the history.
 * m_written makes the redo that pushing triggers a no-op, and undo clears it so later redos write
 * again.
 */
#include "shell/ui/storedchangecommand.h"

#include "shell/ui/edithistory.h"

StoredChangeCommand::StoredChangeCommand(Database& db, StoredChange change, const QString& text, EditHistory& history)
    : QUndoCommand(text), m_db(db), m_change(std::move(change)), m_history(history)
{
}

void StoredChangeCommand::undo()
{
    bool stale = false;
    const DbError e = m_change.undo(m_db, &stale);
    m_history.stepDone(e, stale);
    m_written = false;
}

void StoredChangeCommand::redo()
{
    if (m_written)
        return;
    bool stale = false;
    const DbError e = m_change.redo(m_db, &stale);
    m_history.stepDone(e, stale);
    m_written = true;
}
