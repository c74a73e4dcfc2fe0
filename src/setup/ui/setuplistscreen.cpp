/*
 * Implements the flow shared by the list screens. The constructor builds the list, the operation
 * choice and the execute and exit buttons, then wires them up: a row change or a new operation
 * leads to showChosen, and the execute button leads to execute. execute hands the work to the
 * subclass's addItem, editItem or deleteItem according to the chosen operation. The database is
 * opened once here, and m_open tells subclasses whether they may read from it.
 */
#include "setup/ui/setuplistscreen.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "shell/ui/keyedlist.h"
#include "core/messages.h"

SetupListScreen::SetupListScreen(const QString& screenName, const QString& caption, int widthTwips,
                                 const QString& listName, const Texts& texts, QWidget* parent)
    : ScreenPattern(screenName, caption, widthTwips, parent), m_texts(texts)
{
    m_list = new KeyedList(this);
    m_list->setObjectName(listName);
    m_choice = new ScreenPatternChoice(this);
    makeExecuteButton(QStringLiteral("SAVE"));
    makeExitButton();
    connect(executeButton(), &QPushButton::clicked, this, &SetupListScreen::execute);
    connect(m_choice, &ScreenPatternChoice::chosen, this, &SetupListScreen::operationChosen);
    connect(m_list, &KeyedList::currentRowChanged, this, &SetupListScreen::showChosen);
    // This runs in the base constructor, so subclasses must test m_open in their own constructors
    // before reading rows.
    m_open = openMain(m_db);
}

QLayout* SetupListScreen::buttonRow(const QString& executeName)
{
    executeButton()->setObjectName(executeName);
    auto* row = new QHBoxLayout;
    row->addWidget(executeButton());
    row->addWidget(exitButton());
    return row;
}

void SetupListScreen::showChosen()
{
    // In Add mode the boxes hold a new item being typed, so choosing another row must not
    // overwrite them with that row.
    if (operation() != ScreenPatternChoice::Add && m_list->hasSelection())
        showItem(*m_list->selectedKey());
}

void SetupListScreen::operationChosen(Operation chosen)
{
    resetBoxes(chosen);
    showChosen();
}

void SetupListScreen::execute()
{
    switch (operation()) {
    case ScreenPatternChoice::Add:
        addItem();
        return;
    case ScreenPatternChoice::Edit:
        if (!m_list->hasSelection()) {
            inform(m_texts.noSelection);
            return;
        }
        editItem(*m_list->selectedKey());
        return;
    case ScreenPatternChoice::Delete:
        // The question comes before the selection check, so with nothing chosen the user is first
        // asked and only then told that nothing is chosen.
        if (askOkCancel(m_texts.deleteQuestion, warningTitle()) != Messages::Ok)
            return;
        if (!m_list->hasSelection()) {
            inform(m_texts.noSelectionOnDelete);
            return;
        }
        deleteItem(*m_list->selectedKey());
        return;
    }
}
