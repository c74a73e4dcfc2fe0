#include "shell/ui/lefttorighttext.h"

QString leftToRightText(const QString& text)
{
    return QChar(0x2066) + text + QChar(0x2069);  // a left-to-right isolate
}
