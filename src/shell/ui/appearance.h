#pragma once

#include <QString>

// The look of the whole application.
namespace Appearance {

// Right-to-left layout, an Arabic font, Qt's own texts in Arabic and the
// program icon for the whole application.
void apply();

// The first installed of the Arabic font families the program prefers; empty when none is.
QString arabicFontFamily();

}  // namespace Appearance
