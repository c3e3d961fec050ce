/*
 * Starts external programs, spreads numbered jobs over a few threads and reads command line
 * options. RunProgram blocks until its program ends and reports failure through its result and an
 * error text. RunJobs gathers such error texts from its jobs, so a job may call RunProgram, with a
 * log file of its own as each run truncates the log.
 */
#include "content/tools/ProgramRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

extern char** environ;

namespace Vesko::ContentBuild {

bool RunProgram(const std::vector<std::string>& args, const std::string& log, const std::string& installHint,
                std::string& error) {
  if (args.empty()) {
    error = "no program to run";
    return false;
  }
  // The spawn call wants mutable char pointers, so they point into this copy, which must not
  // change before the call.
  std::vector<std::string> all = args;
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Standard error is joined after standard output has been opened on the log; the other way round
  // it would follow the old output.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, all[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    error = "cannot run " + all[0] + " (" + installHint + ")";
    return false;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  std::string command;
  // At most 24 arguments are shown, to keep the error readable for long commands.
  for (std::size_t i = 0; i < all.size() && i < 24; ++i) command += (i ? " " : "") + all[i];
  error = all[0] + " failed: " + command + (all.size() > 24 ? " ..." : "") + "\n" + text.str();
  return false;
}

std::vector<std::string> RunJobs(std::size_t count, const std::function<bool(std::size_t, std::string&)>& job) {
  std::atomic<std::size_t> next{0};
  std::mutex lock;
  std::vector<std::string> failures;
  auto work = [&] {
    // The atomic increment gives each index to one thread only; a thread ends when it draws an
    // index past the last.
    for (std::size_t i; (i = next++) < count;) {
      std::string error;
      if (!job(i, error)) {
        std::lock_guard<std::mutex> guard(lock);
        failures.push_back(error);
      }
    }
  };
  // hardware_concurrency may return 0 when it is unknown; the clamp still gives one thread.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 3u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  // Jobs finish in varying order, so sorting makes the report repeatable.
  std::sort(failures.begin(), failures.end());
  return failures;
}

bool ReadToolOptions(int argc, char** argv, std::map<std::string, std::string>& options) {
  // argc counts the program's name, so whole pairs make it odd: two options give 5. The keys keep
  // their dashes, and a repeated option takes its last value.
  if (argc % 2 == 0) return false;
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  return true;
}

}  // namespace Vesko::ContentBuild
