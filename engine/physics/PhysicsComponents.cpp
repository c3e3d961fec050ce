/*
 * Teaches the component registry to create each physics component and to fill it from JSON. A
 * reader first refuses field names it does not know, then passes the values that are present
 * through the component's own setters, so absent fields keep their current values. Colliders share
 * one registration template for the common fields, plus a small function for their own; Rigidbody
 * is registered directly. An unknown name or a value of the wrong kind ends the read with
 * std::invalid_argument.
 */
#include "engine/physics/PhysicsComponents.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

namespace {

using FieldNames = std::vector<std::string_view>;

// The views point at string literals, which live as long as the program, so one list can be shared
// by reference.
const FieldNames& ColliderFields() {
  static const FieldNames names = {"isTrigger", "center", "friction", "restitution"};
  return names;
}

// Runs before any setter, so an unknown name is refused with the component untouched. A value of
// the wrong kind is found later, while fields are being applied, and those set before it stay set.
void CheckFields(const Json::Value& fields, const FieldNames& common, const FieldNames& own) {
  if (!fields.is_object()) throw std::invalid_argument("the fields are not an object");
  for (const auto& item : fields.items()) {
    const std::string& key = item.key();
    bool known = false;
    for (std::string_view name : common) known = known || key == name;
    for (std::string_view name : own) known = known || key == name;
    if (!known) throw std::invalid_argument("unknown field \"" + key + "\"");
  }
}

float Number(const Json::Value& value, const char* name) {
  // Whole numbers pass too: 2 is read as 2.0f.
  if (!value.is_number()) throw std::invalid_argument(std::string("\"") + name + "\" is not a number");
  return value.get<float>();
}

bool Flag(const Json::Value& value, const char* name) {
  if (!value.is_boolean()) throw std::invalid_argument(std::string("\"") + name + "\" is not true or false");
  return value.get<bool>();
}

Vector3 Vector(const Json::Value& value, const char* name) {
  // The size is tested before the elements are read: [1, 2] is refused here, while [1, "a", 3]
  // fails in Number under the same field name.
  if (!value.is_array() || value.size() != 3)
    throw std::invalid_argument(std::string("\"") + name + "\" is not three numbers");
  return Vector3(Number(value[0], name), Number(value[1], name), Number(value[2], name));
}

void ReadCollider(Collider& collider, const Json::Value& fields) {
  if (fields.contains("isTrigger")) collider.SetIsTrigger(Flag(fields["isTrigger"], "isTrigger"));
  if (fields.contains("center")) collider.SetCenter(Vector(fields["center"], "center"));
  // Starts from the current material, so a template that gives just the friction keeps the
  // restitution the collider already has.
  PhysicsMaterial material = collider.material();
  if (fields.contains("friction")) material.friction = Number(fields["friction"], "friction");
  if (fields.contains("restitution")) material.restitution = Number(fields["restitution"], "restitution");
  collider.SetMaterial(material);
}

template <class T>
void RegisterCollider(const char* name, FieldNames own, void (*readOwn)(T&, const Json::Value&)) {
  // The reader captures own and readOwn by value, because both are parameters of this call and the
  // reader is used after it returns.
  ComponentRegistry::Register(
      name, [] { return std::unique_ptr<Component>(new T()); },
      [own, readOwn](Component& component, const Json::Value& fields) {
        CheckFields(fields, ColliderFields(), own);
        // A reference cast throws std::bad_cast for a component that is not a T, so there is no
        // null to check.
        T& collider = dynamic_cast<T&>(component);
        ReadCollider(collider, fields);
        readOwn(collider, fields);
      });
}

template <class E>
E Choice(const Json::Value& value, const char* name, std::initializer_list<std::pair<const char*, E>> choices) {
  // The match is exact, so "x" does not select the choice labelled "X". A value that is not a
  // string and an unknown label both end in the throw below.
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    for (const auto& [label, choice] : choices)
      if (text == label) return choice;
  }
  throw std::invalid_argument(std::string("\"") + name + "\" is not one of its choices");
}

}  // namespace

void RegisterPhysicsComponents() {
  RegisterCollider<BoxCollider>("BoxCollider", {"size"}, [](BoxCollider& box, const Json::Value& fields) {
    if (fields.contains("size")) box.SetSize(Vector(fields["size"], "size"));
  });
  RegisterCollider<SphereCollider>("SphereCollider", {"radius"}, [](SphereCollider& sphere, const Json::Value& fields) {
    if (fields.contains("radius")) sphere.SetRadius(Number(fields["radius"], "radius"));
  });
  RegisterCollider<CapsuleCollider>(
      "CapsuleCollider", {"radius", "height", "direction"}, [](CapsuleCollider& capsule, const Json::Value& fields) {
        if (fields.contains("radius")) capsule.SetRadius(Number(fields["radius"], "radius"));
        if (fields.contains("height")) capsule.SetHeight(Number(fields["height"], "height"));
        if (fields.contains("direction"))
          capsule.SetDirection(Choice<CapsuleAxis>(
              fields["direction"], "direction", {{"X", CapsuleAxis::X}, {"Y", CapsuleAxis::Y}, {"Z", CapsuleAxis::Z}}));
      });
  RegisterCollider<MeshCollider>("MeshCollider", {"convex"}, [](MeshCollider& mesh, const Json::Value& fields) {
    if (fields.contains("convex")) mesh.SetConvex(Flag(fields["convex"], "convex"));
  });
  ComponentRegistry::Register(
      "Rigidbody", [] { return std::unique_ptr<Component>(new Rigidbody()); },
      [](Component& component, const Json::Value& fields) {
        // A Rigidbody shares none of the collider fields, so the common list is empty and "center"
        // is refused here.
        CheckFields(fields, {}, {"bodyType", "mass", "useGravity", "linearDamping", "angularDamping"});
        auto& body = dynamic_cast<Rigidbody&>(component);
        if (fields.contains("bodyType"))
          body.SetBodyType(Choice<RigidbodyType>(fields["bodyType"], "bodyType",
                                                 {{"Static", RigidbodyType::Static},
                                                  {"Kinematic", RigidbodyType::Kinematic},
                                                  {"Dynamic", RigidbodyType::Dynamic}}));
        if (fields.contains("mass")) body.SetMass(Number(fields["mass"], "mass"));
        if (fields.contains("useGravity")) body.SetUseGravity(Flag(fields["useGravity"], "useGravity"));
        if (fields.contains("linearDamping")) body.SetLinearDamping(Number(fields["linearDamping"], "linearDamping"));
        if (fields.contains("angularDamping"))
          body.SetAngularDamping(Number(fields["angularDamping"], "angularDamping"));
      });
}

}  // namespace Engine
