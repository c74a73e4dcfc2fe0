#pragma once

#include <QFlags>
#include <QObject>

#include "store/dberror.h"

// The tables of the main data file that screens show, one bit each.
enum class StoredTable : quint32 {
    INITIAL_SCHOOL_VALUE = 1u << 0,
    TIME_SETUP = 1u << 1,
    YEARS = 1u << 2,
    COURSE = 1u << 3,
    TEACHER_GROUP = 1u << 4,
    TEACHERS = 1u << 5,
    COURSE_IN_SCHOOL = 1u << 6,
    TEACHER_COURSE = 1u << 7,
    FASEL_FINAL = 1u << 8,
    TEACHER_FINAL = 1u << 9,
    FASEL_FINAL_HAND = 1u << 10,
    TEACHER_FINAL_HAND = 1u << 11,
    WAIT_TABLE = 1u << 12,
};
Q_DECLARE_FLAGS(StoredTables, StoredTable)
Q_DECLARE_OPERATORS_FOR_FLAGS(StoredTables)

// The change notice. Every write to the main data file, once committed, tells
// which tables it changed; every open screen that shows one of them hears it
// and shows the tables as they are now (ScreenPattern). Writers on any thread
// may tell: what is told before the window thread's next turn is heard there
// together, once. Nothing re-reads on a timer.
class ChangeNotice : public QObject {
    Q_OBJECT
public:
    static ChangeNotice& hub();

    // After a committed write.
    static void tell(StoredTables tables);
    // Tells when `committed` is no error; hands it back, so a store can end
    // with `return ChangeNotice::tellDone(tx.commit(), StoredTable::YEARS);`.
    static DbError tellDone(const DbError& committed, StoredTables tables);
    // Hands what has been told to the listeners now, on the calling thread
    // (the window thread's turn does this; tests call it to hear at once).
    static void deliver();

    // A whole data file replaced (a restore, a saved timetable loaded).
    static StoredTables everyTable();
    // The table of that name; none for a table no screen shows.
    static StoredTables tableNamed(const QString& name);

signals:
    void changed(StoredTables tables);

private:
    ChangeNotice() = default;
};
