/*
 * Builds a room's BoardReenactmentView from scene JSON. Register ties the type name to a factory,
 * to ReadStage for plain values and to BindStage for references to other objects. What they read
 * goes straight into the component through its setters, and an unknown name or a wrong kind of
 * value throws.
 */
#include "views/board/reenactment/ReenactmentSceneComponents.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/board/reenactment/BoardReenactmentView.h"
#include "views/board/reenactment/SuspectView.h"
#include "views/board/reenactment/WeaponView.h"

namespace Vesko::View {

namespace {

using Engine::Json::Value;
using Mode = ReenactmentView::EReenactmentCameraMode;

// The type name scene files use for a BoardReenactmentView; it also opens the error messages
// below.
constexpr const char* kClass = "ReenactmentView";

// Matches the whole name with its case: "Weapon" gives Mode::Weapon, while "weapon" or the number
// 2 reaches the throw. A mode added to the table belongs in the error text too.
Mode ModeNamed(const Value& value) {
  static constexpr std::pair<const char*, Mode> kModes[] = {{"None", Mode::None},
                                                           {"Suspect", Mode::Suspect},
                                                           {"Weapon", Mode::Weapon},
                                                           {"Reenactment", Mode::Reenactment},
                                                           {"ReenactmentEnd", Mode::ReenactmentEnd}};
  if (value.is_string())
    for (const auto& [name, mode] : kModes)
      if (value.get<std::string>() == name) return mode;
  throw std::runtime_error(
      "m_DefaultReenactmentCameraMode is one of None, Suspect, Weapon, Reenactment, ReenactmentEnd");
}

// Accepts a JSON boolean only, so 1 and "true" are refused with the field's name in the message.
bool Flag(const std::string& field, const Value& value) {
  if (!value.is_boolean()) throw std::runtime_error(field + " is true or false");
  return value.get<bool>();
}

void ReadStage(Engine::Component& c, const Value& fields) {
  auto& stage = dynamic_cast<BoardReenactmentView&>(c);
  // Walks the fields that are present, so an absent one leaves the component's own default in
  // place. Fields set before a bad one is met stay set.
  for (const auto& [field, value] : fields.items()) {
    if (field == "m_RoomName") {
      if (!value.is_string()) throw std::runtime_error("m_RoomName is a room's name");
      stage.SetRoomName(value.get<std::string>());
    } else if (field == "m_DefaultReenactmentCameraMode") {
      stage.SetDefaultCameraMode(ModeNamed(value));
    } else if (field == "m_ChangeCameraOnCategorySelection") {
      stage.SetChangeCameraOnCategorySelection(Flag(field, value));
    } else if (field == "m_ChangeCameraOnCardSelection") {
      stage.SetChangeCameraOnCardSelection(Flag(field, value));
    } else if (field == "OrbitalFollow") {
      stage.SetOrbitalFollow(Flag(field, value));
    } else if (field == "Dolly") {
      stage.SetDolly(Flag(field, value));
    } else {
      // The container fields are not known here either; BindStage takes those.
      throw std::runtime_error(std::string(kClass) + " has no field " + field);
    }
  }
}

// Each container replaces its own place among the six.
void BindStage(Engine::Component& c, const std::string& field, Engine::SceneObject* object,
               const std::shared_ptr<Engine::Asset>&) {
  auto& stage = dynamic_cast<BoardReenactmentView&>(c);
  if (!object) throw std::runtime_error(std::string(kClass) + "." + field + " names an object");
  // SetContainers takes all six at once, while one call binds one field. The current six are read
  // first, so binding m_VictimContainer writes the other five back unchanged.
  Engine::Transform* suspect = stage.SuspectContainer();
  Engine::Transform* victim = stage.VictimContainer();
  Engine::Transform* overview = stage.OverviewContainer();
  Engine::Transform* suspectCloseUp = stage.SuspectCloseUpContainer();
  Engine::Transform* weaponCloseUp = stage.WeaponCloseUpContainer();
  Engine::Transform* reenactment = stage.ReenactmentContainer();
  Engine::Transform* container = object->transform();
  // An unknown field throws inside this chain, before SetContainers, and so leaves the stage's
  // containers as they were.
  if (field == "m_SuspectContainer") suspect = container;
  else if (field == "m_VictimContainer") victim = container;
  else if (field == "m_OverviewContainer") overview = container;
  else if (field == "m_SuspectCloseupContainer") suspectCloseUp = container;
  else if (field == "m_WeaponCloseupContainer") weaponCloseUp = container;
  else if (field == "m_ReenactmentContainer") reenactment = container;
  else throw std::runtime_error(std::string(kClass) + " takes no reference " + field);
  // All six arguments have the same type, so the compiler will not notice two of them swapped.
  stage.SetContainers(suspect, victim, overview, suspectCloseUp, weaponCloseUp, reenactment);
}

}  // namespace

void ReenactmentSceneComponents::Register() {
  Engine::ComponentRegistry::Register(
      kClass, [] { return std::unique_ptr<Engine::Component>(new BoardReenactmentView()); }, ReadStage);
  Engine::ComponentRegistry::SetReferenceBinder(kClass, BindStage);
}

}  // namespace Vesko::View
