#pragma once
// Collects the files of the built content, bundle by bundle, and writes them
// under one output folder in the layout the game's resource system opens:
//
//   <out>/pc/<bundle>/<path>            every bundle a folder of files
//   <out>/pc/pc/AssetBundleManifest.json the list of bundles with their hashes
//   <out>/Localization/...              the localisation package's sources
//
// The folder is written next to the old one and swapped in at the end, so a
// failed build leaves the previous content in place.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vesko::ContentBuild {

class BundleWriter {
public:
  static constexpr const char* kPlatformFolder = "pc";

  // Bundle names are lower case; a path is relative to its bundle ("DataStore/Theme.json").
  void Add(const std::string& bundle, const std::string& path, std::string bytes);
  bool Has(const std::string& bundle, const std::string& path) const;
  // A file's bytes as added, or null.
  const std::string* Find(const std::string& bundle, const std::string& path) const;
  // The paths of a bundle's files, in order (none for an unknown bundle).
  std::vector<std::string> Paths(const std::string& bundle) const;
  // A file outside the bundles, relative to the output folder ("Localization/en-GB.json").
  void AddLoose(const std::string& path, std::string bytes);

  // Writes everything into "<outputFolder>.new" and returns that folder's
  // path, or "" with the reason in error. Commit then puts it in place of
  // the output folder; Discard removes it.
  std::string Stage(const std::string& outputFolder, std::string& error) const;
  static bool Commit(const std::string& outputFolder, std::string& error);
  static void Discard(const std::string& outputFolder);

  struct BundleSize {
    std::string name;
    std::size_t files = 0;
    std::uintmax_t bytes = 0;
  };
  std::vector<BundleSize> Sizes() const;
  // The hash the manifest lists: SHA-256 over every path and its bytes, in path order.
  std::string BundleHash(const std::string& bundle) const;

private:
  std::map<std::string, std::map<std::string, std::string>> m_Bundles;
  std::map<std::string, std::string> m_Loose;
};

}  // namespace Vesko::ContentBuild
