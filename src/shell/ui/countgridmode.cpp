/*
 * Passes the subtract text as the unticked caption and the add text as the ticked one, then starts
 * ticked.
 */
#include "shell/ui/countgridmode.h"

CountGridMode::CountGridMode(QWidget* parent, const QString& addText, const QString& subtractText)
    : CaptionBox(subtractText, addText, parent)
{
    setChecked(true);
}
