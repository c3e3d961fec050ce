#include "content/tools/DieFaceAtlas.h"

#include "content/tools/ArtAtlases.h"
#include "content/tools/Canvas.h"
#include "content/tools/ContentSet.h"
#include "content/tools/DiceSceneWriter.h"

namespace Vesko::ContentBuild {

std::string DieFaceAtlas::Path(const std::string& die) {
  return std::string(DiceSceneWriter::kModelFolder) + "/" + die + "/DieFaces_" + die + ".png";
}

std::map<std::string, std::vector<std::string>> DieFaceAtlas::DrawnFaces(const ContentSet& content,
                                                                          const ArtLibrary& art) {
  std::map<std::string, std::vector<const BuiltRecord*>> records;
  for (const BuiltRecord* r : content.RecordsOf("DieFace")) records[content.Text(*r, "DieName")].push_back(r);
  std::map<std::string, std::vector<std::string>> out;
  for (const auto& [die, faces] : records) {
    if (faces.size() != 6) continue;  // DiceSceneWriter reports it
    std::vector<std::string> cells(6);
    bool drawn = true;
    for (int axis = 0; axis < 6 && drawn; ++axis) {
      const int face = DiceSceneWriter::PipsOnAxis(axis);
      const ArtLibrary::Picture* picture =
          face > 0 ? art.Take("DieFace", content.Text(*faces[static_cast<std::size_t>(axis)], "Asset")) : nullptr;
      if (picture)
        cells[static_cast<std::size_t>(face - 1)] = picture->reference;
      else
        drawn = false;
    }
    if (drawn) out[die] = std::move(cells);
  }
  return out;
}

bool DieFaceAtlas::Compose(const std::vector<std::string>& cells, std::string& png, std::string& error) {
  if (cells.size() != kColumns * kRows) {
    error = "a die has " + std::to_string(kColumns * kRows) + " faces, not " + std::to_string(cells.size());
    return false;
  }
  std::vector<AtlasPacker::Picture> pictures(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (!ArtAtlases::Decode(cells[i], pictures[i], error)) return false;
    if (pictures[i].width != pictures[0].width || pictures[i].height != pictures[0].height) {
      error = "face " + std::to_string(i + 1) + " is " + std::to_string(pictures[i].width) + " x " +
              std::to_string(pictures[i].height) + ", face 1 " + std::to_string(pictures[0].width) + " x " +
              std::to_string(pictures[0].height) + ": the faces share one size";
      return false;
    }
  }
  const int w = pictures[0].width, h = pictures[0].height;
  Canvas atlas(w * kColumns, h * kRows);
  for (std::size_t i = 0; i < pictures.size(); ++i)
    atlas.Image(pictures[i].rgba, w, h, static_cast<int>(i % kColumns) * w, static_cast<int>(i / kColumns) * h);
  png = atlas.EncodePng();
  return true;
}

}  // namespace Vesko::ContentBuild
