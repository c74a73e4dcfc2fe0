/*
 * Builds and reads the text codes stored in timetable cells: a number left-justified in five
 * characters, then a kind digit, then the course. Cell wraps a cell's value, keeps null apart from
 * empty text, and parses those parts.
 */
#include "core/cellcode.h"

QString cellCodeOfKind(const QString& course, int number, int kind)
{
    // For example, 12, kind 1 and "AB" give "12   1AB"; a number longer than five digits is cut to
    // its first five.
    return QString::number(number).leftJustified(5, QLatin1Char(' '), true) + QString::number(kind) + course;
}

QString cellCode(const QString& course, int number)
{
    return cellCodeOfKind(course, number, 1);
}

QString padTableId(int number)
{
    // For example, 7 gives "0007"; longer numbers are not cut.
    return QString::number(number).rightJustified(4, QLatin1Char('0'));
}

Cell Cell::fromValue(const QVariant& value)
{
    Cell c;
    if (value.isNull() || !value.isValid())
        return c;
    c.m_null = false;
    c.m_text = value.toString();
    return c;
}

Cell Cell::lesson(int number, const QString& course, CellKind kind)
{
    Cell c;
    c.m_null = false;
    c.m_text = cellCodeOfKind(course, number, kind == CellKind::Fixed ? 2 : 1);
    return c;
}

bool Cell::readNumber(int& number) const
{
    if (m_null)
        return false;
    bool ok = false;
    number = m_text.left(5).trimmed().toInt(&ok);
    return ok;
}

bool Cell::isCode() const
{
    int n = 0;
    if (m_text.size() < 6 || !readNumber(n))
        return false;
    const QChar k = m_text.at(5);
    if (k != QLatin1Char('1') && k != QLatin1Char('2'))
        return false;
    // Rebuilding the code rejects any text not in exact form; for example, " 12  1AB" reads as 12
    // but rebuilds as "12   1AB".
    return cellCodeOfKind(course(), n, k.digitValue()) == m_text;
}

int Cell::number() const
{
    if (m_null)
        return 0;
    // Text that holds no number reads as 0.
    return m_text.left(5).trimmed().toInt();
}

QChar Cell::kind() const
{
    return m_text.size() > 5 ? m_text.at(5) : QChar();
}

QString Cell::course() const
{
    return m_text.mid(6);
}

QString Cell::lessonKey() const
{
    // Leaves out the kind digit, so a fixed lesson and an ordinary lesson with the same number and
    // course give the same key.
    return m_text.left(5) + m_text.mid(6);
}
