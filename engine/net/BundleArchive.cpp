/*
 * Unpacks a gzip-compressed tar held in memory into a folder, one entry at a time, with limits on
 * the number of entries and on the bytes they unpack to. Each entry has its name normalised and
 * its type and declared size checked before its data is streamed to disk. The first problem ends
 * the run with an error text, and files written before it stay in the folder. Only reaching the
 * end of the archive sets ok.
 */
#include "engine/net/BundleArchive.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

namespace Engine::Net {

namespace fs = std::filesystem;

namespace {

struct ArchiveCloser {
  void operator()(archive* a) const { archive_read_free(a); }
};

BundleArchive::Result Refuse(std::string error) {
  BundleArchive::Result r;
  r.error = std::move(error);
  return r;
}

// libarchive returns null when it has recorded no error text, and a std::string must not be built
// from null.
std::string ArchiveError(archive* a) {
  const char* text = archive_error_string(a);
  return text ? text : "unreadable archive";
}

}  // namespace

// An empty result means refused. "a/./b//c" becomes "a/b/c" and "./" becomes ".", while "a/../b"
// is refused even though it would end up inside the folder.
std::string BundleArchive::SafeRelativePath(const std::string& entryPath) {
  if (entryPath.empty() || entryPath.front() == '/') return {};
  std::string out;
  std::size_t start = 0;
  while (start <= entryPath.size()) {
    std::size_t end = entryPath.find('/', start);
    if (end == std::string::npos) end = entryPath.size();
    std::string_view part(entryPath.data() + start, end - start);
    if (part == "..") return {};
    if (!part.empty() && part != ".") {
      if (!out.empty()) out += '/';
      out.append(part);
    }
    start = end + 1;
  }
  return out.empty() ? "." : out;
}

BundleArchive::Result BundleArchive::Unpack(ByteView packed, const std::string& folder, const Limits& limits) {
  std::unique_ptr<archive, ArchiveCloser> a(archive_read_new());
  if (!a) return Refuse("could not start reading the archive");
  archive_read_support_filter_gzip(a.get());
  archive_read_support_format_tar(a.get());
  if (archive_read_open_memory(a.get(), packed.data(), packed.size()) != ARCHIVE_OK)
    return Refuse("not a tar.gz archive: " + ArchiveError(a.get()));

  const fs::path root(folder);
  Result result;
  std::vector<char> buffer(64 * 1024);
  while (true) {
    archive_entry* entry = nullptr;
    const int rc = archive_read_next_header(a.get(), &entry);
    if (rc == ARCHIVE_EOF) break;
    // A warning still delivers a usable header, so only codes worse than ARCHIVE_WARN end the run.
    if (rc < ARCHIVE_WARN) return Refuse("damaged archive: " + ArchiveError(a.get()));

    const char* rawName = archive_entry_pathname(entry);
    const std::string name = rawName ? rawName : "";
    const std::string relative = SafeRelativePath(name);
    if (relative.empty()) return Refuse("entry \"" + name + "\" points outside the bundle folder");
    // A hard link is recognised by its link name, since the file type need not reveal it.
    if (archive_entry_hardlink(entry) != nullptr) return Refuse("entry \"" + name + "\" is a hard link");
    const auto type = archive_entry_filetype(entry);
    if (type == AE_IFLNK) return Refuse("entry \"" + name + "\" is a symbolic link");
    if (type != AE_IFREG && type != AE_IFDIR) return Refuse("entry \"" + name + "\" is not a file or folder");
    // Folders count as well, and the entry over the limit is refused before anything is created
    // for it.
    if (++result.entries > limits.maxEntries)
      return Refuse("more than " + std::to_string(limits.maxEntries) + " entries");

    std::error_code ec;
    const fs::path target = relative == "." ? root : root / relative;
    if (type == AE_IFDIR) {
      fs::create_directories(target, ec);
      // An error does not matter if the folder is there anyway.
      if (ec && !fs::is_directory(target)) return Refuse("cannot create folder \"" + name + "\": " + ec.message());
      continue;
    }
    if (relative == ".") return Refuse("entry \"" + name + "\" has no file name");
    // The size is optional in a header. When present it allows refusal before the file is opened;
    // a negative one counts as 0.
    if (archive_entry_size_is_set(entry)) {
      const auto declared = static_cast<std::uint64_t>(std::max<la_int64_t>(0, archive_entry_size(entry)));
      if (declared > limits.maxEntryBytes)
        return Refuse("entry \"" + name + "\" is larger than " + std::to_string(limits.maxEntryBytes) + " bytes");
      if (result.bytes + declared > limits.maxTotalBytes)
        return Refuse("the archive unpacks to more than " + std::to_string(limits.maxTotalBytes) + " bytes");
    }
    // An archive may list a file without listing its folder first. The error code is ignored
    // because the next test decides.
    fs::create_directories(target.parent_path(), ec);
    if (!fs::is_directory(target.parent_path()))
      return Refuse("cannot create the folder of \"" + name + "\"");
    if (fs::is_directory(target)) return Refuse("entry \"" + name + "\" replaces a folder");
    // A repeated name overwrites the earlier file, yet both count towards the total.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) return Refuse("cannot write \"" + name + "\"");
    std::uint64_t written = 0;
    while (true) {
      const la_ssize_t n = archive_read_data(a.get(), buffer.data(), buffer.size());
      if (n == 0) break;
      if (n < 0) return Refuse("damaged archive at \"" + name + "\": " + ArchiveError(a.get()));
      written += static_cast<std::uint64_t>(n);
      // Declared sizes can lie; count what actually comes out.
      if (written > limits.maxEntryBytes)
        return Refuse("entry \"" + name + "\" is larger than " + std::to_string(limits.maxEntryBytes) + " bytes");
      // result.bytes holds finished entries only, so this one is added on top. The test precedes
      // the write, so the chunk that crosses a limit never reaches the file.
      if (result.bytes + written > limits.maxTotalBytes)
        return Refuse("the archive unpacks to more than " + std::to_string(limits.maxTotalBytes) + " bytes");
      out.write(buffer.data(), n);
      if (!out) return Refuse("cannot write \"" + name + "\" (disk full?)");
    }
    // Closing flushes buffered data, so a full disk may show only now.
    out.close();
    if (!out) return Refuse("cannot write \"" + name + "\" (disk full?)");
    result.bytes += written;
  }
  result.ok = true;
  return result;
}

}  // namespace Engine::Net
