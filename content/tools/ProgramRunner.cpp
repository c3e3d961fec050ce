#include "content/tools/ProgramRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace Vesko::ContentBuild {

bool RunProgram(const std::vector<std::string>& args, const std::string& log, const std::string& installHint,
                std::string& error) {
  if (args.empty()) {
    error = "no program to run";
    return false;
  }
  std::vector<std::string> all = args;
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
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
  for (std::size_t i = 0; i < all.size() && i < 24; ++i) command += (i ? " " : "") + all[i];
  error = all[0] + " failed: " + command + (all.size() > 24 ? " ..." : "") + "\n" + text.str();
  return false;
}

}  // namespace Vesko::ContentBuild
