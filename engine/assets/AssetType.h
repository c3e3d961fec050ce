#pragma once
// The type a typed load asks for, as a value, so that loads can go through
// one non-template path. An asset class matches assets of that class or a
// subclass; a component class matches the templates whose root carries such
// a component (the template is what the load returns).
//
//   bundle->LoadAsset("dice", AssetType::Of<Texture2D>());
//   bundle->LoadAsset("dice", AssetType::Of<DiceView>());   // a TemplateAsset

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/assets/Asset.h"

namespace Engine {

class Component;
class DataAsset;

struct AssetType {
  const std::type_info* info = &typeid(Asset);
  // Asset classes: whether the asset is one.
  bool (*isAsset)(const Asset&) = nullptr;
  // Component classes: the component cast to that class, or null.
  Component* (*castComponent)(Component*) = nullptr;
  // Classes below DataAsset can only be told after reading the file.
  bool derivesFromDataAsset = false;

  std::type_index id() const { return std::type_index(*info); }
  bool IsComponentType() const { return castComponent != nullptr; }
  // The bare class name ("Texture2D"), for logs.
  std::string Name() const;

  // Whether the asset satisfies this type: an asset of the class, or (for a
  // component class) a template whose root has such a component.
  bool Matches(const Asset& asset) const;

  template <class T>
  static AssetType Of() {
    AssetType t;
    t.info = &typeid(T);
    if constexpr (std::is_base_of_v<Component, T>) {
      t.castComponent = [](Component* c) -> Component* { return dynamic_cast<T*>(c); };
    } else {
      static_assert(std::is_base_of_v<Asset, T>, "AssetType::Of needs an Asset or a Component class");
      t.isAsset = [](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; };
      t.derivesFromDataAsset = std::is_base_of_v<DataAsset, T> && !std::is_same_v<DataAsset, T>;
    }
    return t;
  }
};

}  // namespace Engine
