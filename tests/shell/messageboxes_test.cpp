#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "shell/ui/messageboxes.h"

namespace {

// After a box closes, the window that was active is active again and its
// control has the keyboard back: a screen's shortcuts (Ctrl+Z) work at once,
// without a click into the screen first.
TEST(MessageBoxes, GiveTheFocusBackWhenTheyClose)
{
    const std::function<void(MessageBoxes&)> boxes[] = {
        [](MessageBoxes& m) { m.askOkCancel(QStringLiteral("سؤال"), QStringLiteral("رسالة تنبيه")); },
        [](MessageBoxes& m) { m.askYesNo(QStringLiteral("سؤال"), QStringLiteral("رسالة تنبيه")); },
        [](MessageBoxes& m) { m.inform(QStringLiteral("خبر")); },
    };
    for (const auto& box : boxes) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        second->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), second);

        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        MessageBoxes messages;
        box(messages);
        QCoreApplication::processEvents();  // the activation arrives as an event
        EXPECT_EQ(QApplication::activeWindow(), &window);
        EXPECT_EQ(QApplication::focusWidget(), second);
    }
}

}  // namespace
