/*
 * Applies a recorded set of field edits with a check first: every field is read and compared with
 * the value the step expects, and only when all match are the new values written and committed in
 * the same transaction. write also replaces each field's before with the exact stored value it
 * found, so a later undo writes back that value rather than the edit's own copy.
 */
#include "shell/storedchange.h"

#include "shell/changenotice.h"
#include "store/database.h"

bool sameStoredValue(const QVariant& a, const QVariant& b)
{
    // An invalid QVariant counts as null, so a missing value and a stored NULL compare equal.
    const bool nullA = a.isNull() || !a.isValid();
    const bool nullB = b.isNull() || !b.isValid();
    if (nullA || nullB)
        return nullA == nullB;
    // Non-null values compare as text, so the integer 5 and the string "5" are the same.
    return a.toString() == b.toString();
}

namespace {

// Writes `after` (forward) or `before` over the fields in one transaction,
// when each holds the other value; `stored` gets the values found.
DbError applyFields(Database& db, const std::vector<StoredField>& fields, bool forward, std::vector<QVariant>& stored,
                    bool* stale)
{
    if (stale)
        *stale = false;
    Transaction tx(db);
    if (tx.beginError().failed())
        return tx.beginError();
    stored.assign(fields.size(), QVariant());
    for (size_t i = 0; i < fields.size(); ++i) {
        const StoredField& f = fields[i];
        QList<QVariantList> rows;
        if (DbError e = db.select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(f.column, f.table, f.keyColumn),
                                  {f.key}, rows);
            e)
            return e;
        // No row, or more than one row for the key, also counts as stale; returning without commit
        // leaves nothing written, since no update has run yet.
        if (rows.size() != 1 || !sameStoredValue(rows[0][0], forward ? f.before : f.after)) {
            if (stale)
                *stale = true;
            return {};
        }
        stored[i] = rows[0][0];
    }
    // Updates start only after every field has been checked, so a stale field anywhere leaves
    // every field unwritten.
    StoredTables tables;
    for (const StoredField& f : fields) {
        if (DbError e = db.execByKey(
                QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(f.table, f.column, f.keyColumn),
                {forward ? f.after : f.before, f.key});
            e)
            return e;
        // Each table enters the set once, however many of its fields changed.
        tables |= ChangeNotice::tableNamed(f.table);
    }
    return ChangeNotice::tellDone(tx.commit(), tables);
}

}  // namespace

DbError StoredChange::write(Database& db, bool* stale)
{
    std::vector<QVariant> stored;
    bool wasStale = false;
    const DbError e = applyFields(db, fields, true, stored, &wasStale);
    // before is replaced only when the write succeeded and was not stale, keeping it paired with
    // what undo will write.
    if (!e.failed() && !wasStale)
        for (size_t i = 0; i < fields.size(); ++i)
            fields[i].before = stored[i];
    if (stale)
        *stale = wasStale;
    return e;
}

DbError StoredChange::undo(Database& db, bool* stale) const
{
    std::vector<QVariant> stored;
    return applyFields(db, fields, false, stored, stale);
}

DbError StoredChange::redo(Database& db, bool* stale) const
{
    std::vector<QVariant> stored;
    return applyFields(db, fields, true, stored, stale);
}
