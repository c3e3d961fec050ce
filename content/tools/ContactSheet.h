#pragma once
// Pages for reviewing the drawn art, written beside the bundles (never into
// them): one page a bundle, every picture packed into it shown twice, on a
// light and on a dark ground, its name beneath, so a reviewer sees edges,
// alpha and palette at a glance:
//   <folder>/<bundle>.png
// A picture used at several paths is shown once, under its first path.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/tools/AtlasPacker.h"

namespace Vesko::ContentBuild {

class ContactSheet {
public:
  static constexpr int kThumbnail = 120;  // the box each picture is fitted into, per ground
  static constexpr int kColumns = 8;

  // Keeps a thumbnail of the picture (rows from the top, straight alpha).
  void Add(const std::string& bundle, const std::string& path, const AtlasPacker::Picture& picture);
  // The pages' PNG bytes by bundle.
  std::map<std::string, std::string> Pages() const;
  // Writes every page into folder (made if missing); false with the reason in error.
  bool Write(const std::string& folder, std::string& error) const;

  // The picture box-filtered to fit within box x box, never enlarged.
  static AtlasPacker::Picture Thumbnail(const AtlasPacker::Picture& picture, int box);

private:
  struct Entry {
    std::string name;
    AtlasPacker::Picture thumbnail;
  };
  std::map<std::string, std::vector<Entry>> m_Bundles;
};

}  // namespace Vesko::ContentBuild
