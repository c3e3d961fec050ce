#pragma once
// Makes the views created at run time (card widgets, option views, avatar
// frames, the viri sheet, ...) from their templates, by class:
//
//   auto* card = ViewFactory::CreateView<SuggestionCardView>(gameContext, parent);
//   ...
//   ViewFactory::DisposeView(card);
//
// Each view class has one per-type factory, kept under the class's name
// without namespace, which looks the class's template up once among the
// in-game view templates ("Views/Ingame" of the collection "ingame", context
// "ingame") and takes only a template of exactly that class (a template of
// a derived class belongs to that class). A class without a template is
// logged once and gives null until Cleanup, which the game controller calls
// after each match so that the next one looks the templates up again.
// Main thread only.

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/resources/ResourceSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "views/base/BaseView.h"

namespace Vesko::View {

class TypedViewFactoryBase {
public:
  virtual ~TypedViewFactoryBase() = default;
  virtual void Cleanup() = 0;
};

// The factory of one view class T: the template views of T are made from.
template <class T>
class TypedViewFactory : public TypedViewFactoryBase {
public:
  // Without a template, looks it up among the in-game view templates.
  explicit TypedViewFactory(T* viewPrefab = nullptr);

  // A new view of T under the parent (not initialised), or null without a
  // template.
  T* CreateView(Engine::Transform* parentTransform) const;
  void Cleanup() override { m_ViewPrefab = nullptr; }
  T* Prefab() const { return m_ViewPrefab.get(); }

private:
  Engine::Ref<T> m_ViewPrefab;
};

class ViewFactory {
public:
  static constexpr const char* kTemplatePath = "Views/Ingame";
  static constexpr const char* kCollection = "ingame";
  static constexpr const char* kContextTag = "ingame";

  // A new, initialised view of T under the parent, or null when T has no
  // template.
  template <class T>
  static T* CreateView(Logic::GameContext& gameContext, Engine::Transform* parentTransform) {
    TypedViewFactory<T>* factory = GetFactory<T>();
    T* view = factory ? factory->CreateView(parentTransform) : nullptr;
    if (view) static_cast<BaseView*>(view)->Init(gameContext);
    return view;
  }

  // Cleans the view up and destroys its scene object; a null or destroyed
  // view is ignored.
  static void DisposeView(BaseView* view);

  // Forgets every per-type factory and its template.
  static void Cleanup();

  // The cached or new factory of T; null when another class of the same
  // name holds the key.
  template <class T>
  static TypedViewFactory<T>* GetFactory() {
    const std::string key(Engine::BareTypeName(typeid(T)));
    if (TypedViewFactoryBase* found = _Find(key)) return dynamic_cast<TypedViewFactory<T>*>(found);
    auto made = std::make_unique<TypedViewFactory<T>>();
    TypedViewFactory<T>* factory = made.get();
    _Store(key, std::move(made));
    return factory;
  }

  // Logging of the template search (for the per-type factories).
  static void _ReportLoadException(const std::type_info& type, const std::exception& e);
  static void _ReportMissingPrefab(const std::type_info& type);

private:
  static TypedViewFactoryBase* _Find(const std::string& key);
  static void _Store(const std::string& key, std::unique_ptr<TypedViewFactoryBase> factory);
};

template <class T>
TypedViewFactory<T>::TypedViewFactory(T* viewPrefab) : m_ViewPrefab(viewPrefab) {
  if (viewPrefab) return;
  const std::string_view name = Engine::BareTypeName(typeid(T));
  try {
    const auto templates = Qzt::ResourceSystem::ResourceSystem::LoadAllAtPath<T>(
        ViewFactory::kTemplatePath, ViewFactory::kCollection, ViewFactory::kContextTag);
    if (templates) {
      for (T* candidate : *templates) {
        if (candidate && Engine::TypeName(*candidate) == name) {
          m_ViewPrefab = candidate;
          break;
        }
      }
    }
  } catch (const std::exception& e) {
    ViewFactory::_ReportLoadException(typeid(T), e);
  }
  if (!m_ViewPrefab) ViewFactory::_ReportMissingPrefab(typeid(T));
}

template <class T>
T* TypedViewFactory<T>::CreateView(Engine::Transform* parentTransform) const {
  T* prefab = m_ViewPrefab.get();
  if (!prefab) return nullptr;
  return Engine::Instantiate(prefab, parentTransform ? parentTransform->sceneObject() : nullptr);
}

}  // namespace Vesko::View
