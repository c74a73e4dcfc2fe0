#pragma once

#include <QStringList>
#include <deque>

#include "core/messages.h"

// Answers the program's questions from a script and records every text shown.
// Installed for the lifetime of the object.
class ScriptedMessages : public Messages {
public:
    ScriptedMessages() { setMessages(this); }
    ~ScriptedMessages() override { setMessages(nullptr); }

    // Answers to the coming OK/Cancel and Yes/No questions, in order; once
    // they run out every question is answered with `fallback`.
    void answer(std::initializer_list<int> answers) { m_answers.insert(m_answers.end(), answers); }
    void answerTexts(std::initializer_list<QString> texts) { m_texts.insert(m_texts.end(), texts); }
    int fallback = Ok;

    int askOkCancel(const QString& prompt, const QString& title) override;
    bool askYesNo(const QString& prompt, const QString& title) override;
    void inform(const QString& text) override;
    bool askText(const QString& prompt, const QString& title, QString& value) override;

    QStringList questions;   // prompts asked
    QStringList titles;      // their titles
    QStringList shown;       // information texts

private:
    int nextAnswer();
    std::deque<int> m_answers;
    std::deque<QString> m_texts;
};
