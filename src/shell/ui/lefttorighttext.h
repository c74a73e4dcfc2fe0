#pragma once

#include <QString>

// The text kept left to right inside right-to-left text, e.g. the arrows
// "<--" and "-->" of the buttons between two lists, shown as typed instead of
// mirrored.
QString leftToRightText(const QString& text);
