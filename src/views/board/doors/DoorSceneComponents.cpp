/*
 * Supplies the registry with a factory for each door component and, where a component has plain
 * fields, a reader that fills them from JSON. Each reader casts the component to its class, walks
 * the fields it is given and throws std::runtime_error at the first unknown or wrongly typed one;
 * a field left out keeps the component's default. The door trigger also gets a binder, which
 * resolves its references to other scene objects one field at a time.
 */
#include "views/board/doors/DoorSceneComponents.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "views/board/doors/DoorAnimationDoorFinder.h"
#include "views/board/doors/DoorAnimationTrigger.h"
#include "views/board/doors/DoorPlayerDetector.h"
#include "views/board/doors/SecretPassageAudioPlayer.h"

namespace Vesko::View {

namespace {

using Engine::Json::Value;

// More ends or detectors than any door has.
constexpr int kMaxListed = 8;

// The cast is to a reference, so a component of another class throws std::bad_cast instead of
// giving null. Fields are applied as they are met, so those read before a bad one have already
// been set when the exception leaves.
void ReadClipPlayer(Engine::Component& c, const Value& fields) {
  auto& player = dynamic_cast<Engine::ClipPlayer&>(c);
  for (const auto& [field, value] : fields.items()) {
    if (field == "m_Clip") {
      if (!value.is_object()) throw std::runtime_error("ClipPlayer.m_Clip is a clip");
      // FromJson is handed text, so the parsed object is written out again first.
      auto clip = Engine::AnimationClip::FromJson(value.dump(), "ClipPlayer.m_Clip");
      if (!clip) throw std::runtime_error("ClipPlayer.m_Clip is not a well-formed clip");
      player.SetClip(std::move(clip));
    } else if (field == "m_PlayAutomatically") {
      if (!value.is_boolean()) throw std::runtime_error("ClipPlayer.m_PlayAutomatically is true or false");
      player.playAutomatically = value.get<bool>();
    } else {
      throw std::runtime_error("ClipPlayer has no field " + field);
    }
  }
}

void ReadTrigger(Engine::Component& c, const Value& fields) {
  auto& trigger = dynamic_cast<DoorAnimationTrigger&>(c);
  for (const auto& [field, value] : fields.items()) {
    // Picking the target string first lets both audio fields share one type check and one
    // assignment; null stands for an unknown field.
    std::string* text = field == "m_OpenAudio" ? &trigger.m_OpenAudio
                        : field == "m_CloseAudio" ? &trigger.m_CloseAudio
                                                  : nullptr;
    if (!text) throw std::runtime_error("DoorAnimationTrigger has no field " + field);
    if (!value.is_string()) throw std::runtime_error("DoorAnimationTrigger." + field + " is an audio record name");
    *text = value.get<std::string>();
  }
}

void ReadDetector(Engine::Component& c, const Value& fields) {
  auto& detector = dynamic_cast<DoorPlayerDetector&>(c);
  for (const auto& [field, value] : fields.items()) {
    if (field != "m_InteriorDoor") throw std::runtime_error("DoorPlayerDetector has no field " + field);
    if (!value.is_boolean()) throw std::runtime_error("DoorPlayerDetector.m_InteriorDoor is true or false");
    detector.m_InteriorDoor = value.get<bool>();
  }
}

void ReadPassagePlayer(Engine::Component& c, const Value& fields) {
  auto& player = dynamic_cast<SecretPassageAudioPlayer&>(c);
  for (const auto& [field, value] : fields.items()) {
    if (field != "m_RoomName") throw std::runtime_error("SecretPassageAudioPlayer has no field " + field);
    if (!value.is_string()) throw std::runtime_error("SecretPassageAudioPlayer.m_RoomName is a room name");
    player.m_RoomName = value.get<std::string>();
  }
}

// The index of a listed reference, "<list>.<i>": -1 for another field.
int ListIndex(const std::string& field, const std::string& list) {
  // The dot belongs to the prefix: "m_PlayerDetectors.3" leaves the digits "3", while a bare
  // "m_PlayerDetectors" gives -1 and is left to the caller's other branches.
  const std::string prefix = list + ".";
  if (field.rfind(prefix, 0) != 0) return -1;
  const std::string digits = field.substr(prefix.size());
  int index = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // The whole remainder must be a number: "3x" parses as 3 but stops before the x, "-1" parses but
  // is negative, and "8" reaches kMaxListed. All of these throw instead of returning -1, so the
  // error names the allowed entries.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || index < 0 ||
      index >= kMaxListed)
    throw std::runtime_error("DoorAnimationTrigger." + field + " names no entry (" + prefix + "0 to " + prefix +
                             std::to_string(kMaxListed - 1) + ")");
  return index;
}

// Fetches the component a reference must point at, looking on the named object itself. The result
// is never null: a missing object or component throws, with the field in the message.
template <class T>
T& Needed(Engine::SceneObject* object, const std::string& field, const char* what) {
  if (!object) throw std::runtime_error("DoorAnimationTrigger." + field + " names an object");
  T* component = object->GetComponent<T>();
  if (!component) throw std::runtime_error("DoorAnimationTrigger." + field + " names an object without " + what);
  return *component;
}

// Entries may be bound in any order, so the list grows to fit: index 2 on an empty list makes
// three entries, with 0 and 1 default-constructed until their own references arrive. Binding an
// index again replaces the entry.
template <class T>
void Place(std::vector<Engine::Ref<T>>& list, int index, T& component) {
  if (static_cast<int>(list.size()) <= index) list.resize(static_cast<std::size_t>(index) + 1);
  list[static_cast<std::size_t>(index)] = &component;
}

// The two list branches rely on ListIndex returning -1 for a foreign field, which passes control
// on to the next branch; a name no branch takes ends in the last throw.
void BindTrigger(Engine::Component& c, const std::string& field, Engine::SceneObject* object,
                 const std::shared_ptr<Engine::Asset>&) {
  auto& trigger = dynamic_cast<DoorAnimationTrigger&>(c);
  if (field == "m_Animation") {
    trigger.m_Animation = &Needed<Engine::ClipPlayer>(object, field, "a ClipPlayer");
  } else if (field == "m_TriggerObject") {
    if (!object) throw std::runtime_error("DoorAnimationTrigger.m_TriggerObject names an object");
    trigger.m_TriggerObject = object;
  } else if (const int finder = ListIndex(field, "m_DoorFinderColliders"); finder >= 0) {
    Place(trigger.m_DoorFinderColliders, finder,
          Needed<DoorAnimationDoorFinder>(object, field, "a DoorAnimationDoorFinder"));
  } else if (const int detector = ListIndex(field, "m_PlayerDetectors"); detector >= 0) {
    Place(trigger.m_PlayerDetectors, detector, Needed<DoorPlayerDetector>(object, field, "a DoorPlayerDetector"));
  } else {
    throw std::runtime_error("DoorAnimationTrigger takes no reference " + field);
  }
}

// Makes a factory that default-constructs a T and hands its ownership to the caller as a
// base-class pointer.
template <class T>
Engine::ComponentRegistry::Factory Make() {
  return [] { return std::unique_ptr<Engine::Component>(new T()); };
}

}  // namespace

// The type strings are the names a board template uses, so changing one breaks the templates that
// hold it. Plain values go through the reader and object references through the binder.
void DoorSceneComponents::Register() {
  using Engine::ComponentRegistry;
  ComponentRegistry::Register("ClipPlayer", Make<Engine::ClipPlayer>(), ReadClipPlayer);
  ComponentRegistry::Register("DoorAnimationDoorFinder", Make<DoorAnimationDoorFinder>());
  ComponentRegistry::Register("DoorPlayerDetector", Make<DoorPlayerDetector>(), ReadDetector);
  ComponentRegistry::Register("DoorAnimationTrigger", Make<DoorAnimationTrigger>(), ReadTrigger);
  ComponentRegistry::SetReferenceBinder("DoorAnimationTrigger", BindTrigger);
  ComponentRegistry::Register("SecretPassageAudioPlayer", Make<SecretPassageAudioPlayer>(), ReadPassagePlayer);
}

}  // namespace Vesko::View
