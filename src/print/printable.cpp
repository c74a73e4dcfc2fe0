/*
 * Lays a Printable job out on a paged device. pageSize gives A4 in points, turned to the job's
 * orientation. renderPages opens one painter on the device and scales each page from points onto
 * the device's paint area. savePdf prepares a margin-free A4 PDF writer and hands it to
 * renderPages.
 */
#include "print/printable.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

QSizeF Printable::pageSize() const
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    return orientation() == QPageLayout::Landscape ? a4.transposed() : a4;
}

int renderPages(const Printable& job, QPagedPaintDevice& device)
{
    const QPageLayout::Orientation before = device.pageLayout().orientation();
    // Set before the painter begins, so the first page already has the job's orientation. Both
    // return paths put the device's earlier orientation back.
    device.setPageOrientation(job.orientation());
    const int pages = job.pageCount();
    {
        QPainter painter(&device);
        // An inactive painter means the device could not be opened. Nothing is drawn and 0 pages
        // are reported.
        if (!painter.isActive()) {
            device.setPageOrientation(before);
            return 0;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QSizeF logical = job.pageSize();
        // The smaller ratio keeps the whole page visible without distortion. Example: a portrait
        // A4 page of about 595×842 points on a 4961×7016 area at 600 dpi gives ratios near 8.33
        // each.
        const double scale = std::min(device.width() / logical.width(), device.height() / logical.height());
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                device.newPage();
            // Saved and restored per page, so the scale and whatever paintPage changes do not pile
            // up on later pages.
            painter.save();
            painter.scale(scale, scale);
            job.paintPage(painter, page);
            painter.restore();
        }
    }
    // The painter's scope has closed here, ending it, so the orientation is restored only after
    // all drawing.
    device.setPageOrientation(before);
    return pages;
}

bool savePdf(const Printable& job, const QString& path)
{
    QPdfWriter writer(path);
    if (!writer.setPageSize(QPageSize(QPageSize::A4)))
        return false;
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    writer.setTitle(job.title());
    writer.setCreator(QStringLiteral("timetable"));
    // A job without pages is reported as a failure before any painting.
    if (job.pageCount() == 0)
        return false;
    return renderPages(job, writer) > 0;
}
