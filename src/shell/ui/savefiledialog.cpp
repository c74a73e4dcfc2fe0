#include "shell/ui/savefiledialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardPaths>

namespace {

// A painter takes the program's right-to-left direction whatever the widget's
// own, and a path has no letter to turn it: "/tmp/a" would read "tmp/a/".
// This style draws the text of the folder list and of the file types (and
// of their drop-downs) left to right.
class LeftToRightTextStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        painter->save();
        painter->setLayoutDirection(Qt::LeftToRight);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
};

}  // namespace

QString askSaveFileName(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(parent, caption, QDir(folder).filePath(suggested), filter);
    dialog.setObjectName(QStringLiteral("SAVE_FILE_DIALOG"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLayoutDirection(Qt::RightToLeft);
    // A dialog of the desktop's own has none of these; it shows paths its own way.
    for (const char* name : SaveDialogPathControls) {
        if (auto* control = dialog.findChild<QWidget*>(QLatin1String(name)))
            control->setLayoutDirection(Qt::LeftToRight);
    }
    // Right to left, a button's Arabic text beside an icon is drawn past the
    // button's edge: the buttons carry text only, as in the program's boxes.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons())
            button->setIcon(QIcon());
    }
    auto* style = new LeftToRightTextStyle;
    style->setParent(&dialog);
    for (const char* name : {"lookInCombo", "fileTypeCombo"}) {
        if (auto* combo = dialog.findChild<QComboBox*>(QLatin1String(name)))
            combo->setStyle(style);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
