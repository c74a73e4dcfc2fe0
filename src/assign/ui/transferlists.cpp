#include "assign/ui/transferlists.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QGridLayout* transferLists(QWidget* parent, const QString& fromCaption, QWidget* from, QPushButton* send,
                           QPushButton* back, const QString& toCaption, QWidget* to)
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(fromCaption, parent), 0, 0);
    grid->addWidget(new QLabel(toCaption, parent), 0, 2);
    grid->addWidget(from, 1, 0);
    // The arrows point as they read, not mirrored by the right-to-left
    // layout: "<--" toward the target list on the left.
    send->setLayoutDirection(Qt::LeftToRight);
    back->setLayoutDirection(Qt::LeftToRight);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(send);
    buttons->addWidget(back);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(to, 1, 2);
    return grid;
}

QHBoxLayout* centredRow(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}
