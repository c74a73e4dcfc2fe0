#pragma once

#include "shell/ui/screenpattern.h"
#include "shell/ui/screenpatternchoice.h"
#include "store/database.h"

class KeyedList;
class QLayout;

// The flow shared by the setup screens that keep a list of rows: choosing
// an item or an operation shows the chosen row; "تنفيذ Enter" adds, edits
// or deletes by the operation; editing and deleting need a chosen item and
// deleting asks first. The screens fill in the boxes and the stores.
class SetupListScreen : public ScreenPattern {
    Q_OBJECT
public:
    using Operation = ScreenPatternChoice::Operation;

    // "تنفيذ Enter".
    void execute();

    KeyedList* list() const { return m_list; }
    ScreenPatternChoice* choice() const { return m_choice; }
    Operation operation() const { return m_choice->operation(); }

protected:
    struct Texts {
        QString noSelection;          // editing without a chosen item
        QString noSelectionOnDelete;  // deleting without one
        QString deleteQuestion;       // asked before deleting
    };

    SetupListScreen(const QString& screenName, const QString& caption, int widthTwips, const QString& listName,
                    const Texts& texts, QWidget* parent = nullptr);

    // The execute and exit buttons side by side.
    QLayout* buttonRow(const QString& executeName = QStringLiteral("SAVE"));

    // Empties the boxes when an operation is chosen.
    virtual void resetBoxes(Operation chosen) = 0;
    // Shows the chosen row in the boxes.
    virtual void showItem(qint64 key) = 0;
    virtual void addItem() = 0;
    virtual void editItem(qint64 key) = 0;
    virtual void deleteItem(qint64 key) = 0;

    Database m_db;
    bool m_open = false;

private:
    void showChosen();
    void operationChosen(Operation chosen);

    Texts m_texts;
    KeyedList* m_list = nullptr;
    ScreenPatternChoice* m_choice = nullptr;
};
