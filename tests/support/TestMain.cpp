// main() of every test binary: runs a requested child process, or the tests.
// Each process writes only below its own temporary folder, so binaries run
// from any working directory and in parallel.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"

int main(int argc, char** argv) {
  Engine::Application::SetPersistentDataPath(Testing::TempDir() + "/persistent");
  Engine::Prefs::SetFilePath(Testing::TempDir() + "/persistent/prefs.json");
  bool handled = false;
  int code = Testing::RunChildIfRequested(argc, argv, handled);
  if (handled) return code;
  Engine::Application::SetCommandLine(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
