#include "content/tools/ViriSheetStyleWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace Vesko::ContentBuild {

namespace {

using Json = nlohmann::ordered_json;

// What tells one style from another besides its pictures.
struct StyleLook {
  const char* id;
  const char* paper;  // the plain paper's colour when the paper is not drawn
  const char* label;  // the category headings' words
  const char* highlight;
  const char* indicated;
  const char* activeOutline;
  float headingAnchorX;
  // Where the grid starts on the paper (left, top, right, bottom), in the
  // paper's own units: room for the drawn frame on the left, the edge in
  // view; the top reaches above the screen's edge, behind the header.
  float contentPadding[4];
};

constexpr StyleLook kLooks[] = {
    // Cream notepaper with a brass rule; headings in ink on a brass plate.
    {"BaseViriSheet", "#f0e4c6", "#1a120d", "#c9a24a55", "#a0a0a064", "#d4a017ff", 0.535f, {150, 160, 100, 100}},
    // The manor's letter paper: walnut-framed, headings in paper on lake blue.
    {"Harrowmere_ViriSheet", "#efe3c4", "#efe3c4", "#3e6e8e4b", "#a0a0a064", "#6e1f2aff", 0.535f, {160, 160, 100, 100}},
    // The salt works' tally sheet: copper-ruled, headings in salt on the estuary's grey-blue.
    {"Saltmarsh_ViriSheet", "#f4f1e8", "#f4f1e8", "#b873334b", "#9c9c9c64", "#b87333ff", 0.535f, {156, 160, 100, 100}},
};

// Styles without a look of their own take the standard one's.
const StyleLook& LookOf(const std::string& styleId) {
  for (const StyleLook& look : kLooks)
    if (styleId == look.id) return look;
  return kLooks[0];
}

// The defaults of the paper's geometry the looks keep.
constexpr float kBackgroundSize[2] = {1680.0f, 4468.0f};
constexpr float kBackgroundMargin = 75.0f;
constexpr float kStrokePadding = 90.0f;

Json Four(float left, float top, float right, float bottom) { return Json::array({left, top, right, bottom}); }

Json Rect(Json fields) { return Json{{"type", "RectTransform"}, {"fields", std::move(fields)}}; }

// A rectangle over the whole of its parent.
Json Stretched(const std::string& name) {
  return Json{{"name", name},
              {"components", Json::array({Rect({{"m_AnchorMin", {0, 0}}, {"m_AnchorMax", {1, 1}}, {"m_SizeDelta", {0, 0}}})})}};
}

Json Asset(const std::string& styleId, const std::string& part) {
  return Json{{"$asset", ViriSheetStyleWriter::Bundle(styleId) + "/" + ViriSheetStyleWriter::PicturePath(styleId, part) +
                             ".sprite.json"}};
}

}  // namespace

std::string ViriSheetStyleWriter::Bundle(const std::string& styleId) {
  std::string lower = styleId;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return "virisheet_" + lower;
}

std::string ViriSheetStyleWriter::TemplatePath(const std::string& styleId) {
  return "UI/ViriSheetStyle/" + styleId + ".template.json";
}

std::string ViriSheetStyleWriter::PicturePath(const std::string& styleId, const std::string& part) {
  return "UI/ViriSheetStyle/" + styleId + "/" + part;
}

std::string ViriSheetStyleWriter::Drawing(const std::string& styleId, const std::string& part) {
  return styleId + "_" + part;
}

const std::vector<std::string>& ViriSheetStyleWriter::Parts() {
  static const std::vector<std::string> parts{"Paper", "Heading", "Toolbar"};
  return parts;
}

std::string ViriSheetStyleWriter::Template(const std::string& styleId, const std::set<std::string>& drawnParts) {
  const StyleLook& look = LookOf(styleId);
  const float* cp = look.contentPadding;
  const float m = kBackgroundMargin;
  const float full[2] = {kBackgroundSize[0] + 2.0f * m, kBackgroundSize[1] + 2.0f * m};

  Json settings;
  settings["m_BackgroundParams"] = {{"BackgroundSize", {kBackgroundSize[0], kBackgroundSize[1]}},
                                    {"BackgroundMargin", Four(m, m, m, m)},
                                    {"StrokePadding", Four(kStrokePadding, kStrokePadding, kStrokePadding, kStrokePadding)},
                                    {"ContentPadding", Four(cp[0], cp[1], cp[2], cp[3])}};
  settings["m_CategroyHeaderAnchorX"] = look.headingAnchorX;
  settings["m_CategoryHeaderLabelColour"] = look.label;
  settings["m_HighlightCellColour"] = look.highlight;
  settings["m_IndicatedCellColour"] = look.indicated;
  settings["m_ActiveCellOutlineColour"] = look.activeOutline;

  Json style;
  style["m_ViriSheetStyleSettings"] = settings;
  style["m_BackgroundLayer"] = {{"$object", "Background"}};
  style["m_ViriSheetLayer"] = {{"$object", "Sheet"}};
  style["m_ForegroundLayer"] = {{"$object", "Foreground"}};
  if (drawnParts.count("Heading"))
    for (const char* field : {"m_CategoryHeaderSuspects", "m_CategoryHeaderWeapons", "m_CategoryHeaderRooms"})
      style[field] = Asset(styleId, "Heading");
  if (drawnParts.count("Toolbar")) style["m_FloatingToolBarBackgroundImage"] = Asset(styleId, "Toolbar");

  Json paperImage{{"m_RaycastTarget", false}};
  if (drawnParts.count("Paper")) {
    paperImage["m_Type"] = "Sliced";
    paperImage["m_Sprite"] = Asset(styleId, "Paper");
  } else {
    paperImage["m_Color"] = look.paper;
  }
  // The paper within the background's margin.
  Json paper{{"name", "Paper"},
             {"components", Json::array({Rect({{"m_AnchorMin", {0, 0}},
                                               {"m_AnchorMax", {1, 1}},
                                               {"m_SizeDelta", {-2.0f * m, -2.0f * m}},
                                               {"m_AnchoredPosition", {0, 0}}}),
                                         Json{{"type", "Image"}, {"fields", paperImage}}})}};
  Json background{{"name", "Background"},
                  {"components", Json::array({Rect({{"m_AnchorMin", {0, 1}},
                                                    {"m_AnchorMax", {0, 1}},
                                                    {"m_Pivot", {0, 1}},
                                                    {"m_SizeDelta", {full[0], full[1]}}})})},
                  {"children", Json::array({paper})}};

  Json root{{"name", styleId},
            {"components", Json::array({Rect({{"m_AnchorMin", {0, 1}},
                                              {"m_AnchorMax", {0, 1}},
                                              {"m_Pivot", {0, 1}},
                                              {"m_AnchoredPosition", {0, 0}},
                                              {"m_SizeDelta", {full[0], full[1]}}}),
                                        Json{{"type", "ViriSheetStyle"}, {"fields", style}}})},
            {"children", Json::array({background, Stretched("Sheet"), Stretched("Foreground")})}};
  Json file{{"name", "ViriSheetStyle_" + styleId}, {"root", root}};
  return file.dump(1) + "\n";
}

}  // namespace Vesko::ContentBuild
