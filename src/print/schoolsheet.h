#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "print/sheet.h"
#include "store/dberror.h"

class Database;

// The four whole-school sheets: one row per class section or teacher, one
// column per slot of the week.
enum class SchoolSheetKind {
    Classes,                 // PRINT_Fasels_Table: course
    ClassesWithTeachers,     // PRINT_Fasels_Table1: course, teacher short name or "نشاط"
    Teachers,                // PRINT_SCHOOL_TABLE: class or "نشاط"
    TeachersWithCourses,     // PRINT_SCHOOL_TABLE_1: class or "نشاط", course
};

class SchoolSheet : public Sheet {
public:
    struct Row {
        QString group;
        QString name;
        QString load;                 // empty: the count of drawn cells
        QStringList upper, lower;     // 60 each, index = slot code - 1; empty = not drawn
        int count = 0;                // cells drawn
    };

    // The screen's name of a kind and the kind of a screen name.
    static QString screenName(SchoolSheetKind kind);
    static bool kindOfScreen(const QString& name, SchoolSheetKind& kind);
    static QString caption(SchoolSheetKind kind);

    // Reads the rows and measures the sheet.
    DbError load(Database& main, SchoolSheetKind kind);

    QSizeF size() const override;
    void draw(QPainter& painter) const override;

    const QList<Row>& rows() const { return m_rows; }
    SchoolSheetKind kind() const { return m_kind; }

    // The columns, from the right: group, name, then the week, load, total, notes.
    double groupWidth() const { return m_groupWidth; }
    double nameWidth() const { return m_nameWidth; }
    double cellWidth() const { return m_cellWidth; }
    double rowHeight() const { return m_rowHeight; }

    static constexpr double Gap = 5;
    static constexpr double SideMargin = 100;
    static constexpr double FontPixels = 11;   // 8.25 points on a 96-dpi screen

private:
    bool twoLines() const;
    bool classRows() const;
    void measure(const QStringList& groups, const QStringList& names);
    void drawFrame(QPainter& p) const;
    void drawRows(QPainter& p) const;

    SchoolSheetKind m_kind = SchoolSheetKind::Classes;
    QList<Row> m_rows;
    int m_sourceRows = 0;   // rows of the source table, drawn or not
    int m_days = 5;
    int m_periods = 7;
    double m_groupWidth = 0, m_nameWidth = 0, m_cellWidth = 0, m_rowHeight = 0;
    double m_width = 0, m_height = 0;
};

// The emblem of the sheets' page header, drawn in `box`.
void drawEmblem(QPainter& painter, const QRectF& box);
