#pragma once
// Starting a program from a test so that it cannot outlive the test: the
// child gets SIGKILL when the thread that started it ends (a test binary
// that crashes or is killed leaves no X server or game behind). Between the
// fork and the exec the child makes only system calls, as a child of a
// threaded process must. Its stdin is /dev/null, its stdout and stderr go to
// a file; one more descriptor of the caller's can be passed on under a
// number of its own.

#include <sys/types.h>

#include <string>
#include <vector>

namespace Testing {

struct TiedProcessSpec {
  // argv[0] is looked up on PATH when it holds no '/'.
  std::vector<std::string> argv;
  // The whole environment of the child.
  std::vector<std::string> environment;
  // Truncated first.
  std::string outputPath;
  // A descriptor of the caller's the child gets as passAs (-1: none).
  int passFd = -1;
  int passAs = -1;
};

// The child's pid, or -1 with the reason in error (a program that cannot be
// executed is reported here, not as an exit code).
pid_t StartTiedProcess(const TiedProcessSpec& spec, std::string& error);

}  // namespace Testing
