#pragma once

#include <QList>
#include <QTableWidget>

#include "shell/ui/yesnotext.h"

class CountGridMode;

// The grid of the assignment screens: cells change by a click or the space
// bar, never by typing. Each column has a rule:
//  - Fixed: never changes (names);
//  - Count: a number stepped up in "جمع" mode and down in "طرح" mode, never
//    below 0 (a text that is no number counts as 0);
//  - Toggle: any text other than `first` becomes `first`, `first` becomes
//    `second` (yes/no cells: "نعم" / "لا", and the screens' other pairs).
// Empty cells, and cells reading the locked text (e.g. "**", no such period),
// never change.
class CountGrid : public QTableWidget {
    Q_OBJECT
public:
    struct Column {
        enum Kind { Fixed, Count, Toggle };
        Kind kind = Fixed;
        int step = 1;
        QString first;
        QString second;
        bool spaceBar = true;  // the space bar acts as a click on this column

        static Column fixed() { return {}; }
        static Column count(int step = 1, bool spaceBar = true) { return {Count, step, {}, {}, spaceBar}; }
        static Column toggle(const QString& first, const QString& second, bool spaceBar = true)
        {
            return {Toggle, 1, first, second, spaceBar};
        }
        static Column yesNo() { return toggle(YesText, NoText); }
    };

    // The stepping rule: up by `step`, or down by `step` but never below 0.
    static int steppedCount(int value, bool add, int step = 1);
    static QString toggledText(const QString& text, const QString& first, const QString& second);

    explicit CountGrid(QWidget* parent = nullptr);

    // Sets the columns (and their number) with their rules.
    void setColumns(const QList<Column>& columns);
    const Column& column(int col) const { return m_columns[col]; }
    // The mode box that decides the step direction; without one counts go up.
    void setModeBox(CountGridMode* mode) { m_mode = mode; }
    void setLockedText(const QString& text) { m_locked = text; }

    // Tall enough for the header and `rows` rows without scrolling.
    void showRows(int rows);

    // Widths in twips, as the screens give them.
    void setColumnWidthTwips(int col, int twips);
    // Widens (never narrows) the columns whose caption or cells would be cut.
    void widenToText();

    void setCellText(int row, int col, const QString& text);
    QString cellText(int row, int col) const;
    int cellNumber(int row, int col) const;

    // Does to a cell what a click does; true when the cell changed.
    bool actOn(int row, int col);

    // The key of a row (a grade's YEAR_NO, a COURSE_IN_SCHOOL.ID, ...): the
    // screens write back by key, never by position, since another screen may
    // have added or removed rows meanwhile. -1 when the row has none.
    void setRowKey(int row, qint64 key);
    qint64 rowKey(int row) const;
    int rowOfKey(qint64 key) const;

signals:
    // A cell changed by a click or the space bar. `delta` is the step of a
    // count cell (0 for a toggle).
    void edited(int row, int col, int delta);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QList<Column> m_columns;
    CountGridMode* m_mode = nullptr;
    QString m_locked;
};
