/*
 * Creates a label or push button owned by the given parent and sets its objectName; a null name
 * leaves the label unnamed.
 */
#include "shell/ui/namedwidgets.h"

#include <QLabel>
#include <QPushButton>

QLabel* namedLabel(QWidget* parent, const QString& text, const char* name)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

QPushButton* namedButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
