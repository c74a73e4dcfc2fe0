#pragma once

#include <QString>
#include <QVariant>

#include "core/slot.h"


// Text of an occupied timetable cell: the number left-aligned in five
// characters, the kind digit, then the course name.
QString cellCode(const QString& course, int number);
QString cellCodeOfKind(const QString& course, int number, int kind);

// "0007": the four-digit number of a saved timetable.
QString padTableId(int number);

// Teacher-cell marks.
inline const QString FreeTeacherCell = QStringLiteral("-1");
inline const QString UnsuitableTeacherCell = QStringLiteral("0");
inline const QString ManualMarkCourse = QStringLiteral("يدوي");

enum class CellKind : char { Movable = '1', Fixed = '2' };

// One timetable cell as stored: a class cell is free when it holds no value;
// a teacher cell is free when it holds exactly "-1" and unsuitable at "0".
class Cell {
public:
    Cell() = default;
    static Cell fromValue(const QVariant& value);
    static Cell lesson(int number, const QString& course, CellKind kind = CellKind::Movable);

    bool isNull() const { return m_null; }
    const QString& text() const { return m_text; }

    bool isFreeClassCell() const { return m_null; }
    bool isFreeTeacherCell() const { return !m_null && m_text == FreeTeacherCell; }
    bool isUnsuitableTeacherCell() const { return !m_null && m_text == UnsuitableTeacherCell; }
    // Holds a lesson (or a mark): a text that is not empty, "-1" or "0".
    bool isLesson() const
    {
        return !m_null && !m_text.isEmpty() && m_text != FreeTeacherCell && m_text != UnsuitableTeacherCell;
    }
    // A well-formed code: a number in the first five characters, the kind
    // digit "1" or "2", and the text exactly as cellCodeOfKind writes it.
    bool isCode() const;
    // The first five characters read as a number; false when they are none.
    bool readNumber(int& number) const;

    int number() const;             // first five characters as a number
    QChar kind() const;             // sixth character
    QString course() const;         // from the seventh character on
    QString lessonKey() const;      // first five characters + course (kind left out)
    bool isActivity() const { return isLesson() && number() == -1; }
    bool isFixed() const { return kind() == QLatin1Char('2'); }

    QVariant toValue() const { return m_null ? QVariant(QMetaType(QMetaType::QString)) : QVariant(m_text); }

    bool operator==(const Cell& o) const { return m_null == o.m_null && m_text == o.m_text; }

private:
    bool m_null = true;
    QString m_text;
};
