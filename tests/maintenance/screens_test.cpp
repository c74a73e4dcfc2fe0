/*
 * Drives the maintenance windows as a user would. Each screen is created by name through
 * ScreenRegistry, buttons and fields are found by object name, and ScriptedMessages supplies
 * answers and records the questions, titles and messages shown. The checks then look at the files
 * on disk, so each window is tested end to end through the same operations the other tests call
 * directly.
 */
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "common/datafolder.h"
#include "common/scriptedmessages.h"
#include "maintenance/maintenancetexts.h"
#include "maintenance/restore.h"
#include "maintenance/ui/folderchooser.h"
#include "maintenance/ui/frmbackupdatabase.h"
#include "maintenance/ui/frmcompactdatabase.h"
#include "maintenance/ui/frmrestoredatabase.h"
#include "maintenance/ui/saveondisk.h"
#include "maintenance/ui/savetable.h"
#include "markedset.h"
#include "shell/ui/screenregistry.h"

namespace {

template <class T>
std::unique_ptr<T> screen(const char* name)
{
    // The static initialiser registers the maintenance screens once per process, however many
    // tests call screen.
    static const bool registered = [] {
        registerMaintenanceScreens();
        return true;
    }();
    (void)registered;
    // qobject_cast yields null if the registry returns another type; the unique_ptr owns the
    // window and deletes it at the end of the test.
    return std::unique_ptr<T>(qobject_cast<T*>(ScreenRegistry::create(QString::fromLatin1(name))));
}

template <class T = QPushButton>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    // A missing child is reported by name as a non-fatal failure, and null is returned.
    EXPECT_NE(c, nullptr) << name;
    return c;
}

TEST(BackupWindow, AsksOnceThenWritesIntoANewFolder)
{
    TestDataFolder program;
    MarkedSet::write(program.path(), QStringLiteral("جديد"));
    QTemporaryDir outside;
    ScriptedMessages m;
    auto w = screen<FrmBackUpDatabase>("FrmBackUpDatabase");
    ASSERT_NE(w, nullptr);
    w->chooser()->choose(outside.path());
    // The typed folder name, quote and SQL words included, must come back unchanged as the last
    // part of the backup path.
    m.answerTexts({QStringLiteral("a'; DROP TABLE x; -- نسخة")});
    child(w.get(), "Command1")->click();
    const QString folder = QDir(outside.path()).filePath(QStringLiteral("a'; DROP TABLE x; -- نسخة"));
    EXPECT_EQ(child<QLineEdit>(w.get(), "BackUpPath")->text(), folder);
    // Command1 asks exactly one question, for the folder name.
    EXPECT_EQ(m.questions, QStringList{QStringLiteral("اكتب اسم المجلد المطلوب")});
    m.questions.clear();

    // Into the new folder, CmdOk asks nothing and copies the set marked جديد.
    child(w.get(), "CmdOk")->click();
    EXPECT_TRUE(m.questions.isEmpty());
    EXPECT_EQ(m.shown.value(0), MaintenanceText::done());
    EXPECT_EQ(MarkedSet::markers(folder), QStringList(3, QStringLiteral("جديد")));

    // Again into the same folder: one question; No leaves the backup as it is.
    auto again = screen<FrmBackUpDatabase>("FrmBackUpDatabase");
    again->chooser()->choose(folder);
    const QByteArray before = MarkedSet::bytes(QDir(folder).filePath(FileName::Main));
    // Answer 0 to the overwrite question refuses it, and the existing backup's bytes stay the
    // same.
    m.answer({0});
    child(again.get(), "CmdOk")->click();
    EXPECT_EQ(m.questions, QStringList{MaintenanceText::overwriteQuestion()});
    EXPECT_EQ(MarkedSet::bytes(QDir(folder).filePath(FileName::Main)), before);
}

TEST(RestoreWindow, NoAtTheThirdQuestionChangesNothing)
{
    TestDataFolder program;
    QTemporaryDir other;
    MarkedSet::write(program.path(), QStringLiteral("قديم"));
    MarkedSet::write(other.path(), QStringLiteral("جديد"));
    ScriptedMessages m;
    auto w = screen<FrmRestoreDatabase>("FrmRestoreDatabase");
    w->chooser()->choose(other.path());
    // Command1 is hidden on the restore window.
    EXPECT_FALSE(child(w.get(), "Command1")->isVisibleTo(w.get()));
    // The third of three confirmations is answered 0, so the restore stops after three titles and
    // nothing changes.
    m.answer({1, 1, 0});
    child(w.get(), "CmdOk")->click();
    EXPECT_EQ(m.titles.size(), 3);
    EXPECT_EQ(m.titles.value(2), MaintenanceText::restoreTitle(3));
    EXPECT_EQ(MarkedSet::markers(program.path()), QStringList(3, QStringLiteral("قديم")));

    // With every answer 1 the restore runs, shows done, switches in the new set and keeps the
    // former main file in the keep folder.
    m.answer({1, 1, 1, 1});
    child(w.get(), "CmdOk")->click();
    EXPECT_EQ(m.shown.value(0), MaintenanceText::done());
    EXPECT_EQ(MarkedSet::markers(program.path()), QStringList(3, QStringLiteral("جديد")));
    EXPECT_TRUE(QFileInfo::exists(QDir(restoreKeepFolder()).filePath(FileName::Main + QStringLiteral("Bak"))));
}

// The window opens on the program folder: "ابدأ" there restores nothing, asks
// nothing and leaves the copies of the last restore as they are.
TEST(RestoreWindow, TheProgramFolderItOpensOnIsRefused)
{
    TestDataFolder program;
    MarkedSet::write(program.path(), QStringLiteral("قديم"));
    ScriptedMessages m;
    auto w = screen<FrmRestoreDatabase>("FrmRestoreDatabase");
    // Pressed with no folder chosen, the only message is the refusal, and no keep folder appears.
    child(w.get(), "CmdOk")->click();
    EXPECT_TRUE(m.questions.isEmpty());
    EXPECT_EQ(m.shown, QStringList{MaintenanceText::restoreFromProgramFolder()});
    EXPECT_FALSE(QDir(restoreKeepFolder()).exists());
    EXPECT_EQ(MarkedSet::markers(program.path()), QStringList(3, QStringLiteral("قديم")));
}

TEST(CompactWindow, AnOpenScreenIsInUse)
{
    TestDataFolder program;
    program.main();
    ScriptedMessages m;
    auto w = screen<FrmCompactDatabase>("FrmCompactDatabase");
    // start() runs the compaction directly, and the open main file makes it show only the in-use
    // message.
    w->start();
    EXPECT_EQ(m.shown, QStringList{MaintenanceText::filesInUse()});
}

TEST(SaveTableScreen, SavesLoadsAndDeletesByName)
{
    TestDataFolder program;
    ScriptedMessages m;
    auto w = screen<SaveTable>("Save_Table");
    ASSERT_NE(w, nullptr);
    child<QLineEdit>(w.get(), "TABLE_NAME")->setText(QStringLiteral("جدول 1"));
    child(w.get(), "Save_button")->click();
    EXPECT_EQ(m.shown.value(0), MaintenanceText::done());
    // Saving under a typed name writes TAB_0001.MDB and adds the name to the TABLES_NAME list.
    EXPECT_TRUE(QFileInfo::exists(program.file(QStringLiteral("TAB_0001.MDB"))));
    auto* names = child<QComboBox>(w.get(), "TABLES_NAME");
    ASSERT_EQ(names->count(), 1);
    child(w.get(), "LOAD_TABLE")->click();  // OK to the question
    EXPECT_EQ(m.shown.value(1), MaintenanceText::done());
    EXPECT_TRUE(QFileInfo::exists(program.file(QStringLiteral("TABLE_D.BAK"))));
    names->setCurrentIndex(0);
    // Deleting the selected entry empties the list and removes the copy file.
    child(w.get(), "DEL_TABLE")->click();
    EXPECT_EQ(names->count(), 0);
    EXPECT_FALSE(QFileInfo::exists(program.file(QStringLiteral("TAB_0001.MDB"))));
}

TEST(SaveOnDiskScreen, RestoreAsksFirst)
{
    TestDataFolder program;
    QTemporaryDir disk;
    ScriptedMessages m;
    auto w = screen<SaveOnDisk>("SAVE_ON_DISK");
    w->chooser()->choose(disk.path());
    // BEGIN saves the main file into the chosen folder.
    child(w.get(), "BEGIN")->click();
    EXPECT_TRUE(QFileInfo::exists(QDir(disk.path()).filePath(FileName::Main)));
    // Answer 0 to the restore question stops it, so no TABLE_D.BAK is made.
    m.answer({0});
    child(w.get(), "Command1")->click();
    EXPECT_EQ(m.questions.value(0), MaintenanceText::restoreQuestion(1));
    EXPECT_FALSE(QFileInfo::exists(program.file(QStringLiteral("TABLE_D.BAK"))));
}

}  // namespace
