#pragma once

#include <QList>
#include <QListWidget>
#include <optional>
#include <utility>

class QComboBox;

// A list whose items carry the key of their row (a grade's YEAR_NO, a
// course's COURSE_NO, ...), the list of every setup screen. "Selected" means
// the list has a current item; removing an item leaves none selected, so a
// second delete can't hit the neighbour by accident.
class KeyedList : public QListWidget {
    Q_OBJECT
public:
    // An item: its key and its text.
    using Item = std::pair<qint64, QString>;

    explicit KeyedList(QWidget* parent = nullptr);

    void addKeyed(const QString& text, qint64 key);
    void insertKeyed(int row, const QString& text, qint64 key);

    qint64 keyAt(int row) const;
    int rowOfKey(qint64 key) const;
    bool hasSelection() const { return currentRow() >= 0; }
    // The key of the selected item; none when nothing is selected.
    std::optional<qint64> selectedKey() const;
    QString selectedText() const;

    void selectRow(int row);
    void clearChoice();
    // Replaces the text of a row, keeping its place and key.
    void replaceText(int row, const QString& text);
    // Removes a row; nothing is selected afterwards.
    void removeRow(int row);
    // Moves a row one place up and keeps it selected.
    void moveUp(int row);

    // Shows these items instead, keeping the selected key chosen when it is
    // still among them (else nothing is chosen), without signals. True when
    // the choice stayed.
    bool refill(const QList<Item>& items);

    // Drop-down lists whose items carry a key, with Qt's item data.
    static void addKeyed(QComboBox* box, const QString& text, qint64 key);
    static std::optional<qint64> selectedKey(const QComboBox* box);
    // Selects the item with the key; none selected when no item has it.
    static void selectKey(QComboBox* box, std::optional<qint64> key);
    // refill() for a drop-down list.
    static bool refill(QComboBox* box, const QList<Item>& items);
};
