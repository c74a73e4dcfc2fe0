/*
 * Turns a job name into a PDF file. Data report names build a ReportDocument that is saved
 * directly. Other names open the main file and load a school sheet or the check sheet. That sheet
 * is wrapped in SheetTiles using the caller's across, down and orientation options, then saved.
 * `pages` is reset first and set only on success.
 */
#include "print/printjobs.h"

#include <memory>

#include "print/checksheet.h"
#include "print/datareports.h"
#include "print/reportdocument.h"
#include "print/schoolsheet.h"
#include "print/schooltablereport.h"
#include "print/sheettiles.h"
#include "store/database.h"
#include "store/datafiles.h"

namespace PrintJobs {

DbError writePdf(const QString& what, const SheetOptions& options, const QString& pdfPath, int& pages)
{
    pages = 0;
    std::unique_ptr<ReportDocument> report;
    // Tested before the general TOL0 prefix, which would otherwise send this name to DataReports.
    if (what == QLatin1String("TOL04SchoolTable")) {
        if (DbError e = SchoolTableReport::build(report); e)
            return e;
    } else if (what.startsWith(QLatin1String("TOL0"))) {
        if (DbError e = DataReports::build(what, report); e)
            return e;
    }
    // A TOL0 name for which DataReports returns no error and no report falls through to the sheet
    // names below.
    if (report) {
        // Any failure of savePdf is reported as an invalid path, whatever caused it.
        if (!savePdf(*report, pdfPath))
            return DbError::make(EngineError::InvalidPath, pdfPath);
        pages = report->pageCount();
        return {};
    }

    Database main;
    if (DbError e = openMainFile(main); e)
        return e;
    std::unique_ptr<Sheet> sheet;
    SchoolSheetKind kind;
    QString title;
    if (SchoolSheet::kindOfScreen(what, kind)) {
        auto s = std::make_unique<SchoolSheet>();
        if (DbError e = s->load(main, kind); e)
            return e;
        title = SchoolSheet::caption(kind);
        sheet = std::move(s);
    } else if (what == QLatin1String("CHECK_PRINT")) {
        auto s = std::make_unique<CheckSheet>();
        bool hasTeachers = false;
        if (DbError e = s->load(main, hasTeachers); e)
            return e;
        title = QStringLiteral("طباعة تقرير كامل عن البيانات");
        sheet = std::move(s);
    } else {
        // The name matches no report and no sheet.
        return DbError::make(EngineError::FileNotFound, what);
    }
    const SheetTiles tiles(*sheet, title, options.across, options.down, options.orientation);
    if (!savePdf(tiles, pdfPath))
        return DbError::make(EngineError::InvalidPath, pdfPath);
    pages = tiles.pageCount();
    return {};
}

}  // namespace PrintJobs
