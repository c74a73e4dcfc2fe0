/*
 * Checks NumberBox: setRule supplies a text-to-number rule, value() applies it without touching
 * the text, and losing focus writes the ruled number back. Focus events are sent directly with
 * sendEvent, so no real window focus is needed.
 */
#include <QApplication>
#include <QFocusEvent>
#include <gtest/gtest.h>

#include "shell/ui/numberbox.h"

namespace {

void focus(QWidget& w, QEvent::Type type, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QFocusEvent e(type, reason);
    QApplication::sendEvent(&w, &e);
}

// A rule like the period boxes': 1 .. 7 stays, anything else becomes 7.
int periods(const QString& text)
{
    // The range 0 to 7 stays and anything else gives 7: "9" gives 7, " 5" trims to 5, and "-1"
    // gives 7.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && v >= 0 && v <= 7 ? v : 7;
}

TEST(NumberBox, LeavingTheBoxAppliesItsRuleAndValueAppliesItAnyTime)
{
    NumberBox box(QStringLiteral("DAY_COUNT_0"), 2, 40);
    EXPECT_EQ(box.objectName(), QStringLiteral("DAY_COUNT_0"));
    EXPECT_EQ(box.maxLength(), 2);
    box.setRule(periods);
    struct Case {
        const char* typed;
        int value;
    } cases[] = {{"9", 7}, {"x", 7}, {"", 7}, {"0", 0}, {" 5", 5}, {"-1", 7}};
    for (const Case& c : cases) {
        box.setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(box.value(), c.value) << c.typed;
        EXPECT_EQ(box.text(), QString::fromLatin1(c.typed)) << "value() leaves the text alone";
        focus(box, QEvent::FocusOut);
        EXPECT_EQ(box.text(), QString::number(c.value)) << c.typed;
    }
}

TEST(NumberBox, EnteringTheBoxSelectsItsText)
{
    NumberBox box(QStringLiteral("TEACHER_ALL"), 3, 50);
    box.setValue(24);
    box.setCursorPosition(1);
    // A click gives the focus; the selection follows once the click is done.
    focus(box, QEvent::FocusIn, Qt::MouseFocusReason);
    // Gaining focus by a mouse click does not select at once; the selection appears only after
    // queued events run.
    EXPECT_FALSE(box.hasSelectedText());
    QCoreApplication::processEvents();
    EXPECT_EQ(box.selectedText(), QStringLiteral("24"));
}

TEST(NumberBox, WithoutARuleTheTextsNumberCounts)
{
    NumberBox box(QStringLiteral("N"), 3, 50);
    box.setText(QStringLiteral(" 12"));
    EXPECT_EQ(box.value(), 12);
    box.setText(QStringLiteral("x"));
    // With no rule, text that is not a number counts as 0, and apply() both returns it and writes
    // "0" back.
    EXPECT_EQ(box.apply(), 0);
    EXPECT_EQ(box.text(), QStringLiteral("0"));
}

}  // namespace
