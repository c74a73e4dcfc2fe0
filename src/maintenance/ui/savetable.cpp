/*
 * Keeps named copies through SavedTimetables: a combo lists the saved names and a line edit holds
 * the name that save and load use. Save, load and delete each pass a confirmation lambda to
 * SavedTimetables and report the outcome with tellResult. Save and delete then refill the combo so
 * it matches what is stored, and a successful load updates the bell timer.
 */
#include "maintenance/ui/savetable.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "maintenance/savedtimetables.h"
#include "maintenance/ui/tellresult.h"
#include "shell/ui/belltimer.h"
#include "shell/ui/waitcursor.h"

SaveTable::SaveTable(QWidget* parent)
    : ScreenPattern(QStringLiteral("Save_Table"), QStringLiteral("حفظ وتحميل جدول"), 6000, parent)
{
    m_names = new QComboBox(this);
    m_names->setObjectName(QStringLiteral("TABLES_NAME"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("TABLE_NAME"));
    // The edit accepts no longer name than SavedTimetables::MaxNameLength.
    m_name->setMaxLength(SavedTimetables::MaxNameLength);

    auto* save = new QPushButton(QStringLiteral("حفظ"), this);
    save->setObjectName(QStringLiteral("Save_button"));
    auto* load = new QPushButton(QStringLiteral("تحميل"), this);
    load->setObjectName(QStringLiteral("LOAD_TABLE"));
    auto* del = new QPushButton(QStringLiteral("حذف"), this);
    del->setObjectName(QStringLiteral("DEL_TABLE"));
    auto* exit = makeExitButton(QStringLiteral("form_1_exit"), QStringLiteral("خروج"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("اسم الجدول الموجود"), m_names);
    form->addRow(QStringLiteral("اسم الجدول الجديد"), m_name);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {save, load, del, exit})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Picking a saved name copies it into the edit, so save and load act on the text shown there,
    // not on the combo itself.
    connect(m_names, &QComboBox::activated, this, [this](int i) { m_name->setText(m_names->itemText(i)); });
    connect(save, &QPushButton::clicked, this, &SaveTable::saveTable);
    connect(load, &QPushButton::clicked, this, &SaveTable::loadTable);
    connect(del, &QPushButton::clicked, this, &SaveTable::deleteTable);
    connect(exit, &QPushButton::clicked, this, &SaveTable::closeScreen);
    fillNames();
    fixSize();
}

void SaveTable::fillNames()
{
    m_names->clear();
    QList<SavedTimetables::Entry> entries;
    // On a list failure the combo stays empty after the clear above.
    if (DbError e = SavedTimetables::list(entries); e) {
        reportUnexpected(e);
        return;
    }
    for (const SavedTimetables::Entry& entry : entries)
        m_names->addItem(entry.name, entry.id);
    // No entry is left selected after a refill, so deleteTable asks for a choice until the user
    // picks one again.
    m_names->setCurrentIndex(-1);
}

void SaveTable::saveTable()
{
    MaintenanceResult r;
    {
        WaitCursor wait;
        // The callback returns true only when the overwrite question is answered Ok; save decides
        // when to ask it.
        r = SavedTimetables::save(m_name->text(), [] {
            return askOkCancel(SavedTimetables::overwriteQuestion(), warningTitle()) == Messages::Ok;
        });
    }
    tellResult(r);
    fillNames();
}

void SaveTable::loadTable()
{
    MaintenanceResult r;
    {
        WaitCursor wait;
        r = SavedTimetables::load(m_name->text(), [] {
            return askOkCancel(SavedTimetables::loadQuestion(), warningTitle()) == Messages::Ok;
        });
    }
    // Only a successful load updates the bell timer.
    if (r.ok())
        updateBellTimer();
    tellResult(r);
}

void SaveTable::deleteTable()
{
    // Delete works from the combo, not the edit: with index -1 it only tells the user to choose.
    if (m_names->currentIndex() < 0) {
        inform(SavedTimetables::noChoiceText());
        return;
    }
    const MaintenanceResult r = SavedTimetables::remove(m_names->currentText(), [] {
        return askOkCancel(SavedTimetables::deleteQuestion(), warningTitle()) == Messages::Ok;
    });
    tellResult(r);
    // The edit is cleared only after a successful removal, while the combo is refilled either way.
    if (r.ok())
        m_name->clear();
    fillNames();
}
