/*
 * Gathers the tables told as changed, from any thread, into one shared set under a mutex. The
 * first tell after a delivery posts a queued deliver call on the application object. That call
 * runs on the window thread and emits changed once with everything told so far. tellDone wraps a
 * commit result, and everyTable and tableNamed build table sets.
 */
#include "shell/changenotice.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>

namespace {
struct Pending {
    QMutex lock;
    StoredTables tables;
    // Stays true from the first tell until deliver runs, so later tells only add bits and post
    // nothing more.
    bool scheduled = false;
};

Pending& pending()
{
    static Pending p;
    return p;
}
}  // namespace

ChangeNotice& ChangeNotice::hub()
{
    static ChangeNotice notice;
    return notice;
}

void ChangeNotice::tell(StoredTables tables)
{
    if (!tables)
        return;
    Pending& p = pending();
    const QMutexLocker locker(&p.lock);
    p.tables |= tables;
    QCoreApplication* app = QCoreApplication::instance();
    // With no application object yet, the bits wait in the set until deliver is called directly.
    if (p.scheduled || !app)
        return;
    p.scheduled = true;
    // Heard on the application's thread, after the work that told has ended.
    QMetaObject::invokeMethod(app, &ChangeNotice::deliver, Qt::QueuedConnection);
}

DbError ChangeNotice::tellDone(const DbError& committed, StoredTables tables)
{
    if (!committed)
        tell(tables);
    return committed;
}

void ChangeNotice::deliver()
{
    StoredTables told;
    {
        Pending& p = pending();
        const QMutexLocker locker(&p.lock);
        // Taken and cleared under the lock, then emitted after it is released, so a listener that
        // tells again re-locks nothing and schedules a fresh delivery.
        told = p.tables;
        p.tables = {};
        p.scheduled = false;
    }
    if (told)
        emit hub().changed(told);
}

StoredTables ChangeNotice::everyTable()
{
    StoredTables all;
    // Walks the bits 1, 2, 4 and so on up to WAIT_TABLE's 1 << 12, giving all thirteen flags.
    for (quint32 bit = 1; bit <= quint32(StoredTable::WAIT_TABLE); bit <<= 1)
        all |= StoredTable(bit);
    return all;
}

StoredTables ChangeNotice::tableNamed(const QString& name)
{
    static const QHash<QString, StoredTable> tables = [] {
        QHash<QString, StoredTable> byName;
        const char* names[] = {"INITIAL_SCHOOL_VALUE", "TIME_SETUP",      "YEARS",         "COURSE",
                               "TEACHER_GROUP",        "TEACHERS",        "COURSE_IN_SCHOOL", "TEACHER_COURSE",
                               "FASEL_FINAL",          "TEACHER_FINAL",   "FASEL_FINAL_HAND", "TEACHER_FINAL_HAND",
                               "WAIT_TABLE"};
        // Bits follow the list order, so the names must stay in the enum's order: TIME_SETUP,
        // second in the list, gets 1 << 1.
        quint32 bit = 1;
        for (const char* n : names) {
            byName.insert(QString::fromLatin1(n), StoredTable(bit));
            bit <<= 1;
        }
        return byName;
    }();
    const auto it = tables.constFind(name);
    return it == tables.constEnd() ? StoredTables() : StoredTables(*it);
}
