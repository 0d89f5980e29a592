#pragma once
// The performance counter in milliseconds, for the benchmarks run by hand.
#include <windows.h>

namespace lhbench {

inline double PerformanceMs() {
    static const LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return double(t.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

}  // namespace lhbench
