/*
 * Swaps the check box caption on each toggle: showState, wired in the constructor, picks the
 * stored ticked or unticked text.
 */
#include "shell/ui/captionbox.h"

CaptionBox::CaptionBox(const QString& untickedText, const QString& tickedText, QWidget* parent)
    : QCheckBox(untickedText, parent), m_unticked(untickedText), m_ticked(tickedText)
{
    connect(this, &QCheckBox::toggled, this, &CaptionBox::showState);
}

void CaptionBox::showState(bool ticked)
{
    setText(ticked ? m_ticked : m_unticked);
}
