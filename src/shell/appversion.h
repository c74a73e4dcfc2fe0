#pragma once

#include <QString>

// The program's version: 1.5, revision 1.
namespace AppVersion {
constexpr int Major = 1;
constexpr int Minor = 5;
constexpr int Revision = 1;

// "1.05.01": the version of the main window's caption and of --version.
QString number();
// "الإصدار 1.5": the label of the splash window.
QString splashLabel();
// "<title> [ الإصدار 1.05.01 ] ": the main window's caption.
QString mainWindowCaption(const QString& title);
}  // namespace AppVersion
