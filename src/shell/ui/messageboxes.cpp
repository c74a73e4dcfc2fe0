#include "shell/ui/messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>

#include "store/installsettings.h"

namespace {
QWidget* parentWindow()
{
    return QApplication::activeWindow();
}

// Some desktops give the buttons icons, and right to left Qt then draws the
// Arabic text past the button's left edge: the buttons carry text only.
void textOnlyButtons(QMessageBox& box)
{
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
}

int okCancelBox(const QString& prompt, const QString& title, QMessageBox::StandardButton byDefault)
{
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
    QMessageBox box(QMessageBox::Question, title, prompt, QMessageBox::Yes | QMessageBox::No, parentWindow());
    box.setLayoutDirection(Qt::RightToLeft);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("نعم"));
    box.button(QMessageBox::No)->setText(QStringLiteral("لا"));
    textOnlyButtons(box);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxes::inform(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parentWindow());
    box.setLayoutDirection(Qt::RightToLeft);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("موافق"));
    textOnlyButtons(box);
    box.exec();
}

bool MessageBoxes::askText(const QString& prompt, const QString& title, QString& value)
{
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
