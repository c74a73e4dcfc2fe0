/*
 * Routes every question and message through one Messages object, picked at each call. A test's
 * override wins, then the implementation the program installed, then a built-in headless one. The
 * headless one writes each prompt to standard error and answers with a refusal.
 */
#include "core/messages.h"

#include <cstdio>

namespace {

// Without a window system nobody can answer: every question is cancelled.
class HeadlessMessages : public Messages {
public:
    int askOkCancel(const QString& prompt, const QString&) override
    {
        write(prompt);
        return Cancel;
    }
    bool askYesNo(const QString& prompt, const QString&) override
    {
        write(prompt);
        return false;
    }
    void inform(const QString& text) override { write(text); }
    bool askText(const QString& prompt, const QString&, QString&) override
    {
        write(prompt);
        return false;
    }

private:
    static void write(const QString& text) { std::fprintf(stderr, "%s\n", text.toUtf8().constData()); }
};

Messages* g_override = nullptr;
Messages* g_program = nullptr;

}  // namespace

Messages& messages()
{
    // Built on first use and never replaced, so there is always a fallback when neither pointer is
    // set.
    static HeadlessMessages headless;
    // The override is checked first, so a test keeps control even after the program has installed
    // its own boxes; setMessages(nullptr) falls back to g_program.
    if (g_override)
        return *g_override;
    return g_program ? *g_program : headless;
}

void setMessages(Messages* m)
{
    g_override = m;
}

void setProgramMessages(Messages* m)
{
    g_program = m;
}

QString warningTitle()
{
    return QStringLiteral("رسالة تنبيه");
}

QString unexpectedErrorText(int number)
{
    return QStringLiteral("خطأ غير متوقع رقم ") + QString::number(number);
}

QString rowGoneText()
{
    return QStringLiteral("لم يعد هذا البند موجودا في البيانات فلم تتم العملية");
}
