/*
 * Builds the general information screen. The constructor fills the boxes from
 * SchoolInfo::current() and keeps a copy of the shown values in m_shown. The text boxes mark the
 * screen as changed when the user types. The two spin boxes each feed a label through a clamp, and
 * save reads those labels rather than the boxes. save opens its own Database, writes through
 * SchoolInfo::save, then refreshes m_shown and clears the change flag. refresh and editsOutdated
 * compare the current program values with m_shown to see whether the stored values have moved.
 */
#include "setup/ui/labelform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "setup/schoolinfo.h"
#include "core/days.h"
#include "store/database.h"
#include "store/datafiles.h"

namespace {
QFrame* panel(QWidget* parent, const QString& name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

QSpinBox* spinBox(QWidget* parent, const QString& name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // Wider than the week allows, so a typed 8 or 0 reaches the clamp.
    box->setRange(-99, 99);
    box->setMaximumWidth(60);
    return box;
}

QLabel* valueLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(30);
    return label;
}
}  // namespace

LabelForm::LabelForm(QWidget* parent)
    : ScreenPattern(QStringLiteral("LABEL_FORM"), QStringLiteral("تجهيز المعلومات العامة"), 5850, parent)
{
    auto* layout = new QVBoxLayout(this);

    QFrame* texts = panel(this, QStringLiteral("Frame_1"));
    auto* form = new QFormLayout(texts);
    // The last argument of each addText call is the box's maximum length.
    m_country = addText(form, QStringLiteral("COUNTRY"), QStringLiteral("اسم الدولة"), 49);
    m_city = addText(form, QStringLiteral("CITY"), QStringLiteral("اسم (الوزارة - الرئاسة)"), 49);
    m_area = addText(form, QStringLiteral("AREA"), QStringLiteral("اسم المنطقة"), 49);
    m_center = addText(form, QStringLiteral("CENTER"), QStringLiteral("اسم مركز التوجيه"), 49);
    m_schoolName = addText(form, QStringLiteral("SCHOOL_NAME"), QStringLiteral("اسم المدرسة"), 69);
    m_yearName = addText(form, QStringLiteral("YEAR_NAME"), QStringLiteral("الفصل والسنة الدراسية"), 29);
    m_maneger = addText(form, QStringLiteral("SCHOOL_MANEGER_NAME"), QStringLiteral("اسم مديرالمدرسة"), 49);
    layout->addWidget(texts);

    QFrame* week = panel(this, QStringLiteral("Frame_2"));
    auto* grid = new QGridLayout(week);
    // The label shows the clamped day count, and save reads the count from it.
    m_days = valueLabel(week, QStringLiteral("MAX_DAY"));
    m_daysBox = spinBox(week, QStringLiteral("FWMAX_DAY"));
    m_periods = valueLabel(week, QStringLiteral("MAX_CLASS"));
    m_periodsBox = spinBox(week, QStringLiteral("FWMAX_CLASS"));
    m_firstDay = new QComboBox(week);
    m_firstDay->setObjectName(QStringLiteral("Combo_FirstDayInWeek"));
    m_firstDay->addItems(dayNames());
    grid->addWidget(new QLabel(QStringLiteral("عدد الأيام الأعظمي في الأسبوع (1 - 6 )"), week), 0, 0);
    grid->addWidget(m_days, 0, 1);
    grid->addWidget(m_daysBox, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("عدد الحصص الأعظمي في اليوم (1 - 10 )"), week), 1, 0);
    grid->addWidget(m_periods, 1, 1);
    grid->addWidget(m_periodsBox, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("أول يوم في الأسبوع"), week), 2, 0);
    grid->addWidget(m_firstDay, 2, 1, 1, 2);
    grid->setColumnStretch(0, 1);
    layout->addWidget(week);

    QFrame* buttons = panel(this, QStringLiteral("Frame_3"));
    auto* row = new QHBoxLayout(buttons);
    row->addWidget(makeExecuteButton(QStringLiteral("FORM_1_UPDATE"), QStringLiteral("حفظ Enter")));
    row->addWidget(makeExitButton());
    layout->addWidget(buttons);

    connect(executeButton(), &QPushButton::clicked, this, &LabelForm::save);
    // The boxes are filled before any signal is connected, so filling them runs no slot and sets
    // no change flag.
    showInfo(SchoolInfo::current());
    connect(m_daysBox, &QSpinBox::valueChanged, this, &LabelForm::daysChanged);
    connect(m_periodsBox, &QSpinBox::valueChanged, this, &LabelForm::periodsChanged);
    for (QLineEdit* box : {m_country, m_city, m_area, m_center, m_schoolName, m_yearName, m_maneger})
        connect(box, &QLineEdit::textEdited, this, [this] { setChanged(); });
    // The screen starts with no unsaved changes.
    setChanged(false);
    showTables(StoredTable::INITIAL_SCHOOL_VALUE);
    fixSize();
}

QLineEdit* LabelForm::addText(QFormLayout* form, const QString& objectName, const QString& label, int maxLength)
{
    auto* box = new QLineEdit(form->parentWidget());
    box->setObjectName(objectName);
    box->setMaxLength(maxLength);
    form->addRow(label, box);
    return box;
}

LabelForm::~LabelForm() = default;

bool LabelForm::editsOutdated()
{
    // True when the program's stored values differ from those last shown or saved.
    return SchoolInfo::current() != *m_shown;
}

// Shown again only when the stored values changed, so the week boxes, which
// set no change flag, keep what the user turned them to.
void LabelForm::refresh()
{
    // Unsaved typing also blocks the reload, so the user's edits are not overwritten.
    if (!isChanged() && SchoolInfo::current() != *m_shown)
        showInfo(SchoolInfo::current());
}

void LabelForm::showInfo(const SchoolInfo& info)
{
    // A fresh copy of the shown values is kept so it can later be compared with current().
    m_shown = std::make_unique<SchoolInfo>(info);
    m_country->setText(info.country);
    m_city->setText(info.ministry);
    m_area->setText(info.area);
    m_center->setText(info.center);
    m_schoolName->setText(info.schoolName);
    m_yearName->setText(info.yearName);
    m_maneger->setText(info.maneger);
    m_daysBox->setValue(info.maxDay);
    m_days->setText(QString::number(info.maxDay));
    m_periodsBox->setValue(info.maxClass);
    m_periods->setText(QString::number(info.maxClass));
    // dayIndexOfName turns the stored day name into a position in the combo box.
    m_firstDay->setCurrentIndex(dayIndexOfName(info.startDayName));
}

void LabelForm::daysChanged(int value)
{
    const int clamped = SchoolInfo::clampDays(value);
    m_days->setText(QString::number(clamped));
    // For example, typing 8 sets the label to 6 and then sets the box to 6. That calls daysChanged
    // again with a value already in range, so the recursion stops there.
    if (clamped != value)
        m_daysBox->setValue(clamped);
}

void LabelForm::periodsChanged(int value)
{
    const int clamped = SchoolInfo::clampPeriods(value);
    m_periods->setText(QString::number(clamped));
    if (clamped != value)
        m_periodsBox->setValue(clamped);
}

bool LabelForm::save()
{
    SchoolInfo info;
    info.country = m_country->text();
    info.ministry = m_city->text();
    info.area = m_area->text();
    info.center = m_center->text();
    info.schoolName = m_schoolName->text();
    info.yearName = m_yearName->text();
    info.maneger = m_maneger->text();
    // The counts come from the labels, so they are already clamped.
    info.maxDay = m_days->text().toInt();
    info.maxClass = m_periods->text().toInt();
    info.startDayName = m_firstDay->currentText();

    Database db;
    // save opens its own connection and reports failure by returning false.
    if (!openMain(db))
        return false;
    if (DbError e = info.save(db); e) {
        reportUnexpected(e);
        return false;
    }
    *m_shown = SchoolInfo::current();
    // m_shown has just been set to the saved values, so after the flag is cleared, refresh and
    // editsOutdated see no difference.
    setChanged(false);
    return true;
}
