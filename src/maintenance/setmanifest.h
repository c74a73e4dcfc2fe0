#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One file of a set switched as one (setswitch.h), by name within its folder:
// the new version's size and checksum, and those of the file it replaces.
struct SetMember {
    QString name;
    qint64 size = -1;
    QByteArray checksum;          // SHA-256, hexadecimal
    bool formerExisted = false;
    qint64 formerSize = -1;
    QByteArray formerChecksum;
};

// The manifest of a set: it names the set and each file. Written last, once
// the new files stand staged beside their targets, it is the journal of the
// switch; a backup folder keeps it afterwards as the record of its set.
struct SetManifest {
    QString id;
    bool kept = false;  // the folder keeps the manifest once the switch ends
    QList<SetMember> files;

    QByteArray toBytes() const;
    // False when the bytes are no whole manifest (cut short, or something else).
    static bool fromBytes(const QByteArray& bytes, SetManifest& out);
    // Reads the manifest at `path`; false when there is none or it is not whole.
    static bool read(const QString& path, SetManifest& out);
    // The member of that name, in any letter case; null when there is none.
    const SetMember* member(const QString& name) const;
};

// The size and SHA-256 of a file; false when it can't be read.
bool fileDigest(const QString& path, qint64& size, QByteArray& checksum);
// Does the file at `path` exist with this size and checksum?
bool fileMatches(const QString& path, qint64 size, const QByteArray& checksum);

// The names kept beside a set: the manifest of a backup folder, and the
// journal of a switch under way.
QString manifestFileName();  // "FILESET.TXT"
QString journalFileName();   // "FILESET.TXT.~new"
// A name for a new set: the time it was made and a random part.
QString newSetId();
