// A downloaded bundle as the bundle cache unpacks it: any bytes are either
// refused with a reason or unpacked into the folder within the limits, with
// nothing but plain files and folders below it and nothing outside it.

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/net/BundleArchive.h"
#include "support/FuzzSupport.h"

namespace fs = std::filesystem;
using Engine::Net::BundleArchive;

namespace {

// Small, so that an archive of zeros cannot fill the disk while the fuzzer
// runs; the real limits only differ in size.
BundleArchive::Limits SmallLimits() {
  BundleArchive::Limits limits;
  limits.maxTotalBytes = 4u * 1024u * 1024u;
  limits.maxEntryBytes = 1024u * 1024u;
  limits.maxEntries = 256;
  return limits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Init();
  const fs::path base = fs::path(Fuzz::PersistentDir()) / "bundle";
  const fs::path folder = base / "unpacked";
  std::error_code ec;
  fs::remove_all(base, ec);
  fs::create_directories(folder, ec);
  if (ec) Fuzz::Fail("cannot create the scratch folder");

  const BundleArchive::Limits limits = SmallLimits();
  const BundleArchive::Result result = BundleArchive::Unpack(Engine::ByteView(data, size), folder.string(), limits);
  if (!result.ok && result.error.empty()) Fuzz::Fail("a refused archive says nothing about why");
  if (result.entries > limits.maxEntries) Fuzz::Fail("more entries than the limit were unpacked");

  // What is on disk, refused or not: only files and folders, within the limits.
  std::uintmax_t bytes = 0;
  for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::file_status status = it->symlink_status();
    if (fs::is_symlink(status)) Fuzz::Fail("an unpacked entry is a symbolic link");
    if (fs::is_regular_file(status)) {
      bytes += it->file_size();
      if (it->file_size() > limits.maxEntryBytes) Fuzz::Fail("an unpacked file is larger than the entry limit");
    } else if (!fs::is_directory(status)) {
      Fuzz::Fail("an unpacked entry is neither a file nor a folder");
    }
    const std::string path = it->path().string();
    if (path != folder.string() && path.rfind(folder.string() + "/", 0) != 0)
      Fuzz::Fail("an entry was unpacked outside the folder");
  }
  if (ec) Fuzz::Fail("the unpacked folder cannot be walked");
  if (bytes > limits.maxTotalBytes) Fuzz::Fail("the archive unpacked beyond the total limit");
  if (result.ok && bytes != result.bytes) Fuzz::Fail("the unpacked bytes differ from the count reported");
  fs::remove_all(base, ec);
  return 0;
}
