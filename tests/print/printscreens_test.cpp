/*
 * Drives the print screens with a small results file. It covers the print form's picking lists,
 * the sheet screens' tile counts and a printer that cannot be opened. It also covers the check
 * sheet with no teachers, the menu entries for the data reports, and a missing staging file.
 * PrintScreenSchool fills two teachers, one section and roster 1 through ResultRows. PdfOutput
 * collects what is printed, and ScriptedMessages records the messages shown.
 */
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "common/pdftext.h"
#include "common/resultrows.h"
#include "common/schoolfixture.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "pdfoutput.h"
#include "print/ui/previewoutput.h"
#include "shell/menuactions.h"
#include "shell/ui/programprinter.h"

namespace {

struct PrintScreenSchool {
    // s is declared before rows, so the school database already exists when rows is built on it.
    PrintScreenSchool() : rows(s.db)
    {
        rows.teacher(1, QStringLiteral("أحمد سالم"), QStringLiteral("أحمد"));
        rows.teacher(2, QStringLiteral("خالد فهد"), QStringLiteral("خالد"));
        rows.section(7, 1, 1, QStringLiteral("الأول"), QStringLiteral("أول ألف"));
        rows.roster(1);
    }
    SchoolFile s;
    ResultRows rows;
};

void pick(ScreenDriver& d, const char* list, int row)
{
    d.get<QListWidget>(list)->setCurrentRow(row);
}

TEST(PrintForm, ListsPickingAndTheReport)
{
    PrintScreenSchool t;
    ScriptedMessages msgs;
    PdfOutput pdf;
    ScreenDriver d("PRINT_FORM");
    auto* available = d.get<QListWidget>("TEACHER_CLASS_COMBO");
    auto* selected = d.get<QListWidget>("SELECT_COMBO");
    ASSERT_EQ(available->count(), 2);
    EXPECT_EQ(d.get<QLabel>("LABEL_2")->text(), QStringLiteral("قائمة المدرسين المختا رين"));
    // The same teacher is sent twice: the second send only shows the already-chosen message.
    pick(d, "TEACHER_CLASS_COMBO", 1);
    d.click("SEND");
    pick(d, "TEACHER_CLASS_COMBO", 1);
    d.click("SEND");
    EXPECT_EQ(msgs.shown, QStringList{QStringLiteral("لقد تم اختيار هذا من قبل")});
    pick(d, "TEACHER_CLASS_COMBO", 0);
    d.click("SEND");
    // Teacher 1 was sent before teacher 0, so the selected list starts with the second teacher.
    ASSERT_EQ(selected->count(), 2);
    EXPECT_EQ(selected->item(0)->text(), QStringLiteral("خالد فهد"));
    d.click("PRINT_COMMAND");
    // One page per selected teacher, in the order they were chosen.
    EXPECT_EQ(pdf.pages, 2);
    const QStringList pages = pdf.text.split(QLatin1Char('\f'));
    EXPECT_TRUE(pdfHas(pages[0], QStringLiteral("خالد فهد")));   // in selection order

    // Switching to the sections list clears the selection and refills the available list and its
    // label.
    d.click("TEACHER_CLASS_1");
    EXPECT_EQ(selected->count(), 0);
    ASSERT_EQ(available->count(), 1);
    EXPECT_EQ(available->item(0)->text(), QStringLiteral("الأول (1 )"));
    EXPECT_EQ(d.get<QLabel>("LABEL_1")->text(), QStringLiteral(" أسماء الفصول الموجودة"));
    d.click("TEACHER_CLASS_2");
    ASSERT_EQ(available->count(), 1);
    EXPECT_EQ(available->item(0)->text(), QStringLiteral("منتظر 1"));
    pick(d, "TEACHER_CLASS_COMBO", 0);
    d.click("SEND");
    pick(d, "SELECT_COMBO", 0);
    // RETURN moves the picked entry back out of the selected list.
    d.click("RETURN");
    EXPECT_EQ(selected->count(), 0);
}

TEST(SheetScreens, PrintTheSheetInTilesAndKeepPageCountsAboveZero)
{
    PrintScreenSchool t;
    t.s.f.exec(QStringLiteral("INSERT INTO TEACHER_GROUP (TEACHER_GROUP_NO, TEACHER_GROUP_NAME, TEACHER_ORDER)"
                              " VALUES (1, 'العلوم', 1)"));
    PdfOutput pdf;
    for (const char* name : {"PRINT_Fasels_Table", "PRINT_Fasels_Table1", "PRINT_SCHOOL_TABLE", "PRINT_SCHOOL_TABLE_1"}) {
        ScreenDriver d(name);
        // 0 is raised to the spin box minimum of 1, and the label follows.
        d.get<QSpinBox>("FWMAX_WIDTH")->setValue(0);
        EXPECT_EQ(d.get<QSpinBox>("FWMAX_WIDTH")->value(), 1) << name;
        EXPECT_EQ(d.get<QLabel>("MAX_WIDTH")->text(), QStringLiteral("1"));
        // 2 tiles across by 3 down, so each of the four sheets prints 6 pages.
        d.get<QSpinBox>("FWMAX_WIDTH")->setValue(2);
        d.get<QSpinBox>("FWMAX_LENGTH")->setValue(3);
        EXPECT_EQ(d.get<QLabel>("MAX_LENGTH")->text(), QStringLiteral("3"));
        d.get<QCheckBox>("chkPorait")->setChecked(true);
        d.click("FORM_1_UPDATE");
        EXPECT_EQ(pdf.pages, 6) << name;
    }
}

// The program's printer can't be opened (here a file in a folder that does
// not exist): every sheet's "طباعة" says so instead of printing nothing.
TEST(SheetScreens, PrintSaysSoWhenThePrinterCannotBeOpened)
{
    PrintScreenSchool t;
    t.s.f.exec(QStringLiteral("INSERT INTO TEACHER_GROUP (TEACHER_GROUP_NO, TEACHER_GROUP_NAME, TEACHER_ORDER)"
                              " VALUES (1, 'العلوم', 1)"));
    t.s.f.exec(QStringLiteral("INSERT INTO TEACHERS (TEACHER_NO, TEACHER_NAME, TEACHER_GROUP_NO) VALUES (1, 'أحمد سالم', 1)"));
    PreviewOutput preview;
    setPrintOutput(&preview);
    QPrinter& printer = programPrinter();
    // A file in a folder that does not exist, so the printer cannot be opened.
    printer.setOutputFileName(t.s.folder.file(QStringLiteral("لا يوجد/ورقة.pdf")));
    for (const char* name :
         {"PRINT_Fasels_Table", "PRINT_Fasels_Table1", "PRINT_SCHOOL_TABLE", "PRINT_SCHOOL_TABLE_1", "CHECK_PRINT"}) {
        ScriptedMessages msgs;
        ScreenDriver d(name);
        d.click("FORM_1_UPDATE");
        EXPECT_EQ(msgs.shown, QStringList{noPrinterText()}) << name;
    }
    // Restores the shared program printer so later tests print normally.
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::NativeFormat);
    setPrintOutput(nullptr);
}

TEST(SheetScreens, CheckPrintWithoutTeachersSaysSo)
{
    SchoolFile s;
    ScriptedMessages msgs;
    ScreenDriver d("CHECK_PRINT");
    // The message appears as soon as the screen opens, and the orientation box is never built.
    EXPECT_EQ(msgs.shown, QStringList{QStringLiteral("يجب ادخال أسماء المدرسين أولا")});
    EXPECT_EQ(d.screen()->findChild<QCheckBox*>(QStringLiteral("chkPorait")), nullptr);
}

TEST(PrintMenu, TheDataReportsRunFromTheMenu)
{
    PrintScreenSchool t;
    // Menu actions open screens by name, so every screen is registered first.
    ScreenDriver::registerEveryScreen();
    PdfOutput pdf;
    ASSERT_TRUE(MenuActions::run(QStringLiteral("PRINT_TEACHER_COURSE")));
    // jobs counts reports written, one per menu entry run.
    EXPECT_EQ(pdf.jobs, 1);
    ASSERT_TRUE(MenuActions::run(QStringLiteral("PRINT_FASEL_COURSE")));
    EXPECT_EQ(pdf.jobs, 2);
    EXPECT_TRUE(pdfHas(pdf.text, QStringLiteral("فحص بيانات الصفوف الدراسية")));
    ASSERT_TRUE(MenuActions::run(QStringLiteral("SHOW_ERROR_REPORT")));
    EXPECT_EQ(pdf.lastTitle, QStringLiteral("الأخطاء المدخلة من قبل المستخدم"));
}

}  // namespace

namespace {

TEST(PrintForm, AMissingStagingFileGivesTheUnexpectedErrorAndNoReport)
{
    PrintScreenSchool t;
    // Removes the staging file that printing the form needs.
    ASSERT_TRUE(QFile::remove(t.s.folder.file(QStringLiteral("TABLE_P.MDB"))));
    ScriptedMessages msgs;
    PdfOutput pdf;
    ScreenDriver d("PRINT_FORM");
    d.get<QListWidget>("TEACHER_CLASS_COMBO")->setCurrentRow(0);
    d.click("SEND");
    d.click("PRINT_COMMAND");
    // No job reaches the output, and the only message is the unexpected-error text.
    EXPECT_EQ(pdf.jobs, 0);
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.shown[0].startsWith(QStringLiteral("خطأ غير متوقع رقم"))) << msgs.shown[0].toStdString();
}

}  // namespace
