#include <QVariant>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "store/bulkstatement.h"
#include "store/database.h"

namespace {

// Rows written through a bulk statement read back as Qt's layer would have
// written them: whole numbers, text (Arabic too), NULL for a null string.
TEST(BulkStatement, WritesRowsAsTheSqlLayerReadsThem)
{
    TestDataFolder folder;
    Database& db = folder.main();
    ASSERT_FALSE(db.exec(QStringLiteral("CREATE TABLE T (N INTEGER, S TEXT, V)")).failed());
    {
        Transaction tx(db);
        BulkStatement insert(db, QStringLiteral("INSERT INTO T (N, S, V) VALUES (?, ?, ?)"));
        ASSERT_FALSE(insert.error().failed());
        insert.bind(7);
        insert.bind(QStringLiteral("رياضيات"));
        insert.bind(QVariant(12));
        ASSERT_FALSE(insert.run().failed());
        insert.bind(-1);
        insert.bind(QString());
        insert.bind(QVariant());
        ASSERT_FALSE(insert.run().failed());
        ASSERT_FALSE(tx.commit().failed());
    }
    QList<QVariantList> rows;
    ASSERT_FALSE(
        db.select(QStringLiteral("SELECT N, S, V, typeof(S), typeof(V) FROM T ORDER BY N"), {}, rows).failed());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][0].toInt(), -1);
    EXPECT_TRUE(rows[0][1].isNull());
    EXPECT_EQ(rows[0][3].toString(), QStringLiteral("null"));
    EXPECT_EQ(rows[0][4].toString(), QStringLiteral("null"));
    EXPECT_EQ(rows[1][0].toInt(), 7);
    EXPECT_EQ(rows[1][1].toString(), QStringLiteral("رياضيات"));
    EXPECT_EQ(rows[1][2].toInt(), 12);
    EXPECT_EQ(rows[1][4].toString(), QStringLiteral("integer"));
}

// A statement the engine refuses, and a row it refuses, come back as the
// engine's errors; the rows before stay.
TEST(BulkStatement, ReportsTheEnginesErrors)
{
    TestDataFolder folder;
    Database& db = folder.main();
    BulkStatement wrong(db, QStringLiteral("INSERT INTO NO_SUCH_TABLE VALUES (?)"));
    EXPECT_TRUE(wrong.error().failed());
    EXPECT_TRUE(wrong.run().failed());

    ASSERT_FALSE(db.exec(QStringLiteral("CREATE TABLE K (ID INTEGER PRIMARY KEY)")).failed());
    BulkStatement insert(db, QStringLiteral("INSERT INTO K (ID) VALUES (?)"));
    insert.bind(1);
    ASSERT_FALSE(insert.run().failed());
    insert.bind(1);
    const DbError e = insert.run();
    EXPECT_EQ(e.number, EngineError::DuplicateKey) << e.text.toStdString();
    insert.bind(2);
    EXPECT_FALSE(insert.run().failed());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM K")).toInt(), 2);
}

// A select hands back each value as Qt's SQL layer did, and binds its
// arguments the same way (a null string is NULL).
TEST(DatabaseSelect, GivesEachValueAsTheSqlLayerDid)
{
    TestDataFolder folder;
    Database& db = folder.main();
    ASSERT_FALSE(db.exec(QStringLiteral("CREATE TABLE V (A, B, C, D, E)")).failed());
    ASSERT_FALSE(db.exec(QStringLiteral("INSERT INTO V VALUES (5, 5.5, 'عربي', NULL, x'0102')")).failed());
    QList<QVariantList> rows;
    ASSERT_FALSE(db.select(QStringLiteral("SELECT A, B, C, D, E FROM V WHERE A = ? AND ? IS NULL"),
                           {5, QString()}, rows)
                     .failed());
    ASSERT_EQ(rows.size(), 1);
    const QVariantList& r = rows[0];
    EXPECT_EQ(r[0].metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(r[0].toInt(), 5);
    EXPECT_EQ(r[1].metaType(), QMetaType::fromType<double>());
    EXPECT_EQ(r[2].toString(), QStringLiteral("عربي"));
    EXPECT_EQ(r[3].metaType(), QMetaType::fromType<QString>());
    EXPECT_TRUE(r[3].isNull());
    EXPECT_EQ(r[4].toByteArray(), QByteArray("\x01\x02"));

    EXPECT_TRUE(db.select(QStringLiteral("SELECT A FROM V; SELECT B FROM V"), {}, rows).failed());
    EXPECT_TRUE(db.select(QStringLiteral("SELECT NO_SUCH_COLUMN FROM V"), {}, rows).failed());
}

}  // namespace
