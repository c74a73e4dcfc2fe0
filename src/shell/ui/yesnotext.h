#pragma once

#include <QString>

// What a yes/no cell of a grid shows.
inline const QString YesText = QStringLiteral("نعم");
inline const QString NoText = QStringLiteral("لا");
