#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "check/entereddatacheck.h"
#include "check/teacherrenumbering.h"
#include "check/ui/checkallvalue.h"
#include "common/scriptedmessages.h"
#include "common/schoolfixture.h"
#include "shell/menuactions.h"
#include "shell/ui/screenregistry.h"
#include "store/datafiles.h"

namespace {

std::unique_ptr<QWidget> checkScreen()
{
    static const bool registered = [] {
        registerCheckScreens();
        return true;
    }();
    (void)registered;
    return std::unique_ptr<QWidget>(ScreenRegistry::create(QStringLiteral("CHECK_ALL_VALUE")));
}

QStringList listed(QWidget* w)
{
    auto* list = w->findChild<QListWidget*>(QStringLiteral("LIST_MSG"));
    QStringList out;
    for (int i = 0; list && i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QPushButton* button(QWidget* w, const char* name)
{
    auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(b, nullptr) << name;
    return b;
}

TEST(CheckAllValueScreen, ListsTheFindingsSavesAndPrintsThem)
{
    SchoolFile file;
    file.f.grade(QStringLiteral("الأول"), 1, 7);
    ScriptedMessages m;
    setErrorListPrinter({});
    auto w = checkScreen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("CHECK_ALL_VALUE"));
    button(w.get(), "Command1")->click();
    QStringList expected;
    ASSERT_FALSE(checkEnteredData(file.db, expected).failed());
    EXPECT_EQ(listed(w.get()), expected);
    EXPECT_EQ(m.shown, QStringList{checkDoneText()});
    // No report routine yet: the print button stays hidden.
    EXPECT_FALSE(button(w.get(), "PRINT_C")->isVisibleTo(w.get()));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("قائمة.txt"));
    CheckAllValue::setSavePathPicker([&](QWidget*) { return path; });
    button(w.get(), "SAVE_LIST")->click();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));

    int printed = 0;
    setErrorListPrinter([&] { ++printed; });
    button(w.get(), "Command1")->click();
    ASSERT_TRUE(button(w.get(), "PRINT_C")->isVisibleTo(w.get()));
    button(w.get(), "PRINT_C")->click();
    EXPECT_EQ(printed, 1);
    Database print;
    ASSERT_FALSE(openDataFile(print, FileName::Print).failed());
    EXPECT_EQ(print.scalar(QStringLiteral("SELECT count(*) FROM ERROR_MSG")).toInt(), expected.size());
    setErrorListPrinter({});
}

TEST(CheckAllValueScreen, HoldsTheMainFileSoRenumberingWaits)
{
    SchoolFile file;
    file.f.exec(QStringLiteral("INSERT INTO TEACHERS (TEACHER_NO, TEACHER_NAME) VALUES (5, 'أ')"));
    file.db.close();
    ScriptedMessages m;
    auto w = checkScreen();
    m.answer({Messages::Ok});
    ASSERT_TRUE(MenuActions::run(QStringLiteral("Mnu_check_Teachers")));
    EXPECT_EQ(m.questions, QStringList{renumberQuestion()});
    EXPECT_EQ(m.shown, QStringList{renumberInUseText()});
    w.reset();
    m.answer({Messages::Ok});
    ASSERT_TRUE(MenuActions::run(QStringLiteral("Mnu_check_Teachers")));
    EXPECT_EQ(m.shown.value(1), renumberDoneText());
    Database db;
    ASSERT_FALSE(openMainFile(db).failed());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT TEACHER_NO FROM TEACHERS")).toInt(), 1);
}

}  // namespace
