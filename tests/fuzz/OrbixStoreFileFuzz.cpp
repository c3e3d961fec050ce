// A file of the platform client's local store as found on disk: any bytes
// read as a value or as the fallback, never a fault; a text comes back as
// valid UTF-8, a file that gave the fallback through an error is gone, and
// the key takes a new value afterwards.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/codec/Bytes.h"
#include "engine/core/Log.h"
#include "orbix/core/LocalDataStore.h"
#include "support/FuzzSupport.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Init();
  Engine::Log::SetConsoleOutput(false);
  static Orbix::Crypto::LocalDataStore store(nullptr, Fuzz::PersistentDir() + "/orbix-store");
  const std::string key = "Fuzz.Key";
  const std::string path = *store.FilePathOf(key);
  const auto put = [&] {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  };
  put();
  const std::string text = store.GetString(key, "fallback");
  if (!Engine::IsValidUtf8(text)) Fuzz::Fail("a text read back is not valid UTF-8");
  put();
  const float f = store.GetFloat(key, 0.25f);
  if (!fs::exists(path) && f != 0.25f) Fuzz::Fail("a deleted file gave a value");
  put();
  (void)store.GetInt(key, 3);
  put();
  (void)store.GetBool(key, true);
  put();
  const auto map = store.GetObject<std::map<std::string, int>>(key, {{"fallback", 1}});
  if (!fs::exists(path) && !(map.size() == 1 && map.count("fallback"))) Fuzz::Fail("a deleted file gave a map");
  store.SetString(key, "after");
  if (store.GetString(key, "") != "after") Fuzz::Fail("the key takes no new value after a bad file");
  store.DeleteKey(key);
  return 0;
}
