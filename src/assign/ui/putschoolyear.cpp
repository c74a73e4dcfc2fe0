/*
 * Moves grades into and out of the school. The right list holds every grade and the left the
 * grades marked as in the school. send marks the selected available grade and takeBack unmarks the
 * selected school grade, each through m_store before the lists change. refresh reads both lists
 * again from the store.
 */
#include "assign/ui/putschoolyear.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "assign/ui/gradechoice.h"
#include "assign/ui/transferlists.h"
#include "core/messages.h"
#include "shell/ui/keyedlist.h"

namespace {
// Shared by send and takeBack when nothing is selected.
QString noChoiceText()
{
    return QStringLiteral("لا توجد مرحلة مختارة ");
}
}  // namespace

PutSchoolYear::PutSchoolYear(QWidget* parent)
    : ScreenPattern(QStringLiteral("PUT_SCHOOL_YEAR"), QStringLiteral("اسناد الصفوف الدراسية للمدرسة"), 6840, parent)
{
    m_available = new KeyedList(this);
    m_available->setObjectName(QStringLiteral("YEAR_LIST"));
    m_chosen = new KeyedList(this);
    m_chosen->setObjectName(QStringLiteral("SCHOOL_YEAR_LIST"));
    auto* send = new QPushButton(QStringLiteral("<--"), this);
    send->setObjectName(QStringLiteral("SEND"));
    send->setToolTip(QStringLiteral("لإضافة المرحلة المختارة"));
    auto* back = new QPushButton(QStringLiteral("-->"), this);
    back->setObjectName(QStringLiteral("RETURN"));
    back->setToolTip(QStringLiteral("لحذف المرحلة الدراسة المختارة"));
    makeExitButton(QStringLiteral("form_1_exit"), QStringLiteral("خروج"));

    connect(send, &QPushButton::clicked, this, &PutSchoolYear::send);
    connect(back, &QPushButton::clicked, this, &PutSchoolYear::takeBack);
    connect(m_available, &KeyedList::itemDoubleClicked, this, &PutSchoolYear::send);
    connect(m_chosen, &KeyedList::itemDoubleClicked, this, &PutSchoolYear::takeBack);

    // Right to left: the available grades on the right, the school's on the left.
    auto* grid = transferLists(this, QStringLiteral("المراحل المتوفرة"), m_available, send, back,
                               QStringLiteral("المراحل الدراسية المختارة"), m_chosen);
    auto* exitRow = centredRow(exitButton());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(exitRow);

    if (openMain(m_db)) {
        // The lists are filled only when the database opened.
        refresh();
        showTables(StoredTable::YEARS);
    }
    fixSize();
}

void PutSchoolYear::refresh()
{
    QList<KeyedName> all;
    QList<KeyedName> inSchool;
    if (DbError e = m_store.allGrades(all); e)
        reportUnexpected(e);
    else if (DbError e2 = m_store.gradesInSchool(inSchool); e2)
        reportUnexpected(e2);
    m_available->refill(keyedItems(all));
    m_chosen->refill(keyedItems(inSchool));
}

void PutSchoolYear::send()
{
    const std::optional<qint64> key = m_available->selectedKey();
    if (!key) {
        inform(noChoiceText());
        return;
    }
    bool inSchool = false;
    if (DbError e = m_store.isInSchool(*key, inSchool); e) {
        reportUnexpected(e);
        return;
    }
    // The grade is refused if the store already marks it or the left list already shows it, so
    // send never adds a duplicate row.
    if (inSchool || m_chosen->rowOfKey(*key) >= 0) {
        inform(QStringLiteral("هذه المرحلة مدخلة من قبل"));
        return;
    }
    if (DbError e = m_store.setInSchool(*key, true); e) {
        reportUnexpected(e);
        return;
    }
    // The available list keeps the grade; only the school list gains a row.
    m_chosen->addKeyed(m_available->selectedText(), *key);
}

void PutSchoolYear::takeBack()
{
    const std::optional<qint64> key = m_chosen->selectedKey();
    if (!key) {
        inform(noChoiceText());
        return;
    }
    // The grade is unmarked straight away without asking, and it stays in the available list.
    if (DbError e = m_store.setInSchool(*key, false); e) {
        reportUnexpected(e);
        return;
    }
    m_chosen->removeRow(m_chosen->currentRow());
}
