#pragma once
// The art manifest: for every picture, model, font and sound the build ships,
// where it comes from, the tool that made it and its licence. One line an
// output:
//   <bundle> <path in the bundle> | <source> | <tool> | <licence>
// Every output of every bundle must have a line: an output without one, a
// line naming no output, or a source that is not there fails the build. A
// source is a file (relative to the manifest's folder, or absolute for a
// system package's file), optionally followed by a '#' and the part of it
// meant.
//
// Patterns: a bundle or path holding '*' is a pattern; '*' stands for any
// run of characters but '/', "**" for any run including '/'. An output takes
// the line naming it exactly, or else the one pattern line matching it (two
// pattern lines matching one output are refused: the source would be
// ambiguous), and a pattern line matching no output fails like an exact
// line naming nothing built.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class BundleWriter;

class ArtManifest {
public:
  struct Entry {
    SourceLocation where;
    std::string source;
    std::string tool;
    std::string licence;
  };

  // Reads the manifest text; baseFolder resolves relative sources.
  static ArtManifest Parse(const std::string& text, const std::string& file, const std::string& baseFolder,
                           Diagnostics& diag);
  static ArtManifest Read(const std::string& path, Diagnostics& diag);

  // Every output of the bundles, and every output drawn from the art (drawn:
  // bundle and path), has an entry; every entry names one of them.
  void Check(const BundleWriter& bundles, Diagnostics& diag,
             const std::set<std::pair<std::string, std::string>>& drawn = {}) const;

  // The entry of an output: its exact line, else the one pattern line matching it; null for none or an ambiguous two.
  const Entry* Find(const std::string& bundle, const std::string& path) const;

  // Glob matching as the manifest's patterns mean it.
  static bool Matches(const std::string& pattern, const std::string& text);

private:
  struct Pattern {
    std::string bundle, path;
    Entry entry;
  };
  // The pattern lines matching the output.
  std::vector<const Pattern*> PatternsOf(const std::string& bundle, const std::string& path) const;

  std::string m_File;
  std::map<std::pair<std::string, std::string>, Entry> m_Entries;
  std::vector<Pattern> m_Patterns;
};

}  // namespace Vesko::ContentBuild
