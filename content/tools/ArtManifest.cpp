/*
 * Parses a text manifest giving the source, tool and licence of build outputs, and checks it
 * against what the build produced, in both directions. Parse sorts lines into exact entries and
 * wildcard patterns. Find and Check then share one rule: an exact line wins, otherwise exactly one
 * pattern must match. Check needs bundles that already hold their outputs, or valid lines would be
 * reported as naming nothing.
 */
#include "content/tools/ArtManifest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/tools/BundleWriter.h"
#include "content/tools/TextUtil.h"

namespace Vesko::ContentBuild {

namespace fs = std::filesystem;

namespace {

bool IsPattern(const std::string& s) { return s.find('*') != std::string::npos; }

bool MatchFrom(const std::string& p, std::size_t pi, const std::string& t, std::size_t ti) {
  while (pi < p.size()) {
    if (p[pi] == '*') {
      const bool deep = pi + 1 < p.size() && p[pi + 1] == '*';
      const std::size_t rest = pi + (deep ? 2 : 1);
      for (std::size_t end = ti;; ++end) {
        // Tried before the slash test below, because a star's run may end right in front of a
        // slash.
        if (MatchFrom(p, rest, t, end)) return true;
        if (end == t.size() || (!deep && t[end] == '/')) return false;
      }
    }
    if (ti == t.size() || p[pi] != t[ti]) return false;
    ++pi, ++ti;
  }
  // The pattern is used up, so the text must be too: "a/b" does not match "a/bc".
  return ti == t.size();
}

}  // namespace

bool ArtManifest::Matches(const std::string& pattern, const std::string& text) {
  return MatchFrom(pattern, 0, text, 0);
}

ArtManifest ArtManifest::Parse(const std::string& text, const std::string& file, const std::string& baseFolder,
                               Diagnostics& diag) {
  ArtManifest manifest;
  manifest.m_File = file;
  ForEachContentLine(text, file, [&](const std::string& line, const SourceLocation& where) {
    if (line.rfind("@covers", 0) == 0) {
      diag.Error(where, "every output of every bundle needs its line: there is no @covers");
      return;
    }
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1)
      fields.push_back(Trim(line.substr(from, bar - from)));
    // The text after the last bar is added here, so three bars make four fields and fields[0]
    // exists even on a line without a bar.
    fields.push_back(Trim(line.substr(from)));
    std::istringstream head(fields[0]);
    std::string bundle, path, extra;
    // A third word lands in extra and rejects the line, so neither bundle nor path can contain a
    // space.
    head >> bundle >> path >> extra;
    if (fields.size() != 4 || path.empty() || !extra.empty() || fields[1].empty() || fields[2].empty() ||
        fields[3].empty()) {
      diag.Error(where, "expected <bundle> <path> | <source> | <tool> | <licence>");
      return;
    }
    Entry entry{where, fields[1], fields[2], fields[3]};
    // Only the part before the first "#" or space is looked up on disk: "art/a.svg#lid" checks
    // art/a.svg. The entry keeps the whole text.
    std::string sourceFile = entry.source.substr(0, entry.source.find_first_of("# "));
    const fs::path source =
        fs::path(sourceFile).is_absolute() ? fs::path(sourceFile) : fs::path(baseFolder) / sourceFile;
    std::error_code ec;
    // The entry is kept even when its source is absent, so Check does not also report the output
    // as having no line.
    if (!fs::is_regular_file(source, ec))
      diag.Error(where, "the source " + sourceFile + " of " + bundle + " " + path + " is not there");
    if (IsPattern(bundle) || IsPattern(path)) {
      // Only identical patterns are caught here. Two different ones that overlap show up in Check,
      // once an output matches both.
      for (const Pattern& other : manifest.m_Patterns)
        if (other.bundle == bundle && other.path == path)
          diag.Error(where, bundle + " " + path + " is named twice");
      manifest.m_Patterns.push_back({bundle, path, entry});
    } else if (!manifest.m_Entries.emplace(std::make_pair(bundle, path), entry).second) {
      diag.Error(where, bundle + " " + path + " is named twice");
    }
  });
  return manifest;
}

// Relative sources are resolved against the manifest's own folder, not the working directory.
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

std::vector<const ArtManifest::Pattern*> ArtManifest::PatternsOf(const std::string& bundle,
                                                                 const std::string& path) const {
  std::vector<const Pattern*> out;
  for (const Pattern& p : m_Patterns)
    if (Matches(p.bundle, bundle) && Matches(p.path, path)) out.push_back(&p);
  return out;
}

// Null means either that no line fits or that several patterns do; Check tells the two apart.
const ArtManifest::Entry* ArtManifest::Find(const std::string& bundle, const std::string& path) const {
  if (auto it = m_Entries.find({bundle, path}); it != m_Entries.end()) return &it->second;
  const auto patterns = PatternsOf(bundle, path);
  return patterns.size() == 1 ? &patterns.front()->entry : nullptr;
}

void ArtManifest::Check(const BundleWriter& bundles, Diagnostics& diag,
                        const std::set<std::pair<std::string, std::string>>& drawn) const {
  auto missing = [&](const std::string& bundle, const std::string& path) {
    diag.Error({m_File, 0},
               "the output " + bundle + " " + path + " has no line (source, tool, licence) in the art manifest");
  };
  std::map<const Pattern*, int> used;
  // An output that must have a line: its exact line, else exactly one pattern.
  auto need = [&](const std::string& bundle, const std::string& path) {
    // An exact line ends the search before patterns are counted, so a pattern whose outputs all
    // have exact lines is reported below as matching nothing.
    if (m_Entries.count({bundle, path})) return;
    const auto patterns = PatternsOf(bundle, path);
    // Counted even when several match, so an ambiguous pattern is not also reported as unused.
    for (const Pattern* p : patterns) ++used[p];
    if (patterns.empty()) {
      missing(bundle, path);
    } else if (patterns.size() > 1) {
      std::string lines;
      for (const Pattern* p : patterns) lines += " " + std::to_string(p->entry.where.line);
      diag.Error({m_File, patterns[1]->entry.where.line},
                 "the output " + bundle + " " + path + " matches more than one pattern line (lines" + lines + ")");
    }
  };
  for (const BundleWriter::BundleSize& bundle : bundles.Sizes())
    for (const std::string& path : bundles.Paths(bundle.name)) need(bundle.name, path);
  // Outputs already in the bundles were handled by the loop above; skipping them avoids reporting
  // one twice.
  for (const auto& [bundle, path] : drawn)
    if (!bundles.Has(bundle, path)) need(bundle, path);
  for (const auto& [key, entry] : m_Entries)
    if (!bundles.Has(key.first, key.second) && !drawn.count(key))
      diag.Error(entry.where, key.first + " " + key.second + " is not an output of the build");
  for (const Pattern& p : m_Patterns)
    if (!used.count(&p))
      diag.Error(p.entry.where, p.bundle + " " + p.path + " matches no output of the build");
}

}  // namespace Vesko::ContentBuild
