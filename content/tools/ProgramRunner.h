#pragma once
// What the rendering tools (content_sounds, content_art) share: running a
// program (sox, rsvg-convert) and waiting for it, with its standard output
// and errors in a log file read back into the error when it fails; running
// their jobs on a few cores; reading their "--name value" options.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Vesko::ContentBuild {

// argv[0] is the program (looked up on PATH). False with the command and its
// log in error when it cannot start or does not exit with 0; installHint
// names the package to install when it cannot start.
bool RunProgram(const std::vector<std::string>& argv, const std::string& log, const std::string& installHint,
                std::string& error);

// Runs job(0) .. job(count - 1) on up to three threads; returns the errors
// the jobs gave (empty when none failed), sorted.
std::vector<std::string> RunJobs(std::size_t count, const std::function<bool(std::size_t, std::string&)>& job);

// "--name value" pairs; false when an argument has no value.
bool ReadToolOptions(int argc, char** argv, std::map<std::string, std::string>& options);

}  // namespace Vesko::ContentBuild
