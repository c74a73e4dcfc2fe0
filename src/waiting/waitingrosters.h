#pragma once

#include <QList>
#include <QString>

#include "core/cellcode.h"
#include "store/dberror.h"

class Database;

// The standby rosters of WAIT_TABLE over the finished timetable: which
// teacher may stand by where, who already does, and the writes of WAIT_FORM.
// A duty is known by the teacher number in its code's first five characters,
// never by the short name after it (short names repeat and change).
class WaitingRosters {
public:
    struct Teacher {
        int number = 0;
        QString name;
        QString shortName;
        int load = 0;            // TEACHER_ALL_COURSE
        QList<Cell> cells;       // 60, index = slot code - 1
    };
    struct Roster {
        int id = 0;              // WAIT_ID
        QList<Cell> cells;
    };
    // What WAIT_FORM shows for a chosen teacher in a chosen roster.
    struct TeacherView {
        QList<bool> mayStand;    // 60: the teacher is free ("-1") there
        QList<bool> onDuty;      // 60: the roster names this teacher there
        QList<int> dayLessons;   // per school day
        int lessons = 0;         // T_TAKE
        int duties = 0;          // T_W_TAKE: duties in this roster
        int load = 0;            // T_DEFUALT
    };
    // A teacher who may stand by in a slot, with what ranks him.
    struct Candidate {
        int number = 0;
        QString name;
        int duties = 0;          // standby duties over all rosters
        int dayLessons = 0;      // lessons on the slot's day
    };
    enum class Placing { Placed, NotFree, AlreadyOnDuty };

    // Reads teachers, rosters and the shown periods. With fewer than two
    // rosters, rosters 1 and 2 are made first (in one transaction). Every
    // write here tells the change notice.
    DbError open(Database& main);

    const QList<Teacher>& teachers() const { return m_teachers; }
    const QList<Roster>& rosters() const { return m_rosters; }
    // "منتظر " + k for k = 1 … number of rosters.
    QStringList rosterCaptions() const;
    // Periods shown on school day `day` (from 0): the longest day of the
    // grades in the school, never more than the school's periods.
    int shownPeriods(int day) const;
    bool isShown(int slot) const;

    const Teacher* teacher(int number) const;
    const Roster* roster(int waitId) const;
    TeacherView view(int teacherNo, int waitId) const;
    // The text a roster cell shows: the code from its seventh character.
    QString cellText(int waitId, int slot) const;
    // The duty's teacher now has a lesson (or is unavailable) in that slot.
    bool dutyClashes(int waitId, int slot) const;
    // Teachers free in the slot and on standby there in no roster, by fewest
    // duties over all rosters, then fewest lessons that day, then number.
    QList<Candidate> candidates(int slot) const;
    int duties(int teacherNo) const;

    // A drop: writes the teacher's code into the roster's slot, replacing
    // whoever stood there; refused where he is not free or already stands by,
    // as the tables stand at the moment of writing (everything is read
    // again). A teacher or roster that is gone gives RowGone.
    DbError place(Database& main, int waitId, int teacherNo, int slot, Placing& result);
    // Removes one duty (RowGone when the roster is gone).
    DbError removeDuty(Database& main, int waitId, int slot);
    // "جديد": every slot of the roster Null.
    DbError emptyRoster(Database& main, int waitId);
    // A roster numbered one above the highest; returns its WAIT_ID.
    DbError addRoster(Database& main, int& waitId);

    static QString dutyTakenText();   // "المدرس عنده انتظار في هذه الحصة"
    // A slot shown free that the timetable no longer leaves free.
    static QString noLongerFreeText();

private:
    DbError load(Database& main);
    DbError writeCell(Database& main, int waitId, int slot, const Cell& cell);
    static int dutyTeacher(const Cell& cell);   // 0 when the cell names none

    QList<Teacher> m_teachers;
    QList<Roster> m_rosters;
    QList<int> m_shownPeriods;   // per day
};
