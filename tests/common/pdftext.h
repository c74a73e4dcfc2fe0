#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// The text of a PDF file as pdftotext reads it, made comparable: NFKC
// (presentation forms back to letters), bidi marks removed, runs of blanks
// made one blank. Pages are separated by form feeds ('\f').
QString pdfText(const QString& path);
// Number of pages of a PDF file (pdfinfo); -1 when it cannot be read.
int pdfPageCount(const QString& path);
// A word of a PDF file and its box on its page (points from the top-left).
struct PdfWord {
    QString text;   // cleaned up as pdfText() does
    QRectF box;
    int page = 0;   // from 0
};
// The words of a PDF file with their boxes (pdftotext -bbox).
QList<PdfWord> pdfWords(const QString& path);
// The title a PDF file carries (pdfinfo); empty when it has none.
QString pdfTitle(const QString& path);
// The same clean-up for an expected text.
QString comparableText(const QString& text);
// Whether `text` read from a PDF holds `wanted`, blanks left out on both
// sides (pdftotext drops the blank between a number and Arabic text).
bool pdfHas(const QString& text, const QString& wanted);
// How many times, compared the same way.
int pdfCount(const QString& text, const QString& wanted);
// The lines of the text, trimmed, empty ones left out.
QStringList pdfLines(const QString& text);
