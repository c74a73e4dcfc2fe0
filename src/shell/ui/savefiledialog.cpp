#include "shell/ui/savefiledialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
