/*
 * Builds a modal dialog that compacts the program's data files by itself as soon as it is shown.
 * The work is queued on a zero timer so that the dialog paints first. compactProgramFiles then
 * runs on the GUI thread and reports a file index and a percent, which become a step text, a file
 * text and two bars. Afterwards the notes and the final message are shown and the dialog closes.
 */
#include "maintenance/ui/frmcompactdatabase.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/messages.h"
#include "maintenance/compaction.h"
#include "maintenance/datafilenames.h"
#include "shell/ui/waitcursor.h"

FrmCompactDatabase::FrmCompactDatabase(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmCompactDatabase"));
    setWindowTitle(QStringLiteral("ضغط وإصلاح قاعدة البيانات"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);
    m_steps = new QLabel(this);
    m_steps->setObjectName(QStringLiteral("LblSteps"));
    m_fileSteps = new QLabel(this);
    m_fileSteps->setObjectName(QStringLiteral("LblFilesSteps"));
    m_fileBar = new QProgressBar(this);
    m_fileBar->setObjectName(QStringLiteral("FileBar"));
    m_countBar = new QProgressBar(this);
    m_countBar->setObjectName(QStringLiteral("CountBar"));
    // The count bar goes up by one for each maintained file that is finished.
    m_countBar->setMaximum(int(maintainedFiles().size()));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("الرجاء الانتظار .....    جاري ضغط وإصلاح قاعدة البيانات"), this));
    layout->addWidget(m_steps);
    layout->addWidget(m_fileSteps);
    layout->addWidget(m_fileBar);
    layout->addWidget(m_countBar);
}

void FrmCompactDatabase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The zero timer lets the event loop show the dialog before the blocking work begins;
    // m_started stops a second showing from queueing it again.
    if (!m_started)
        QTimer::singleShot(0, this, &FrmCompactDatabase::start);
}

void FrmCompactDatabase::start()
{
    // start() is public as well, and this guard keeps the work to a single run however it is
    // reached.
    if (m_started)
        return;
    m_started = true;
    const int files = int(maintainedFiles().size());
    MaintenanceResult r;
    {
        WaitCursor wait;
        r = compactProgramFiles([this, files](int file, int percent) {
            // The core reports 10 checked, 40 and 60 compacted and checked, 80 the
            // former file copied aside, 95 and 100 renamed into place.
            m_steps->setText(percent <= 10   ? QStringLiteral("إصلاح قاعدة البيانات")
                             : percent <= 60 ? QStringLiteral("ضغط قاعدة البيانات")
                             : percent <= 80 ? QStringLiteral("أخذ نسخة احتياطية أولا")
                                             : QStringLiteral("نسخ الملفات"));
            m_fileSteps->setText(QStringLiteral("الملف رقم ") + QString::number(file + 1) + QStringLiteral(" من ")
                                 + QString::number(files));
            m_fileBar->setValue(percent);
            // A file counts as done only at 100: for the second file (index 1), 60 shows 1 and 100
            // shows 2.
            m_countBar->setValue(percent == 100 ? file + 1 : file);
            // The work runs on this thread: paint the panel now, without
            // letting other events in.
            m_steps->parentWidget()->repaint();
        });
    }
    for (const QString& note : r.notes)
        inform(note);
    inform(r.message);
    // A shown dialog is accepted whatever the outcome; when start() ran without the dialog being
    // shown, the result only records whether the work succeeded.
    if (isVisible())
        accept();
    else
        setResult(r.ok() ? QDialog::Accepted : QDialog::Rejected);
}
