#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "print/sheet.h"
#include "store/dberror.h"

class Database;

// CHECK_PRINT's sheet: per teacher a block of lines with the courses and
// weekly counts given to each class section, the class totals, and each
// class's grade periods per school day with their sum ("المجموع"). Drawn
// from the entered data alone. The class columns are kept here, in memory.
class CheckSheet : public Sheet {
public:
    struct ClassColumn {
        int year = 0;
        int section = 0;
        QString caption;   // YEAR_SHORT_NAME + "/" + section
    };

    // Reads and lays out the sheet; `hasTeachers` false when TEACHERS is empty
    // (nothing is drawn then).
    DbError load(Database& main, bool& hasTeachers);

    QSizeF size() const override { return {m_width, m_height}; }
    void draw(QPainter& painter) const override;

    const QList<ClassColumn>& columns() const { return m_columns; }
    const QList<int>& totals() const { return m_totals; }
    // The text at (teacher block index, line from 1, column: -1 name, 0 load, 1.. class).
    QString textAt(int block, int line, int column) const;
    int blockLines(int block) const { return m_blockLines.value(block); }

    static constexpr double FontPixels = 11;

private:
    struct Text {
        QRectF box;
        QString text;
        Qt::Alignment align;
        int block = -1, line = 0, column = 0;
    };
    QRectF columnRect(int column, double top, double height) const;   // -1 name, 0 load, 1.. classes
    void addText(const QRectF& box, const QString& text, Qt::Alignment align, int block = -1, int line = 0,
                 int column = 0);

    QList<ClassColumn> m_columns;
    QList<int> m_totals;
    QList<int> m_blockLines;
    QList<Text> m_texts;
    QList<QLineF> m_lines;
    QList<QRectF> m_boxes;
    double m_nameWidth = 0, m_fieldWidth = 0, m_rowHeight = 0;
    double m_width = 0, m_height = 0;
};
