#pragma once
// The art manifest: for every picture, model, font and sound the build ships,
// where it comes from, the tool that made it and its licence. One line an
// output:
//   <bundle> <path in the bundle> | <source> | <tool> | <licence>
// "@covers <bundle>..." names the bundles whose every output must have a
// line; "@covers <bundle>/<path pattern>" covers only the outputs of the
// bundle under that pattern. A covered output without a line, a line naming
// no output, or a source that is not there fails the build. A source is a
// file (relative to the manifest's folder, or absolute for a system
// package's file), optionally followed by a '#' and the part of it meant.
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

  // Every covered output, and every output drawn from the art (drawn: bundle
  // and path, in any bundle), has an entry; every entry names an output that
  // is covered or drawn.
  void Check(const BundleWriter& bundles, Diagnostics& diag,
             const std::set<std::pair<std::string, std::string>>& drawn = {}) const;

  // Whether the output must have a line (drawn outputs aside).
  bool Covers(const std::string& bundle, const std::string& path) const;
  // The entry of an output: its exact line, else the one pattern line matching it; null for none or an ambiguous two.
  const Entry* Find(const std::string& bundle, const std::string& path) const;

  // Glob matching as the manifest's patterns mean it.
  static bool Matches(const std::string& pattern, const std::string& text);

private:
  struct Pattern {
    std::string bundle, path;
    Entry entry;
  };
  struct Cover {
    std::string bundle;
    std::string path;  // a pattern; empty for the whole bundle
  };
  // The pattern lines matching the output.
  std::vector<const Pattern*> PatternsOf(const std::string& bundle, const std::string& path) const;

  std::string m_File;
  std::vector<Cover> m_Covers;
  std::map<std::pair<std::string, std::string>, Entry> m_Entries;
  std::vector<Pattern> m_Patterns;
};

}  // namespace Vesko::ContentBuild
