#pragma once

#include <QObject>
#include <QUndoStack>

#include "store/dberror.h"

class Database;
class QAction;
class QWidget;
class StoredChange;

// The undo stack of one timetable screen. Ctrl+Z undoes the last edit,
// Ctrl+Y and Ctrl+Shift+Z redo it, while the focus is in the screen (the
// actions UNDO and REDO). When a step finds the tables changed since (another
// window ran a construction, say) it writes nothing, says why and empties the
// stack. After every step the screen rebuilds its view (`stepped`). The stack
// ends with its screen.
class EditHistory : public QObject {
    Q_OBJECT
public:
    EditHistory(QWidget* screen, Database& db);

    // An edit already written.
    void record(const StoredChange& change, const QString& text);
    void undo();
    void redo();
    QUndoStack& stack() { return m_stack; }

    // From the commands: how their step went.
    void stepDone(const DbError& error, bool stale);

    static QString staleText();

signals:
    void stepped();
    // After a step that was taken, with the edit's text.
    void undone(const QString& edit);
    void redone(const QString& edit);
    // A step that wrote nothing, with what the user was told.
    void refused(const QString& why);

private:
    // Tells what the step did; true when it was taken.
    bool finishStep();

    Database& m_db;
    QUndoStack m_stack;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    DbError m_error;
    bool m_stale = false;
};
