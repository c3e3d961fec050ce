#pragma once
// Each viri-sheet cosmetic's style, as the sheet view loads it: the scene
// template "UI/ViriSheetStyle/<id>" of the bundle "virisheet_" + the id in
// lower case, a root with the "ViriSheetStyle" component and its three
// layers:
//
//   <id>                  RectTransform (top-left), ViriSheetStyle
//     Background          the paper's full size, behind the grid
//       Paper             the drawn paper, stretched by its nine-slice
//                         border within the background margin
//     Sheet               between the paper and the front
//     Foreground          in front of the grid (empty)
//
// The pictures are drawn as ViriSheetStyle/<id>_<Part>.svg (Paper, Heading,
// Toolbar) and packed into the style's bundle at
// "UI/ViriSheetStyle/<id>/<Part>"; the heading plate stands behind all three
// category headings and the toolbar picture behind the floating tool bar.
// The colours, the heading's anchor and the paper's geometry are each
// style's own (ViriSheetStyleWriter.cpp); a style without its drawings
// keeps a plain paper in its paper colour and the view's own headings.

#include <set>
#include <string>
#include <vector>

namespace Vesko::ContentBuild {

class ViriSheetStyleWriter {
public:
  static constexpr const char* kRole = "ViriSheetStyle";

  static std::string Bundle(const std::string& styleId);
  // The template's path in its bundle, with its extension.
  static std::string TemplatePath(const std::string& styleId);
  // A drawn part's path in the bundle, without extension.
  static std::string PicturePath(const std::string& styleId, const std::string& part);
  // The drawing of a part: "<id>_<part>" of the role.
  static std::string Drawing(const std::string& styleId, const std::string& part);
  static const std::vector<std::string>& Parts();

  // The template's text; drawnParts are the parts whose pictures the bundle holds.
  static std::string Template(const std::string& styleId, const std::set<std::string>& drawnParts);
};

}  // namespace Vesko::ContentBuild
