/*
 * Keeps one process-wide list of component classes, looked up by exact name with a linear scan.
 * Register must come before SetReferenceBinder, Create, ReadFields or BindReference can use a
 * name. Readers and binders report bad input by throwing; ReadFields and BindReference turn a
 * std::exception into false and a message.
 */
#include "engine/assets/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {

namespace {

struct Entry {
  std::string name;
  ComponentRegistry::Factory factory;
  ComponentRegistry::FieldReader reader;
  ComponentRegistry::ReferenceBinder binder;
};

std::vector<Entry>& Entries() {
  // Built on first use, so registrations made during static initialisation find it ready.
  static std::vector<Entry> entries;
  return entries;
}

// The pointer is into the vector, so it holds only until an entry is added or the list is cleared.
Entry* Find(std::string_view name) {
  for (Entry& e : Entries()) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

}  // namespace

void ComponentRegistry::Register(std::string className, Factory factory, FieldReader reader) {
  if (Entry* e = Find(className)) {
    e->factory = std::move(factory);
    e->reader = std::move(reader);
    // The old binder belonged to the replaced class, so SetReferenceBinder has to be called again
    // after this.
    e->binder = {};
    return;
  }
  Entries().push_back(Entry{std::move(className), std::move(factory), std::move(reader), {}});
}

bool ComponentRegistry::SetReferenceBinder(std::string_view className, ReferenceBinder binder) {
  Entry* e = Find(className);
  if (e == nullptr) return false;
  e->binder = std::move(binder);
  return true;
}

bool ComponentRegistry::BindReference(std::string_view className, Component& component, const std::string& field,
                                      SceneObject* object, const std::shared_ptr<Asset>& asset, std::string& error) {
  Entry* e = Find(className);
  if (e == nullptr || !e->binder) {
    error = "the class takes no references";
    return false;
  }
  try {
    e->binder(component, field, object, asset);
  } catch (const std::exception& ex) {
    error = ex.what();
    return false;
  }
  return true;
}

bool ComponentRegistry::Contains(std::string_view className) { return Find(className) != nullptr; }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view className) {
  Entry* e = Find(className);
  if (e == nullptr || !e->factory) return nullptr;
  return e->factory();
}

bool ComponentRegistry::ReadFields(std::string_view className, Component& component, const Json::Value& fields,
                                   std::string& error) {
  Entry* e = Find(className);
  if (e == nullptr) {
    error = "the class is not registered";
    return false;
  }
  if (!e->reader) {
    // A class without a reader still accepts null or {}, which ask nothing of it; {"a": 1} is
    // refused.
    if (fields.is_null() || (fields.is_object() && fields.empty())) return true;
    error = "the class takes no fields";
    return false;
  }
  try {
    e->reader(component, fields);
  } catch (const std::exception& ex) {
    error = ex.what();
    return false;
  }
  return true;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const Entry& e : Entries()) names.push_back(e.name);
  return names;
}

void ComponentRegistry::ResetForTests() { Entries().clear(); }

// object must be a Component* passed as void*, because the visitor made in Register<T> casts it
// back to Component* before dynamic_cast finds T.
void ComponentRegistry::ReadReflected(const Json::Value& fields, void* object,
                                      void (*visit)(Json::Archive&, void*)) {
  Json::FromValueWith(fields, Json::Options{}, visit, object);
}

}  // namespace Engine
