/*
 * Builds the teachers screen on the shared list flow. The list holds teacher names keyed by
 * teacher number, the boxes hold one teacher, and TeacherStore does every read and write. The base
 * class calls resetBoxes, showItem, addItem, editItem and deleteItem; each one fills or reads the
 * boxes and then brings the list and the count label into line with the store. refresh reloads the
 * list and the groups from the tables without touching what is typed, and an event filter on the
 * name box turns F2 into execute.
 */
#include "setup/ui/teachersform.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "shell/ui/keyedlist.h"
#include "shell/ui/numberbox.h"
#include "core/messages.h"

namespace {
NumberBox* numberBox(QWidget* parent, const QString& name, int defaultValue)
{
    auto* box = new NumberBox(name, 3, 50, parent);
    // The three number boxes share one rule function, but each passes its own default to
    // TeacherStore::numberBoxValue.
    box->setRule([defaultValue](const QString& text) { return TeacherStore::numberBoxValue(text, defaultValue); });
    return box;
}
}  // namespace

TeachersForm::TeachersForm(QWidget* parent)
    : SetupListScreen(QStringLiteral("TEACHERS"), QStringLiteral("تجهيز أسماء المدرسين ونصابهم"), 6510,
                      QStringLiteral("TEACHER_LIST"),
                      {QStringLiteral("لايوجد مدرس مختار"), QStringLiteral("لايوجد مدرس مختار"),
                       QStringLiteral("عندالغاء مدرس فسيتم الغاء جميع مواده المتعلقة به ")},
                      parent)
{
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("T_COUNT"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("TEACHER_NAME"));
    m_name->setMaxLength(49);
    // The filter is installed only on the name box, so F2 runs execute there and nowhere else on
    // the screen.
    m_name->installEventFilter(this);
    m_shortName = new QLineEdit(this);
    m_shortName->setObjectName(QStringLiteral("SHORT_NAME"));
    m_shortName->setMaxLength(10);
    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("GROUP_LIST"));
    m_load = numberBox(this, QStringLiteral("TEACHER_ALL"), TeacherDefaults::Load);
    m_maxInDay = numberBox(this, QStringLiteral("TEACHER_DAY"), TeacherDefaults::MaxInDay);
    m_maxTogether = numberBox(this, QStringLiteral("TEACHER_TOGA"), TeacherDefaults::MaxTogether);

    // Names and the group take the whole width under their labels; the
    // numbers are short and stand beside theirs.
    auto* fields = new QVBoxLayout;
    fields->addWidget(new QLabel(QStringLiteral("اسم المدرس"), this));
    fields->addWidget(m_name);
    auto* nameRow = new QGridLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("الاسم المختصر"), this), 0, 0);
    nameRow->addWidget(new QLabel(QStringLiteral("المجموعة"), this), 0, 1);
    nameRow->addWidget(m_shortName, 1, 0);
    nameRow->addWidget(m_group, 1, 1);
    fields->addLayout(nameRow);
    auto* numbers = new QFormLayout;
    numbers->addRow(QStringLiteral("نصـــاب المدرس الأسـبوعي"), m_load);
    numbers->addRow(QStringLiteral("أقصى حد له للدوام اليومي"), m_maxInDay);
    numbers->addRow(QStringLiteral("أقصى حد للحصص المتعاقبة"), m_maxTogether);
    fields->addLayout(numbers);
    fields->addStretch();

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(list());
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("عدد المدرسين"), this));
    countRow->addWidget(m_count);
    countRow->addStretch();
    listColumn->addLayout(countRow);

    auto* top = new QHBoxLayout;
    top->addLayout(listColumn, 2);
    top->addLayout(fields, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(choice());
    layout->addLayout(buttonRow());

    if (m_open) {
        QList<StoredTeacher> teachers;
        // A failed read is reported, and the loop below still adds whatever the list of teachers
        // holds, which may be nothing.
        if (DbError e = m_store.list(teachers); e)
            reportUnexpected(e);
        for (const StoredTeacher& t : teachers)
            list()->addKeyed(t.name, t.teacherNo);
        if (list()->count() > 0)
            list()->selectRow(0);
    }
    // The count comes from the list's rows, so it has to be shown after the list is filled.
    showCount();
    resetToDefaults();
    putGroup();
    showTables(StoredTable::TEACHERS | StoredTable::TEACHER_GROUP);
    fixSize();
    // Typing starts in the name box: the list comes first in the tab order.
    m_name->setFocus();
}

void TeachersForm::putGroup()
{
    // Clearing and then setting index -1 leaves no group chosen until the user picks one;
    // takeBoxes refuses to save without one.
    m_group->clear();
    m_group->setCurrentIndex(-1);
    refillGroups();
}

void TeachersForm::refillGroups()
{
    QList<GroupChoice> groups;
    // Without an open database the group combo is left with no items.
    if (m_open) {
        if (DbError e = m_store.groups(groups); e)
            reportUnexpected(e);
    }
    QList<KeyedList::Item> items;
    for (const GroupChoice& g : groups)
        items << KeyedList::Item{g.no, g.name};
    KeyedList::refill(m_group, items);
}

// The list, the count and the groups follow the tables; what is typed stays.
void TeachersForm::refresh()
{
    if (!m_open)
        return;
    QList<StoredTeacher> teachers;
    // On a failed read the list is left as it was rather than emptied.
    if (DbError e = m_store.list(teachers); e) {
        reportUnexpected(e);
        return;
    }
    QList<KeyedList::Item> items;
    for (const StoredTeacher& t : teachers)
        items << KeyedList::Item{t.teacherNo, t.name};
    list()->refill(items);
    showCount();
    refillGroups();
}

void TeachersForm::showCount()
{
    // The count is the number of list rows, not a store query, so it is right only after the list
    // itself has changed; add, delete and refresh all call this afterwards.
    m_count->setText(QString::number(list()->count()));
}

void TeachersForm::resetToDefaults()
{
    m_name->clear();
    m_shortName->clear();
    // The three limits go back to TeacherDefaults rather than to empty, so a new teacher starts
    // from the usual values.
    m_load->setValue(TeacherDefaults::Load);
    m_maxInDay->setValue(TeacherDefaults::MaxInDay);
    m_maxTogether->setValue(TeacherDefaults::MaxTogether);
    m_group->setCurrentIndex(-1);
}

bool TeachersForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only F2 pressed in the name box is taken. Returning true keeps the name box from also seeing
    // the key, and every other event goes to the base filter.
    if (watched == m_name && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        execute();
        return true;
    }
    return SetupListScreen::eventFilter(watched, event);
}

void TeachersForm::resetBoxes(Operation)
{
    // The chosen operation is ignored: any switch of operation empties the boxes, and showChosen
    // then fills them again unless the new operation is Add.
    resetToDefaults();
}

void TeachersForm::showItem(qint64 key)
{
    StoredTeacher t;
    // On a failed find the boxes keep what they showed before.
    if (DbError e = m_store.find(key, t); e) {
        reportUnexpected(e);
        return;
    }
    m_name->setText(t.name);
    m_shortName->setText(t.shortName);
    m_load->setValue(t.allCourse);
    m_maxInDay->setValue(t.maxInDay);
    m_maxTogether->setValue(t.maxTogether);
    KeyedList::selectKey(m_group, t.groupNo);
}

bool TeachersForm::takeBoxes(StoredTeacher& t, bool emptyNameSays)
{
    // The checks run in the order name, short name, group, so only the first missing item is
    // reported. emptyNameSays is true on add and false on edit, so an edit with an empty name
    // returns without a word.
    t.name = trimmedName(m_name->text());
    if (t.name.isEmpty()) {
        if (emptyNameSays)
            inform(QStringLiteral("لابد من ادخال الاسم"));
        return false;
    }
    t.shortName = trimmedName(m_shortName->text());
    if (t.shortName.isEmpty()) {
        inform(QStringLiteral("لابد من ادخال الاسم المختصر"));
        return false;
    }
    t.groupNo = KeyedList::selectedKey(m_group);
    // A group key of zero counts as no group chosen.
    if (!t.groupNo) {
        inform(QStringLiteral("لابد من ادخال اسم المجموعة"));
        return false;
    }
    // A box that still has the focus has not applied its rule yet; value() has.
    t.allCourse = m_load->value();
    t.maxInDay = m_maxInDay->value();
    t.maxTogether = m_maxTogether->value();
    return true;
}

void TeachersForm::addItem()
{
    StoredTeacher t;
    if (!takeBoxes(t, true))
        return;
    // A duplicate key gets its own message and other errors the general report; either way the
    // boxes keep what was typed.
    if (DbError e = m_store.add(t); e) {
        if (e.number == EngineError::DuplicateKey)
            inform(QStringLiteral("يوجد مدرس بهذا الاسم لا يمكن الحفظ"));
        else
            reportUnexpected(e);
        return;
    }
    // The list row is keyed by t.teacherNo as it stands after m_store.add. The boxes then go back
    // to their defaults for the next teacher.
    list()->addKeyed(t.name, t.teacherNo);
    showCount();
    resetToDefaults();
}

void TeachersForm::editItem(qint64 key)
{
    StoredTeacher t;
    // The key of the chosen list row picks the teacher to update; the boxes supply every other
    // field.
    t.teacherNo = key;
    if (!takeBoxes(t, false))
        return;
    if (DbError e = m_store.update(t); e) {
        // When reportRowGone finds the row gone from the store, the list is reloaded so that it
        // drops the row. Other failures get a message, with duplicate keys told apart.
        if (reportRowGone(e))
            refresh();
        else
            inform(e.number == EngineError::DuplicateKey
                       ? QStringLiteral("هذا التعديل مرفوض لأن هناك مدرس له نفس المعلومات")
                       : QStringLiteral("خطأ غير معروف ولن تتم حفظ التعديلات"));
        return;
    }
    // Only the row's text changes, and only when the name did; the row keeps its key and its
    // place.
    if (t.name != list()->selectedText())
        list()->replaceText(list()->currentRow(), t.name);
}

void TeachersForm::deleteItem(qint64 key)
{
    // Every failure is reported, and a row that is already gone also triggers a reload so the list
    // loses it.
    if (DbError e = m_store.remove(key); e) {
        reportUnexpected(e);
        if (e.number == EngineError::RowGone)
            refresh();
        return;
    }
    // The current row is the one whose key was deleted, since execute took the key from the
    // selection.
    list()->removeRow(list()->currentRow());
    showCount();
    // The number boxes are cleared as line edits, so after a delete they are empty rather than
    // back at the defaults as resetToDefaults leaves them.
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{m_name, m_shortName, m_load, m_maxInDay, m_maxTogether})
        box->clear();
    m_group->setCurrentIndex(-1);
}
