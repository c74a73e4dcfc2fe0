/*
 * Stores each row's key in the item's user role and finds rows by a linear scan. "Selected" means
 * having a current row, so clearing the choice sets the current row to -1. The static overloads do
 * the same for combo boxes through their item data. Both refill paths rebuild the items with
 * signals blocked, then pick the earlier key again.
 */
#include "shell/ui/keyedlist.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {
constexpr int KeyRole = Qt::UserRole;
}

KeyedList::KeyedList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void KeyedList::addKeyed(const QString& text, qint64 key)
{
    insertKeyed(count(), text, key);
}

void KeyedList::insertKeyed(int row, const QString& text, qint64 key)
{
    auto* item = new QListWidgetItem(text);
    item->setData(KeyRole, key);
    insertItem(row, item);
}

qint64 KeyedList::keyAt(int row) const
{
    const QListWidgetItem* it = item(row);
    // A missing row gives -1, the same value rowOfKey uses for not found.
    return it ? it->data(KeyRole).toLongLong() : -1;
}

int KeyedList::rowOfKey(qint64 key) const
{
    for (int row = 0; row < count(); ++row) {
        if (keyAt(row) == key)
            return row;
    }
    return -1;
}

std::optional<qint64> KeyedList::selectedKey() const
{
    if (!hasSelection())
        return std::nullopt;
    return keyAt(currentRow());
}

QString KeyedList::selectedText() const
{
    return hasSelection() ? currentItem()->text() : QString();
}

void KeyedList::selectRow(int row)
{
    setCurrentRow(row);
}

void KeyedList::clearChoice()
{
    setCurrentRow(-1);
    // The highlight is cleared too, so nothing looks chosen while hasSelection is false.
    clearSelection();
}

void KeyedList::replaceText(int row, const QString& text)
{
    if (QListWidgetItem* it = item(row))
        it->setText(text);
}

void KeyedList::removeRow(int row)
{
    {
        // Qt would make the neighbour current; the screens see no choice at all.
        const QSignalBlocker quiet(this);
        delete takeItem(row);
    }
    // Runs after the blocker has ended, so listeners do hear that no row is current any more.
    clearChoice();
}

void KeyedList::moveUp(int row)
{
    if (row <= 0 || row >= count())
        return;
    const QSignalBlocker quiet(this);
    QListWidgetItem* it = takeItem(row);
    // Example: row 2 moves to row 1, and the old row 1 slides down to row 2.
    insertItem(row - 1, it);
    setCurrentRow(row - 1);
}

void KeyedList::addKeyed(QComboBox* box, const QString& text, qint64 key)
{
    box->addItem(text, key);
}

std::optional<qint64> KeyedList::selectedKey(const QComboBox* box)
{
    if (box->currentIndex() < 0)
        return std::nullopt;
    return box->currentData().toLongLong();
}

void KeyedList::selectKey(QComboBox* box, std::optional<qint64> key)
{
    box->setCurrentIndex(key ? box->findData(*key) : -1);
}

bool KeyedList::refill(const QList<Item>& items)
{
    // Read before clear, which removes the current item.
    const std::optional<qint64> chosen = selectedKey();
    const QSignalBlocker quiet(this);
    clear();
    for (const Item& item : items)
        addKeyed(item.second, item.first);
    const int row = chosen ? rowOfKey(*chosen) : -1;
    if (row >= 0)
        setCurrentRow(row);
    else
        clearChoice();
    // False only when a key was chosen and is now gone; an earlier empty choice counts as kept.
    return row >= 0 || !chosen;
}

bool KeyedList::refill(QComboBox* box, const QList<Item>& items)
{
    const std::optional<qint64> chosen = selectedKey(box);
    const QSignalBlocker quiet(box);
    box->clear();
    for (const Item& item : items)
        addKeyed(box, item.second, item.first);
    box->setCurrentIndex(chosen ? box->findData(*chosen) : -1);
    // Same rule as the list version; findData gives -1 when the key is gone.
    return box->currentIndex() >= 0 || !chosen;
}
