#pragma once
// Builds tar archives in memory for tests, including entries no honest tool
// would write (paths with "..", links, devices), so that unpacking can be
// tested against hostile bundles. Header-only.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/codec/Bytes.h"
#include "engine/codec/Gzip.h"

namespace Testing {

class TarWriter {
public:
  enum class Type : char { File = '0', HardLink = '1', SymLink = '2', CharDevice = '3', Directory = '5', Fifo = '6' };

  TarWriter& File(const std::string& name, const std::string& content) {
    return Entry(name, Type::File, content, "");
  }
  TarWriter& Directory(const std::string& name) { return Entry(name, Type::Directory, "", ""); }
  TarWriter& Link(const std::string& name, Type type, const std::string& target) {
    return Entry(name, type, "", target);
  }
  // A file whose header claims `declaredSize` bytes (the data written is the content).
  TarWriter& Entry(const std::string& name, Type type, const std::string& content, const std::string& linkTarget,
                   std::uint64_t declaredSize = UINT64_MAX) {
    char header[512] = {};
    std::strncpy(header, name.c_str(), 100);
    std::snprintf(header + 100, 8, "%07o", type == Type::Directory ? 0755 : 0644);
    std::snprintf(header + 108, 8, "%07o", 0);
    std::snprintf(header + 116, 8, "%07o", 0);
    const std::uint64_t size = declaredSize == UINT64_MAX ? content.size() : declaredSize;
    std::snprintf(header + 124, 12, "%011llo", static_cast<unsigned long long>(size));
    std::snprintf(header + 136, 12, "%011o", 0);
    header[156] = static_cast<char>(type);
    std::strncpy(header + 157, linkTarget.c_str(), 100);
    std::memcpy(header + 257, "ustar", 6);
    std::memcpy(header + 263, "00", 2);
    std::memset(header + 148, ' ', 8);
    unsigned sum = 0;
    for (unsigned char c : header) sum += c;
    std::snprintf(header + 148, 8, "%06o", sum);
    header[155] = ' ';
    m_Data.insert(m_Data.end(), header, header + 512);
    m_Data.insert(m_Data.end(), content.begin(), content.end());
    m_Data.resize((m_Data.size() + 511) / 512 * 512, 0);
    return *this;
  }

  Engine::Bytes Tar() const {
    Engine::Bytes out = m_Data;
    out.resize(out.size() + 1024, 0);
    return out;
  }
  Engine::Bytes TarGz() const { return Engine::Gzip::Compress(Tar()); }

private:
  Engine::Bytes m_Data;
};

}  // namespace Testing
