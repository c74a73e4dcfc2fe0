#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// A label (a push button) with its objectName, as the screens name their
// controls; a label without a name keeps none.
QLabel* namedLabel(QWidget* parent, const QString& text, const char* name = nullptr);
QPushButton* namedButton(QWidget* parent, const char* name, const QString& text);
