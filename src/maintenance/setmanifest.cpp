/*
 * Writes a set's manifest as lines of space-separated fields and reads it back, refusing any text
 * whose closing SHA-256 line does not match everything above it. Names are percent-encoded so that
 * a space or line break inside them can never split a field or a line. A manifest is refused when
 * its first line is wrong, when any line is of an unknown kind, or when it names no file. Beside
 * it are helpers that hash a file, compare a file with a recorded size and checksum, and name the
 * manifest, the journal and a new set.
 */
#include "maintenance/setmanifest.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>

namespace {

// The first line of every manifest; fromBytes refuses a text whose first line is anything else.
const QByteArray ManifestHeading = QByteArrayLiteral("timetable-file-set 1");

QByteArray sha256(const QByteArray& bytes)
{
    // The hex digest has no spaces, so a checksum always stays one field of a "file" line.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray sizeField(bool present, qint64 size)
{
    // "-" stands for a file that had no former version, and fromBytes reads it back as
    // formerExisted false.
    return present ? QByteArray::number(size) : QByteArrayLiteral("-");
}

}  // namespace

QByteArray SetManifest::toBytes() const
{
    QByteArray text = ManifestHeading + '\n';
    // Percent encoding turns spaces and line breaks into %XX, so a name with a space still makes
    // exactly one field.
    text += "set " + QUrl::toPercentEncoding(id) + '\n';
    text += QByteArrayLiteral("kept ") + (kept ? "yes" : "no") + '\n';
    for (const SetMember& m : files) {
        // Six fields: for a new file with no former version this is "file TAB_0007.MDB 4096
        // <checksum> - -".
        text += "file " + QUrl::toPercentEncoding(m.name) + ' ' + QByteArray::number(m.size) + ' ' + m.checksum + ' '
            + sizeField(m.formerExisted, m.formerSize) + ' '
            + (m.formerExisted ? m.formerChecksum : QByteArrayLiteral("-")) + '\n';
    }
    // The last line vouches for all before it: a manifest cut short has none
    // that matches.
    return text + "end " + sha256(text) + '\n';
}

bool SetManifest::fromBytes(const QByteArray& bytes, SetManifest& out)
{
    out = SetManifest{};
    // The last "\nend " begins the checksum line; a text that does not end in a newline was cut
    // short.
    const qsizetype endAt = bytes.lastIndexOf("\nend ");
    if (endAt < 0 || !bytes.endsWith('\n'))
        return false;
    // The body keeps the newline before "end", just as the text hashed in toBytes does.
    const QByteArray body = bytes.left(endAt + 1);
    // Skipping the five characters of "\nend " leaves the digest, and trimmed() drops its closing
    // newline.
    if (bytes.mid(endAt + 5).trimmed() != sha256(body))
        return false;
    const QList<QByteArray> lines = body.split('\n');
    if (lines.value(0) != ManifestHeading)
        return false;
    for (const QByteArray& line : lines.mid(1)) {
        const QList<QByteArray> f = line.split(' ');
        // A body that ends in '\n' always splits into a last empty element, which is skipped here.
        if (line.isEmpty())
            continue;
        if (f.size() == 2 && f[0] == "set") {
            out.id = QUrl::fromPercentEncoding(f[1]);
        } else if (f.size() == 2 && f[0] == "kept") {
            out.kept = f[1] == "yes";
        } else if (f.size() == 6 && f[0] == "file") {
            SetMember m;
            bool ok = false;
            m.name = QUrl::fromPercentEncoding(f[1]);
            m.size = f[2].toLongLong(&ok);
            if (!ok)
                return false;
            m.checksum = f[3];
            // A former size other than "-" must parse as a number, or the whole manifest is
            // refused.
            m.formerExisted = f[4] != "-";
            if (m.formerExisted) {
                m.formerSize = f[4].toLongLong(&ok);
                if (!ok)
                    return false;
                m.formerChecksum = f[5];
            }
            out.files << m;
        } else {
            // Any line of an unknown kind, or with the wrong number of fields, refuses the whole
            // manifest.
            return false;
        }
    }
    // A manifest with a matching checksum but no "file" line still counts as not whole.
    return !out.files.isEmpty();
}

bool SetManifest::read(const QString& path, SetManifest& out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return fromBytes(f.readAll(), out);
}

const SetMember* SetManifest::member(const QString& name) const
{
    for (const SetMember& m : files) {
        if (m.name.compare(name, Qt::CaseInsensitive) == 0)
            return &m;
    }
    return nullptr;
}

bool fileDigest(const QString& path, qint64& size, QByteArray& checksum)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The whole file is read through the device, so a read failure partway through also gives
    // false.
    if (!hash.addData(&f))
        return false;
    size = f.size();
    checksum = hash.result().toHex();
    return true;
}

bool fileMatches(const QString& path, qint64 size, const QByteArray& checksum)
{
    qint64 actualSize = -1;
    QByteArray actual;
    // The cheap size check comes first, so a file of the wrong size is never hashed.
    return QFile::exists(path) && QFileInfo(path).size() == size && fileDigest(path, actualSize, actual)
        && actualSize == size && actual == checksum;
}

QString manifestFileName()
{
    return QStringLiteral("FILESET.TXT");
}

QString journalFileName()
{
    // The name ends in ".~new", so setswitch's tidy() removes a journal still standing once
    // settleFolder has dealt with it.
    return manifestFileName() + QStringLiteral(".~new");
}

QString newSetId()
{
    // The UTC time down to the millisecond, a dash, then a random 64-bit number in hexadecimal,
    // which keeps apart two sets made in the same millisecond.
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmsszzz")) + QLatin1Char('-')
        + QString::number(QRandomGenerator::global()->generate64(), 16);
}
