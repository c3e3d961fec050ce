/*
 * Loads the menus folder, checks its registry and later hands the files on to the bundles. Read
 * uses the parsed JSON only for checking and passes on each file's bytes, while faults go to the
 * Diagnostics instead of stopping the read. The menu names are gathered during the registry check
 * and kept apart from the files. Add then sorts the files into two bundles by the start of their
 * path.
 */
#include "content/tools/ContentMenus.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>

#include "content/tools/BundleWriter.h"
#include "content/tools/JsonFolder.h"

namespace Vesko::ContentBuild {

namespace fs = std::filesystem;

namespace {

// The platform variants of menu templates, as the menu factory names them.
const std::set<std::string>& Variants() {
  static const std::set<std::string> names = {"Default", "Steam", "Switch", "Mobile", "Console", "None"};
  return names;
}

SourceLocation Where(const std::string& path) { return {"content/Menus/" + path, 0}; }

// A field of another type reads as empty, so a number in "m_Path" is reported just like a missing
// one.
std::string Text(const nlohmann::json& entry, const char* field) {
  auto it = entry.find(field);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void CheckRegistry(const nlohmann::json& registry, const std::set<std::string>& templates, ContentMenus& menus,
                   Diagnostics& diag) {
  const SourceLocation where = Where(ContentMenus::kRegistryFile);
  if (Text(registry, "$type") != ContentMenus::kRegistryType)
    diag.Error(where, std::string("the registry's \"$type\" must be \"") + ContentMenus::kRegistryType + "\"");
  auto list = registry.find("m_Menus");
  if (list == registry.end() || !list->is_array()) {
    diag.Error(where, "the registry has no \"m_Menus\" list");
    return;
  }
  std::set<std::pair<std::string, std::string>> seen;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    const std::string at = "entry " + std::to_string(i) + ": ";
    const std::string name = Text(entry, "m_AssetName"), path = Text(entry, "m_Path"),
                      bundle = Text(entry, "m_AssetBundle"), variant = Text(entry, "m_MenuType");
    // Only this fault skips the entry. After the later ones the name is still kept in menuNames.
    if (name.empty() || path.empty() || bundle.empty()) {
      diag.Error(where, at + "needs \"m_AssetName\", \"m_Path\" and \"m_AssetBundle\"");
      continue;
    }
    if (!Variants().count(variant))
      diag.Error(where, at + name + ": \"m_MenuType\" '" + variant + "' is no menu variant");
    // The key is name and variant together: one menu may be listed for Steam and again for Switch,
    // but a second Steam entry gives the warning.
    if (!seen.insert({name, variant}).second)
      diag.Warning(where, at + name + " is listed twice for the variant " + variant + "; the first is used");
    // The set holds file paths with their suffix, while "m_Path" comes without it. Entries of
    // other bundles are not looked up here.
    if (bundle == ContentMenus::kBundle && !templates.count(path + JsonFolder::kTemplateSuffix))
      diag.Error(where, at + name + ": there is no template " + path + JsonFolder::kTemplateSuffix);
    // The search keeps the registry's order and drops repeats, so a menu with three variants gives
    // one name.
    if (std::find(menus.menuNames.begin(), menus.menuNames.end(), name) == menus.menuNames.end())
      menus.menuNames.push_back(name);
  }
}

}  // namespace

ContentMenus ContentMenus::Read(const std::string& folder, Diagnostics& diag) {
  ContentMenus menus;
  if (folder.empty()) return menus;
  if (!fs::is_directory(folder)) {
    diag.Error({folder, 0}, "no menus folder");
    return menus;
  }
  std::set<std::string> templates;
  const nlohmann::json* registry = nullptr;
  // The registry pointer below points into this vector, so the check must be done before the files
  // are moved out of it.
  std::vector<JsonFolder::File> read = JsonFolder::Read(folder, "content/Menus", diag);
  for (const JsonFolder::File& file : read) {
    if (file.path == kRegistryFile) registry = &file.json;
    else if (file.isTemplate) templates.insert(file.path);
  }
  if (!registry) diag.Error(Where(kRegistryFile), "the menu registry is missing");
  else CheckRegistry(*registry, templates, menus, diag);
  for (JsonFolder::File& file : read) menus.files.push_back({std::move(file.path), std::move(file.bytes)});
  return menus;
}

void ContentMenus::Add(BundleWriter& out) const {
  // The carousel's entry templates load with its pictures, from their own bundle.
  for (const JsonFolder::Packed& file : files)
    out.Add(file.path.rfind(kCrossPromoFolder, 0) == 0 ? kCrossPromoBundle : kBundle, file.path, file.bytes);
}

}  // namespace Vesko::ContentBuild
