#pragma once
// Packs the rendered art of each bundle into atlas pages (AtlasPacker.h):
// "GameAssets/Atlases/<bundle>_<n>.png" with its ".sheet.json" listing every
// sprite, and at each picture's own path a ".sprite.json" cut from the page,
// so the game finds a picture where it always looked for it.

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/tools/AtlasPacker.h"
#include "content/tools/BundleWriter.h"
#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class ContactSheet;

class ArtAtlases {
public:
  static constexpr const char* kFolder = "GameAssets/Atlases";

  using Border = std::array<int, 4>;  // nine-slice border (left, bottom, right, top); all 0: none

  // PNG bytes as the packer's picture (rows from the top); false with the reason in error.
  static bool Decode(const std::string& png, AtlasPacker::Picture& picture, std::string& error);

  // path is the picture's path in its bundle without extension.
  void Add(const std::string& bundle, const std::string& path, const std::string& png, const Border& border = {});
  // Names a bundle's sheet "<sheet>.sheet.json" (its pages "<sheet>_<n>.png")
  // in place of the atlas folder's, for a sheet the game loads by that name
  // and whose sprites it finds by their bare names.
  void NameSheet(const std::string& bundle, const std::string& sheet) { m_Sheets[bundle] = sheet; }
  // Writes pages, sheets and sprites; returns every output written. With a
  // contact sheet, every packed picture is also shown on its bundle's page.
  std::set<std::pair<std::string, std::string>> Write(BundleWriter& out, Diagnostics& diag,
                                                      ContactSheet* review = nullptr) const;

private:
  struct Item {
    std::string path;
    std::string png;
    Border border;
  };
  std::map<std::string, std::vector<Item>> m_Bundles;
  std::map<std::string, std::string> m_Sheets;
};

}  // namespace Vesko::ContentBuild
