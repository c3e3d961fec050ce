#pragma once
// CPU time as the kernel counts it: user and system seconds of this process
// (RUSAGE_SELF), of its children already waited for (RUSAGE_CHILDREN), or of
// the calling thread alone.

#include <sys/resource.h>
#include <time.h>

namespace Engine::CpuTime {

inline double Seconds(int who = RUSAGE_SELF) {
  rusage usage{};
  getrusage(who, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace Engine::CpuTime
