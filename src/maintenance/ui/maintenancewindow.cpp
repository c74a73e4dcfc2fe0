/*
 * Gives the folder-based maintenance windows a shared modal dialog with two stacked pages. The
 * choice page holds the folder chooser, a new-folder button, Start and Exit; the work page holds
 * the path, the step, the file text and two bars. A subclass implements start(): it calls
 * showWorking, reports through progress, and ends with finish. finish closes the dialog on success
 * or goes back to the choice page.
 */
#include "maintenance/ui/maintenancewindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/messages.h"
#include "maintenance/ui/folderchooser.h"

MaintenanceWindow::MaintenanceWindow(const QString& name, const QString& title, const QString& prompt,
                                     const QString& workCaption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(name);
    setWindowTitle(title);
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);

    auto* choice = new QWidget(this);
    m_chooser = new FolderChooser(choice);
    // Subclasses decide what this button does: the backup window connects it, and the restore
    // window hides it.
    m_newFolder = new QPushButton(QStringLiteral("إنشاء مجلد جديد في المجلد المحدد ..."), choice);
    m_newFolder->setObjectName(QStringLiteral("Command1"));
    auto* ok = new QPushButton(QStringLiteral("ابدأ"), choice);
    ok->setObjectName(QStringLiteral("CmdOk"));
    // As the default button, Start is pressed by Enter.
    ok->setDefault(true);
    auto* exit = new QPushButton(QStringLiteral("Esc خروج"), choice);
    exit->setObjectName(QStringLiteral("CmdExit"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_newFolder);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(exit);
    auto* choiceLayout = new QVBoxLayout(choice);
    choiceLayout->addWidget(new QLabel(prompt, choice));
    choiceLayout->addWidget(m_chooser);
    choiceLayout->addLayout(buttons);

    auto* work = new QWidget(this);
    m_workPath = new QLabel(work);
    m_steps = new QLabel(work);
    m_steps->setObjectName(QStringLiteral("LblSteps"));
    m_fileSteps = new QLabel(work);
    m_fileSteps->setObjectName(QStringLiteral("LblFilesSteps"));
    m_fileBar = new QProgressBar(work);
    m_fileBar->setObjectName(QStringLiteral("FileBar"));
    m_countBar = new QProgressBar(work);
    m_countBar->setObjectName(QStringLiteral("CountBar"));
    auto* workLayout = new QVBoxLayout(work);
    workLayout->addWidget(new QLabel(workCaption, work));
    workLayout->addWidget(m_workPath);
    workLayout->addWidget(m_steps);
    workLayout->addWidget(m_fileSteps);
    workLayout->addWidget(m_fileBar);
    workLayout->addWidget(m_countBar);

    m_pages = new QStackedWidget(this);
    // The order matters: showChoice uses index 0 and showWorking uses index 1.
    m_pages->addWidget(choice);
    m_pages->addWidget(work);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);

    // The lambda calls the virtual start(), so the subclass's override runs.
    connect(ok, &QPushButton::clicked, this, [this] { start(); });
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

QString MaintenanceWindow::chosenPath() const
{
    return m_chooser->path();
}

void MaintenanceWindow::showWorking(const QString& step)
{
    // The work page shows the path that was chosen when the work began; both bars start again from
    // zero.
    m_workPath->setText(chosenPath());
    m_steps->setText(step);
    m_fileBar->setValue(0);
    m_countBar->setValue(0);
    m_pages->setCurrentIndex(1);
}

void MaintenanceWindow::showChoice()
{
    m_pages->setCurrentIndex(0);
}

void MaintenanceWindow::progress(int fileIndex, int fileCount, int percent)
{
    m_fileSteps->setText(QStringLiteral("الملف رقم ") + QString::number(fileIndex + 1) + QStringLiteral(" من ")
                         + QString::number(fileCount));
    m_fileBar->setValue(percent);
    // The maximum is set on every call, because the caller passes the file count each time.
    m_countBar->setMaximum(fileCount);
    m_countBar->setValue(percent == 100 ? fileIndex + 1 : fileIndex);
    // The work runs on this thread: paint the panel now, without letting
    // other events in.
    m_pages->currentWidget()->repaint();
}

bool MaintenanceWindow::finish(const MaintenanceResult& r)
{
    for (const QString& note : r.notes)
        inform(note);
    // A cancelled result still shows its notes, but not its message.
    if (r.end != MaintenanceResult::End::Cancelled)
        inform(r.message);
    if (r.ok()) {
        accept();
        return true;
    }
    // On failure the user is back on the choice page, where another folder can be picked;
    // showWorking resets the bars next time.
    showChoice();
    return false;
}
