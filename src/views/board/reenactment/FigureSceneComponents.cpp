/*
 * Lets the component registry build the reenactment figures' animators and model views, and
 * connects the objects and meshes that their fields refer to. Register hands over the factories,
 * the animator's field reader and the reference binders. A binder handles one named field per
 * call: it reads the component's current state, replaces the one part and writes the whole back,
 * so parts bound by earlier calls survive. An unknown field name, a missing object or an asset of
 * the wrong type throws std::runtime_error instead of being skipped.
 */
#include "views/board/reenactment/FigureSceneComponents.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/board/reenactment/ModelSuspectView.h"
#include "views/board/reenactment/ModelWeaponView.h"

namespace Vesko::View {

namespace {

using Engine::Json::Value;

// The trailing dot is part of the prefix, so a bare "m_Bones" doesn't match and is rejected as an
// unknown reference.
constexpr const char* kBones = "m_Bones.";
// More joints than any skin the renderer draws.
constexpr int kMaxJoints = 256;

// An empty field set leaves the animator without a controller and is no error; any key other than
// m_Controller throws.
void ReadAnimator(Engine::Component& c, const Value& fields) {
  auto& animator = dynamic_cast<Engine::Animator&>(c);
  for (const auto& [field, value] : fields.items()) {
    if (field != "m_Controller") throw std::runtime_error("Animator has no field " + field);
    if (!value.is_object()) throw std::runtime_error("Animator.m_Controller is an animator controller");
    // FromJson takes text, so the already parsed value is dumped back to a string first. A null
    // result means it was rejected.
    auto controller = Engine::AnimatorController::FromJson(value.dump(), {}, "Animator.m_Controller");
    if (!controller) throw std::runtime_error("Animator.m_Controller is not a well-formed animator controller");
    animator.SetController(std::move(controller));
  }
}

// The class and field names serve only the error message. Callers rely on the throw: after this
// call they dereference the object without a check of their own.
Engine::Transform* ObjectOf(const char* cls, const std::string& field, Engine::SceneObject* object) {
  if (!object) throw std::runtime_error(std::string(cls) + "." + field + " names an object");
  return object->transform();
}

void BindSuspect(Engine::Component& c, const std::string& field, Engine::SceneObject* object,
                 const std::shared_ptr<Engine::Asset>&) {
  auto& view = dynamic_cast<ModelSuspectView&>(c);
  Engine::Transform* at = ObjectOf("ModelSuspectView", field, object);
  // No field names the animator: it is looked up on the view's own object at each bind. An
  // Animator added after the last reference is bound would not reach the view.
  Engine::IAnimator* animator = c.sceneObject() ? c.sceneObject()->GetComponent<Engine::Animator>() : nullptr;
  Engine::Renderer* renderer = view.ModelRenderer();
  Engine::Transform* target = view.TargetLocator();
  Engine::Transform* weapon = view.WeaponLocator();
  Engine::Transform* camera = view.WeaponCameraLocator();
  if (field == "m_ModelRenderer") {
    renderer = object->GetComponent<Engine::Renderer>();
    if (!renderer) throw std::runtime_error("ModelSuspectView.m_ModelRenderer names an object without a renderer");
  } else if (field == "m_SuspectTargetLocator") {
    target = at;
  } else if (field == "m_WeaponParentLocator") {
    weapon = at;
  } else if (field == "m_WeaponVCamLocator") {
    camera = at;
  } else {
    throw std::runtime_error("ModelSuspectView takes no reference " + field);
  }
  // SetParts takes all five parts at once, so the four not named by this field go back in with the
  // values read above.
  view.SetParts(animator, renderer, target, weapon, camera);
}

// Works like BindSuspect, but a weapon has just a renderer and a look-at target, and no animator.
void BindWeapon(Engine::Component& c, const std::string& field, Engine::SceneObject* object,
                const std::shared_ptr<Engine::Asset>&) {
  auto& view = dynamic_cast<ModelWeaponView&>(c);
  Engine::Transform* at = ObjectOf("ModelWeaponView", field, object);
  Engine::Renderer* renderer = view.ModelRenderer();
  Engine::Transform* target = view.LookAtTarget();
  if (field == "m_ModelRenderer") {
    renderer = object->GetComponent<Engine::Renderer>();
    if (!renderer) throw std::runtime_error("ModelWeaponView.m_ModelRenderer names an object without a renderer");
  } else if (field == "m_LookAtTarget") {
    target = at;
  } else {
    throw std::runtime_error("ModelWeaponView takes no reference " + field);
  }
  view.SetParts(renderer, target);
}

template <class T>
Engine::ComponentRegistry::Factory Make() {
  // Captures nothing; each call makes a new component that the caller owns.
  return [] { return std::unique_ptr<Engine::Component>(new T()); };
}

}  // namespace

void FigureSceneComponents::BindSkinnedMesh(Engine::Component& c, const std::string& field,
                                            Engine::SceneObject* object, const std::shared_ptr<Engine::Asset>& asset) {
  auto& renderer = dynamic_cast<Engine::SkinnedMeshRenderer&>(c);
  if (field == "m_Mesh") {
    auto mesh = std::dynamic_pointer_cast<Engine::Mesh>(asset);
    if (!mesh) throw std::runtime_error("SkinnedMeshRenderer.m_Mesh is a mesh");
    renderer.SetSharedMesh(std::move(mesh));
  } else if (field == "m_RootBone") {
    renderer.SetRootBone(ObjectOf("SkinnedMeshRenderer", field, object));
  } else if (field.rfind(kBones, 0) == 0) {
    const std::string digits = field.substr(std::char_traits<char>::length(kBones));
    int joint = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), joint);
    // The whole suffix must be a number from 0 to 255: "m_Bones.12" gives joint 12, while
    // "m_Bones.", "m_Bones.12a" and "m_Bones.256" throw. Checking before the resize below also
    // bounds how far the list can grow.
    if (error != std::errc() || end != digits.data() + digits.size() || joint < 0 || joint >= kMaxJoints)
      throw std::runtime_error("SkinnedMeshRenderer." + field + " names no joint (m_Bones.0 to m_Bones." +
                               std::to_string(kMaxJoints - 1) + ")");
    std::vector<Engine::Transform*> bones = renderer.bones();
    // Joints may arrive in any order. With two bones set, binding joint 5 grows the list to six
    // and leaves 2 to 4 null until their own references are bound.
    if (static_cast<int>(bones.size()) <= joint) bones.resize(joint + 1, nullptr);
    bones[joint] = ObjectOf("SkinnedMeshRenderer", field, object);
    renderer.SetBones(bones);
  } else {
    throw std::runtime_error("SkinnedMeshRenderer takes no reference " + field);
  }
}

// SkinnedMeshRenderer gets only a binder here, no factory.
void FigureSceneComponents::Register() {
  using Engine::ComponentRegistry;
  ComponentRegistry::Register("Animator", Make<Engine::Animator>(), ReadAnimator);
  ComponentRegistry::SetReferenceBinder("SkinnedMeshRenderer", BindSkinnedMesh);
  ComponentRegistry::Register("ModelSuspectView", Make<ModelSuspectView>());
  ComponentRegistry::SetReferenceBinder("ModelSuspectView", BindSuspect);
  ComponentRegistry::Register("ModelWeaponView", Make<ModelWeaponView>());
  ComponentRegistry::SetReferenceBinder("ModelWeaponView", BindWeapon);
}

}  // namespace Vesko::View
