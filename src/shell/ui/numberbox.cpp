/*
 * value() applies the rule to the raw text, or without one parses the trimmed text, so non-numeric
 * text gives 0.
 */
#include "shell/ui/numberbox.h"

#include <QTimer>

NumberBox::NumberBox(const QString& objectName, int maxLength, int maxWidth, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(objectName);
    setMaxLength(maxLength);
    setAlignment(Qt::AlignCenter);
    setMaximumWidth(maxWidth);
}

int NumberBox::value() const
{
    if (m_rule)
        return m_rule(text());
    return text().trimmed().toInt();
}

int NumberBox::apply()
{
    const int v = value();
    setValue(v);
    return v;
}

void NumberBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void NumberBox::focusOutEvent(QFocusEvent* event)
{
    // Rewrites the text before the base handler runs, so leaving the box shows the rule's number;
    // with no rule, " 7x" becomes "0".
    apply();
    QLineEdit::focusOutEvent(event);
}
