/*
 * Turns a template's JSON text into a live tree of scene objects registered by name. Parse reads
 * the text into plain description structs and reports a malformed file through error. Create then
 * either adopts a tree that a registered builder makes, or registers a builder of its own that
 * walks the description. That walk makes objects and components parent first and binds asset
 * references on the way, while references to other objects wait until the whole tree stands.
 * Helpers report problems by throwing, and Parse, Create and the registered builder turn the
 * exception into an error text and a null result.
 */
#include "engine/assets/TemplateAsset.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"

namespace Engine {

struct TemplateReferenceDescription {
  std::string field;
  // Selects how target is looked up: true goes through the asset resolver, false is a path
  // searched from the root's transform.
  bool isAsset = false;
  std::string target;  // the object's path or the asset's reference
};

struct TemplateComponentDescription {
  std::string type;
  bool enabled = true;
  // Null when the component has no "fields" key, which Build treats as nothing to read.
  Json::Value fields;  // without the references
  std::vector<TemplateReferenceDescription> references;
};

struct TemplateNodeDescription {
  std::string name;
  std::string path;  // for messages: "Dice/Pips"
  bool active = true;
  // Unset leaves the tag the object was created with; layer has no such state, so 0 is applied
  // when the file gives none.
  std::optional<std::string> tag;
  int layer = 0;
  std::optional<Vector3> position, rotation, scale;
  std::vector<TemplateComponentDescription> components;
  std::vector<TemplateNodeDescription> children;
};

struct TemplateDescription {
  std::string name;
  // Empty means the described form, and only then is root filled in.
  std::string builder;  // set for the builder form
  TemplateNodeDescription root;
};

namespace {

// The root is depth 0, so an object at depth 64 is still accepted and one at 65 fails. This bounds
// the recursion of ParseNode, and with it that of CheckClasses and Build.
constexpr int kMaxDepth = 64;

// A function-local static is constructed on first use, so installing a resolver does not depend on
// the order in which other files' statics are initialized.
TemplateAsset::AssetResolver& Resolver() {
  static TemplateAsset::AssetResolver resolver;
  return resolver;
}

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// A missing key and an explicit null both give the fallback; a value of another type is an error,
// not converted.
std::string String(const Json::Value& obj, const char* key, const std::string& where, std::string fallback) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (!it->is_string()) Fail(where, std::string("\"") + key + "\" must be a string");
  return it->get<std::string>();
}

// Absent or null gives nullopt, which Build reads as "leave this part of the transform alone" and
// not as zero.
std::optional<Vector3> Vec3(const Json::Value& obj, const char* key, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return std::nullopt;
  if (!it->is_array() || it->size() != 3) Fail(where, std::string("\"") + key + "\" must be an array of 3 numbers");
  Vector3 v(0.0f);
  for (int i = 0; i < 3; ++i) {
    const Json::Value& n = (*it)[static_cast<std::size_t>(i)];
    if (!n.is_number()) Fail(where, std::string("\"") + key + "\" must be an array of 3 numbers");
    v[i] = n.get<float>();
    // Tested after narrowing to float: 1e39 is finite as a double but too large for a float.
    if (!std::isfinite(v[i])) Fail(where, std::string("\"") + key + "\" must be finite");
  }
  return v;
}

void ParseNode(const Json::Value& obj, TemplateNodeDescription& node, const std::string& defaultName,
               const std::string& parentPath, int depth) {
  // Until its name is read, an object can only be described through its parent; from then on
  // messages use its own path in here.
  const std::string where = parentPath.empty() ? std::string("the root object") : "object under '" + parentPath + "'";
  if (depth > kMaxDepth) Fail(where, "the tree is nested too deeply");
  if (!obj.is_object()) Fail(where, "expected an object");
  node.name = String(obj, "name", where, defaultName);
  node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
  const std::string here = "'" + node.path + "'";
  // Unlike the string and vector keys, a null here is refused, since only a boolean passes.
  if (auto it = obj.find("active"); it != obj.end()) {
    if (!it->is_boolean()) Fail(here, "\"active\" must be true or false");
    node.active = it->get<bool>();
  }
  // A "tag" of null sets "Untagged" explicitly, while leaving the key out keeps node.tag unset.
  if (obj.contains("tag")) node.tag = String(obj, "tag", here, "Untagged");
  if (auto it = obj.find("layer"); it != obj.end()) {
    if (it->is_string()) {
      // A negative answer is how an unknown layer name shows up, so it must be caught before the
      // value reaches SetLayer.
      node.layer = LayerMask::NameToLayer(it->get<std::string>());
      if (node.layer < 0) Fail(here, "there is no layer named '" + it->get<std::string>() + "'");
    } else {
      if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 31)
        Fail(here, "\"layer\" must be 0..31 or a layer's name");
      node.layer = it->get<int>();
    }
  }
  node.position = Vec3(obj, "position", here);
  node.rotation = Vec3(obj, "rotation", here);
  node.scale = Vec3(obj, "scale", here);
  if (auto it = obj.find("components"); it != obj.end()) {
    if (!it->is_array()) Fail(here, "\"components\" must be an array");
    for (const Json::Value& c : *it) {
      if (!c.is_object()) Fail(here, "each component must be an object");
      TemplateComponentDescription d;
      d.type = String(c, "type", here, "");
      if (d.type.empty()) Fail(here, "a component has no \"type\"");
      if (auto e = c.find("enabled"); e != c.end()) {
        if (!e->is_boolean()) Fail(here, "\"enabled\" must be true or false");
        d.enabled = e->get<bool>();
      }
      if (auto f = c.find("fields"); f != c.end()) d.fields = *f;
      // Lifts references out of the fields, so ReadFields sees only plain values. Fields that are
      // not an object are kept as they are and left for ReadFields to judge.
      if (d.fields.is_object()) {
        for (auto field = d.fields.begin(); field != d.fields.end();) {
          const Json::Value& v = field.value();
          // The marker must be the only key: {"$object": "Pips"} is a reference, but {"$object":
          // "Pips", "x": 1} stays an ordinary field value.
          const bool isObject = v.is_object() && v.size() == 1 && v.contains("$object");
          const bool isAsset = v.is_object() && v.size() == 1 && v.contains("$asset");
          if (!isObject && !isAsset) {
            ++field;
            continue;
          }
          const Json::Value& target = isAsset ? v["$asset"] : v["$object"];
          if (!target.is_string() || target.get<std::string>().empty())
            Fail(here, "the reference of '" + d.type + "." + field.key() + "' must be a non-empty string");
          // Key and target are copied before the erase, because both live inside the entry being
          // removed. The erase returns the next entry, so the loop does not advance again.
          d.references.push_back({field.key(), isAsset, target.get<std::string>()});
          field = d.fields.erase(field);
        }
      }
      node.components.push_back(std::move(d));
    }
  }
  if (auto it = obj.find("children"); it != obj.end()) {
    if (!it->is_array()) Fail(here, "\"children\" must be an array");
    for (const Json::Value& child : *it) {
      // The child is parsed in place. The reference to back() holds during the call because the
      // recursion grows only the child's own list, not this one.
      node.children.emplace_back();
      ParseNode(child, node.children.back(), "New Object", node.path, depth + 1);
    }
  }
}

// Every component class must be known before anything is built.
void CheckClasses(const TemplateNodeDescription& node) {
  for (const auto& c : node.components) {
    // Build never creates a Transform through the registry, so that name need not be registered.
    if (c.type == "Transform") continue;
    if (!ComponentRegistry::Contains(c.type))
      Fail("'" + node.path + "'", "the component class '" + c.type + "' is not registered");
  }
  for (const auto& child : node.children) CheckClasses(child);
}

// An object reference waiting for the whole tree.
struct PendingReference {
  // The first three point into the description and own nothing; they hold because the description
  // is const and the builder keeps it alive through its shared_ptr.
  const TemplateNodeDescription* node;
  const TemplateComponentDescription* component;
  const TemplateReferenceDescription* reference;
  Component* made;
};

// Exactly one of object and asset is set by the callers, the other being null. A binder that
// refuses the value fails the whole template.
void Bind(const TemplateNodeDescription& node, const TemplateComponentDescription& c, Component& made,
          const std::string& field, SceneObject* object, const std::shared_ptr<Asset>& asset) {
  std::string error;
  if (!ComponentRegistry::BindReference(c.type, made, field, object, asset, error))
    Fail("'" + node.path + "'", "the reference '" + c.type + "." + field + "' does not fit: " + error);
}

// Fills an object that already exists, then creates and fills its children in file order. Asset
// references are bound here; object references are only added to pending, as their target may be a
// sibling or descendant not made yet.
void Build(const TemplateNodeDescription& node, SceneObject* object, std::vector<PendingReference>& pending) {
  object->SetLayer(node.layer);
  if (node.tag) object->SetTag(*node.tag);
  Transform* t = object->transform();
  if (node.position) t->SetLocalPosition(*node.position);
  if (node.rotation) t->SetLocalEulerAngles(*node.rotation);
  if (node.scale) t->SetLocalScale(*node.scale);
  for (const auto& c : node.components) {
    if (c.type == "Transform") continue;  // every object has one; its values come from the node
    Component* added = object->AddComponent(ComponentRegistry::Create(c.type));
    if (added == nullptr) Fail("'" + node.path + "'", "the component '" + c.type + "' could not be added");
    std::string error;
    // Skips the call when lifting out the references emptied the object, so a class with only
    // references needs no readable fields. An empty object written without references still goes
    // to ReadFields.
    if (!c.fields.is_null() && !(c.fields.is_object() && c.fields.empty() && !c.references.empty()) &&
        !ComponentRegistry::ReadFields(c.type, *added, c.fields, error))
      Fail("'" + node.path + "'", "the fields of '" + c.type + "' do not fit: " + error);
    for (const auto& r : c.references) {
      if (!r.isAsset) {
        pending.push_back({&node, &c, &r, added});
        continue;
      }
      if (!Resolver()) Fail("'" + node.path + "'", "no asset resolver is installed for '" + r.target + "'");
      std::shared_ptr<Asset> asset = Resolver()(r.target, error);
      if (!asset) Fail("'" + node.path + "'", "the asset '" + r.target + "' cannot be found: " + error);
      Bind(node, c, *added, r.field, nullptr, asset);
    }
    // Disabled only after its fields and asset references are in; its object references are bound
    // later still, when the component is already disabled.
    if (!c.enabled) added->SetEnabled(false);
  }
  for (const auto& child : node.children) {
    SceneObject* made = SceneObject::Create(child.name, object);
    Build(child, made, pending);
  }
  // Comes last, so the components and the whole subtree are added while this object has not yet
  // been switched off by its own flag.
  if (!node.active) object->SetActive(false);
}

}  // namespace

// Asks the registry by name on each call and does not use m_Root, so it follows whatever tree is
// registered under the name now.
SceneObject* TemplateAsset::root() const {
  if (m_TemplateName.empty() || !TemplateRegistry::Contains(m_TemplateName)) return nullptr;
  return TemplateRegistry::Get(m_TemplateName);
}

SceneObject* TemplateAsset::Instantiate(SceneObject* parent, bool worldPositionStays) const {
  SceneObject* r = root();
  return r ? Engine::Instantiate(r, parent, worldPositionStays) : nullptr;
}

// Returns what cast gives back, not the component passed in. Components already destroyed but
// still listed are skipped.
Component* TemplateAsset::FindRootComponent(Component* (*cast)(Component*)) const {
  SceneObject* r = root();
  if (r == nullptr || cast == nullptr) return nullptr;
  for (Component* c : r->components()) {
    if (c->IsDestroyed()) continue;
    if (Component* hit = cast(c)) return hit;
  }
  return nullptr;
}

std::shared_ptr<const TemplateDescription> TemplateAsset::Parse(std::string_view text, const std::string& fileStem,
                                                                std::string& error) {
  // A leading UTF-8 byte-order mark is dropped before the JSON parser sees the text.
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  auto description = std::make_shared<TemplateDescription>();
  try {
    Json::Value value = Json::Parse(text);
    if (!value.is_object()) Fail("the template", "expected an object");
    description->name = String(value, "name", "the template", fileStem);
    description->builder = String(value, "builder", "the template", "");
    // An empty or null "builder" counts as absent, so such a file must supply a "root".
    if (description->builder.empty()) {
      auto root = value.find("root");
      if (root == value.end()) Fail("the template", "needs a \"builder\" or a \"root\" object");
      // The root object's default name is the template's name, which itself falls back to the file
      // stem: Dice.template.json with stem "Dice" and no names gives "Dice" for both.
      ParseNode(*root, description->root, description->name, "", 0);
    } else if (value.contains("root")) {
      Fail("the template", "has both a \"builder\" and a \"root\"");
    }
    if (description->name.empty()) Fail("the template", "has an empty name");
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  return description;
}

std::shared_ptr<TemplateAsset> TemplateAsset::Create(const std::shared_ptr<const TemplateDescription>& description,
                                                     std::string& error) {
  if (!description) {
    error = "no template";
    return nullptr;
  }
  auto asset = std::make_shared<TemplateAsset>();
  if (!description->builder.empty()) {
    if (!TemplateRegistry::Contains(description->builder)) {
      error = "it names the builder '" + description->builder + "', which is not registered";
      return nullptr;
    }
    asset->m_TemplateName = description->builder;
    // The registration belongs to the code that made it, so OnDestroy must leave it in place.
    asset->m_Owns = false;
    asset->m_Root = TemplateRegistry::Get(description->builder);
    if (!asset->m_Root) {
      error = "the builder '" + description->builder + "' built nothing";
      return nullptr;
    }
    return asset;
  }
  try {
    // Runs before Register, so an unknown class is reported without touching the registry.
    CheckClasses(description->root);
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  // Shared with the builder, which the registry keeps beyond this call; a reference to a local
  // string would dangle.
  auto failure = std::make_shared<std::string>();
  TemplateRegistry::Register(description->name, [description, failure]() -> SceneObject* {
    SceneObject* root = SceneObject::Create(description->root.name);
    try {
      std::vector<PendingReference> pending;
      Build(description->root, root, pending);
      // Every object exists by now, so a path may lead to any part of the tree, whatever the order
      // in the file.
      for (const PendingReference& p : pending) {
        Transform* found = root->transform()->Find(p.reference->target);
        SceneObject* target = found ? found->sceneObject() : nullptr;
        if (target == nullptr)
          Fail("'" + p.node->path + "'", "the reference '" + p.component->type + "." + p.reference->field +
                                             "' names no object: '" + p.reference->target + "'");
        Bind(*p.node, *p.component, *p.made, p.reference->field, target, nullptr);
      }
    } catch (const std::exception& e) {
      *failure = e.what();
      // Removes the half-built tree at once. Null then tells the registry's caller of the failure,
      // and the reason travels through failure.
      Object::DestroyImmediate(root);
      return nullptr;
    }
    return root;
  });
  SceneObject* root = TemplateRegistry::Get(description->name);
  if (root == nullptr) {
    // Takes the name out again, so a template that failed to build cannot be found by later
    // lookups.
    TemplateRegistry::Unregister(description->name);
    error = failure->empty() ? std::string("the tree could not be built") : *failure;
    return nullptr;
  }
  asset->m_TemplateName = description->name;
  asset->m_Owns = true;
  asset->m_Root = root;
  return asset;
}

void TemplateAsset::SetAssetResolver(AssetResolver resolver) { Resolver() = std::move(resolver); }

std::shared_ptr<Asset> TemplateAsset::ResolveAsset(const std::string& reference, std::string& error) {
  if (!Resolver()) {
    error = "no asset resolver is installed for '" + reference + "'";
    return nullptr;
  }
  std::shared_ptr<Asset> asset = Resolver()(reference, error);
  // Guarantees a reason with a null result even if the resolver gave none.
  if (!asset && error.empty()) error = "nothing answers '" + reference + "'";
  return asset;
}

void TemplateAsset::OnDestroy() {
  // Only a tree this asset registered, and only while it is still the one
  // registered (registering the name again destroys the earlier tree).
  if (m_Owns && m_Root.get() != nullptr) TemplateRegistry::Unregister(m_TemplateName);
  m_Root = nullptr;
}

}  // namespace Engine
