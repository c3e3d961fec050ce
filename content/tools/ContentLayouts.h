#pragma once
// The screen layouts (content/Layout/): scene templates per aspect class,
// copied into the bundle "layout" under "Layout/" as they are, where the
// in-game screen loads every template of "Layout/Ingame" and takes the one
// of the screen's class. Reading checks every file (JsonFolder) and the
// in-game set: each template's root carries an IngameLayout whose
// m_AspectRatioPreset is a class (1 Standard, 2 WideHD, 3 UltraWide), and
// every class has exactly one template.

#include <string>
#include <vector>

#include "content/tools/Diagnostics.h"
#include "content/tools/JsonFolder.h"

namespace Vesko::ContentBuild {

class BundleWriter;

class ContentLayouts {
public:
  static constexpr const char* kBundle = "layout";
  static constexpr const char* kPathPrefix = "Layout/";
  static constexpr const char* kIngameFolder = "Ingame/";
  static constexpr const char* kIngameComponent = "IngameLayout";

  std::vector<JsonFolder::Packed> files;

  // An empty folder name reads nothing (and checks nothing).
  static ContentLayouts Read(const std::string& folder, Diagnostics& diag);
  void Add(BundleWriter& out) const;
};

}  // namespace Vesko::ContentBuild
