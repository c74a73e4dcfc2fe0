#include "construct/l7worktables.h"

#include "store/datafiles.h"

DbError RandomWorkTables::store(const std::vector<int>& freeList, const std::vector<int>& targetList)
{
    const DbError e = write(freeList, targetList);
    if (e.failed() && !m_error.failed())
        m_error = e;
    return e;
}

DbError RandomWorkTables::write(const std::vector<int>& freeList, const std::vector<int>& targetList)
{
    if (!m_db.isOpen()) {
        if (DbError e = openDataFile(m_db, FileName::Print); e)
            return e;
        // Work rows rewritten at every stage: no waiting for the disk. A crash
        // of the program still leaves the file sound; a power cut may lose
        // the last lists, which nothing needs after a run.
        if (DbError e = m_db.exec(QStringLiteral("PRAGMA synchronous = OFF")); e)
            return e;
    }
    Transaction tx(m_db);
    if (tx.beginError().failed())
        return tx.beginError();
    const auto fill = [this](const QString& table, const std::vector<int>& rows) -> DbError {
        if (DbError e = m_db.exec(QStringLiteral("DELETE FROM %1").arg(table)); e)
            return e;
        for (int s : rows)
            if (DbError e = m_db.exec(QStringLiteral("INSERT INTO %1 (LOCATION) VALUES (?)").arg(table), {s}); e)
                return e;
        return {};
    };
    if (DbError e = fill(QStringLiteral("A_DAY_COURSE_NULL"), freeList); e)
        return e;
    if (DbError e = fill(QStringLiteral("A_DAY_COURSE"), targetList); e)
        return e;
    return tx.commit();
}
