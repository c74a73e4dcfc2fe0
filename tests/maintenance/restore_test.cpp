/*
 * Tests that restoreFiles refuses unusable sources. Each RefusedSource spoils a backup folder in
 * one way and gives the text the refusal must start with. The parameterised test then checks that
 * the program folder's files stay byte for byte as they were, that no keep folder is made, and
 * that no temporary file is left. Two more tests refuse the program folder itself, even written as
 * its path plus "/.", and report a file held open as in use.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "maintenance/maintenancetexts.h"
#include "maintenance/restore.h"
#include "maintenance/setmanifest.h"
#include "markedset.h"

namespace {

// One refusal case: a name for the test instance, a step that spoils the backup folder, and the
// text the refusal message must begin with.
struct RefusedSource {
    const char* name;
    std::function<void(const QString& folder)> spoil;
    std::function<QString(const QString& folder)> message;  // what the refusal starts with
};

QString notOurs(const QString&)
{
    // The refusal text is built with an empty file name and compared only as the start of the
    // message.
    return MaintenanceText::notOurFile(QString());
}

// A manifest that names the folder's files, the print file with another checksum.
void manifestOfAnotherPrintFile(const QString& folder)
{
    SetManifest m;
    for (const QString& name : {FileName::SavedIndex, FileName::Main, FileName::Print}) {
        SetMember f;
        f.name = name;
        // fileDigest fills in the member's real size and checksum; the print file's checksum is
        // then replaced by 64 '0' characters, so the manifest no longer matches that file.
        ASSERT_TRUE(fileDigest(QDir(folder).filePath(name), f.size, f.checksum));
        if (name == FileName::Print)
            f.checksum = QByteArray(64, '0');
        m.files << f;
    }
    // The manifest is written under manifestFileName() beside the files it describes.
    MarkedSet::writeBytes(QDir(folder).filePath(manifestFileName()), m.toBytes());
}

const RefusedSource Refused[] = {
    {"junk", [](const QString& f) { MarkedSet::writeBytes(QDir(f).filePath(FileName::Print), QByteArray(8192, 'z')); }, notOurs},
    {"damagedPage", [](const QString& f) { MarkedSet::damagePage(QDir(f).filePath(FileName::Main)); }, notOurs},
    {"foreignDatabase",
     [](const QString& f) {
         // The saved index file is replaced by a fresh database holding only table x, which is a
         // database but has none of the expected tables.
         const QString path = QDir(f).filePath(FileName::SavedIndex);
         QFile::remove(path);
         Database db;
         ASSERT_FALSE(db.open(path, Database::OpenMode::CreateIfMissing).failed());
         db.exec(QStringLiteral("CREATE TABLE x (a TEXT)"));
     },
     notOurs},
    {"noPrintFile", [](const QString& f) { QFile::remove(QDir(f).filePath(FileName::Print)); },
     [](const QString&) { return MaintenanceText::restoreFilesMissing(); }},
    {"manifestOfAnotherSet", manifestOfAnotherPrintFile, MaintenanceText::notOneSet},
    {"filesOfTwoBackupsWithoutManifest",
     [](const QString& f) {
         QFile file(QDir(f).filePath(FileName::SavedIndex));
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         // Setting the saved index file's modification time one day back makes the files look as
         // if they come from two backups; with no manifest, that alone must refuse the set.
         ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
     },
     MaintenanceText::notOneSet},
};

class RestoreRefused : public ::testing::TestWithParam<int> {};

TEST_P(RestoreRefused, NothingChanges)
{
    // GetParam indexes Refused; the range below covers each entry once.
    const RefusedSource& c = Refused[GetParam()];
    TestDataFolder program;
    QTemporaryDir other;
    MarkedSet::write(program.path(), QStringLiteral("قديم"));
    MarkedSet::write(other.path(), QStringLiteral("جديد"));
    // Only the backup folder is spoiled; the program folder keeps its whole set marked "قديم".
    c.spoil(other.path());
    QList<QByteArray> before;
    // The program files' bytes are recorded to prove the refusal wrote nothing.
    for (const QString& name : {FileName::SavedIndex, FileName::Main, FileName::Print})
        before << MarkedSet::bytes(program.file(name));

    const MaintenanceResult r = restoreFiles(other.path());
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.message.startsWith(c.message(other.path()))) << r.message.toStdString();
    int i = 0;
    for (const QString& name : {FileName::SavedIndex, FileName::Main, FileName::Print})
        EXPECT_EQ(MarkedSet::bytes(program.file(name)), before[i++]) << name.toStdString();
    // A refused restore must not even create the folder that keeps the former set.
    EXPECT_FALSE(QDir(restoreKeepFolder()).exists());
    EXPECT_TRUE(MarkedSet::temporaries(program.path()).isEmpty());
}

// The name lambda gives each instance its case's name instead of its index.
INSTANTIATE_TEST_SUITE_P(Sources, RestoreRefused, ::testing::Range(0, int(std::size(Refused))),
                         [](const auto& info) { return std::string(Refused[info.param].name); });

TEST(Restore, TheProgramFolderItselfIsRefused)
{
    TestDataFolder program;
    MarkedSet::write(program.path(), QStringLiteral("قديم"));
    // A trailing "/." names the program folder in another form, and it must still be recognised as
    // the program folder.
    const MaintenanceResult r = restoreFiles(program.path() + QStringLiteral("/."));
    EXPECT_EQ(r.end, MaintenanceResult::End::Refused);
    EXPECT_EQ(r.message, MaintenanceText::restoreFromProgramFolder());
    EXPECT_FALSE(QDir(restoreKeepFolder()).exists());
}

TEST(Restore, AFileHeldOpenIsInUse)
{
    TestDataFolder program;
    QTemporaryDir other;
    MarkedSet::write(program.path(), QStringLiteral("قديم"));
    MarkedSet::write(other.path(), QStringLiteral("جديد"));
    program.main();  // a screen holds the main file
    const MaintenanceResult r = restoreFiles(other.path());
    EXPECT_EQ(r.message, MaintenanceText::filesInUse());
    // All three markers still read "قديم", so nothing was copied.
    EXPECT_EQ(MarkedSet::markers(program.path()), QStringList(3, QStringLiteral("قديم")));
}

}  // namespace
