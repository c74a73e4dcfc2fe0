/*
 * Tests the teacher group screen, where each group saved through GROUP_NAME and SAVE gets a number
 * and a TEACHER_ORDER. MOVE_UP swaps the orders of the selected group and the one above it, and
 * the list follows those orders. orders reads the (number, order) pairs from TEACHER_GROUP and
 * listed reads the list's texts, so each step is checked on both sides.
 */
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "shell/ui/keyedlist.h"

namespace {

QStringList listed(const KeyedList* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

QList<QVariantList> orders(Database& db)
{
    return rowsOf(db, QStringLiteral("SELECT TEACHER_GROUP_NO, TEACHER_ORDER FROM TEACHER_GROUP ORDER BY TEACHER_GROUP_NO"));
}

// Each name is typed and saved in turn, so a refused duplicate shows its message and the names
// after it are still saved.
void addGroups(ScreenDriver& d, const QStringList& names)
{
    for (const QString& name : names) {
        d.type("GROUP_NAME", name);
        d.click("SAVE");
    }
}

TEST(InsertGroup, MovingUpSwapsTheOrders)
{
    struct Case {
        int row;
        QList<QVariantList> orders;
        QStringList listed;
    } cases[] = {
        {2, {{1, 1}, {2, 3}, {3, 2}}, {QStringLiteral("أ"), QStringLiteral("ج"), QStringLiteral("ب")}},
        {1, {{1, 2}, {2, 1}, {3, 3}}, {QStringLiteral("ب"), QStringLiteral("أ"), QStringLiteral("ج")}},
        {0, {{1, 1}, {2, 2}, {3, 3}}, {QStringLiteral("أ"), QStringLiteral("ب"), QStringLiteral("ج")}},
    };
    // Row 2 swaps groups 3 and 2, and row 1 swaps groups 2 and 1. Row 0 has nothing above it, so
    // its orders stay 1, 2, 3 and the selection stays on row 0.
    for (const Case& c : cases) {
        TestDataFolder folder;
        ScreenDriver d("INSERT_GROUP");
        addGroups(d, {QStringLiteral("أ"), QStringLiteral("ب"), QStringLiteral("ج")});
        EXPECT_EQ(orders(folder.main()), (QList<QVariantList>{{1, 1}, {2, 2}, {3, 3}}));
        // On this screen the group list carries the object name COURSE_LIST.
        KeyedList* list = d.get<KeyedList>("COURSE_LIST");
        list->selectRow(c.row);
        d.click("MOVE_UP");
        EXPECT_EQ(orders(folder.main()), c.orders) << c.row;
        EXPECT_EQ(listed(list), c.listed) << c.row;
        EXPECT_EQ(list->currentRow(), std::max(0, c.row - 1)) << c.row;
    }
}

TEST(InsertGroup, AGroupAddedAfterMovesAndDeletesIsListedLast)
{
    TestDataFolder folder;
    ScriptedMessages messages;
    messages.answer({Messages::Ok});
    {
        ScreenDriver d("INSERT_GROUP");
        addGroups(d, {QStringLiteral("أ"), QStringLiteral("ب")});
        KeyedList* list = d.get<KeyedList>("COURSE_LIST");
        list->selectRow(1);
        d.click("MOVE_UP");
        // Group 2, the highest number, now holds order 1; group 1 holds order 2.
        d.click("OPERATION_2");
        list->selectRow(0);
        d.click("SAVE");
        EXPECT_EQ(listed(list), QStringList{QStringLiteral("أ")});
    }
    // A new driver after the block reopens the screen, so the new group's number and order come
    // from the stored table.
    ScreenDriver d("INSERT_GROUP");
    addGroups(d, {QStringLiteral("ج")});
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(listed(d.get<KeyedList>("COURSE_LIST")), (QStringList{QStringLiteral("أ"), QStringLiteral("ج")}));
    // The new group gets number 3 rather than the freed 2, and order 3, above group 1's order 2,
    // so it is listed last.
    EXPECT_EQ(orders(folder.main()), (QList<QVariantList>{{1, 2}, {3, 3}}));
}

TEST(InsertGroup, NamesAreUniqueAndChoicesAreNeeded)
{
    TestDataFolder folder;
    ScriptedMessages messages;
    ScreenDriver d("INSERT_GROUP");
    addGroups(d, {QStringLiteral("أ"), QStringLiteral("ب"), QStringLiteral("أ")});
    // MOVE_UP is clicked before the test selects any row and gives the second expected message.
    // Renaming row 1 to an existing name gives the third, and the table keeps only the first two
    // names.
    d.click("MOVE_UP");
    d.click("OPERATION_1");
    d.get<KeyedList>("COURSE_LIST")->selectRow(1);
    d.type("GROUP_NAME", QStringLiteral("أ"));
    d.click("SAVE");
    EXPECT_EQ(messages.shown, (QStringList{QStringLiteral("توجد مجموعة بهذا الاسم لا يمكن الحفظ"),
                                           QStringLiteral("لاتوجد مجموعة مختارة"),
                                           QStringLiteral("توجد مادة تحت هذا الاسم لايمكن الحفظ")}));
    EXPECT_EQ(rowsOf(folder.main(), QStringLiteral("SELECT TEACHER_GROUP_NAME FROM TEACHER_GROUP ORDER BY TEACHER_GROUP_NO")),
              (QList<QVariantList>{{QStringLiteral("أ")}, {QStringLiteral("ب")}}));
}

}  // namespace
