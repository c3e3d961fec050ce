// The credential file as found on disk: any bytes read without a fault (a
// damaged file reads as empty), and a write after it leaves a file that
// reads back with the value written.

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "orbix/cloud/FileCredentialStore.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Init();
  const std::string folder = Fuzz::PersistentDir() + "/fuzz-credentials";
  Qzt::Hub::FileCredentialStore store(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(store.FilePath(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  ::chmod(store.FilePath().c_str(), 0600);
  const auto before = Qzt::Hub::FileCredentialStore::Parse(std::string(reinterpret_cast<const char*>(data), size));
  const auto read = store.Get("OrbixSessionToken");
  if (before && before->count("OrbixSessionToken") && read != before->at("OrbixSessionToken"))
    Fuzz::Fail("a readable file's token did not come back");
  if (!store.Set("OrbixSessionToken", "fuzz \"token\"\n")) Fuzz::Fail("a write after any file failed");
  if (Qzt::Hub::FileCredentialStore(folder).Get("OrbixSessionToken") != "fuzz \"token\"\n")
    Fuzz::Fail("the written token did not read back");
  struct stat st {};
  if (::stat(store.FilePath().c_str(), &st) != 0 || (st.st_mode & 0777) != 0600) Fuzz::Fail("the file is not 0600");
  return 0;
}
