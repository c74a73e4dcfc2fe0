/*
 * Checks what the setup screens share. Each is a fixed-size right-to-left window with its own
 * object name and caption, and its width in pixels is the listed size in twips divided by 15. The
 * second test puts a screen in an MDI child window and drives Enter and Esc through real key
 * events.
 */
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "shell/ui/screenpattern.h"

namespace {

TEST(ScreenPattern, EveryScreenIsAFixedRightToLeftWindowOfItsWidth)
{
    TestDataFolder folder;
    struct Case {
        const char* name;
        const char* caption;
        int twips;
    } cases[] = {
        {"LABEL_FORM", "تجهيز المعلومات العامة", 5850},
        {"YEARS_INSERT", "تجهيز المراحل والصفوف الدراسية", 6480},
        {"COURSE_INSERT", "تجهيز المواد الدراسية", 5055},
        {"INSERT_GROUP", "تجهيز المجموعات لمواد المدرسين", 5055},
        {"TEACHERS", "تجهيز أسماء المدرسين ونصابهم", 6510},
        {"TIME_SETUP_FORM", "تجهيز التوقيت لمواعيد الحصص الدراسية", 6000},
    };
    // For example, 5850 twips gives 390 pixels and 6480 gives 432. Equal minimum and maximum sizes
    // make the window fixed, and its height must still fit the size hint.
    for (const Case& c : cases) {
        ScreenDriver d(c.name);
        QWidget* s = d.screen();
        EXPECT_EQ(s->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(s->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(s->layoutDirection(), Qt::RightToLeft) << c.name;
        EXPECT_EQ(s->width(), c.twips / 15) << c.name;
        EXPECT_EQ(s->minimumSize(), s->maximumSize()) << c.name;
        EXPECT_GE(s->height(), s->sizeHint().height()) << c.name;
    }
}

TEST(ScreenPattern, EnterExecutesAndEscLeavesThroughTheChildWindow)
{
    TestDataFolder folder;
    ScriptedMessages answers;
    answers.answer({Messages::Cancel});
    QMdiArea area;
    ScreenDriver d("COURSE_INSERT");
    QWidget* screen = d.screen();
    QMdiSubWindow* frame = area.addSubWindow(screen);
    // With delete-on-close turned off, the frame and the screen outlive Esc, so isVisible can
    // still be checked and the window removed afterwards.
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    area.show();
    frame->show();

    d.type("COURSE_NAME", QStringLiteral("لغة عربية"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter in the name box saves the typed course, leaving one COURSE row.
    QApplication::sendEvent(d.get("COURSE_NAME"), &enter);
    EXPECT_EQ(valueOf(folder.main(), QStringLiteral("SELECT count(*) FROM COURSE")).toInt(), 1);

    // The flag is set by hand here: the question comes once, and Cancel still leaves.
    static_cast<ScreenPattern*>(screen)->setChanged();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d.get("COURSE_NAME"), &escape);
    EXPECT_EQ(answers.questions, QStringList{ScreenPattern::changedQuestion()});
    EXPECT_EQ(answers.titles, QStringList{QStringLiteral("رسالة تنبيه")});
    EXPECT_FALSE(frame->isVisible());
    // Removing the frame and clearing the parent detach the screen from the MDI area before the
    // local objects are destroyed.
    area.removeSubWindow(frame);
    screen->setParent(nullptr);
}

}  // namespace
