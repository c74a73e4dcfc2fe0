/*
 * Checks that PrinterLayoutGuard restores the shared program printer's page size and orientation
 * when it goes out of scope. useLetterUnlessLetterOrA4 turns A5 into Letter and leaves A4 and
 * Letter as they are.
 */
#include <QPrinter>
#include <gtest/gtest.h>

#include "shell/ui/programprinter.h"

namespace {

// A print job sets its own layout; the program's printer is as it was after it.
TEST(PrinterLayoutGuard, AJobLeavesTheProgramsPrinterAsItFoundIt)
{
    struct Case {
        QPageSize::PageSizeId before;
        QPageSize::PageSizeId during;
    } cases[] = {{QPageSize::A5, QPageSize::Letter}, {QPageSize::A4, QPageSize::A4}, {QPageSize::Letter, QPageSize::Letter}};
    QPrinter& printer = programPrinter();
    for (const Case& c : cases) {
        printer.setPageSize(QPageSize(c.before));
        printer.setPageOrientation(QPageLayout::Portrait);
        {
            PrinterLayoutGuard job(printer);
            job.useLetterUnlessLetterOrA4();
            job.setOrientation(QPageLayout::Landscape);
            EXPECT_EQ(printer.pageLayout().pageSize().id(), c.during) << c.before;
            EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
        }
        EXPECT_EQ(printer.pageLayout().pageSize().id(), c.before);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    }
}

}  // namespace
