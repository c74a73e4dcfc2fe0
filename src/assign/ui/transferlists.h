#pragma once

class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QString;
class QWidget;

// The layout of the screens that move items between two lists: the source
// list under its caption, the two buttons between, the target list under its
// caption (right to left: the source on the right).
QGridLayout* transferLists(QWidget* parent, const QString& fromCaption, QWidget* from, QPushButton* send,
                           QPushButton* back, const QString& toCaption, QWidget* to);

// A row holding one widget in its middle (the exit button under the lists).
QHBoxLayout* centredRow(QWidget* widget);
