#include "shell/ui/messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

#include "store/installsettings.h"

namespace {
QWidget* parentWindow()
{
    return QApplication::activeWindow();
}

// The window a box was asked from, and the control in it that had the
// keyboard: both get them back when the box closes. Without a window
// manager to do it (or with one that activates another window) the screen
// would be left without the keyboard, and its shortcuts dead until a click.
class FocusReturn {
public:
    FocusReturn() : m_window(QApplication::activeWindow()), m_focus(QApplication::focusWidget()) {}
    ~FocusReturn()
    {
        if (!m_window)
            return;
        m_window->activateWindow();
        if (m_focus && m_focus->window() == m_window)
            m_focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};

// Some desktops give the buttons icons, and right to left Qt then draws the
// Arabic text past the button's left edge: the buttons carry text only.
void textOnlyButtons(QMessageBox& box)
{
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
}

int okCancelBox(const QString& prompt, const QString& title, QMessageBox::StandardButton byDefault)
{
    const FocusReturn back;
    QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok | QMessageBox::Cancel, parentWindow());
    box.setLayoutDirection(Qt::RightToLeft);
    box.setDefaultButton(byDefault);
    box.setEscapeButton(QMessageBox::Cancel);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("موافق"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("الغاء"));
    textOnlyButtons(box);
    return box.exec() == QMessageBox::Ok ? Messages::Ok : Messages::Cancel;
}
}  // namespace

int MessageBoxes::askOkCancel(const QString& prompt, const QString& title)
{
    return okCancelBox(prompt, title, QMessageBox::Ok);
}

int MessageBoxes::askOkCancelDefaultCancel(const QString& prompt, const QString& title)
{
    return okCancelBox(prompt, title, QMessageBox::Cancel);
}

bool MessageBoxes::askYesNo(const QString& prompt, const QString& title)
{
    const FocusReturn back;
    QMessageBox box(QMessageBox::Question, title, prompt, QMessageBox::Yes | QMessageBox::No, parentWindow());
    box.setLayoutDirection(Qt::RightToLeft);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("نعم"));
    box.button(QMessageBox::No)->setText(QStringLiteral("لا"));
    textOnlyButtons(box);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxes::inform(const QString& text)
{
    const FocusReturn back;
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parentWindow());
    box.setLayoutDirection(Qt::RightToLeft);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("موافق"));
    textOnlyButtons(box);
    box.exec();
}

bool MessageBoxes::askText(const QString& prompt, const QString& title, QString& value)
{
    const FocusReturn back;
    QInputDialog dialog(parentWindow());
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setOkButtonText(QStringLiteral("موافق"));
    dialog.setCancelButtonText(QStringLiteral("الغاء"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}
