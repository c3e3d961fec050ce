#include "engine/core/ProcessUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace Engine {

bool ProcessUrlOpener::Open(const std::string& url) {
  std::string program = m_Program;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log::Error("Application: could not start " + m_Program + ": " + std::error_code(rc, std::generic_category()).message());
    return false;
  }
  // Reap the opener so it does not linger as a zombie; it may run for a while.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace Engine
