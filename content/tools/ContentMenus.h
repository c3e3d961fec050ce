#pragma once
// The menus collection's own files (content/Menus/): the menu registry
// ("Prefabs/UI/MenuRegistry.json") and the menus' scene templates, copied
// into the bundle "menus" as they are. Reading checks every file: each is
// valid JSON; the registry lists each menu by its class name with a path,
// a collection and a known platform variant; each entry of the collection
// "menus" has its template among the files; each template parses as one.
// The registry's names are what the inventory's "menus" check looks for.

#include <string>
#include <vector>

#include "content/tools/Diagnostics.h"
#include "content/tools/JsonFolder.h"

namespace Vesko::ContentBuild {

class BundleWriter;

class ContentMenus {
public:
  static constexpr const char* kBundle = "menus";
  // Files under this folder go to the carousel's bundle instead.
  static constexpr const char* kCrossPromoFolder = "Prefabs/UI/CrossPromo/";
  static constexpr const char* kCrossPromoBundle = "crosspromo";
  static constexpr const char* kRegistryFile = "Prefabs/UI/MenuRegistry.json";
  static constexpr const char* kRegistryType = "Vesko.UI.MenuSystem.MenuRegistry, Vesko";

  std::vector<JsonFolder::Packed> files;
  // The registry's menu names, in its order.
  std::vector<std::string> menuNames;

  // An empty folder name reads nothing (and checks nothing).
  static ContentMenus Read(const std::string& folder, Diagnostics& diag);
  void Add(BundleWriter& out) const;
};

}  // namespace Vesko::ContentBuild
