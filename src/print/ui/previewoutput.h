#pragma once

#include <QString>

#include "print/printoutput.h"

class QWidget;

// The program's output: a modal preview (QPrintPreviewDialog on the
// program's printer, titled with the job's title, over most of the window it
// opens on, its pages fitted to its width) with a button that saves the job as
// a PDF file; the sheets' "طباعة" prints straight on the program's printer.
class PreviewOutput : public PrintOutput {
public:
    void show(const Printable& job) override;
    int print(const Printable& job) override;

    // Asks for a file name and writes the job there; false when cancelled or failed.
    static bool saveAsPdf(const Printable& job, QWidget* parent);
    static QString saveCaption();   // "حفظ كملف PDF"
    // The file name the save offers: the job's title and ".pdf".
    static QString suggestedFileName(const Printable& job);
};

// Makes the preview the program's output (at start; tests keep theirs).
void installPreviewOutput();
