/*
 * Forks and execs a program, then waits on a close-on-exec pipe to learn whether the exec worked.
 * A failed exec sends its errno through the pipe, while a successful one merely closes it, so
 * StartTiedProcess returns only once the outcome is known. The caller then owns the pid and has to
 * reap it.
 */
#include "support/TiedProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Testing {

pid_t StartTiedProcess(const TiedProcessSpec& spec, std::string& error) {
  if (spec.argv.empty()) {
    error = "no program to start";
    return -1;
  }
  // Everything the child needs is made before the fork.
  std::vector<std::string> args = spec.argv, environment = spec.environment;
  std::vector<char*> argv, envp;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  const char* output = spec.outputPath.c_str();
  const bool searchPath = spec.argv[0].find('/') == std::string::npos;
  const pid_t parent = getpid();
  // The exec's failure comes back through this pipe; its closing on a
  // successful exec says nothing.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    error = std::string("no pipe: ") + std::strerror(errno);
    return -1;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have gone before the line above.
    if (getppid() != parent) _exit(126);
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(output, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (in >= 0) dup2(in, 0);
    if (out >= 0) {
      dup2(out, 1);
      dup2(out, 2);
    }
    if (spec.passFd >= 0 && spec.passAs >= 0) {
      // dup2 onto the same number does nothing and would leave a close-on-exec flag set, so that
      // case clears the flag; a real dup2 copy starts without it.
      if (spec.passFd == spec.passAs)
        fcntl(spec.passAs, F_SETFD, 0);
      else
        dup2(spec.passFd, spec.passAs);
    }
    if (searchPath)
      execvpe(argv[0], argv.data(), envp.data());
    else
      execve(argv[0], argv.data(), envp.data());
    const int failure = errno;
    [[maybe_unused]] const ssize_t written = write(report[1], &failure, sizeof failure);
    _exit(127);
  }
  // With this copy open, the read below would never see the pipe close.
  close(report[1]);
  if (pid < 0) {
    close(report[0]);
    error = std::string("fork failed: ") + std::strerror(errno);
    return -1;
  }
  int failure = 0;
  ssize_t got = 0;
  do {
    got = read(report[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  // A full int means the exec failed, so the child is reaped here and the caller has no pid to
  // wait for.
  if (got == static_cast<ssize_t>(sizeof failure)) {
    waitpid(pid, nullptr, 0);
    error = spec.argv[0] + " cannot be executed: " + std::strerror(failure);
    return -1;
  }
  return pid;
}

}  // namespace Testing
