/*
 * Gives the process its own temporary folder and points the engine's persistent path and prefs
 * into it. Init must come before PersistentDir, which keeps the path built at its first call. Fail
 * aborts, so the removal registered for exit does not run then.
 */
#include "support/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace fs = std::filesystem;

namespace Fuzz {

namespace {

std::string& TempRoot() {
  static std::string root;
  return root;
}

void RemoveTempRoot() {
  std::error_code ignored;
  if (!TempRoot().empty()) fs::remove_all(TempRoot(), ignored);
}

}  // namespace

void Init() {
  static const bool done = [] {
    std::string tmpl = (fs::temp_directory_path() / "vesko-fuzz-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
      std::perror("vesko fuzz: mkdtemp");
      std::abort();
    }
    // Touched before atexit, so the string is destroyed only after RemoveTempRoot has used it.
    TempRoot() = buf.data();
    std::atexit(RemoveTempRoot);
    fs::create_directories(PersistentDir());
    Engine::Application::SetPersistentDataPath(PersistentDir());
    Engine::Prefs::SetFilePath(PersistentDir() + "/prefs.json");
    // Most inputs are refused with a log line; writing each to the console
    // would cost more than the input. VESKO_FUZZ_LOG=1 shows them.
    const char* log = std::getenv("VESKO_FUZZ_LOG");
    Engine::Log::SetConsoleOutput(log && *log == '1');
    return true;
  }();
  (void)done;
}

const std::string& PersistentDir() {
  static const std::string dir = TempRoot() + "/persistent";
  return dir;
}

void Fail(std::string_view what) {
  // A string_view need not end in a null, so its length bounds the print.
  std::fprintf(stderr, "vesko fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace Fuzz
