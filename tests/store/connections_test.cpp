#include <QDir>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "store/database.h"
#include "store/datafiles.h"

namespace {

TEST(DatabaseConnections, AreCountedPerFileHoweverItIsNamed)
{
    TestDataFolder folder;
    const QString path = folder.file(FileName::Main);
    EXPECT_EQ(Database::openConnections(path), 0);
    {
        Database a;
        ASSERT_FALSE(a.open(path).failed());
        Database b;
        ASSERT_FALSE(b.open(folder.path() + QStringLiteral("/./") + FileName::Main).failed());
        EXPECT_EQ(Database::openConnections(path), 2);
        EXPECT_EQ(Database::openConnections(folder.file(FileName::Print)), 0);
        a.close();
        EXPECT_EQ(Database::openConnections(path), 1);
    }
    EXPECT_EQ(Database::openConnections(path), 0);
}

TEST(DatabaseConnections, TheFullCheckPassesASoundFile)
{
    TestDataFolder folder;
    EXPECT_FALSE(folder.main().verify(Database::Check::Full).failed());
}

}  // namespace
