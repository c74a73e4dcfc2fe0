#pragma once

#include <QLineEdit>
#include <functional>

// A short box for a whole number. Entering it selects its text; leaving it
// puts back the number its rule makes of the text (a default for what is not
// a number, a limit, ...). value() gives that number at any time, so the
// screen's execute button reads the right figure from a box that still has
// the focus.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    using Rule = std::function<int(const QString& text)>;

    NumberBox(const QString& objectName, int maxLength, int maxWidth, QWidget* parent = nullptr);

    // Without a rule the text's number counts, 0 when there is none.
    void setRule(Rule rule) { m_rule = std::move(rule); }
    int value() const;
    // Writes value() into the box and returns it.
    int apply();
    void setValue(int value) { setText(QString::number(value)); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Rule m_rule;
};
