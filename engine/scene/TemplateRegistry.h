#pragma once
// Templates by name: object trees kept inactive (their components never
// wake) and copied with Instantiate. A template is either a tree handed over
// whole or a builder that makes it on first use.
//
//   TemplateRegistry::Register("Card", [] {
//     SceneObject* card = SceneObject::Create("Card");
//     card->AddComponent<CardView>();
//     return card;
//   });
//   SceneObject* card = TemplateRegistry::Instantiate("Card", handArea);
//   auto* view = TemplateRegistry::InstantiateWithComponent<CardView>(handArea);

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class TemplateRegistry {
public:
  // Makes the template's tree and returns its root.
  using Builder = std::function<SceneObject*()>;

  // Registering a name again replaces the template (with a warning).
  static void Register(std::string name, Builder builder);
  // Takes over a live tree: it leaves its scene and is kept inactive.
  static void Register(std::string name, SceneObject* root);
  static bool Contains(std::string_view name);
  static bool Unregister(std::string_view name);
  static std::vector<std::string> Names();

  // The template's root (built on first use), or null with an error.
  static SceneObject* Get(std::string_view name);
  static SceneObject* Instantiate(std::string_view name, SceneObject* parent = nullptr,
                                  bool worldPositionStays = false);

  // The first registered template whose root has a component of exactly
  // this class (not a subclass).
  static SceneObject* FindByComponentType(const std::type_info& type);
  template <class T>
  static SceneObject* FindWithComponent() {
    return FindByComponentType(typeid(T));
  }
  // Instantiates that template and returns the copy's T.
  template <class T>
  static T* InstantiateWithComponent(SceneObject* parent = nullptr, bool worldPositionStays = false);

  // Destroys every template.
  static void ResetForTests();

private:
  static void ReportMissingComponentTemplate(std::string_view className);
};

template <class T>
T* TemplateRegistry::InstantiateWithComponent(SceneObject* parent, bool worldPositionStays) {
  SceneObject* root = FindByComponentType(typeid(T));
  if (root == nullptr) {
    ReportMissingComponentTemplate(BareTypeName(typeid(T)));
    return nullptr;
  }
  for (Component* c : root->components()) {
    if (typeid(*c) == typeid(T)) return Engine::Instantiate(static_cast<const T*>(c), parent, worldPositionStays);
  }
  return nullptr;
}

}  // namespace Engine
