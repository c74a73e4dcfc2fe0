#pragma once

#include <QFont>
#include <QString>

// The face of everything printed: the first installed of the Noto Arabic
// faces (their text reads back from the PDF files Qt writes; Amiri's does not),
// else Amiri, else the default face.
namespace PrintFont {
QString family();
// A font of `size` page units (points on a report, pixels on a sheet).
QFont font(double size, bool bold = false);
}  // namespace PrintFont
