#pragma once

#include <QString>

class QWidget;

// Every question and message box of the program goes through this interface,
// so tests can answer the questions and read the messages.
class Messages {
public:
    enum Answer { Ok = 1, Cancel = 2 };
    virtual ~Messages() = default;

    // OK/Cancel question; returns Ok (1) or Cancel (2).
    virtual int askOkCancel(const QString& prompt, const QString& title) = 0;
    // The same question with Cancel as the default button, for a step that
    // cannot be taken back: Enter pressed out of habit keeps the data.
    virtual int askOkCancelDefaultCancel(const QString& prompt, const QString& title)
    {
        return askOkCancel(prompt, title);
    }
    // Yes/No question; true for Yes.
    virtual bool askYesNo(const QString& prompt, const QString& title) = 0;
    // Message box with an OK button and the application title.
    virtual void inform(const QString& text) = 0;
    // Input box; returns false when the user cancels.
    virtual bool askText(const QString& prompt, const QString& title, QString& value) = 0;
};

// The messages in force: those a test set, else the program's own (the
// right-to-left message boxes the program installs at start), else a headless
// stand-in that answers Cancel and No and writes messages to standard error.
Messages& messages();
// Installs another implementation (tests); nullptr restores the program's own.
void setMessages(Messages* m);
// The program's own implementation, installed once at start.
void setProgramMessages(Messages* m);

// The shared confirmation question (1 = OK, 2 = Cancel).
inline int askOkCancel(const QString& prompt, const QString& title)
{
    return messages().askOkCancel(prompt, title);
}
inline int askOkCancelDefaultCancel(const QString& prompt, const QString& title)
{
    return messages().askOkCancelDefaultCancel(prompt, title);
}
inline void inform(const QString& text)
{
    messages().inform(text);
}

// "رسالة تنبيه": the title of the program's warnings and confirmations.
QString warningTitle();

// "خطأ غير متوقع رقم 3043": the message for an error a screen does not name.
QString unexpectedErrorText(int number);

// The message for a write whose row is gone (a grade, teacher, assignment or
// roster deleted meanwhile, in another window or by a menu action).
QString rowGoneText();
