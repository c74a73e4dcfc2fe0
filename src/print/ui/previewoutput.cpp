#include "print/ui/previewoutput.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

#include "core/messages.h"
#include "print/printable.h"
#include "shell/ui/programprinter.h"
#include "shell/ui/waitcursor.h"

QString PreviewOutput::saveCaption()
{
    return QStringLiteral("حفظ كملف PDF");
}

bool PreviewOutput::saveAsPdf(const Printable& job, QWidget* parent)
{
    QString path = QFileDialog::getSaveFileName(parent, saveCaption(), job.title() + QStringLiteral(".pdf"),
                                                QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return false;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    WaitCursor wait;
    if (!savePdf(job, path)) {
        inform(unexpectedErrorText(3044));
        return false;
    }
    return true;
}

void PreviewOutput::show(const Printable& job)
{
    QPrinter& printer = programPrinter();
    // The preview sets the job's orientation on the printer; the printer's
    // own setting comes back when the preview closes.
    const QPageLayout::Orientation before = printer.pageLayout().orientation();
    printer.setPageOrientation(job.orientation());
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(job.title());
    dialog.setLayoutDirection(Qt::RightToLeft);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&job](QPrinter* p) { renderPages(job, *p); });
    if (QToolBar* bar = dialog.findChild<QToolBar*>()) {
        QAction* save = bar->addAction(saveCaption());
        save->setObjectName(QStringLiteral("SAVE_PDF"));
        QObject::connect(save, &QAction::triggered, &dialog, [&job, &dialog] { saveAsPdf(job, &dialog); });
    }
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.exec();
    printer.setPageOrientation(before);
}

int PreviewOutput::print(const Printable& job)
{
    WaitCursor wait;
    return renderPages(job, programPrinter());
}

void installPreviewOutput()
{
    static PreviewOutput preview;
    setProgramPrintOutput(&preview);
}
