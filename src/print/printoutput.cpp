#include "print/printoutput.h"

namespace {

class DroppedOutput : public PrintOutput {
public:
    void show(const Printable&) override {}
    void print(const Printable&) override {}
};

PrintOutput* g_override = nullptr;
PrintOutput* g_program = nullptr;

}  // namespace

PrintOutput& printOutput()
{
    static DroppedOutput dropped;
    if (g_override)
        return *g_override;
    if (g_program)
        return *g_program;
    return dropped;
}

void setPrintOutput(PrintOutput* output)
{
    g_override = output;
}

void setProgramPrintOutput(PrintOutput* output)
{
    g_program = output;
}
