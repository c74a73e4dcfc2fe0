#pragma once

#include <QString>

#include "maintenance/setmanifest.h"
#include "store/dberror.h"
#include "store/schema.h"

// Files of one folder replaced as one set. Each new version is staged beside
// its target ("<name>.~new"), the former file copied beside it ("<name>.~old");
// the manifest written last is the switch's journal; then each staged file is
// renamed over its target. A switch cut off anywhere (the program killed, the
// power gone) is settled at the folder's next open: finished when its staged
// set is whole and matches the journal, else undone from the former copies.
// A former copy is removed only once its switch has ended.
class SetSwitch {
public:
    enum class Make {
        Compact,  // a compacted copy of a data file, checked against its kind
        Copy,     // the bytes as they are
    };

    // `keepManifest`: the folder keeps the set's manifest once the switch
    // ends (a backup folder); else it is removed with the journal.
    explicit SetSwitch(const QString& folder, bool keepManifest = false);
    // What is staged and not switched is removed.
    ~SetSwitch();
    SetSwitch(const SetSwitch&) = delete;
    SetSwitch& operator=(const SetSwitch&) = delete;

    // Stages the new version of the folder's file `name`, made from `source`,
    // and copies the former file aside when there is one.
    DbError stage(const QString& source, DataFile kind, const QString& name, Make make);
    bool isEmpty() const { return m_manifest.files.isEmpty(); }
    // Writes the journal and switches every staged file. On a failure every
    // target gets its former version back.
    DbError commit();

private:
    QString m_folder;
    SetManifest m_manifest;
    bool m_pending = true;
};

// What settleFolder() found.
enum class Settled {
    Clean,     // no switch had been cut off
    Tidied,    // one had been cut off before its journal: its leftovers removed
    Finished,  // one had been cut off after its journal: finished
    Undone,    // the same, but its staged set was not whole: undone
};

// The folder at its next open: a switch cut off is finished or undone, and
// leftovers of one are removed. A journal that matches neither the new set
// nor the former one is an error, and the folder is left as it is.
DbError settleFolder(const QString& folder, Settled* what = nullptr);

// A data folder and its SaveRestoreData, before any of their files is opened.
DbError settleDataFolder(const QString& folder);
// The same for the program folder: at start, at every command of
// timetable-bench, in the restore window.
DbError settleProgramFolder();
