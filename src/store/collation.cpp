/*
 * Provides Arabic-locale ordering with numeric mode, both as an SQLite collation named ARABIC and
 * as a direct comparison function. When the collator finds two strings equal, both fall back to
 * code-point order, so only identical strings compare equal.
 */
#include "store/collation.h"

#include <QCollator>
#include <QLocale>
#include <QSqlDatabase>
#include <QString>
#include <sqlite3.h>

#include "store/database.h"

namespace {
const QCollator& arabicCollator()
{
    // thread_local gives each thread its own collator, built once on that thread's first call;
    // numeric mode orders digit runs by value, so "2" sorts before "10".
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Arabic));
        c.setNumericMode(true);
        return c;
    }();
    return collator;
}

int collate(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    // The collation is registered for UTF-8, so both arguments arrive as UTF-8 bytes with explicit
    // lengths and no terminator.
    const QString left = QString::fromUtf8(static_cast<const char*>(a), lengthA);
    const QString right = QString::fromUtf8(static_cast<const char*>(b), lengthB);
    const int c = arabicCollator().compare(left, right);
    if (c != 0)
        return c;
    // Names equal to the collator but different in code points keep a stable order.
    return left.compare(right);
}
}  // namespace

int compareArabic(const QString& a, const QString& b)
{
    const int c = arabicCollator().compare(a, b);
    return c != 0 ? c : a.compare(b);
}

void registerArabicCollation(const QSqlDatabase& db)
{
    // A connection without an engine handle gets no collation.
    if (sqlite3* handle = engineConnection(db))
        sqlite3_create_collation(handle, "ARABIC", SQLITE_UTF8, nullptr, collate);
}
