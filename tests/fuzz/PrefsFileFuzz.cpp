// The prefs file as found on disk at start-up: any bytes load (a damaged
// file is moved aside and the store starts empty), and whatever was loaded
// is written back as a file that loads again with its values and a new one.

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Prefs.h"
#include "support/FuzzSupport.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Init();
  const std::string path = Fuzz::PersistentDir() + "/fuzz-prefs.json";
  std::error_code ignored;
  fs::remove(path + ".corrupt", ignored);
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
  Engine::Prefs::SetFilePath(path);
  const bool damaged = fs::exists(path + ".corrupt");
  Engine::Prefs::SetString("fuzz_probe", "a value\n\"written\" here");
  Engine::Prefs::SetInt("fuzz_probe_int", -7);
  if (!Engine::Prefs::Save()) Fuzz::Fail("the prefs could not be saved");
  const std::string written = [&] {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  // Loaded again from what this build wrote: nothing may look damaged.
  fs::remove(path + ".corrupt", ignored);
  Engine::Prefs::SetFilePath(path);
  if (fs::exists(path + ".corrupt")) Fuzz::Fail("the prefs this build wrote do not load again");
  if (Engine::Prefs::GetString("fuzz_probe") != "a value\n\"written\" here" ||
      Engine::Prefs::GetInt("fuzz_probe_int") != -7)
    Fuzz::Fail("a saved value did not come back");
  Engine::Prefs::SetString("fuzz_probe", "a value\n\"written\" here");
  if (!Engine::Prefs::Save()) Fuzz::Fail("the prefs could not be saved again");
  std::ifstream in(path, std::ios::binary);
  if (std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) != written)
    Fuzz::Fail("the prefs written, loaded and written again differ");
  (void)damaged;
  return 0;
}
