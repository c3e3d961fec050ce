#pragma once
// Component classes by name, so that template files can create them. Each
// class has a factory and, optionally, a reader for the "fields" object of
// a template file; classes with a Reflect(Json::Archive&) member get one
// from it.
//
//   ComponentRegistry::Register<DiceView>("DiceView");
//   ComponentRegistry::Register("Glow", [] { return std::make_unique<Glow>(); });
//
// Main thread only, like everything that builds scene objects.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Archive.h"
#include "engine/scene/Component.h"

namespace Engine {

class Asset;
class SceneObject;

class ComponentRegistry {
public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  // Throws (Json::Error or another std::exception) on fields that do not fit.
  using FieldReader = std::function<void(Component&, const Json::Value& fields)>;

  // Takes a field that a template gives as a reference: {"$object": path}
  // (an object of the same tree) or {"$asset": "bundle/path"} (see
  // TemplateAsset). Exactly one of object and asset is set. Throws, like a
  // FieldReader, for a field it does not know or a reference that does not fit.
  using ReferenceBinder =
      std::function<void(Component&, const std::string& field, SceneObject* object, const std::shared_ptr<Asset>& asset)>;

  // Registering a name again replaces the class.
  static void Register(std::string className, Factory factory, FieldReader reader = {});
  // The class must be registered; false (nothing kept) otherwise.
  static bool SetReferenceBinder(std::string_view className, ReferenceBinder binder);

  template <class T>
  static void Register(std::string className) {
    static_assert(std::is_base_of_v<Component, T>, "ComponentRegistry needs a Component class");
    FieldReader reader;
    if constexpr (Json::Reflected<T>) {
      reader = [](Component& c, const Json::Value& fields) {
        ReadReflected(fields, &c, [](Json::Archive& a, void* object) {
          a.BeginObject(nullptr);
          dynamic_cast<T&>(*static_cast<Component*>(object)).Reflect(a);
          a.EndObject();
        });
      };
    }
    Register(std::move(className), [] { return std::unique_ptr<Component>(new T()); }, std::move(reader));
  }

  static bool Contains(std::string_view className);
  // A new component, or null for an unknown name.
  static std::unique_ptr<Component> Create(std::string_view className);
  // Applies the fields with the class's reader; false with the reason in
  // error when they do not fit (or the class takes no fields).
  static bool ReadFields(std::string_view className, Component& component, const Json::Value& fields,
                         std::string& error);
  // False with the reason in error when the class takes no references or
  // the binder refuses this one.
  static bool BindReference(std::string_view className, Component& component, const std::string& field,
                            SceneObject* object, const std::shared_ptr<Asset>& asset, std::string& error);
  static std::vector<std::string> Names();
  static void ResetForTests();

private:
  static void ReadReflected(const Json::Value& fields, void* object, void (*visit)(Json::Archive&, void*));
};

}  // namespace Engine
