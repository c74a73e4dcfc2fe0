#pragma once

class QSqlDatabase;

// Registers the collation ARABIC on a connection: Arabic alphabetical order,
// used wherever names are listed "in name order".
void registerArabicCollation(const QSqlDatabase& db);

// Compares two names the way ARABIC does (<0, 0, >0).
int compareArabic(const class QString& a, const class QString& b);
