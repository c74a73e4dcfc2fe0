#include "construct/ui/maketablesscreen.h"

#include "construct/ui/improvementactions.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "construct/constructiondriver.h"
#include "construct/failurereport.h"
#include "construct/repairhooks.h"
#include "construct/ui/teachererrorlist.h"
#include "core/messages.h"
#include "store/datafiles.h"

namespace {

// A check box whose caption follows its tick.
QCheckBox* toggleBox(QWidget* parent, const char* name, const QString& unticked, const QString& ticked)
{
    auto* box = new QCheckBox(unticked, parent);
    box->setObjectName(QLatin1String(name));
    QObject::connect(box, &QCheckBox::toggled, box,
                     [box, unticked, ticked](bool on) { box->setText(on ? ticked : unticked); });
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

// Events run at most this often during a run, so the window stays responsive
// without slowing the stages down.
constexpr int EventIntervalMs = 30;

}  // namespace

MakeTablesScreen::MakeTablesScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MAKE_TABLES"));
    setWindowTitle(QStringLiteral("عمل الجدول"));
    setLayoutDirection(Qt::RightToLeft);
    build();
    m_openError = openMainFile(m_db);
}

MakeTablesScreen::~MakeTablesScreen() = default;

void MakeTablesScreen::build()
{
    auto* panel = new QVBoxLayout(this);

    auto* state = new QGridLayout;
    m_levelName = label(this, QString(), "LEVEL_NAME");
    m_tryCount = label(this, QString(), "TRY_C");
    m_timeText = label(this, QString(), "TIME_TEXT");
    state->addWidget(label(this, QStringLiteral("المرحلة")), 0, 0);
    state->addWidget(m_levelName, 0, 1);
    state->addWidget(label(this, QStringLiteral("عدد المحاولات")), 1, 0);
    state->addWidget(m_tryCount, 1, 1);
    state->addWidget(label(this, QStringLiteral("الوقت المستغرق")), 2, 0);
    state->addWidget(m_timeText, 2, 1);
    panel->addLayout(state);

    m_gauge = new QProgressBar(this);
    m_gauge->setObjectName(QStringLiteral("Gauge1"));
    m_gauge->setTextVisible(false);
    m_gauge->hide();
    panel->addWidget(m_gauge);
    m_percentPanel = new QFrame(this);
    m_percentPanel->setObjectName(QStringLiteral("G_PANEL"));
    auto* percentLayout = new QHBoxLayout(m_percentPanel);
    m_percent = label(m_percentPanel, QString(), "G_LABEL");
    percentLayout->addWidget(m_percent);
    m_percentPanel->hide();
    panel->addWidget(m_percentPanel);

    m_useHandTab = toggleBox(this, "USE_HAND_TAB", QStringLiteral("بدون اعتماد الجدول اليدوي"),
                             QStringLiteral("باعتماد الجدول اليدوي"));
    m_checkAlarm = toggleBox(this, "CHECK_ALARM", QStringLiteral("اعادة التفكير باستمرار"),
                             QStringLiteral("التنبيه عند اعادة التفكير"));
    m_deleteCourseRules = new QCheckBox(QStringLiteral("تجاوز الشروط على مادة"), this);
    m_deleteCourseRules->setObjectName(QStringLiteral("ChkDeleteCourceRules"));
    m_deleteTeacherRules = new QCheckBox(QStringLiteral("تجاوز رغبات المدرسين"), this);
    m_deleteTeacherRules->setObjectName(QStringLiteral("ChkDeleteTeacherRules"));
    m_withMaxInDay = toggleBox(this, "WITH_MAX_IN_DAY", QStringLiteral("بدون اعتماد الحصص المتعاقبة وعدد الحصص باليوم"),
                               QStringLiteral(" اعتماد الحصص المتعاقبة وعدد الحصص باليوم"));
    m_withMaxInDay->hide();
    for (QCheckBox* box : {m_useHandTab, m_checkAlarm, m_deleteCourseRules, m_deleteTeacherRules, m_withMaxInDay})
        panel->addWidget(box);

    auto* allowances = new QGridLayout;
    m_maxDayBox = new QSpinBox(this);
    m_maxDayBox->setObjectName(QStringLiteral("FWMAX_DAY"));
    m_maxDay = label(this, QStringLiteral("0"), "MAX_DAY");
    m_maxClassBox = new QSpinBox(this);
    m_maxClassBox->setObjectName(QStringLiteral("FWMAX_CLASS"));
    m_maxClass = label(this, QStringLiteral("0"), "MAX_CLASS");
    for (QSpinBox* box : {m_maxDayBox, m_maxClassBox}) {
        box->setRange(-10, 10);
        box->setValue(0);
    }
    allowances->addWidget(label(this, QStringLiteral("زيادة الحصص المتجاورة بمقدار")), 0, 0);
    allowances->addWidget(m_maxDayBox, 0, 1);
    allowances->addWidget(m_maxDay, 0, 2);
    allowances->addWidget(label(this, QStringLiteral("زيادة حصص اليوم الواحد بمقدار")), 1, 0);
    allowances->addWidget(m_maxClassBox, 1, 1);
    allowances->addWidget(m_maxClass, 1, 2);
    panel->addLayout(allowances);
    connect(m_maxDayBox, &QSpinBox::valueChanged, this, [this](int v) {
        if (v < 0) {
            m_maxDay->setText(QStringLiteral("1"));
            m_maxDayBox->setValue(1);
            return;
        }
        m_maxDay->setText(QString::number(v));
    });
    connect(m_maxClassBox, &QSpinBox::valueChanged, this, [this](int v) {
        if (v < 0) {
            m_maxClass->setText(QStringLiteral("0"));
            m_maxClassBox->setValue(0);
            return;
        }
        m_maxClass->setText(QString::number(v));
    });

    auto* buttons = new QHBoxLayout;
    m_thinking = button(this, "THINKING", QStringLiteral("تفكير"));
    m_stopRun = button(this, "STOP_RUN", QStringLiteral("ايقاف"));
    m_improve = button(this, "TAHSEEN", QStringLiteral("تحسين"));
    m_check = button(this, "Command2", QStringLiteral("فحص"));
    m_exit = button(this, "form_1_exit", QStringLiteral("خروج"));
    m_stopRun->setEnabled(false);
    for (QPushButton* b : {m_thinking, m_stopRun, m_improve, m_check, m_exit})
        buttons->addWidget(b);
    panel->addLayout(buttons);
    // Why no timetable exists, when the completion search proved it.
    m_diagnosis = new QListWidget(this);
    m_diagnosis->setObjectName(QStringLiteral("DIAGNOSIS_LIST"));
    m_diagnosis->setFixedHeight(90);
    panel->addWidget(m_diagnosis);

    connect(m_thinking, &QPushButton::clicked, this, &MakeTablesScreen::think);
    connect(m_stopRun, &QPushButton::clicked, this, [this] { requestStop(); });
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_improve, &QPushButton::clicked, this, [this] { improveTimetable(*this); });
    connect(m_check, &QPushButton::clicked, this, [this] { checkTeachers(*this); });

    // What "فحص" finds.
    panel->addWidget(new TeacherErrorList(this));

    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

int MakeTablesScreen::maxDayLabelValue() const
{
    return m_maxDay->text().toInt();
}

int MakeTablesScreen::maxClassLabelValue() const
{
    return m_maxClass->text().toInt();
}

void MakeTablesScreen::setRunning(bool running)
{
    m_running = running;
    m_thinking->setEnabled(!running);
    m_stopRun->setEnabled(running);
    m_gauge->setVisible(running);
    if (running)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MakeTablesScreen::think()
{
    // No run while an improvement pass is going on.
    if (m_running || !m_improve->isEnabled())
        return;
    if (askOkCancel(confirmRunText(), warningTitle()) != Messages::Ok)
        return;
    if (m_openError.failed()) {
        inform(unexpectedErrorText(m_openError.number));
        return;
    }

    m_stop = false;
    m_diagnosis->clear();
    setRunning(true);
    m_sinceEvents.start();
    ConstructionDriver driver(m_db, *this);
    const RunResult result = driver.run();
    elapsedSeconds(int(result.seconds));
    setRunning(false);

    switch (result.end) {
    case RunEnd::Success:
        inform(successText());
        break;
    case RunEnd::Failed:
        inform(unexpectedErrorText(result.error.number));
        break;
    case RunEnd::Impossible:
        m_diagnosis->addItems(result.diagnosis);
        break;
    case RunEnd::GaveUp:
    case RunEnd::Stopped:
    case RunEnd::LimitReached:
        break;
    }
    if (m_closeAfterRun)
        close();
}

void MakeTablesScreen::closeEvent(QCloseEvent* event)
{
    // A run ends cleanly first (its tables written), then the screen closes.
    if (m_running) {
        m_stop = true;
        m_closeAfterRun = true;
        event->ignore();
        return;
    }
    m_db.close();
    event->accept();
}

ScreenOptions MakeTablesScreen::options()
{
    ScreenOptions o;
    o.useHandTable = m_useHandTab->isChecked();
    o.checkAlarm = m_checkAlarm->isChecked();
    o.deleteCourseRules = m_deleteCourseRules->isChecked();
    o.deleteTeacherRules = m_deleteTeacherRules->isChecked();
    o.withMaxInDay = m_withMaxInDay->isChecked();
    return o;
}

void MakeTablesScreen::tryStarted(int tries)
{
    m_tryCount->setText(QString::number(tries));
}

void MakeTablesScreen::stageCaption(const QString& caption)
{
    m_levelName->setText(caption);
}

void MakeTablesScreen::elapsedSeconds(int seconds)
{
    m_timeText->setText(QString::number(seconds));
}

void MakeTablesScreen::progressRange(int maximum)
{
    m_gauge->setRange(0, std::max(0, maximum));
}

void MakeTablesScreen::progressValue(int value, int maximum)
{
    m_gauge->setValue(std::min(value, m_gauge->maximum()));
    const int percent = maximum > 0 ? int(double(value) / maximum * 100) : 0;
    m_percent->setText(QString::number(percent) + QStringLiteral(" %"));
}

bool MakeTablesScreen::keepRunning()
{
    if (!m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= EventIntervalMs) {
        QApplication::processEvents();
        m_sinceEvents.restart();
    }
    return !m_stop;
}

bool MakeTablesScreen::askNewTry(const QString& report)
{
    return askOkCancel(report, warningTitle()) == Messages::Ok;
}
