/*
 * Runs a bench command in-process under BenchCapture; empty or unknown commands (negative code)
 * fail the test.
 */
#include "common/benchrun.h"

#include <gtest/gtest.h>

#include "bench/commands.h"

int runBench(const QStringList& args, QString* out, QString* err)
{
    BenchCapture capture;
    const int code = args.isEmpty() ? -1 : benchCommand(args.first(), args.mid(1));
    EXPECT_GE(code, 0) << "no such command: " << args.value(0).toStdString();
    if (out)
        *out = capture.out;
    if (err)
        *err = capture.err;
    return code;
}
