/*
 * The print screen for staged timetables. Three radio buttons pick a PrintMode, and the right-hand
 * list is filled from the main database through PrintStaging::entries. The user moves entries into
 * the selected list with the arrow buttons or a double click. Each item carries its entry's key,
 * so lookups and duplicate checks go by key rather than by text. Running the print first stages
 * the selected keys in the program folder's file, then shows SchoolTableReport, which reads that
 * file back, so staging must finish first.
 */
#include "print/ui/printform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "print/schooltablereport.h"
#include "shell/ui/keyedlist.h"
#include "shell/ui/lefttorighttext.h"
#include "shell/ui/waitcursor.h"
#include "store/database.h"

PrintForm::PrintForm(QWidget* parent)
    : ScreenPattern(QStringLiteral("PRINT_FORM"), QStringLiteral("طباعة جداول الفصول والمدرسين والانتظار"), 6810,
                    parent)
{
    auto* frame = new QGroupBox(QStringLiteral("   جداول"), this);
    auto* options = new QHBoxLayout(frame);
    const QString captions[3] = {QStringLiteral("مدرسين"), QStringLiteral("فصول"), QStringLiteral("الانتظار")};
    // A button's mode is its index cast to PrintMode, so the order of the captions decides which
    // mode each button picks.
    for (int i = 0; i < 3; ++i) {
        m_options[i] = new QRadioButton(captions[i], frame);
        m_options[i]->setObjectName(QStringLiteral("TEACHER_CLASS_%1").arg(i));
        options->addWidget(m_options[i]);
        connect(m_options[i], &QRadioButton::clicked, this, [this, i] { setMode(PrintMode(i)); });
    }
    m_available = new KeyedList(this);
    m_available->setObjectName(QStringLiteral("TEACHER_CLASS_COMBO"));
    m_selected = new KeyedList(this);
    m_selected->setObjectName(QStringLiteral("SELECT_COMBO"));
    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("LABEL_1"));
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("LABEL_2"));
    // The arrows point as they read: "<--" toward the selected list on the
    // left. Bare, the right-to-left text would mirror them.
    auto* sendButton = new QPushButton(leftToRightText(QStringLiteral("<--")), this);
    sendButton->setObjectName(QStringLiteral("SEND"));
    sendButton->setToolTip(QStringLiteral("إضافة"));
    auto* returnButton = new QPushButton(leftToRightText(QStringLiteral("-->")), this);
    returnButton->setObjectName(QStringLiteral("RETURN"));
    returnButton->setToolTip(QStringLiteral("حذف"));
    connect(sendButton, &QPushButton::clicked, this, &PrintForm::send);
    connect(returnButton, &QPushButton::clicked, this, &PrintForm::giveBack);
    connect(m_available, &QListWidget::itemDoubleClicked, this, &PrintForm::send);
    connect(m_selected, &QListWidget::itemDoubleClicked, this, &PrintForm::giveBack);

    QPushButton* run = makeExecuteButton(QStringLiteral("PRINT_COMMAND"));
    connect(run, &QPushButton::clicked, this, &PrintForm::runPrint);
    makeExitButton(QStringLiteral("form_1_exit"), QStringLiteral("خروج Esc"));

    // Right to left: the available list on the right, the selected on the left.
    auto* lists = new QGridLayout;
    lists->addWidget(m_label1, 0, 0);
    lists->addWidget(m_available, 1, 0);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(sendButton);
    arrows->addWidget(returnButton);
    arrows->addStretch();
    lists->addLayout(arrows, 1, 1);
    lists->addWidget(m_label2, 0, 2);
    lists->addWidget(m_selected, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(run);
    buttons->addWidget(exitButton());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(lists);
    layout->addLayout(buttons);
    // setChecked does not emit clicked, so setMode is not called here, and fillAvailable fills the
    // list for whatever m_mode already holds.
    m_options[0]->setChecked(true);
    fillAvailable();
    showTables(StoredTable::TEACHER_FINAL | StoredTable::FASEL_FINAL | StoredTable::WAIT_TABLE);
    fixSize();
}

void PrintForm::setMode(PrintMode mode)
{
    m_mode = mode;
    m_options[int(mode)]->setChecked(true);
    // The selected list is emptied on every mode change, even when the already-checked button is
    // clicked again.
    m_selected->clear();
    fillAvailable();
}

void PrintForm::fillAvailable()
{
    m_available->clear();
    m_label1->setText(PrintStaging::availableCaption(m_mode));
    m_label2->setText(PrintStaging::selectedCaption(m_mode));
    for (const KeyedList::Item& item : availableItems())
        m_available->addKeyed(item.second, item.first);
}

// The main database is opened on each call. If it cannot be opened, the result is empty with no
// message from here; if reading fails, the error is reported and the result is also empty.
QList<KeyedList::Item> PrintForm::availableItems()
{
    QList<KeyedList::Item> items;
    Database db;
    if (!openMain(db))
        return items;
    QList<PrintEntry> entries;
    if (DbError e = PrintStaging::entries(db, m_mode, entries); e) {
        reportUnexpected(e);
        return items;
    }
    for (const PrintEntry& entry : entries)
        items << KeyedList::Item{entry.key, entry.text};
    return items;
}

// Both lists follow the tables: a timetable that is gone leaves them, a
// renamed one shows its new name.
void PrintForm::refresh()
{
    // The selected rows keep their order, and each takes the text of the available item with the
    // same key. Rows whose key no longer appears among the items are dropped.
    const QList<KeyedList::Item> items = availableItems();
    m_available->refill(items);
    QList<KeyedList::Item> kept;
    for (int row = 0; row < m_selected->count(); ++row) {
        for (const KeyedList::Item& item : items)
            if (item.first == m_selected->keyAt(row))
                kept << item;
    }
    m_selected->refill(kept);
}

void PrintForm::send()
{
    const std::optional<qint64> key = m_available->selectedKey();
    if (!key)
        return;
    // A key already in the selected list is refused with a message, so each key appears there at
    // most once.
    if (m_selected->rowOfKey(*key) >= 0) {
        inform(QStringLiteral("لقد تم اختيار هذا من قبل"));
        return;
    }
    m_selected->addKeyed(m_available->selectedText(), *key);
}

void PrintForm::giveBack()
{
    // Nothing happens without a selected row. The removed row is not added back to the available
    // list, which never lost it, since send does not remove from it.
    if (m_selected->hasSelection())
        m_selected->removeRow(m_selected->currentRow());
}

void PrintForm::runPrint()
{
    // The keys are staged in the selected list's order, top to bottom.
    QList<qint64> keys;
    for (int r = 0; r < m_selected->count(); ++r)
        keys << m_selected->keyAt(r);
    {
        WaitCursor wait;
        if (DbError e = PrintStaging::stageInProgramFolder(m_mode, keys); e) {
            reportUnexpected(e);
            return;
        }
    }
    if (DbError e = showSchoolTableReport(); e)
        reportUnexpected(e);
}
