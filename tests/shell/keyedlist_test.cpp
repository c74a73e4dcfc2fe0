/*
 * Checks that KeyedList rows keep their keys through moveUp and removal, and that removing the
 * selected row leaves nothing selected.
 */
#include <gtest/gtest.h>

#include "shell/ui/keyedlist.h"

namespace {

TEST(KeyedList, ItemsKeepTheirKeysAndRemovalLeavesNoChoice)
{
    KeyedList list;
    list.addKeyed(QStringLiteral("أ"), 10);
    list.addKeyed(QStringLiteral("ب"), 20);
    list.addKeyed(QStringLiteral("ج"), 30);
    list.selectRow(2);
    list.moveUp(2);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(list.selectedKey(), 30);
    EXPECT_EQ(list.keyAt(2), 20);
    list.removeRow(1);
    EXPECT_FALSE(list.hasSelection());
    EXPECT_EQ(list.rowOfKey(20), 1);
}

}  // namespace
