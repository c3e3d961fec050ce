#pragma once
// Runs a build tool (sox, rsvg-convert) and waits for it: its standard output
// and errors go to a log file, read back into the error when it fails.

#include <string>
#include <vector>

namespace Vesko::ContentBuild {

// argv[0] is the program (looked up on PATH). False with the command and its
// log in error when it cannot start or does not exit with 0; installHint
// names the package to install when it cannot start.
bool RunProgram(const std::vector<std::string>& argv, const std::string& log, const std::string& installHint,
                std::string& error);

}  // namespace Vesko::ContentBuild
