#pragma once

#include <QString>

class Printable;

// Where a finished report or sheet goes: the program shows a preview from
// which the user prints or saves a PDF; tests install an output that writes
// a PDF file instead, the way ScriptedMessages answers questions.
class PrintOutput {
public:
    virtual ~PrintOutput() = default;
    // Shows (or prints) the job; returns when the user is done with it.
    virtual void show(const Printable& job) = 0;
    // Prints the job straight on the program's printer (the sheets' "طباعة");
    // returns the pages printed, 0 when the printer could not be opened.
    virtual int print(const Printable& job) = 0;
};

// What a print screen says when the printer could not be opened.
QString noPrinterText();

// The output in force: a test's, else the program's own preview, else a
// headless stand-in that drops the job.
PrintOutput& printOutput();
// Installs another output (tests); nullptr restores the program's own.
void setPrintOutput(PrintOutput* output);
// The program's own output, installed once at start.
void setProgramPrintOutput(PrintOutput* output);
