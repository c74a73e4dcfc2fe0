#include "setup/teacherstore.h"

#include "store/database.h"
#include "store/schema.h"

namespace {
// TEACHER_NO and the entered columns, in the order of teacherOfRow() and fieldValues().
const QString TeacherColumns = QStringLiteral("TEACHER_NO, ") + Schema::teacherEnteredColumns().join(QStringLiteral(", "));

Teacher teacherOfRow(const QVariantList& row)
{
    Teacher t;
    t.no = row[0].toLongLong();
    t.name = row[1].toString();
    t.shortName = row[2].toString();
    if (!row[3].isNull())
        t.groupNo = row[3].toLongLong();
    t.allCourse = row[4].toInt();
    t.maxInDay = row[5].toInt();
    t.maxTogether = row[6].toInt();
    return t;
}

QVariantList fieldValues(const Teacher& t)
{
    return {t.name, t.shortName, t.groupNo ? QVariant(*t.groupNo) : QVariant(), t.allCourse, t.maxInDay, t.maxTogether};
}

const QString SetFields = Schema::teacherEnteredColumns().join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?");
}  // namespace

DbError TeacherStore::list(QList<Teacher>& teachers)
{
    teachers.clear();
    QList<QVariantList> rows;
    if (DbError e = m_db.select(QStringLiteral("SELECT %1 FROM TEACHERS ORDER BY TEACHER_NAME, TEACHER_NO").arg(TeacherColumns),
                                {}, rows);
        e)
        return e;
    for (const QVariantList& row : rows)
        teachers << teacherOfRow(row);
    return {};
}

DbError TeacherStore::groups(QList<GroupChoice>& groups)
{
    groups.clear();
    QList<QVariantList> rows;
    if (DbError e = m_db.select(QStringLiteral("SELECT TEACHER_GROUP_NO, TEACHER_GROUP_NAME FROM TEACHER_GROUP"
                                               " ORDER BY TEACHER_GROUP_NAME"),
                                {}, rows);
        e)
        return e;
    for (const QVariantList& row : rows)
        groups << GroupChoice{row[0].toLongLong(), row[1].toString()};
    return {};
}

DbError TeacherStore::find(qint64 teacherNo, Teacher& teacher)
{
    QList<QVariantList> rows;
    if (DbError e = m_db.select(QStringLiteral("SELECT %1 FROM TEACHERS WHERE TEACHER_NO = ?").arg(TeacherColumns), {teacherNo},
                                rows);
        e)
        return e;
    if (rows.isEmpty())
        return DbError::make(EngineError::Unknown, QStringLiteral("no teacher %1").arg(teacherNo));
    teacher = teacherOfRow(rows.first());
    return {};
}

DbError TeacherStore::add(Teacher& teacher)
{
    if (DbError e = m_db.exec(QStringLiteral("INSERT INTO TEACHERS (%1) VALUES (?, ?, ?, ?, ?, ?)")
                                  .arg(Schema::teacherEnteredColumns().join(QStringLiteral(", "))),
                              fieldValues(teacher));
        e)
        return e;
    teacher.no = m_db.lastInsertId();
    return {};
}

DbError TeacherStore::update(const Teacher& teacher)
{
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    const QVariantList values = fieldValues(teacher) + QVariantList{teacher.no};
    if (DbError e = m_db.exec(QStringLiteral("UPDATE TEACHERS SET %1 WHERE TEACHER_NO = ?").arg(SetFields), values); e)
        return e;
    if (DbError e = m_db.exec(QStringLiteral("UPDATE TEACHER_FINAL SET %1 WHERE TEACHER_NO = ?").arg(SetFields), values); e)
        return e;
    return tx.commit();
}

DbError TeacherStore::remove(qint64 teacherNo)
{
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    if (DbError e = m_db.exec(QStringLiteral("DELETE FROM TEACHERS WHERE TEACHER_NO = ?"), {teacherNo}); e)
        return e;
    if (DbError e = m_db.exec(QStringLiteral("DELETE FROM TEACHER_COURSE WHERE TEACHER_NO = ?"), {teacherNo}); e)
        return e;
    return tx.commit();
}

int TeacherStore::numberBoxValue(const QString& text, int defaultValue)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}
