/*
 * Puts the program's print output on Qt's print preview. show opens a modal QPrintPreviewDialog on
 * the shared program printer, renders the job's pages through renderPages, and adds a toolbar
 * action that saves the job as PDF. print renders straight to the same printer.
 * installPreviewOutput registers one static instance as the program's output.
 */
#include "print/ui/previewoutput.h"

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

#include "core/messages.h"
#include "print/printable.h"
#include "shell/ui/programprinter.h"
#include "shell/ui/savefiledialog.h"
#include "shell/ui/waitcursor.h"

namespace {

// Most of the window the preview opens over (the screen when there is none).
QRect previewArea(QWidget* over)
{
    QRect area;
    if (over)
        area = over->window()->geometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // The dialog gets nine tenths of the area each way and is centred in it. For a 1000×800
    // window, the dialog is 900×720, placed 50 and 40 in from the window's top-left.
    const QSize size(area.width() * 9 / 10, area.height() * 9 / 10);
    return {area.center() - QPoint(size.width() / 2, size.height() / 2), size};
}

// The pages fitted to the preview's width, the dialog's own button checked.
void fitToWidth(QPrintPreviewDialog& dialog)
{
    // Triggering the dialog's own fit-width action also checks its toolbar button. Calling the
    // preview widget directly is the fallback when no action has that object name.
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->objectName() == QLatin1String("fitWidthAction")) {
            action->trigger();
            return;
        }
    }
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>())
        preview->fitToWidth();
}

// A file name from a title: no folder separators.
QString fileNameOf(const QString& title)
{
    QString name = title;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return name + QStringLiteral(".pdf");
}

}  // namespace

QString PreviewOutput::saveCaption()
{
    return QStringLiteral("حفظ كملف PDF");
}

QString PreviewOutput::suggestedFileName(const Printable& job)
{
    return fileNameOf(job.title());
}

bool PreviewOutput::saveAsPdf(const Printable& job, QWidget* parent)
{
    QString path = askSaveFileName(parent, saveCaption(), suggestedFileName(job), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return false;
    // The ".pdf" suffix is added only when the chosen name lacks it, in any letter case.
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
    QWidget* over = QApplication::activeWindow();
    QPrintPreviewDialog dialog(&printer, over);
    dialog.setObjectName(QStringLiteral("PRINT_PREVIEW"));
    dialog.setWindowTitle(job.title());
    dialog.setLayoutDirection(Qt::RightToLeft);
    // The job is captured by reference. This holds only because exec() blocks until the dialog
    // closes, still inside show's call.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&job](QPrinter* p) { renderPages(job, *p); });
    if (QToolBar* bar = dialog.findChild<QToolBar*>()) {
        QAction* save = bar->addAction(saveCaption());
        save->setObjectName(QStringLiteral("SAVE_PDF"));
        QObject::connect(save, &QAction::triggered, &dialog, [&job, &dialog] { saveAsPdf(job, &dialog); });
    }
    dialog.setGeometry(previewArea(over));
    fitToWidth(dialog);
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
    // The instance is a function-local static: repeated calls install the same object, and it
    // lives until the program ends.
    static PreviewOutput preview;
    setProgramPrintOutput(&preview);
}
