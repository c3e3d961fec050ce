#pragma once
// What typed loads give: a shared asset for asset classes, and for component
// classes the component on the root of the template that carries it (owned
// by the template registry, valid while the template is loaded).

#include <memory>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Component.h"

namespace Qzt::ResourceSystem {

template <class T>
using ResourcePtr = std::conditional_t<std::is_base_of_v<Engine::Component, T>, T*, std::shared_ptr<T>>;

template <class T>
ResourcePtr<T> ResourceCast(const std::shared_ptr<Engine::Asset>& asset) {
  if constexpr (std::is_base_of_v<Engine::Component, T>) {
    const auto* templ = dynamic_cast<const Engine::TemplateAsset*>(asset.get());
    return templ ? templ->GetComponent<T>() : nullptr;
  } else {
    return std::dynamic_pointer_cast<T>(asset);
  }
}

}  // namespace Qzt::ResourceSystem
