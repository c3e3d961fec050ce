/*
 * Tests a loaded asset against a requested type: a component type is looked up on a template's
 * root, an asset type runs its stored cast.
 */
#include "engine/assets/AssetType.h"

#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Object.h"

namespace Engine {

std::string AssetType::Name() const { return std::string(BareTypeName(*info)); }

bool AssetType::Matches(const Asset& asset) const {
  if (castComponent != nullptr) {
    const auto* templ = dynamic_cast<const TemplateAsset*>(&asset);
    return templ != nullptr && templ->FindRootComponent(castComponent) != nullptr;
  }
  return isAsset != nullptr && isAsset(asset);
}

}  // namespace Engine
