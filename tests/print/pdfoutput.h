#pragma once

#include <QString>
#include <QTemporaryDir>

#include "print/printoutput.h"

// Writes every job shown or printed to a PDF file in a temporary folder and
// keeps what a test reads: the text of the last file and its page count.
class PdfOutput : public PrintOutput {
public:
    PdfOutput() { setPrintOutput(this); }
    ~PdfOutput() override { setPrintOutput(nullptr); }

    void show(const Printable& job) override { write(job); }
    int print(const Printable& job) override
    {
        write(job);
        return pages;
    }

    int jobs = 0;
    int pages = 0;
    QString text;
    QString lastTitle;
    QString fileTitle;   // the title the PDF file carries
    QString lastPath;    // the last file, kept as long as the output

private:
    void write(const Printable& job);
    QTemporaryDir m_dir;
};
