/*
 * Writes trace lines to standard error only when the environment variable is set. Each line is
 * prefixed with the seconds since the first timestamp taken and the peak resident memory read from
 * the process status file. A mutex keeps lines from different threads apart.
 */
#include "construct/searchtrace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

double traceSeconds()
{
    using namespace std::chrono;
    // The start point is fixed on the first call, so the first traced line reads about 0 s and
    // later ones count from it.
    static const steady_clock::time_point first = steady_clock::now();
    return duration<double>(steady_clock::now() - first).count();
}

// VmHWM of /proc/self/status, in MB (0 where there is none).
double peakMegabytes()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            // atof skips the spaces after the tag and stops at the unit, so a line such as "VmHWM:
            // 20480 kB" gives 20480, which is 20 MB after the division below.
            kb = std::atof(line + 6);
            break;
        }
    std::fclose(f);
    return kb / 1024;
}

}  // namespace

bool searchTraceOn()
{
    // The variable is read once; setting or clearing it later in the process changes nothing.
    static const bool on = std::getenv("TIMETABLE_SEARCH_TRACE") != nullptr;
    return on;
}

void searchTrace(const char* format, ...)
{
    if (!searchTraceOn())
        return;
    static std::mutex mutex;
    char text[512];
    va_list args;
    va_start(args, format);
    // Text longer than the buffer is cut to 511 characters.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "[search %7.3f s %5.0f MB] %s\n", traceSeconds(), peakMegabytes(), text);
}
