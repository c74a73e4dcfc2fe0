#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures, drawn in code: the splash picture (the title
// over a stylised week timetable) and the window icon.
QPixmap productPicture(const QString& title);
QIcon programIcon();
