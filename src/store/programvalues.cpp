/*
 * Holds the window thread's school values and bell state in function-local statics and fills the
 * values from the first INITIAL_SCHOOL_VALUE row. File paths are built from the program folder;
 * until setProgramFolder runs, that folder is empty and dataFilePath returns the bare file name.
 */
#include "store/programvalues.h"

#include <QDir>

#include "core/days.h"
#include "store/database.h"

ProgramValues& programValues()
{
    static ProgramValues values;
    return values;
}

SchoolWeek schoolWeek()
{
    const ProgramValues& v = programValues();
    return SchoolWeek{v.schoolMaxDay, v.schoolMaxClass, v.startDayIndex};
}

BellState& bellState()
{
    static BellState state;
    return state;
}

void setProgramFolder(const QString& folder)
{
    // A relative or backslash-separated folder becomes absolute with '/' separators and a trailing
    // '/', so dataFilePath can simply append the file name.
    QString f = QDir::fromNativeSeparators(QDir(folder).absolutePath());
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    programValues().programFolder = f;
}

QString dataFilePath(const QString& fileName)
{
    return programValues().programFolder + fileName;
}

DbError loadProgramValues(Database& db)
{
    QList<QVariantList> rows;
    if (DbError e = db.select(QStringLiteral(
                                  "SELECT SCHOOL_DESC, SCHOOL_MANEGER, SCHOOL_MAX_DAY, SCHOOL_MAX_CLASS, StartDayName,"
                                  " YEAR_NAME, L_1, L_2, L_3, L_4, TIMER_RING FROM INITIAL_SCHOOL_VALUE LIMIT 1"),
                              {}, rows);
        e)
        return e;
    // An empty table is not an error: the values keep what they held before.
    if (rows.isEmpty())
        return {};
    const QVariantList& r = rows.first();
    ProgramValues& v = programValues();
    v.schoolDesc = r[0].toString();
    v.schoolManeger = r[1].toString();
    // Values outside the table's CHECK ranges are pulled back in: 9 days becomes 6, and NULL reads
    // as 0 and becomes 1.
    v.schoolMaxDay = std::clamp(r[2].toInt(), 1, 6);
    v.schoolMaxClass = std::clamp(r[3].toInt(), 1, 10);
    v.startDayName = r[4].toString();
    v.startDayIndex = dayIndexOfName(v.startDayName);
    v.yearName = r[5].toString();
    v.l1 = r[6].toString();
    v.l2 = r[7].toString();
    v.l3 = r[8].toString();
    v.l4 = r[9].toString();
    v.timerRing = r[10].toDouble();
    return {};
}
