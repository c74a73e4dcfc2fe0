/*
 * A function-local static printer is built on the first call and lives until exit, so dialog
 * settings carry over to every later printout.
 */
#include "shell/ui/programprinter.h"

#include <QPrinter>

QPrinter& programPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

PrinterLayoutGuard::PrinterLayoutGuard(QPrinter& printer) : m_printer(printer), m_saved(printer.pageLayout()) {}

PrinterLayoutGuard::~PrinterLayoutGuard()
{
    // Puts back the whole layout saved at construction, margins included.
    m_printer.setPageLayout(m_saved);
}

void PrinterLayoutGuard::setOrientation(QPageLayout::Orientation orientation)
{
    m_printer.setPageOrientation(orientation);
}

void PrinterLayoutGuard::useLetterUnlessLetterOrA4()
{
    const QPageSize::PageSizeId size = m_printer.pageLayout().pageSize().id();
    if (size != QPageSize::Letter && size != QPageSize::A4)
        m_printer.setPageSize(QPageSize(QPageSize::Letter));
}
