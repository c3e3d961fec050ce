#pragma once
// The art manifest: for every picture, model, font and sound the build ships,
// where it comes from, the tool that made it and its licence. One line an
// output:
//   <bundle> <path in the bundle> | <source> | <tool> | <licence>
// "@covers <bundle>..." names the bundles whose every output must have a
// line; a covered output without one, a line naming no output, or a source
// that is not there fails the build. A source is a file (relative to the
// manifest's folder, or absolute for a system package's file), optionally
// followed by a '#' and the part of it meant.

#include <map>
#include <set>
#include <string>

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

  // Every output of a covered bundle has an entry, every entry an output.
  void Check(const BundleWriter& bundles, Diagnostics& diag) const;

  const std::set<std::string>& Covers() const { return m_Covers; }
  const Entry* Find(const std::string& bundle, const std::string& path) const;

private:
  std::string m_File;
  std::set<std::string> m_Covers;
  std::map<std::pair<std::string, std::string>, Entry> m_Entries;
};

}  // namespace Vesko::ContentBuild
