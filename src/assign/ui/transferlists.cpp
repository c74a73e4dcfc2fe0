/*
 * Builds shared layouts: one for screens that move items between two lists, and one that centres a
 * single widget in a row. transferLists places both captions on row 0 and both lists on row 1,
 * with the two buttons stacked in column 1 between them. The caller adds the returned layout to
 * its own widget.
 */
#include "assign/ui/transferlists.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/lefttorighttext.h"

QGridLayout* transferLists(QWidget* parent, const QString& fromCaption, QWidget* from, QPushButton* send,
                           QPushButton* back, const QString& toCaption, QWidget* to)
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(fromCaption, parent), 0, 0);
    grid->addWidget(new QLabel(toCaption, parent), 0, 2);
    grid->addWidget(from, 1, 0);
    // The arrows point as they read: "<--" toward the target list on the
    // left. Bare, the right-to-left text would mirror them.
    for (QPushButton* arrow : {send, back})
        arrow->setText(leftToRightText(arrow->text()));
    auto* buttons = new QVBoxLayout;
    // The stretches above and below keep the two buttons together in the vertical middle, between
    // the lists.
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
