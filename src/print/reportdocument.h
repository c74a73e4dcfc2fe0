#pragma once

#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>

#include "print/printable.h"

// Paints a band's content inside its rectangle (page units).
using BandPainter = std::function<void(QPainter&, const QRectF&)>;

// One band of a report: a page header's body, a group header or footer, a
// detail line. Bands follow each other down the page.
struct ReportBand {
    double height = 0;
    BandPainter paint;
    bool newPageBefore = false;   // a group that starts on a page of its own
    bool keepWithNext = false;    // a group header is not left alone at a page's foot
};

// A banded report: a page header (the application title and the report's
// title, or a header of the report's own), the bands in order, and a page
// footer with "صفحة رقم" i "من" N and the print date. Pages are worked out
// before anything is drawn, so every footer knows the page count.
class ReportDocument : public Printable {
public:
    ReportDocument(const QString& title, QPageLayout::Orientation orientation);

    // Replaces the standard page header's body.
    void setPageHeader(double height, BandPainter paint);
    void addBand(ReportBand band);
    void setPrintDate(const QDate& date) { m_date = date; }

    QString title() const override { return m_title; }
    QPageLayout::Orientation orientation() const override { return m_orientation; }
    int pageCount() const override;
    void paintPage(QPainter& painter, int page) const override;

    // The bands on each page (indices into the bands), for the tests.
    const QList<QList<int>>& pages() const;

    // Measures of every report page.
    static constexpr double Margin = 28;
    static constexpr double FooterHeight = 24;
    static constexpr double TextSize = 10;

private:
    void paginate() const;
    QRectF bodyRect() const;

    QString m_title;
    QPageLayout::Orientation m_orientation;
    double m_headerHeight;
    BandPainter m_header;
    QList<ReportBand> m_bands;
    QDate m_date;
    mutable QList<QList<int>> m_pages;
    mutable bool m_paginated = false;
};

// A report's columns: right edges and widths from the right margin leftwards.
struct ReportColumn {
    QString caption;
    double width;
};
QList<QRectF> columnRects(const QRectF& band, const QList<ReportColumn>& columns);
