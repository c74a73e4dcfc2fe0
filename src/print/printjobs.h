#pragma once

#include <QPageLayout>
#include <QString>

#include "store/dberror.h"

class Printable;

// What the print screens send to paper, by name, for the headless front end
// and the tests: the same code the screens run.
namespace PrintJobs {

struct SheetOptions {
    int across = 1;
    int down = 1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// Writes the named job to a PDF file: a data report (TOL01DataError,
// TOL02TeacherReport, TOL03FaselReport, TOL04SchoolTable as staged), a
// sheet's screen name (PRINT_Fasels_Table, …, CHECK_PRINT). `pages` gets
// the pages written. 3024 for a name that is none of these.
DbError writePdf(const QString& what, const SheetOptions& sheet, const QString& pdfPath, int& pages);

}  // namespace PrintJobs
