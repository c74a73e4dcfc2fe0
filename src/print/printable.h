#pragma once

#include <QPageLayout>
#include <QSizeF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// Something that reaches paper: a report or a tiled sheet. It draws each page
// in page units (points, 1/72 inch) on a page of pageSize(); the preview, the
// printer and a PDF file all go through renderPages(), so a layout exists once.
class Printable {
public:
    virtual ~Printable() = default;

    virtual QString title() const = 0;
    virtual QPageLayout::Orientation orientation() const = 0;
    virtual int pageCount() const = 0;
    // Draws page `page` (from 0) with the painter in page units.
    virtual void paintPage(QPainter& painter, int page) const = 0;

    // A4 in points, turned to the orientation.
    QSizeF pageSize() const;
};

// Draws every page of `job` on the device: the job's own orientation is set
// for the run and the device's earlier one restored afterwards, and each page
// is scaled onto the device's paint area. Returns the pages drawn.
int renderPages(const Printable& job, QPagedPaintDevice& device);

// Writes the job to a PDF file; false when the file cannot be written.
bool savePdf(const Printable& job, const QString& path);
