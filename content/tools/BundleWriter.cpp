/*
 * Holds the files of a build in memory by bundle and path, and puts them on disk in two moves:
 * Stage writes a whole tree beside the output folder, Commit swaps it in by renaming. Sorted maps
 * keep the hashes and the manifest independent of the order in which files were added. Commit
 * needs a Stage that succeeded; Discard clears away a tree that is not to be used.
 */
#include "content/tools/BundleWriter.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/codec/Sha256.h"

namespace Vesko::ContentBuild {

namespace fs = std::filesystem;

// A second file under the same bundle and path replaces the first. A bundle comes into being with
// its first file.
void BundleWriter::Add(const std::string& bundle, const std::string& path, std::string bytes) {
  m_Bundles[bundle][path] = std::move(bytes);
}

bool BundleWriter::Has(const std::string& bundle, const std::string& path) const {
  return Find(bundle, path) != nullptr;
}

// The pointer leads into the map: adding other files leaves it valid, while adding the same path
// again changes the string behind it.
const std::string* BundleWriter::Find(const std::string& bundle, const std::string& path) const {
  auto it = m_Bundles.find(bundle);
  if (it == m_Bundles.end()) return nullptr;
  auto file = it->second.find(path);
  return file == it->second.end() ? nullptr : &file->second;
}

std::vector<std::string> BundleWriter::Paths(const std::string& bundle) const {
  std::vector<std::string> out;
  auto it = m_Bundles.find(bundle);
  if (it != m_Bundles.end())
    for (const auto& entry : it->second) out.push_back(entry.first);
  return out;
}

void BundleWriter::AddLoose(const std::string& path, std::string bytes) { m_Loose[path] = std::move(bytes); }

// Hashes one record per file, made of path, zero byte, content hash and newline, so renaming a
// file changes the result even when its bytes stay the same. An unknown bundle gives an empty
// string.
std::string BundleWriter::BundleHash(const std::string& bundle) const {
  auto it = m_Bundles.find(bundle);
  if (it == m_Bundles.end()) return {};
  std::string all;
  for (const auto& [path, bytes] : it->second) {
    all += path;
    all += '\0';
    all += Engine::Sha256::Hex(std::string_view(bytes));
    all += '\n';
  }
  return Engine::Sha256::Hex(std::string_view(all));
}

std::vector<BundleWriter::BundleSize> BundleWriter::Sizes() const {
  std::vector<BundleSize> out;
  for (const auto& [name, files] : m_Bundles) {
    BundleSize s{name, files.size(), 0};
    for (const auto& [path, bytes] : files) s.bytes += bytes.size();
    out.push_back(s);
  }
  return out;
}

namespace {

bool WriteFile(const fs::path& path, const std::string& bytes, std::string& error) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) {
    error = "cannot create " + path.parent_path().string() + ": " + ec.message();
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test flushes the buffer, so a late write error still shows. A failed open
  // leaves the stream failed too and is caught here.
  out.close();
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace

std::string BundleWriter::Stage(const std::string& outputFolder, std::string& error) const {
  const fs::path fresh = outputFolder + ".new";
  std::error_code ec;
  // Files left by an earlier stage would otherwise be swapped in with the new ones.
  fs::remove_all(fresh, ec);

  nlohmann::ordered_json manifest;
  manifest["bundles"] = nlohmann::ordered_json::array();
  for (const auto& [bundle, files] : m_Bundles) {
    for (const auto& [path, bytes] : files)
      if (!WriteFile(fresh / kPlatformFolder / bundle / path, bytes, error)) return {};
    manifest["bundles"].push_back({{"name", bundle}, {"hash", BundleHash(bundle)}});
  }
  if (!WriteFile(fresh / kPlatformFolder / kPlatformFolder / "AssetBundleManifest.json", manifest.dump(1, '\t') + "\n",
                 error))
    return {};
  for (const auto& [path, bytes] : m_Loose)
    if (!WriteFile(fresh / path, bytes, error)) return {};
  return fresh.string();
}

bool BundleWriter::Commit(const std::string& outputFolder, std::string& error) {
  const fs::path target(outputFolder);
  const fs::path fresh = outputFolder + ".new";
  const fs::path old = outputFolder + ".old";
  std::error_code ec;
  // A rename cannot replace a folder that has files in it, so a leftover one goes first.
  fs::remove_all(old, ec);
  if (fs::exists(target)) {
    fs::rename(target, old, ec);
    if (ec) {
      error = "cannot move the old content aside: " + ec.message();
      return false;
    }
  }
  fs::rename(fresh, target, ec);
  if (ec) {
    error = "cannot put the new content in place: " + ec.message();
    // Puts the old content back. On a first build there is none, and the failure of this rename is
    // ignored.
    std::error_code ignored;
    fs::rename(old, target, ignored);
    return false;
  }
  fs::remove_all(old, ec);
  return true;
}

void BundleWriter::Discard(const std::string& outputFolder) {
  std::error_code ec;
  fs::remove_all(outputFolder + ".new", ec);
}

}  // namespace Vesko::ContentBuild
