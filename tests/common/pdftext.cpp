/*
 * Extracts text, words with their boxes, the page count and the title from PDF files by running
 * pdftotext and pdfinfo as child processes. It also normalises text so that output and expected
 * strings can be compared.
 */
#include "common/pdftext.h"

#include <QProcess>
#include <QRegularExpression>

QString comparableText(const QString& text)
{
    // NFKC maps Arabic presentation forms back to base letters, so the shaped text in a PDF equals
    // plain expected text.
    QString s = text.normalized(QString::NormalizationForm_KC);
    // Removes the Unicode bidi controls: LRM/RLM, embeddings and overrides, isolates and the
    // Arabic letter mark.
    static const QRegularExpression marks(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}\\x{061C}]"));
    s.remove(marks);
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\x{00A0}]+"));
    s.replace(blanks, QStringLiteral(" "));
    return s;
}

QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // Waits at most 30 seconds. A tool that does not finish or cannot start gives an empty string,
    // which makes later contains-checks fail.
    if (!p.waitForFinished(30000))
        return {};
    return comparableText(QString::fromUtf8(p.readAllStandardOutput()));
}

int pdfPageCount(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(30000))
        return -1;
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const QRegularExpressionMatch m = pages.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QList<PdfWord> pdfWords(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                          QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    // Starts at -1 and rises at each page tag, so words on the first page get 0.
    int page = -1;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("<page ")))
            ++page;
        // Expects one word element per line, as pdftotext -bbox writes them; other lines are
        // skipped.
        const QRegularExpressionMatch m = word.match(line);
        if (!m.hasMatch())
            continue;
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words << PdfWord{comparableText(m.captured(5)).trimmed(), QRectF(topLeft, bottomRight), page};
    }
    return words;
}

QString pdfTitle(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    if (!p.waitForFinished(30000))
        return {};
    // Multiline mode lets ^ and $ match the Title line among pdfinfo's lines. No match gives an
    // empty title.
    static const QRegularExpression title(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption);
    return title.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1).trimmed();
}

namespace {
QString withoutBlanks(const QString& text)
{
    QString s = comparableText(text);
    s.remove(QLatin1Char(' '));
    return s;
}
}  // namespace

bool pdfHas(const QString& text, const QString& wanted)
{
    // Both sides lose their blanks after the same normalisation, so "5 حصص" matches "5حصص".
    return withoutBlanks(text).contains(withoutBlanks(wanted));
}

int pdfCount(const QString& text, const QString& wanted)
{
    // QString::count counts potentially overlapping occurrences.
    return int(withoutBlanks(text).count(withoutBlanks(wanted)));
}

QStringList pdfLines(const QString& text)
{
    QStringList lines;
    // Form feeds also end a line, so page breaks never join two lines.
    for (const QString& l : text.split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
        if (!l.trimmed().isEmpty())
            lines << l.trimmed();
    }
    return lines;
}
