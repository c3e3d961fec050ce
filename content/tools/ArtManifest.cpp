#include "content/tools/ArtManifest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/tools/BundleWriter.h"
#include "content/tools/TextUtil.h"

namespace Vesko::ContentBuild {

namespace fs = std::filesystem;

ArtManifest ArtManifest::Parse(const std::string& text, const std::string& file, const std::string& baseFolder,
                               Diagnostics& diag) {
  ArtManifest manifest;
  manifest.m_File = file;
  ForEachContentLine(text, file, [&](const std::string& line, const SourceLocation& where) {
    if (line.rfind("@covers", 0) == 0) {
      std::istringstream words(line.substr(7));
      for (std::string bundle; words >> bundle;) manifest.m_Covers.insert(bundle);
      return;
    }
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1)
      fields.push_back(Trim(line.substr(from, bar - from)));
    fields.push_back(Trim(line.substr(from)));
    std::istringstream head(fields[0]);
    std::string bundle, path, extra;
    head >> bundle >> path >> extra;
    if (fields.size() != 4 || path.empty() || !extra.empty() || fields[1].empty() || fields[2].empty() ||
        fields[3].empty()) {
      diag.Error(where, "expected <bundle> <path> | <source> | <tool> | <licence>");
      return;
    }
    Entry entry{where, fields[1], fields[2], fields[3]};
    std::string sourceFile = entry.source.substr(0, entry.source.find_first_of("# "));
    const fs::path source =
        fs::path(sourceFile).is_absolute() ? fs::path(sourceFile) : fs::path(baseFolder) / sourceFile;
    std::error_code ec;
    if (!fs::is_regular_file(source, ec))
      diag.Error(where, "the source " + sourceFile + " of " + bundle + " " + path + " is not there");
    if (!manifest.m_Entries.emplace(std::make_pair(bundle, path), entry).second)
      diag.Error(where, bundle + " " + path + " is named twice");
  });
  return manifest;
}

ArtManifest ArtManifest::Read(const std::string& path, Diagnostics& diag) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    diag.Error({path, 0}, "cannot read the art manifest");
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path, fs::path(path).parent_path().string(), diag);
}

const ArtManifest::Entry* ArtManifest::Find(const std::string& bundle, const std::string& path) const {
  auto it = m_Entries.find({bundle, path});
  return it == m_Entries.end() ? nullptr : &it->second;
}

void ArtManifest::Check(const BundleWriter& bundles, Diagnostics& diag,
                        const std::set<std::pair<std::string, std::string>>& drawn) const {
  auto missing = [&](const std::string& bundle, const std::string& path) {
    diag.Error({m_File, 0},
               "the output " + bundle + " " + path + " has no line (source, tool, licence) in the art manifest");
  };
  for (const std::string& bundle : m_Covers)
    for (const std::string& path : bundles.Paths(bundle))
      if (!Find(bundle, path)) missing(bundle, path);
  for (const auto& [bundle, path] : drawn)
    if (!m_Covers.count(bundle) && !Find(bundle, path)) missing(bundle, path);
  for (const auto& [key, entry] : m_Entries) {
    if (drawn.count(key)) continue;
    if (!m_Covers.count(key.first))
      diag.Error(entry.where, "the bundle " + key.first + " is not in @covers and " + key.second +
                                  " is not drawn from the art");
    else if (!bundles.Has(key.first, key.second))
      diag.Error(entry.where, key.first + " " + key.second + " is not an output of the build");
  }
}

}  // namespace Vesko::ContentBuild
