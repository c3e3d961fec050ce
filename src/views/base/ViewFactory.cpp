#include "views/base/ViewFactory.h"

#include <cxxabi.h>

#include <cstdlib>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Vesko::View {

namespace {

std::unordered_map<std::string, std::unique_ptr<TypedViewFactoryBase>>& Factories() {
  static std::unordered_map<std::string, std::unique_ptr<TypedViewFactoryBase>> factories;
  return factories;
}

// The class's name with its namespaces ("Vesko::View::SuggestionCardView").
std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return name;
}

}  // namespace

void ViewFactory::DisposeView(BaseView* view) {
  // A view whose object is already on its way out (destroyed at the end of
  // the frame) was disposed of before: it is not cleaned up twice.
  if (!view || view->IsMarkedForDestroy()) return;
  Engine::SceneObject* object = view->sceneObject();
  if (object && object->IsMarkedForDestroy()) return;
  view->Cleanup();
  Engine::Destroy(object);
}

void ViewFactory::Cleanup() { Factories().clear(); }

void ViewFactory::_ReportLoadException(const std::type_info& type, const std::exception& e) {
  Engine::Log::Error("Exception when loading prefab for factory view type: " + FullTypeName(type) + " - " + e.what());
}

void ViewFactory::_ReportMissingPrefab(const std::type_info& type) {
  Engine::Log::Error("Failed to find prefab for type " + std::string(Engine::BareTypeName(type)));
}

TypedViewFactoryBase* ViewFactory::_Find(const std::string& key) {
  auto& factories = Factories();
  const auto it = factories.find(key);
  return it == factories.end() ? nullptr : it->second.get();
}

void ViewFactory::_Store(const std::string& key, std::unique_ptr<TypedViewFactoryBase> factory) {
  Factories()[key] = std::move(factory);
}

}  // namespace Vesko::View
