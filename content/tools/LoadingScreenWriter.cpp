/*
 * Builds the scene template of a theme's loading screen as JSON text, together with the bundle
 * paths of the template and its picture. Template calls PicturePath for its sprite reference, so a
 * picture must be packed under that same path to be found.
 */
#include "content/tools/LoadingScreenWriter.h"

#include <nlohmann/json.hpp>

namespace Vesko::ContentBuild {

using Json = nlohmann::ordered_json;

std::string LoadingScreenWriter::TemplatePath(const std::string& themeId) {
  return "Prefabs/UI/LoadingScreen/" + themeId + ".template.json";
}

std::string LoadingScreenWriter::PicturePath(const std::string& themeId) { return "UI/LoadingScreen/" + themeId; }

std::string LoadingScreenWriter::Template(const std::string& themeId, bool drawn, const std::string& colour) {
  Json image{{"m_RaycastTarget", false}};
  if (drawn)
    image["m_Sprite"] = Json{{"$asset", std::string(kBundle) + "/" + PicturePath(themeId) + ".sprite.json"}};
  else
    image["m_Color"] = colour;
  // Anchors from 0 to 1 with no size delta stretch the rectangle over its whole parent at any
  // resolution.
  const Json rect{{"type", "RectTransform"},
                  {"fields", {{"m_AnchorMin", {0, 0}}, {"m_AnchorMax", {1, 1}}, {"m_SizeDelta", {0, 0}},
                              {"m_AnchoredPosition", {0, 0}}}}};
  const Json root{{"name", themeId + "LoadingScreen"},
                  {"components", Json::array({rect, Json{{"type", "Image"}, {"fields", image}}})}};
  const Json file{{"name", "LoadingScreen_" + themeId}, {"root", root}};
  // The ordered JSON type keeps the keys as inserted, so equal input gives equal text.
  return file.dump(1) + "\n";
}

}  // namespace Vesko::ContentBuild
