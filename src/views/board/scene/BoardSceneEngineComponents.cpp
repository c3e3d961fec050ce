/*
 * Registers the engine, camera, light and dice components a board scene's JSON can name, and calls
 * the registrations of other component groups. A Make factory creates each component, a Read
 * function applies its plain fields, and a Bind function attaches one referenced object or asset
 * per call. The readers of the dice controller, virtual camera and camera brain reject unknown
 * fields; those of renderers, cameras and lights look only for the names they know. Bad input ends
 * in an exception.
 */
#include "views/board/scene/BoardSceneEngineComponents.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Texture2D.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "views/base/UITemplateComponents.h"
#include "views/board/BoardPhysics.h"
#include "views/board/BoardSceneComponents.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Graphic.h"
#include "views/board/camera/BoardCameraOverMind.h"
#include "views/board/camera/FollowCameraSwitcher.h"
#include "views/board/camera/MarketingCameraVignette.h"
#include "views/board/camera/CameraFrustumShifter.h"
#include "views/board/companion/CompanionBoardComponents.h"
#include "views/board/dice/DiceController.h"
#include "views/board/dice/DiceControllerInputHandler.h"
#include "views/board/dice/DicePhysicsSimulator.h"
#include "views/board/dice/StaticDie.h"
#include "views/board/reenactment/FigureSceneComponents.h"

namespace Vesko::View {

namespace {

using Engine::Json::Value;

// Checks only that there are three elements. A string among them, as in [1, "a", 3], is refused by
// get<float>() with the JSON library's own type error, which does not carry the field's name.
Engine::Vector3 Vec3(const Value& v, const char* field) {
  if (!v.is_array() || v.size() != 3) throw std::runtime_error(std::string(field) + " must be three numbers");
  return Engine::Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
}

// Turns the empty result of a failed parse into an error that quotes the text, so callers always
// get a usable colour.
Engine::Color Hex(const std::string& text) {
  const std::optional<Engine::Color> colour = Engine::Color::ParseHtml(text);
  if (!colour) throw std::runtime_error("a colour reads #rrggbb, not '" + text + "'");
  return *colour;
}

// Serves both MeshRenderer and SkinnedMeshRenderer, which is why it casts to their common base.
// Each entry of m_Colours becomes a material of its own, in list order: two colours give two
// materials with the same shader.
void ReadRenderer(Engine::Component& c, const Value& fields) {
  auto& renderer = dynamic_cast<Engine::Renderer&>(c);
  const std::string shader = fields.value("m_Shader", std::string("Lit/Simple"));
  // Checked before the loop, so a misspelt shader fails even when the list of colours is empty.
  if (!Engine::Shader::Find(shader)) throw std::runtime_error("there is no shader '" + shader + "'");
  std::vector<std::shared_ptr<Engine::Material>> materials;
  for (const Value& colour : fields.value("m_Colours", Value::array())) {
    auto material = Engine::Material::Create(shader);
    const Engine::Color tint = Hex(colour.get<std::string>());
    material->SetColor(tint);
    // A colour with its alpha below one ("#rrggbbaa") is laid over what lies under it.
    if (tint.a < 1.0f) material->SetBlendMode(Engine::BlendMode::AlphaBlend);
    materials.push_back(std::move(material));
  }
  // Replaces the whole list; without m_Colours the renderer is given an empty one.
  renderer.SetSharedMaterials(std::move(materials));
}

// The picture every material of the renderer shows (its colour tints it).
void BindRenderer(Engine::Component& c, const std::string& field, Engine::SceneObject*,
                  const std::shared_ptr<Engine::Asset>& asset) {
  // The cast gives null for a missing asset as well as for one that is not a texture, so the
  // single test below covers both.
  auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(asset);
  if (field != "m_MainTex" || !texture) throw std::runtime_error("MeshRenderer takes a picture as m_MainTex only");
  // Reaches only the materials the renderer has at this moment, so the colours have to be read
  // before the picture is bound. With no colours there is no material to carry it.
  for (const auto& material : dynamic_cast<Engine::MeshRenderer&>(c).sharedMaterials())
    material->SetMainTexture(texture);
}

// Each field is optional, and an absent one keeps the value the camera already has.
void ReadCamera(Engine::Component& c, const Value& fields) {
  auto& camera = dynamic_cast<Engine::Camera&>(c);
  if (fields.contains("m_FieldOfView")) camera.SetFieldOfView(fields["m_FieldOfView"].get<float>());
  if (fields.contains("m_NearClipPlane")) camera.SetNearClipPlane(fields["m_NearClipPlane"].get<float>());
  if (fields.contains("m_FarClipPlane")) camera.SetFarClipPlane(fields["m_FarClipPlane"].get<float>());
  // An overlay camera draws only in a base camera's stack, clearing depth alone.
  if (fields.contains("m_RenderType")) {
    const Value& type = fields["m_RenderType"];
    // A JSON value that is not a string compares unequal to both names, so it ends in the same
    // error as an unknown name.
    if (type == "Base") camera.SetRenderType(Engine::CameraRenderType::Base);
    else if (type == "Overlay") camera.SetRenderType(Engine::CameraRenderType::Overlay);
    else throw std::runtime_error("m_RenderType is \"Base\" or \"Overlay\"");
  }
  // The layers the camera sees, by name.
  if (fields.contains("m_CullingMask")) {
    const Value& names = fields["m_CullingMask"];
    if (!names.is_array()) throw std::runtime_error("m_CullingMask is a list of layer names");
    // Starts from no layers, so the list replaces the camera's mask instead of adding to it, and
    // an empty list gives a mask of 0.
    std::uint32_t bits = 0;
    for (const Value& name : names) {
      // An entry that is not a string is given -1, so it shares the error for unknown names;
      // dump() can print either kind.
      const int layer = name.is_string() ? Engine::LayerMask::NameToLayer(name.get<std::string>()) : -1;
      if (layer < 0) throw std::runtime_error("m_CullingMask names no layer " + name.dump());
      // Layer n sets bit n: layers 0 and 8 give 1 + 256 = 257. A name listed twice sets the same
      // bit again and changes nothing.
      bits |= 1u << layer;
    }
    camera.SetCullingMask(Engine::LayerMask(bits));
  }
}

// The type is fixed to directional and is not read from the fields; only colour and intensity can
// be set.
void ReadLight(Engine::Component& c, const Value& fields) {
  auto& light = dynamic_cast<Engine::Light&>(c);
  light.SetType(Engine::LightType::Directional);
  if (fields.contains("m_Color")) light.SetColor(Hex(fields["m_Color"].get<std::string>()));
  if (fields.contains("m_Intensity")) light.SetIntensity(fields["m_Intensity"].get<float>());
}

void ReadDiceController(Engine::Component& c, const Value& fields) {
  auto& controller = dynamic_cast<DiceController&>(c);
  // Has to be a reference, since the table below takes addresses inside it and the values must
  // land in the controller's own settings.
  DiceControllerSettings& s = controller.Settings();
  // Maps each JSON name to the float it fills. A further float setting needs only a row here, as
  // the loop below handles lookup, type check and assignment.
  const std::pair<const char*, float*> numbers[] = {
      {"m_ThrowForceMult", &s.ThrowForceMult},
      {"m_TorqueMult", &s.TorqueMult},
      {"m_DiceResultCameraOffset", &s.DiceResultCameraOffset},
      {"m_DiceHoldCameraOffset", &s.DiceHoldCameraOffset},
      {"m_DiceRollReadyCameraOffset", &s.DiceRollReadyCameraOffset},
      {"m_DiceHorizontalOffset", &s.DiceHorizontalOffset},
      {"m_ScreenSpaceActivePlayerRollOffset", &s.ScreenSpaceActivePlayerRollOffset},
      {"m_ScreenSpacePassivePlayerRollOffset", &s.ScreenSpacePassivePlayerRollOffset}};
  for (const auto& [field, value] : fields.items()) {
    // Handled ahead of the table because it is a boolean set through the controller, while the
    // table holds only floats.
    if (field == "m_InvalidRollCheck") {
      if (!value.is_boolean()) throw std::runtime_error("m_InvalidRollCheck is true or false");
      controller.SetInvalidRollCheck(value.get<bool>());
      continue;
    }
    // Stays null when no row matches, which is how an unknown field is recognised. Name and type
    // are both checked before the write, so a rejected field changes nothing, though fields read
    // earlier keep their new values.
    float* number = nullptr;
    for (const auto& [name, target] : numbers)
      if (field == name) number = target;
    if (!number) throw std::runtime_error("DiceController has no field " + field);
    if (!value.is_number()) throw std::runtime_error(field + " is a number");
    *number = value.get<float>();
  }
}

// Finds the component of type T on the referenced object for the binders. A missing object and a
// missing component throw the same error, so the binders can take the address of the result
// without a null check. The component still belongs to its object.
template <class T>
T& Wired(Engine::SceneObject* object, const std::string& field) {
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (!component) throw std::runtime_error(field + " names an object without the component it needs");
  return *component;
}

// The field name is checked first, so a misspelt name is reported as such and not as a missing
// Graphic.
void BindDiceInput(Engine::Component& c, const std::string& field, Engine::SceneObject* object,
                   const std::shared_ptr<Engine::Asset>&) {
  if (field != "m_RaycastableGraphic") throw std::runtime_error("DiceControllerInputHandler takes no reference " + field);
  dynamic_cast<DiceControllerInputHandler&>(c).SetRaycastableGraphic(&Wired<Engine::UI::Graphic>(object, field));
}

void BindDiceController(Engine::Component& c, const std::string& field, Engine::SceneObject* object,
                        const std::shared_ptr<Engine::Asset>&) {
  auto& controller = dynamic_cast<DiceController&>(c);
  // Most references go through Wired because the controller needs a particular component.
  // m_DiceParent needs only a transform, so it tests the object itself, and a null object there
  // falls through to the final throw.
  if (field == "m_DiceCamera") controller.SetDiceCamera(&Wired<Engine::Camera>(object, field));
  else if (field == "m_DiceControllerInputHandler")
    controller.SetInputHandler(&Wired<DiceControllerInputHandler>(object, field));
  else if (field == "m_DicePhysicsSimulator") controller.SetSimulator(&Wired<DicePhysicsSimulator>(object, field));
  else if (field == "m_DiceParent" && object) controller.SetDiceParent(object->transform());
  else if (field == "m_CameraFrustumShifter")
    controller.SetCameraFrustumShifter(&Wired<CameraFrustumShifter>(object, field));
  else throw std::runtime_error("DiceController takes no reference " + field);
}

// Takes the plain values only; followTarget and lookAtTarget come in through BindVirtualCamera and
// count as unknown here.
void ReadVirtualCamera(Engine::Component& c, const Value& fields) {
  auto& camera = dynamic_cast<Engine::VirtualCamera&>(c);
  for (const auto& [field, value] : fields.items()) {
    if (field == "followOffset") {
      camera.followOffset = Vec3(value, "followOffset");
    } else if (field == "fieldOfView" || field == "priority") {
      // One type check serves both numbers. The priority is then converted to an integer, so 10.7
      // is stored as 10.
      if (!value.is_number()) throw std::runtime_error(field + " is a number");
      if (field == "fieldOfView") camera.fieldOfView = value.get<float>();
      else camera.priority = value.get<int>();
    } else {
      throw std::runtime_error("VirtualCamera has no field " + field);
    }
  }
}

void BindVirtualCamera(Engine::Component& c, const std::string& field, Engine::SceneObject* object,
                       const std::shared_ptr<Engine::Asset>&) {
  auto& camera = dynamic_cast<Engine::VirtualCamera&>(c);
  // Tested once up front because both valid fields dereference the object for its transform.
  if (!object) throw std::runtime_error("VirtualCamera." + field + " names an object");
  if (field == "followTarget") camera.followTarget = object->transform();
  else if (field == "lookAtTarget") camera.lookAtTarget = object->transform();
  else throw std::runtime_error("VirtualCamera takes no reference " + field);
}

void ReadCameraBrain(Engine::Component& c, const Value& fields) {
  auto& brain = dynamic_cast<Engine::CameraBrain&>(c);
  for (const auto& [field, value] : fields.items()) {
    if (field != "m_DefaultBlendSeconds") throw std::runtime_error("CameraBrain has no field " + field);
    // The type is tested first: get<float>() on a string would throw the JSON library's error in
    // place of this message. A duration of 0 is accepted, -0.5 is not.
    if (!value.is_number() || value.get<float>() < 0.0f)
      throw std::runtime_error("m_DefaultBlendSeconds is a number of seconds, 0 or more");
    brain.defaultBlend.duration = value.get<float>();
  }
}

// Two of the references need only the object's transform; the frustum shifter has to be a
// component on the object and so goes through Wired.
void BindCameraOverMind(Engine::Component& c, const std::string& field, Engine::SceneObject* object,
                        const std::shared_ptr<Engine::Asset>&) {
  auto& rig = dynamic_cast<BoardCameraOverMind&>(c);
  if (!object) throw std::runtime_error("CameraOverMind." + field + " names an object");
  if (field == "m_VirtualCameraParent") rig.SetVirtualCameraParent(object->transform());
  else if (field == "m_CameraFollow") rig.SetCameraFollow(object->transform());
  else if (field == "m_CameraFrustumShifter") rig.SetCameraFrustumShifter(&Wired<CameraFrustumShifter>(object, field));
  else throw std::runtime_error("CameraOverMind takes no reference " + field);
}

// Gives the registry a factory that returns a new T owned by the caller. T needs a default
// constructor and must derive from Engine::Component.
template <class T>
Engine::ComponentRegistry::Factory Make() {
  return [] { return std::unique_ptr<Engine::Component>(new T()); };
}

}  // namespace

// The string passed with each class is the type name scene files use, and the same string ties a
// reference binder to its class, so the two have to be changed together. A class registered
// without a reader or binder has none supplied here.
void BoardSceneEngineComponents::Register() {
  using Engine::ComponentRegistry;
  UITemplateComponents::Register();
  BoardPhysics::Install();
  BoardSceneComponents::Register();
  CompanionBoardComponents::Register();
  ComponentRegistry::Register("MeshFilter", Make<Engine::MeshFilter>());
  // Follows the same pattern as BindRenderer: a null asset or one of another kind fails the cast
  // and is reported together with a wrong field name.
  ComponentRegistry::SetReferenceBinder(
      "MeshFilter", [](Engine::Component& c, const std::string& field, Engine::SceneObject*,
                       const std::shared_ptr<Engine::Asset>& asset) {
        auto mesh = std::dynamic_pointer_cast<Engine::Mesh>(asset);
        if (field != "m_Mesh" || !mesh) throw std::runtime_error("MeshFilter takes a mesh as m_Mesh only");
        dynamic_cast<Engine::MeshFilter&>(c).SetSharedMesh(std::move(mesh));
      });
  ComponentRegistry::Register("MeshRenderer", Make<Engine::MeshRenderer>(), ReadRenderer);
  ComponentRegistry::SetReferenceBinder("MeshRenderer", BindRenderer);
  // Shares ReadRenderer with MeshRenderer, so both accept the same shader and colour fields.
  // BindRenderer is not shared, as it casts to MeshRenderer.
  ComponentRegistry::Register("SkinnedMeshRenderer", Make<Engine::SkinnedMeshRenderer>(), ReadRenderer);
  FigureSceneComponents::Register();  // binds the skinned renderer's references, with the figures' own classes
  ComponentRegistry::Register("Camera", Make<Engine::Camera>(), ReadCamera);
  ComponentRegistry::Register("Light", Make<Engine::Light>(), ReadLight);
  ComponentRegistry::Register("CameraFrustumShifter", Make<CameraFrustumShifter>());
  // The rig: its virtual cameras, the real camera's brain that follows the
  // live one, and the director the presenter and the camera steps drive.
  ComponentRegistry::Register("VirtualCamera", Make<Engine::VirtualCamera>(), ReadVirtualCamera);
  ComponentRegistry::SetReferenceBinder("VirtualCamera", BindVirtualCamera);
  ComponentRegistry::Register("CameraBrain", Make<Engine::CameraBrain>(), ReadCameraBrain);
  // The scene name is shorter than the class name: "CameraOverMind" creates a BoardCameraOverMind.
  ComponentRegistry::Register("CameraOverMind", Make<BoardCameraOverMind>());
  ComponentRegistry::SetReferenceBinder("CameraOverMind", BindCameraOverMind);
  // The dice scene and the dice of the "dice" bundle (their "Dice" layer is
  // named by the application at start-up).
  ComponentRegistry::Register("StaticDie", Make<StaticDie>());
  ComponentRegistry::Register("DicePhysicsSimulator", Make<DicePhysicsSimulator>());
  ComponentRegistry::Register("DiceControllerInputHandler", Make<DiceControllerInputHandler>());
  ComponentRegistry::SetReferenceBinder("DiceControllerInputHandler", BindDiceInput);
  // The throw settings come through the reader, and the camera, input handler, simulator, dice
  // parent and frustum shifter through the binder set next.
  ComponentRegistry::Register("DiceController", Make<DiceController>(), ReadDiceController);
  ComponentRegistry::SetReferenceBinder("DiceController", BindDiceController);
}

}  // namespace Vesko::View
