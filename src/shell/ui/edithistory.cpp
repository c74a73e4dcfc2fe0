/*
 * Wraps a QUndoStack whose commands report back through stepDone during undo or redo. undo and
 * redo clear the last result, run the step, then let finishStep read what the command reported.
 * finishStep either lets the step be announced, or tells the user, empties the stack and emits
 * refused.
 */
#include "shell/ui/edithistory.h"

#include <QAction>
#include <QWidget>

#include "core/messages.h"
#include "shell/ui/storedchangecommand.h"

EditHistory::EditHistory(QWidget* screen, Database& db) : QObject(screen), m_db(db)
{
    setObjectName(QStringLiteral("EDIT_HISTORY"));
    m_undo = new QAction(screen);
    m_undo->setObjectName(QStringLiteral("UNDO"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = new QAction(screen);
    m_redo->setObjectName(QStringLiteral("REDO"));
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* a : {m_undo, m_redo}) {
        // The shortcuts act only while the focus is inside this screen, so each open screen keeps
        // its own stack.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        screen->addAction(a);
    }
    connect(m_undo, &QAction::triggered, this, &EditHistory::undo);
    connect(m_redo, &QAction::triggered, this, &EditHistory::redo);
}

QString EditHistory::staleText()
{
    return QStringLiteral("تغيرت الجداول بعد هذا التعديل فلم يكتب شيء، وأفرغت قائمة التراجع");
}

void EditHistory::record(const StoredChange& change, const QString& text)
{
    m_stack.push(new StoredChangeCommand(m_db, change, text, *this));
}

void EditHistory::undo()
{
    if (!m_stack.canUndo())
        return;
    // The text is read before the step, because undoing moves the stack's index and the text would
    // then name another command.
    const QString edit = m_stack.undoText();
    // Reset first, so a step whose command never reports counts as taken.
    m_error = {};
    m_stale = false;
    m_stack.undo();
    if (finishStep())
        emit undone(edit);
}

void EditHistory::redo()
{
    if (!m_stack.canRedo())
        return;
    const QString edit = m_stack.redoText();
    m_error = {};
    m_stale = false;
    m_stack.redo();
    if (finishStep())
        emit redone(edit);
}

void EditHistory::stepDone(const DbError& error, bool stale)
{
    m_error = error;
    m_stale = stale;
}

bool EditHistory::finishStep()
{
    const bool refusedStep = m_error.failed() || m_stale;
    if (refusedStep) {
        const QString why = m_error.failed() ? unexpectedErrorText(m_error.number) : staleText();
        inform(why);
        // Emptying the stack means no further step is tried against the changed tables.
        m_stack.clear();
        emit refused(why);
    }
    emit stepped();
    return !refusedStep;
}
