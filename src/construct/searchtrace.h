#pragma once

#include <cstdarg>

// An opt-in trace of the completion search to standard error, for measuring
// where its time and memory go: set TIMETABLE_SEARCH_TRACE to any value.
// Each line gives the seconds since the process's first line, the peak
// resident memory so far (MB), then the text. Costs one test of a flag when
// off.
bool searchTraceOn();
void searchTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
