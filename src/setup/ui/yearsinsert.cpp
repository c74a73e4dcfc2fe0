/*
 * Builds the grades screen on the shared list flow. The list holds grade names keyed by year
 * number, and the boxes hold a grade's name, short name and up to six daily period counts, read
 * and written through GradeStore. How many day boxes show follows programValues().schoolMaxDay,
 * and their names and default counts follow the week, so setDays and dayDefault run at
 * construction and again from refresh. Adding keeps the short name and the periods for the next
 * grade, and deleting refuses a grade that already has results.
 */
#include "setup/ui/yearsinsert.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/days.h"
#include "shell/ui/keyedlist.h"
#include "shell/ui/numberbox.h"
#include "core/messages.h"
#include "store/programvalues.h"

YearsInsert::YearsInsert(QWidget* parent)
    : SetupListScreen(QStringLiteral("YEARS_INSERT"), QStringLiteral("تجهيز المراحل والصفوف الدراسية"), 6480,
                      QStringLiteral("YEAR_LIST"),
                      {QStringLiteral("لاتوجد مرحلة مختارة"), QStringLiteral("لا توجد مرحلة مختارة"),
                       QStringLiteral("عندالغاء مرحلة فسيتم الغاء جميع البنود المتعلقة بها ")},
                      parent)
{
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("YEAR_NAME"));
    m_name->setMaxLength(49);
    m_shortName = new QLineEdit(this);
    m_shortName->setObjectName(QStringLiteral("YEAR_SHORT_NAME"));
    m_shortName->setMaxLength(4);

    auto* days = new QGroupBox(QStringLiteral("عدد الحصص في كل يوم"), this);
    days->setObjectName(QStringLiteral("DAYS_FRAME"));
    auto* dayGrid = new QGridLayout(days);
    // Six day rows always exist, and setDays hides those past the week's length. They fill a
    // three-row grid: days 0 to 2 take columns 0 and 1, days 3 to 5 take columns 2 and 3. For
    // example, i = 4 puts its name at row 1, column 2 and its box at row 1, column 3.
    for (int i = 0; i < 6; ++i) {
        m_dayName[i] = new QLabel(days);
        m_dayName[i]->setObjectName(QStringLiteral("DAY_NAME_%1").arg(i));
        m_dayCount[i] = new NumberBox(QStringLiteral("DAY_COUNT_%1").arg(i), 2, 40, days);
        m_dayCount[i]->setRule(
            [](const QString& text) { return GradeStore::periodBoxValue(text, programValues().schoolMaxClass); });
        dayGrid->addWidget(m_dayName[i], i % 3, (i / 3) * 2);
        dayGrid->addWidget(m_dayCount[i], i % 3, (i / 3) * 2 + 1);
    }

    // The name takes the whole width under its label; the short name is four letters.
    m_shortName->setMaximumWidth(60);
    auto* shortRow = new QHBoxLayout;
    shortRow->addWidget(new QLabel(QStringLiteral("الاختصار ( 4 أحرف فقط )"), this));
    shortRow->addWidget(m_shortName);
    shortRow->addStretch();
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(new QLabel(QStringLiteral("اسم المرحلة"), this));
    boxes->addWidget(m_name);
    boxes->addLayout(shortRow);
    boxes->addWidget(days);
    boxes->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(list(), 2);
    top->addLayout(boxes, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(choice());
    layout->addLayout(buttonRow());

    // Names and visibility are set before the boxes receive their default counts.
    setDays();
    dayDefault();
    if (m_open) {
        // Items hold the key first and the name second, so g.second becomes the shown text and
        // g.first the key.
        for (const KeyedList::Item& g : gradeItems())
            list()->addKeyed(g.second, g.first);
        if (list()->count() > 0)
            list()->selectRow(0);
    }
    showTables(StoredTable::YEARS | StoredTable::INITIAL_SCHOOL_VALUE);
    fixSize();
    // Typing starts in the name box: the list comes first in the tab order.
    m_name->setFocus();
}

QList<KeyedList::Item> YearsInsert::gradeItems()
{
    QList<KeyedList::Item> items;
    QList<StoredGrade> grades;
    // A read error is reported, and whatever grades were collected are still returned, possibly
    // none.
    if (DbError e = m_store.list(grades); e)
        reportUnexpected(e);
    for (const StoredGrade& g : grades)
        items << KeyedList::Item{g.yearNo, g.name};
    return items;
}

// The list and the day boxes follow the tables; what is typed stays.
void YearsInsert::refresh()
{
    if (m_open)
        list()->refill(gradeItems());
    // Counting the visible boxes before setDays tells whether the week's length has changed. For
    // example, with 5 boxes shown and a week now of 6 days, 5 differs from 6, so in Add mode the
    // defaults are loaded again; in Edit mode the shown grade's counts stay.
    int shownDays = 0;
    for (const NumberBox* box : m_dayCount)
        shownDays += box->isHidden() ? 0 : 1;
    setDays();
    // A new grade's periods are those of the week as it is now.
    if (shownDays != programValues().schoolMaxDay && operation() == ScreenPatternChoice::Add)
        dayDefault();
}

void YearsInsert::setDays()
{
    const int maxDay = programValues().schoolMaxDay;
    for (int i = 0; i < 6; ++i) {
        // dayNameOfNumber takes 1-based day numbers, so box i shows day i + 1.
        m_dayName[i]->setText(dayNameOfNumber(i + 1));
        const bool shown = i < maxDay;
        m_dayName[i]->setVisible(shown);
        m_dayCount[i]->setVisible(shown);
        // A hidden day's box holds "0", so dayCounts reads zero periods for every day outside the
        // week.
        if (!shown)
            m_dayCount[i]->setText(QStringLiteral("0"));
    }
}

void YearsInsert::dayDefault()
{
    // The week's length and the period count go in, and one count comes out for each of the six
    // boxes.
    const std::array<int, 6> days = GradeStore::defaultDays(programValues().schoolMaxDay, programValues().schoolMaxClass);
    for (int i = 0; i < 6; ++i)
        m_dayCount[i]->setText(QString::number(days[i]));
}

void YearsInsert::resetBoxes(Operation chosen)
{
    // Only Add empties the boxes; Edit and Delete leave them for showChosen to fill with the
    // chosen grade.
    if (chosen != ScreenPatternChoice::Add)
        return;
    m_name->clear();
    m_shortName->clear();
    dayDefault();
}

void YearsInsert::showItem(qint64 key)
{
    StoredGrade g;
    if (DbError e = m_store.find(key, g); e) {
        reportUnexpected(e);
        return;
    }
    m_name->setText(g.name);
    m_shortName->setText(g.shortName);
    // All six counts are written, including those of hidden days.
    for (int i = 0; i < 6; ++i)
        m_dayCount[i]->setText(QString::number(g.days[i]));
}

std::array<int, 6> YearsInsert::dayCounts()
{
    std::array<int, 6> days{};
    // Hidden boxes are read as plain text, since they hold the "0" from setDays; visible boxes go
    // through apply() so their rule runs first.
    for (int i = 0; i < 6; ++i) {
        // The box that has the focus has not applied its rule yet.
        days[i] = m_dayCount[i]->isHidden() ? m_dayCount[i]->text().toInt() : m_dayCount[i]->apply();
    }
    return days;
}

bool YearsInsert::takeNames(QString& name, QString& shortName)
{
    // Unlike the teachers screen, an empty name returns false with no message on both add and
    // edit; only a missing short name is announced.
    name = trimmedName(m_name->text());
    if (name.isEmpty())
        return false;
    shortName = trimmedName(m_shortName->text());
    if (shortName.isEmpty()) {
        inform(QStringLiteral("لابد من ادخال الاسم المختصر للمرحلة"));
        return false;
    }
    return true;
}

void YearsInsert::addItem()
{
    StoredGrade g;
    if (!takeNames(g.name, g.shortName))
        return;
    g.days = dayCounts();
    // A duplicate name or short name gets its own message, other errors the general report, and
    // nothing is added to the list.
    if (DbError e = m_store.add(g); e) {
        if (e.number == EngineError::DuplicateKey)
            inform(QStringLiteral("توجد مرحلة أو اختصار بهذا الاسم لا يمكن الحفظ"));
        else
            reportUnexpected(e);
        return;
    }
    // The row is keyed by g.yearNo as it stands after m_store.add.
    list()->addKeyed(g.name, g.yearNo);
    // The short name and the periods stay for the next grade.
    m_name->clear();
}

void YearsInsert::editItem(qint64 key)
{
    StoredGrade g;
    g.yearNo = key;
    if (!takeNames(g.name, g.shortName))
        return;
    g.days = dayCounts();
    if (DbError e = m_store.update(g); e) {
        // A row already gone from the store triggers a reload; any other failure gets a message,
        // with duplicate keys told apart.
        if (reportRowGone(e))
            refresh();
        else
            inform(e.number == EngineError::DuplicateKey ? QStringLiteral("يوجد اختصار تحت هذا الاسم لايمكن الحفظ")
                                                         : QStringLiteral("خطأ غير معروف"));
        return;
    }
    if (g.name != list()->selectedText())
        list()->replaceText(list()->currentRow(), g.name);
}

void YearsInsert::deleteItem(qint64 key)
{
    bool hasResults = false;
    // remove also says through hasResults whether the grade has results. Apart from a row that is
    // already gone, every failure gets the general message.
    if (DbError e = m_store.remove(key, hasResults); e) {
        if (reportRowGone(e))
            refresh();
        else
            inform(QStringLiteral("خطأ غير معروف"));
        return;
    }
    // With results, the list and the boxes are left unchanged.
    if (hasResults) {
        inform(QStringLiteral("المرحلة المذكورة لها بيانات ونتائج يرجى حذف النتائج أولا"));
        return;
    }
    // After a delete the boxes return to the state Add starts from: empty names and default
    // periods.
    list()->removeRow(list()->currentRow());
    m_name->clear();
    m_shortName->clear();
    dayDefault();
}
