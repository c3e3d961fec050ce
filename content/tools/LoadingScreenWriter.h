#pragma once
// Each theme's loading artwork, as the loading screen loads it: the scene
// template "Prefabs/UI/LoadingScreen/<theme id>" of the bundle "loading", a
// root stretched over the screen with one image of the drawing
// Loading/<theme id>.svg, packed into the same bundle at
// "UI/LoadingScreen/<theme id>". A theme without its drawing gets the
// theme's colour over the whole screen instead.

#include <optional>
#include <string>

namespace Vesko::ContentBuild {

class LoadingScreenWriter {
public:
  static constexpr const char* kRole = "Loading";
  static constexpr const char* kBundle = "loading";

  // The template's path in the bundle, with its extension.
  static std::string TemplatePath(const std::string& themeId);
  // The drawing's path in the bundle, without extension.
  static std::string PicturePath(const std::string& themeId);
  // The template; with no drawing its image is a flat colour ("#rrggbbaa").
  static std::string Template(const std::string& themeId, bool drawn, const std::string& colour);
};

}  // namespace Vesko::ContentBuild
