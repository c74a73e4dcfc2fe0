/*
 * Implements the shared screen behaviour. Construction fixes the width from twips. The two buttons
 * are served by keyPressEvent, and closing goes through leaveScreen, which may save through the
 * subclass. For data changes, the screen connects to the change hub while no table is recorded yet
 * and collects the tables it hears. It then replays them in a loop that may ask about outdated
 * edits and then calls refresh. Subclasses supply refresh, editsOutdated and saveChanges.
 */
#include "shell/ui/screenpattern.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPushButton>

#include "core/messages.h"
#include "store/database.h"
#include "store/datafiles.h"

ScreenPattern::ScreenPattern(const QString& screenName, const QString& caption, int widthTwips, QWidget* parent)
    : QWidget(parent), m_width(pixels(widthTwips))
{
    setObjectName(screenName);
    setWindowTitle(caption);
    setLayoutDirection(Qt::RightToLeft);
    setWindowIcon(QApplication::windowIcon());
}

QString ScreenPattern::trimmedName(const QString& text)
{
    return text.trimmed();
}

QString ScreenPattern::dataChangedQuestion()
{
    return QStringLiteral("لقد تغيرت هذه البيانات من مكان آخر بعد أن عدلتها هنا") + QLatin1Char('\n')
        + QStringLiteral("موافق يحفظ تعديلاتك، والغاء يلغيها ويعرض البيانات كما هي الآن");
}

QString ScreenPattern::changedQuestion()
{
    return QStringLiteral("لقد حصلت تعديلت على بياناتك هل تريد حفظها");
}

bool ScreenPattern::askToSaveChanges() const
{
    return m_changed && askOkCancel(changedQuestion(), warningTitle()) == Messages::Ok;
}

void ScreenPattern::closeScreen()
{
    // The child window asks the screen to close first and stays if it refuses.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

QPushButton* ScreenPattern::makeExecuteButton(const QString& objectName, const QString& text)
{
    m_execute = new QPushButton(text, this);
    m_execute->setObjectName(objectName);
    // Marked as default so the style shows it as Enter's button; the Enter key itself is routed in
    // keyPressEvent.
    m_execute->setDefault(true);
    return m_execute;
}

QPushButton* ScreenPattern::makeExitButton(const QString& objectName, const QString& text, bool byEscape)
{
    m_exitByEscape = byEscape;
    m_exit = new QPushButton(text, this);
    m_exit->setObjectName(objectName);
    connect(m_exit, &QPushButton::clicked, this, &ScreenPattern::closeScreen);
    return m_exit;
}

void ScreenPattern::fixSize()
{
    if (layout())
        layout()->activate();
    // When the layout wraps, its height at the fixed width can exceed the plain hint, so the
    // larger of the two is used.
    int height = sizeHint().height();
    if (layout() && layout()->hasHeightForWidth())
        height = std::max(height, layout()->totalHeightForWidth(m_width));
    setFixedSize(m_width, height);
}

void ScreenPattern::refitSize()
{
    fixSize();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->setFixedSize(size().grownBy(frame->contentsMargins()));
}

bool ScreenPattern::openMain(Database& db)
{
    // An open failure is reported here, so callers only check the returned bool.
    if (DbError e = openMainFile(db); e) {
        reportUnexpected(e);
        return false;
    }
    return true;
}

void ScreenPattern::reportUnexpected(const DbError& error)
{
    // A missing row gets its own message; any other error shows its number.
    if (!reportRowGone(error))
        inform(unexpectedErrorText(error.number));
}

bool ScreenPattern::reportRowGone(const DbError& error)
{
    if (error.number != EngineError::RowGone)
        return false;
    inform(rowGoneText());
    return true;
}

void ScreenPattern::showTables(StoredTables tables)
{
    // Connects while no table is recorded; once one is, later calls only widen the mask.
    if (!m_shownTables)
        connect(&ChangeNotice::hub(), &ChangeNotice::changed, this, &ScreenPattern::hearChanges);
    m_shownTables |= tables;
}

void ScreenPattern::hearChanges(StoredTables tables)
{
    // Only the tables this screen shows are kept, so a change to other tables leaves nothing for
    // the loop below.
    m_heard |= tables & m_shownTables;
    // A question below runs its own event loop: what is heard meanwhile waits
    // for this round to end.
    if (m_hearing)
        return;
    m_hearing = true;
    // Each pass clears what was heard before it acts, so notices that arrive during the question
    // or the refresh merge into one more pass.
    while (m_heard) {
        m_heard = {};
        if (isChanged() && editsOutdated()) {
            if (askOkCancel(dataChangedQuestion(), warningTitle()) == Messages::Ok)
                saveChanges();  // a save that fails has said why
            // The flag is cleared whatever the answer, so refresh may replace the edits with the
            // stored values.
            m_changed = false;
        }
        // Runs even when no question was asked; if the edits were not outdated, the flag stays set
        // and refresh keeps them.
        refresh();
    }
    m_hearing = false;
}

bool ScreenPattern::leaveScreen()
{
    // Leaving is refused only when the user chose to save and the save failed; declining the
    // question drops the edits.
    if (askToSaveChanges() && !saveChanges())
        return false;
    m_changed = false;
    return true;
}

void ScreenPattern::closeEvent(QCloseEvent* event)
{
    if (leaveScreen())
        event->accept();
    else
        event->ignore();
}

void ScreenPattern::keyPressEvent(QKeyEvent* event)
{
    // Keys the focused control leaves alone reach the screen, as in a dialog.
    QPushButton* target = nullptr;
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        // Both Return and keypad Enter count; a keypad modifier alone is allowed so that keypad
        // Enter is not missed.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            target = m_execute;
        else if (event->key() == Qt::Key_Escape && m_exitByEscape)
            target = m_exit;
    }
    // A hidden or disabled button is not clicked; the key then goes to QWidget's default handling,
    // which passes it on to the parent.
    if (target && !target->isHidden() && target->isEnabled()) {
        target->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
