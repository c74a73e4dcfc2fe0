#pragma once

#include <QString>
#include <QVariant>

class Database;

// Result rows written by hand: a few TEACHER_FINAL, FASEL_FINAL and
// WAIT_TABLE rows with the cells a test needs.
class ResultRows {
public:
    explicit ResultRows(Database& db) : m_db(db) {}

    // A TEACHER_FINAL row, every slot "-1" (free).
    void teacher(int teacherNo, const QString& name, const QString& shortName, int load = 24, int groupNo = 1);
    // A FASEL_FINAL row, every slot Null.
    void section(int id, int yearNo, int faselNo, const QString& yearName, const QString& desc);
    void roster(int waitId);
    // Sets one slot cell (a Null QVariant empties it).
    void teacherCell(int teacherNo, int slot, const QVariant& value);
    void sectionCell(int id, int slot, const QVariant& value);
    void rosterCell(int waitId, int slot, const QVariant& value);
    // A lesson in both tables: the class cell names the teacher, the teacher cell the class.
    void lesson(int sectionId, int teacherNo, const QString& course, int slot);

private:
    void exec(const QString& sql, const QVariantList& args = {});
    Database& m_db;
};
