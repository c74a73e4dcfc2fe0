/*
 * Keeps two installable outputs in file-local pointers, neither of them owned. It hands out the
 * test's output first, then the program's, then a do-nothing output whose print reports 0 pages.
 */
#include "print/printoutput.h"

namespace {

class DroppedOutput : public PrintOutput {
public:
    void show(const Printable&) override {}
    int print(const Printable&) override { return 0; }
};

PrintOutput* g_override = nullptr;
PrintOutput* g_program = nullptr;

}  // namespace

PrintOutput& printOutput()
{
    // The fallback is a function-local static, created on first use.
    static DroppedOutput dropped;
    if (g_override)
        return *g_override;
    if (g_program)
        return *g_program;
    return dropped;
}

void setPrintOutput(PrintOutput* output)
{
    // Only the test slot changes; nullptr falls back to the program's output, or else the dropped
    // one.
    g_override = output;
}

void setProgramPrintOutput(PrintOutput* output)
{
    g_program = output;
}

QString noPrinterText()
{
    return QStringLiteral("تعذر فتح الطابعة ولم يطبع شيء.") + QLatin1Char('\n')
        + QStringLiteral("اختر طابعة من \"اعداد الطابعة\" في قائمة \"ملف\"، أو احفظ الورقة بزر \"حفظ كملف PDF\".");
}
