// A downloaded platform manifest, as the asset decoder reads it: any text is
// a manifest or refused with a reason, and every question the bundle loader
// asks of a manifest (each bundle's hash and dependencies, cycles included)
// is answered from the bundles it lists.

#include <cstdint>
#include <set>
#include <string>

#include "engine/assets/AssetBundleManifest.h"
#include "support/FuzzSupport.h"

using Engine::AssetBundleManifest;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Init();
  std::string error;
  const auto manifest = AssetBundleManifest::Parse(Fuzz::Text(data, size), "pc", error);
  if (!manifest) {
    if (error.empty()) Fuzz::Fail("a refused manifest says nothing about why");
    return 0;
  }
  const std::vector<std::string> names = manifest->GetAllAssetBundles();
  const std::set<std::string> listed(names.begin(), names.end());
  if (listed.size() != names.size()) Fuzz::Fail("a bundle is listed twice");
  for (const std::string& name : names) {
    if (!manifest->Contains(name)) Fuzz::Fail("a listed bundle is not found");
    (void)manifest->GetAssetBundleHash(name);
    const auto all = manifest->GetAllDependencies(name);
    const std::set<std::string> once(all.begin(), all.end());
    if (once.size() != all.size()) Fuzz::Fail("a dependency is named twice in a closure");
    if (once.count(name)) Fuzz::Fail("a bundle depends on itself");
    for (const std::string& direct : manifest->GetDirectDependencies(name))
      if (direct != name && !once.count(direct)) Fuzz::Fail("a direct dependency is missing from the closure");
  }
  return 0;
}
