#pragma once

#include "shell/ui/captionbox.h"

// The working-mode box of a count grid: ticked steps numbers up ("جمع"),
// not ticked steps them down ("طرح"). It starts ticked. Some screens spell
// the captions with a leading blank, so they are given.
class CountGridMode : public CaptionBox {
    Q_OBJECT
public:
    explicit CountGridMode(QWidget* parent = nullptr, const QString& addText = QStringLiteral("جمع"),
                           const QString& subtractText = QStringLiteral("طرح"));

    bool adds() const { return isChecked(); }
};
