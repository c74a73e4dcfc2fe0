#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "maintenance/maintenancetexts.h"
#include "maintenance/restore.h"
#include "markedset.h"

namespace {

struct RefusedSource {
    const char* name;
    std::function<void(const QString& folder)> spoil;
    bool missing;  // the refusal names no file: one is missing
};

const RefusedSource Refused[] = {
    {"junk", [](const QString& f) { MarkedSet::writeBytes(QDir(f).filePath(FileName::Print), QByteArray(8192, 'z')); }, false},
    {"damagedPage", [](const QString& f) { MarkedSet::damagePage(QDir(f).filePath(FileName::Main)); }, false},
    {"foreignDatabase",
     [](const QString& f) {
         const QString path = QDir(f).filePath(FileName::SavedIndex);
         QFile::remove(path);
         Database db;
         ASSERT_FALSE(db.open(path, Database::OpenMode::CreateIfMissing).failed());
         db.exec(QStringLiteral("CREATE TABLE x (a TEXT)"));
     },
     false},
    {"noPrintFile", [](const QString& f) { QFile::remove(QDir(f).filePath(FileName::Print)); }, true},
};

class RestoreRefused : public ::testing::TestWithParam<int> {};

TEST_P(RestoreRefused, NothingChanges)
{
    const RefusedSource& c = Refused[GetParam()];
    TestDataFolder program;
    QTemporaryDir other;
    MarkedSet::write(program.path(), QStringLiteral("قديم"));
    MarkedSet::write(other.path(), QStringLiteral("جديد"));
    c.spoil(other.path());
    QList<QByteArray> before;
    for (const QString& name : {FileName::SavedIndex, FileName::Main, FileName::Print})
        before << MarkedSet::bytes(program.file(name));

    const MaintenanceResult r = restoreFiles(other.path());
    EXPECT_FALSE(r.ok());
    if (c.missing) {
        EXPECT_EQ(r.message, MaintenanceText::restoreFilesMissing());
    } else {
        EXPECT_TRUE(r.message.startsWith(MaintenanceText::notOurFile(QString()))) << r.message.toStdString();
    }
    int i = 0;
    for (const QString& name : {FileName::SavedIndex, FileName::Main, FileName::Print})
        EXPECT_EQ(MarkedSet::bytes(program.file(name)), before[i++]) << name.toStdString();
    EXPECT_FALSE(QDir(restoreKeepFolder()).exists());
    EXPECT_TRUE(MarkedSet::temporaries(program.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sources, RestoreRefused, ::testing::Range(0, int(std::size(Refused))),
                         [](const auto& info) { return std::string(Refused[info.param].name); });

TEST(Restore, AFileHeldOpenIsInUse)
{
    TestDataFolder program;
    QTemporaryDir other;
    MarkedSet::write(program.path(), QStringLiteral("قديم"));
    MarkedSet::write(other.path(), QStringLiteral("جديد"));
    program.main();  // a screen holds the main file
    const MaintenanceResult r = restoreFiles(other.path());
    EXPECT_EQ(r.message, MaintenanceText::filesInUse());
    EXPECT_EQ(MarkedSet::markers(program.path()), QStringList(3, QStringLiteral("قديم")));
}

}  // namespace
