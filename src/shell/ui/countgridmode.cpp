#include "shell/ui/countgridmode.h"

CountGridMode::CountGridMode(QWidget* parent, const QString& addText, const QString& subtractText)
    : QCheckBox(parent), m_addText(addText), m_subtractText(subtractText)
{
    setChecked(true);
    showState(true);
    connect(this, &QCheckBox::toggled, this, &CountGridMode::showState);
}

void CountGridMode::showState(bool ticked)
{
    setText(ticked ? m_addText : m_subtractText);
}
