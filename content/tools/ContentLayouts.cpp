/*
 * Gathers the layout templates of a folder, checks them and hands their bytes to a bundle. Read
 * builds the object that Add later packs, so Add depends on an earlier Read and checks nothing
 * itself. Problems go to the diagnostics rather than stopping the loop, so one run reports as many
 * as it can.
 */
#include "content/tools/ContentLayouts.h"

#include <array>

#include "content/tools/BundleWriter.h"
#include "content/tools/JsonFolder.h"

namespace Vesko::ContentBuild {

namespace {

constexpr const char* kWhere = "content/Layout";
// Indexed by preset minus one, so the order must follow the preset numbers; the length also sets
// the highest preset accepted.
constexpr std::array<const char*, 3> kClassNames = {"Standard", "WideHD", "UltraWide"};

// The m_AspectRatioPreset of the template's root IngameLayout; 0 when the
// root has none or the value is no class.
int IngameClassOf(const nlohmann::json& templ) {
  const nlohmann::json* components = nullptr;
  if (auto root = templ.find("root"); root != templ.end() && root->is_object())
    if (auto list = root->find("components"); list != root->end() && list->is_array()) components = &*list;
  if (!components) return 0;
  for (const nlohmann::json& component : *components) {
    if (!component.is_object() || component.value("type", std::string()) != ContentLayouts::kIngameComponent)
      continue;
    auto fields = component.find("fields");
    // The first matching component decides: if its fields are unusable the result is 0, and later
    // components are not tried.
    if (fields == component.end() || !fields->is_object()) return 0;
    auto preset = fields->find("m_AspectRatioPreset");
    if (preset == fields->end() || !preset->is_number_integer()) return 0;
    const int value = preset->get<int>();
    return value >= 1 && value <= static_cast<int>(kClassNames.size()) ? value : 0;
  }
  return 0;
}

}  // namespace

ContentLayouts ContentLayouts::Read(const std::string& folder, Diagnostics& diag) {
  ContentLayouts layouts;
  if (folder.empty()) return layouts;
  std::array<std::string, kClassNames.size()> ingame;  // the file of each class
  for (JsonFolder::File& file : JsonFolder::Read(folder, kWhere, diag)) {
    const SourceLocation at{std::string(kWhere) + "/" + file.path, 0};
    if (!file.isTemplate) {
      diag.Error(at, "a layout is a scene template (\"" + std::string(JsonFolder::kTemplateSuffix) + "\")");
      continue;
    }
    // True only when the path starts with the folder name; other templates skip the class check.
    if (file.path.rfind(kIngameFolder, 0) == 0) {
      const int preset = IngameClassOf(file.json);
      if (preset == 0) {
        diag.Error(at, std::string("the root needs an ") + kIngameComponent +
                           " whose m_AspectRatioPreset is 1 (Standard), 2 (WideHD) or 3 (UltraWide)");
      } else if (std::string& first = ingame[preset - 1]; !first.empty()) {
        // The first file keeps the slot: with preset 2, ingame[1] already holds a path, so the
        // newcomer is reported against WideHD.
        diag.Error(at, std::string("a second in-game layout for ") + kClassNames[preset - 1] + " (the first is " +
                           first + ")");
      } else {
        first = file.path;
      }
    }
    // Reached even after an in-game error; only non-templates are left out. The bytes are moved,
    // so file.bytes must not be read afterwards.
    layouts.files.push_back({kPathPrefix + file.path, std::move(file.bytes)});
  }
  // Runs after the loop because any file may fill a slot. A template with a bad preset fills none,
  // so its class may be reported here too.
  for (std::size_t i = 0; i < kClassNames.size(); ++i)
    if (ingame[i].empty())
      diag.Error({std::string(kWhere) + "/" + kIngameFolder, 0},
                 std::string("no in-game layout for the aspect class ") + kClassNames[i]);
  return layouts;
}

void ContentLayouts::Add(BundleWriter& out) const { JsonFolder::AddAll(files, kBundle, out); }

}  // namespace Vesko::ContentBuild
