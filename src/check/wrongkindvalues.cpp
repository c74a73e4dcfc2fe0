#include "check/wrongkindvalues.h"

#include "store/database.h"

namespace {

// The tables of entered data, each with the column that names a row.
struct EnteredTable {
    const char* table;
    const char* name;
};

// Findings come out in this table order. INITIAL_SCHOOL_VALUE has no naming column, so its
// findings carry an empty row name.
const EnteredTable EnteredTables[] = {
    {"INITIAL_SCHOOL_VALUE", nullptr},
    {"YEARS", "YEAR_NAME"},
    {"COURSE", "COURSE_NAME"},
    {"TEACHER_GROUP", "TEACHER_GROUP_NAME"},
    {"TEACHERS", "TEACHER_NAME"},
    {"COURSE_IN_SCHOOL", "COURSE_NAME"},
    {"TEACHER_COURSE", "COURSE"},
    {"FASEL_FINAL_HAND", "YEAR_NAME"},
    {"TEACHER_FINAL_HAND", "TEACHER_NAME"},
};

// A stored value is cut to this many characters in a finding.
constexpr int ShownValueLength = 30;

}  // namespace

DbError findWrongKindValues(Database& db, QList<WrongKindValue>& out)
{
    out.clear();
    for (const EnteredTable& t : EnteredTables) {
        const QString table = QLatin1String(t.table);
        QList<QVariantList> columns;
        if (DbError e = db.select(QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?) ORDER BY cid"),
                                  {table}, columns);
            e)
            return e;
        // With no naming column the query selects an empty literal. The row then stays empty and
        // wrongKindText leaves out the row part.
        const QString name = t.name ? QStringLiteral("\"%1\"").arg(QLatin1String(t.name)) : QStringLiteral("''");
        for (const QVariantList& c : columns) {
            const QString column = c[0].toString();
            const QString type = c[1].toString();
            QString allowed;
            // Types were upper-cased in the query, so a column declared "integer" also matches
            // here.
            if (type.startsWith(QLatin1String("INTEGER")))
                allowed = QStringLiteral("'integer', 'null'");
            else if (type.startsWith(QLatin1String("REAL")))
                allowed = QStringLiteral("'integer', 'real', 'null'");
            else
                continue;
            QList<QVariantList> rows;
            if (DbError e = db.select(QStringLiteral("SELECT %1, \"%2\" FROM %3 WHERE typeof(\"%2\") NOT IN (%4) ORDER BY rowid")
                                          .arg(name, column, table, allowed),
                                      {}, rows);
                e)
                return e;
            for (const QVariantList& r : rows)
                out << WrongKindValue{table, column, r[1].toString().left(ShownValueLength), r[0].toString(),
                                      type.startsWith(QLatin1String("INTEGER"))};
        }
    }
    return {};
}

QString wrongKindText(const WrongKindValue& v)
{
    QString text = QStringLiteral("القيمة ( ") + v.value + QStringLiteral(" ) في الحقل ( ") + v.column
        + QStringLiteral(" ) من الجدول ( ") + v.table + QStringLiteral(" )");
    if (!v.row.isEmpty())
        text += QStringLiteral(" للسجل ( ") + v.row + QStringLiteral(" )");
    return text + (v.whole ? QStringLiteral(" ليست رقما صحيحا يرجى تصحيحها") : QStringLiteral(" ليست رقما يرجى تصحيحها"));
}
