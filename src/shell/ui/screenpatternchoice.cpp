/*
 * Builds a titled box with one radio button per Operation in a row, with m_buttons indexed by the
 * enum value. A click stores its operation and emits chosen. setOperation checks the button and
 * stores the value without emitting.
 */
#include "shell/ui/screenpatternchoice.h"

#include <QHBoxLayout>
#include <QRadioButton>

ScreenPatternChoice::ScreenPatternChoice(QWidget* parent) : QGroupBox(QStringLiteral("نوع العملية الحالية"), parent)
{
    setObjectName(QStringLiteral("OPERATION"));
    auto* row = new QHBoxLayout(this);
    const QString texts[3] = {QStringLiteral("اضافة"), QStringLiteral("تعديل"), QStringLiteral("الغاء")};
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new QRadioButton(texts[i], this);
        m_buttons[i]->setObjectName(QStringLiteral("OPERATION_%1").arg(i));
        row->addWidget(m_buttons[i]);
        // Each lambda captures its own i, and the enum values equal the indexes, so the button at
        // index 1 sets Edit.
        connect(m_buttons[i], &QRadioButton::clicked, this, [this, i] {
            m_operation = static_cast<Operation>(i);
            m_buttons[i]->setChecked(true);
            emit chosen(m_operation);
        });
    }
    m_buttons[Add]->setChecked(true);
}

void ScreenPatternChoice::setOperation(Operation operation)
{
    m_operation = operation;
    m_buttons[operation]->setChecked(true);
}

QRadioButton* ScreenPatternChoice::button(Operation operation) const
{
    return m_buttons[operation];
}
