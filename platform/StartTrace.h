#pragma once
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
inline void StartTrace(const char* what) {
    static const bool on = std::getenv("KWARX_TRACE") != nullptr;
    if (!on) return;
    timespec t; clock_gettime(CLOCK_MONOTONIC, &t);
    std::fprintf(stderr, "TRACE %.3f %s\n", t.tv_sec * 1e3 + t.tv_nsec / 1e6, what);
}
