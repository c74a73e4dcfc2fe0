/*
 * Does the same caption swap with a lambda: the box starts on the unticked text, and each toggled
 * signal sets the text for the new state.
 */
#include "shell/ui/captioncheckbox.h"

CaptionCheckBox::CaptionCheckBox(const QString& objectName, const QString& unticked, const QString& ticked,
                                 QWidget* parent)
    : QCheckBox(unticked, parent), m_unticked(unticked), m_ticked(ticked)
{
    setObjectName(objectName);
    connect(this, &QCheckBox::toggled, this, [this](bool on) { setText(on ? m_ticked : m_unticked); });
}
