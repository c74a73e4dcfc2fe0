/*
 * Plays back scripted answers. OK/Cancel and Yes/No questions take the next queued number, or
 * `fallback` once the queue is empty. Text questions take the next queued text and return false
 * when none is left. Every prompt and title is recorded.
 */
#include "common/scriptedmessages.h"

int ScriptedMessages::nextAnswer()
{
    if (m_answers.empty())
        return fallback;
    const int a = m_answers.front();
    m_answers.pop_front();
    return a;
}

int ScriptedMessages::askOkCancel(const QString& prompt, const QString& title)
{
    questions << prompt;
    titles << title;
    return nextAnswer();
}

bool ScriptedMessages::askYesNo(const QString& prompt, const QString& title)
{
    questions << prompt;
    titles << title;
    // A Yes/No question counts as yes only when its answer equals Ok.
    return nextAnswer() == Ok;
}

void ScriptedMessages::inform(const QString& text)
{
    shown << text;
}

bool ScriptedMessages::askText(const QString& prompt, const QString& title, QString& value)
{
    questions << prompt;
    titles << title;
    if (m_texts.empty())
        return false;
    value = m_texts.front();
    m_texts.pop_front();
    return true;
}
