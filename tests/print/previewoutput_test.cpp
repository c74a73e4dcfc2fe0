/*
 * Checks that the print preview opens over most of the active window, fitted to width, under the
 * report's title. It also checks that its save-to-PDF dialog proposes the title as file name, lays
 * out right to left and keeps its path controls left to right. Both windows are modal, so
 * zero-delay timers do the reading inside their event loops. The test queues readPreview before
 * showing the preview, and readPreview queues readFileDialog before triggering the save action.
 * Anything left open is closed so the calls return.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/screendriver.h"
#include "print/printoutput.h"
#include "print/reportdocument.h"
#include "print/schooltablereport.h"
#include "print/ui/previewoutput.h"
#include "shell/ui/savefiledialog.h"

namespace {

// What the preview showed, read while it was open.
struct SeenPreview {
    bool found = false;
    QString title;
    QSize size;
    // Starts at CustomZoom, so a preview that was never read fails the fit-to-width check.
    QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
    bool fileDialogFound = false;
    QString fileName;
    Qt::LayoutDirection dialogDirection = Qt::LeftToRight;
    QList<Qt::LayoutDirection> pathDirections;
};

// Closes whatever modal window is left, so that a failing test never hangs.
void closeModal()
{
    if (QWidget* w = QApplication::activeModalWidget())
        w->close();
}

// Reads the open file dialog, then cancels it.
void readFileDialog(SeenPreview& seen)
{
    // Any other modal window is closed so its event loop ends and the test goes on.
    auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!files) {
        closeModal();
        return;
    }
    seen.fileDialogFound = true;
    seen.dialogDirection = files->layoutDirection();
    if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        seen.fileName = name->text();
    for (const char* control : SaveDialogPathControls) {
        if (auto* w = files->findChild<QWidget*>(QLatin1String(control)))
            seen.pathDirections << w->layoutDirection();
    }
    // Cancels the dialog, so no PDF is written.
    files->reject();
}

// Reads the open preview, asks it to save a PDF (and reads that dialog),
// then closes it.
void readPreview(SeenPreview& seen)
{
    auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
        closeModal();
        return;
    }
    seen.found = true;
    seen.title = dialog->windowTitle();
    seen.size = dialog->size();
    if (auto* widget = dialog->findChild<QPrintPreviewWidget*>())
        seen.zoom = widget->zoomMode();
    for (QAction* a : dialog->findChildren<QAction*>()) {
        if (a->objectName() == QLatin1String("SAVE_PDF")) {
            // Queued before the trigger so it runs once the file dialog's own loop is running.
            QTimer::singleShot(0, [&seen] { readFileDialog(seen); });
            a->trigger();
        }
    }
    // Closing the preview lets the show call below return.
    dialog->reject();
}

TEST(PreviewOutput, OpensOverMostOfTheWindowFittedToWidthUnderTheReportsTitle)
{
    TestDataFolder folder;
    QWidget window;
    // The window must be the active one, since the preview's size is checked against it: 80% of
    // 1200 x 700 is 960 x 560.
    window.resize(1200, 700);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &window);

    PreviewOutput preview;
    setPrintOutput(&preview);
    // An empty school-table report is enough to open the preview with its title.
    const std::unique_ptr<ReportDocument> report = SchoolTableReport::report({});
    SeenPreview seen;
    QTimer::singleShot(0, [&seen] { readPreview(seen); });
    // Returns only after readPreview has closed the preview.
    printOutput().show(*report);
    setPrintOutput(nullptr);

    ASSERT_TRUE(seen.found);
    const QString title = QStringLiteral("طباعة جداول الفصول والمدرسين والانتظار");
    EXPECT_EQ(seen.title, title);
    EXPECT_GE(seen.size.width(), window.width() * 8 / 10) << seen.size.width();
    EXPECT_GE(seen.size.height(), window.height() * 8 / 10) << seen.size.height();
    EXPECT_EQ(seen.zoom, QPrintPreviewWidget::FitToWidth);
    ASSERT_TRUE(seen.fileDialogFound);
    EXPECT_EQ(seen.fileName, title + QStringLiteral(".pdf"));
    EXPECT_EQ(seen.dialogDirection, Qt::RightToLeft);
    EXPECT_EQ(seen.pathDirections, QList<Qt::LayoutDirection>(std::size(SaveDialogPathControls), Qt::LeftToRight));
}

}  // namespace
