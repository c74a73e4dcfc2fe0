/*
 * Reads the school's grades and writes their in-school flag, section count and break settings in
 * YEARS. The readers load SchoolGrades and copy the grades asked for. The writes go through
 * execByKey and report YEARS to ChangeNotice.
 */
#include "assign/schoolgradestore.h"

#include "core/yesno.h"
#include "shell/changenotice.h"
#include "store/database.h"
#include "store/programvalues.h"

int SchoolGradeStore::maxBreakPeriod()
{
    // The last period a break may follow comes from the program's values, not from the database.
    return programValues().schoolMaxClass;
}

DbError SchoolGradeStore::allGrades(QList<KeyedName>& grades)
{
    grades.clear();
    SchoolGrades all;
    if (DbError e = all.load(m_db); e)
        return e;
    for (const StoredGrade& g : all.all())
        grades << KeyedName{g.yearNo, g.name};
    return {};
}

DbError SchoolGradeStore::gradesInSchool(QList<KeyedName>& grades)
{
    grades.clear();
    SchoolGrades all;
    if (DbError e = all.load(m_db); e)
        return e;
    for (const StoredGrade& g : all.inSchool())
        grades << KeyedName{g.yearNo, g.name};
    return {};
}

DbError SchoolGradeStore::isInSchool(qint64 yearNo, bool& inSchool)
{
    SchoolGrades all;
    if (DbError e = all.load(m_db); e)
        return e;
    const StoredGrade* g = all.find(yearNo);
    // A missing grade gives RowGone and leaves inSchool as it was.
    if (!g)
        return DbError::make(EngineError::RowGone, QStringLiteral("no grade %1").arg(yearNo));
    inSchool = g->inSchool;
    return {};
}

DbError SchoolGradeStore::setInSchool(qint64 yearNo, bool inSchool)
{
    return ChangeNotice::tellDone(m_db.execByKey(QStringLiteral("UPDATE YEARS SET IN_SCHOOL = ? WHERE YEAR_NO = ?"),
                                                 {storedYesNo(inSchool), yearNo}),
                                  StoredTable::YEARS);
}

DbError SchoolGradeStore::sections(QList<StoredGrade>& out)
{
    out.clear();
    SchoolGrades all;
    if (DbError e = all.load(m_db); e)
        return e;
    for (const StoredGrade& g : all.inSchool())
        out << g;
    return {};
}

DbError SchoolGradeStore::saveSections(const QList<StoredGrade>& rows, int& gone)
{
    gone = 0;
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    for (const StoredGrade& g : rows) {
        const DbError e = m_db.execByKey(QStringLiteral("UPDATE YEARS SET FASEL_COUNT = ?, REST_1 = ?, CLASS_1 = ?,"
                                                        " REST_2 = ?, CLASS_2 = ? WHERE YEAR_NO = ?"),
                                         {g.sections, storedYesNo(g.rest1), g.class1, storedYesNo(g.rest2), g.class2,
                                          g.yearNo});
        // RowGone marks a grade removed since the rows were read: it is counted and skipped, while
        // any other error stops the save before the commit.
        if (e.number == EngineError::RowGone)
            ++gone;
        else if (e)
            return e;
    }
    return ChangeNotice::tellDone(tx.commit(), StoredTable::YEARS);
}
