#pragma once

#include <QPageLayout>

class QPrinter;

// The printer the program prints on. The printer dialog of the main window
// ("اعداد الطابعة") changes it; every printout takes its settings from here.
QPrinter& programPrinter();

// A print job's own page layout on the program's printer, for the life of
// the object: the printer's page size and orientation come back as they were
// when the job ends, so no job leaves its layout to the next one.
class PrinterLayoutGuard {
public:
    explicit PrinterLayoutGuard(QPrinter& printer);
    ~PrinterLayoutGuard();
    PrinterLayoutGuard(const PrinterLayoutGuard&) = delete;
    PrinterLayoutGuard& operator=(const PrinterLayoutGuard&) = delete;

    QPrinter& printer() { return m_printer; }
    void setOrientation(QPageLayout::Orientation orientation);
    // Letter unless the paper is already Letter or A4.
    void useLetterUnlessLetterOrA4();

private:
    QPrinter& m_printer;
    QPageLayout m_saved;
};
