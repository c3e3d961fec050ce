/*
 * Builds the pictures that drawn dice wear: one PNG per die with its six faces in a grid, and
 * framed variants of it for skins. DrawnFaces picks the picture references from the face records,
 * Compose decodes them and joins them into the plain atlas, and Framed repaints a finished atlas
 * with a coloured border round each face. Path gives the name under which each atlas is stored and
 * later looked up in the dice bundle, so writer and reader agree only by going through it.
 */
#include "content/tools/DieFaceAtlas.h"

#include <algorithm>
#include <cmath>

#include "content/tools/ArtAtlases.h"
#include "content/tools/Canvas.h"
#include "content/tools/ContentSet.h"
#include "content/tools/DiceSceneWriter.h"

namespace Vesko::ContentBuild {

std::string DieFaceAtlas::Path(const std::string& die) {
  return std::string(DiceSceneWriter::kModelFolder) + "/" + die + "/DieFaces_" + die + ".png";
}

std::string DieFaceAtlas::Path(const std::string& die, const std::string& skin) {
  return std::string(DiceSceneWriter::kModelFolder) + "/" + die + "/DieFaces_" + die + "_" + skin + ".png";
}

// Maps each die to its six picture references, cell 0 being the one-pip face. A die is listed only
// when every face has a picture; a single miss drops the whole die.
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
      // Records come in axis order but cells in pip order: if axis 0 shows 3 pips, record 0 fills
      // cell 2.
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
  // Cells fill row by row: with three columns, face 5 (index 4) lands in column 1, row 1.
  for (std::size_t i = 0; i < pictures.size(); ++i)
    atlas.Image(pictures[i].rgba, w, h, static_cast<int>(i % kColumns) * w, static_cast<int>(i / kColumns) * h);
  png = atlas.EncodePng();
  return true;
}

}  // namespace Vesko::ContentBuild

namespace Vesko::ContentBuild {

// On failure png stays untouched, which AddFramedAtlases relies on when it takes an empty png for
// an error. It calls this from several threads, each call with its own output strings.
bool DieFaceAtlas::Framed(const std::string& atlas, const RgbaColour& colour, float share, std::string& png,
                          std::string& error) {
  AtlasPacker::Picture picture;
  if (!ArtAtlases::Decode(atlas, picture, error)) return false;
  // Cross-multiplied to avoid rounding: 768 x 512 passes for 3 x 2 cells, as both products are
  // 1536.
  if (picture.width * kRows != picture.height * kColumns || picture.width < kColumns) {
    error = "an atlas of " + std::to_string(picture.width) + " x " + std::to_string(picture.height) + " is not " +
            std::to_string(kColumns) + " x " + std::to_string(kRows) + " square cells";
    return false;
  }
  // Written as a negated range so that a NaN share is refused too.
  if (!(share > 0.0f && share < 0.5f)) {
    error = "a frame takes more than none and less than half a face";
    return false;
  }
  Canvas canvas(picture.width, picture.height);
  canvas.Image(picture.rgba, picture.width, picture.height, 0, 0);
  const int cell = picture.width / kColumns;
  const float band = share * static_cast<float>(cell);
  // For a cell of 256 and a share of 0.1, the band is 25.6, half the inner face 102.4 and its
  // corner radius 30.72.
  const float half = 0.5f * static_cast<float>(cell) - band, corner = 1.2f * band;
  const RgbaColour seam = Mix(colour, RgbaColour{0, 0, 0, 1}, 0.45f);
  for (int c = 0; c < kColumns * kRows; ++c) {
    const int x0 = (c % kColumns) * cell, y0 = (c / kColumns) * cell;
    const float cx = static_cast<float>(x0) + 0.5f * static_cast<float>(cell);
    const float cy = static_cast<float>(y0) + 0.5f * static_cast<float>(cell);
    // Signed distance to the face's rounded inner edge, negative inside it.
    auto inner = [=](float x, float y) {
      const float qx = std::abs(x - cx) - (half - corner), qy = std::abs(y - cy) - (half - corner);
      const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
      return outside + std::min(std::max(qx, qy), 0.0f) - corner;
    };
    // The negated distance makes the area outside the inner edge the painted one; the seam goes on
    // afterwards, over the join.
    canvas.Shape(
        x0, y0, x0 + cell, y0 + cell, [&](float x, float y) { return -inner(x, y); }, colour);
    const float seamHalf = std::max(1.0f, 0.012f * static_cast<float>(cell));
    canvas.Shape(
        x0, y0, x0 + cell, y0 + cell, [&](float x, float y) { return std::abs(inner(x, y)) - seamHalf; }, seam);
  }
  png = canvas.EncodePng();
  return true;
}

}  // namespace Vesko::ContentBuild
