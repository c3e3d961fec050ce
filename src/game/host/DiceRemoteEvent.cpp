/*
 * Carries one pointer event of a dice drag in a form that does not depend on the screen: the
 * position is stored as a fraction of the sender's screen and scaled back to the size the receiver
 * passes in. PointerDelta is kept as given. Reflect handles reading and writing in one function,
 * passing vectors through plain component objects. Problem describes why an event cannot be used,
 * or returns an empty text.
 */
#include "game/host/DiceRemoteEvent.h"

#include <cmath>

namespace Vesko::View {

namespace {

// A vector as an object of its components, without a type name: a reader
// takes "x", "y" (and "z") and ignores any other member.
template <int N>
struct Components {
  static constexpr const char* kJsonTypeName = nullptr;
  float c[N] = {};
  void Reflect(Engine::Json::Archive& a) {
    // Three names exist, so N can be at most 3.
    static constexpr const char* kAxes[] = {"x", "y", "z"};
    for (int i = 0; i < N; ++i) a(kAxes[i], c[i]);
  }
};

template <int N, class V>
void ReflectComponents(Engine::Json::Archive& a, std::string_view name, V& value) {
  Components<N> components;
  // The present values are loaded first, so when reading, a component that the archive does not
  // set keeps its value.
  for (int i = 0; i < N; ++i) components.c[i] = value[i];
  a(name, components);
  if (a.IsReading())
    for (int i = 0; i < N; ++i) value[i] = components.c[i];
}

// For example, 960 on a width of 1920 gives 0.5. A size of zero, below zero or NaN gives 0 instead
// of a division.
float Normalised(float value, float size) { return size > 0.0f ? value / size : 0.0f; }

bool Finite(const Engine::Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Finite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Does not set DiceRotationAngles, which Problem expects to hold one spin per die on a Hold event.
DiceRemoteEvent DiceRemoteEvent::CreateEvent(EType type, const Engine::Vector2& screenPointerPos,
                                             const Engine::Vector2& pointerDelta, const Engine::Vector2& screenSize) {
  DiceRemoteEvent event;
  event.Type = type;
  event.SetPointerPosition(screenPointerPos, screenSize);
  event.PointerDelta = pointerDelta;
  return event;
}

void DiceRemoteEvent::SetPointerPosition(const Engine::Vector2& screenPointerPos, const Engine::Vector2& screenSize) {
  NormalizedPointerPosition = {Normalised(screenPointerPos.x, screenSize.x), Normalised(screenPointerPos.y, screenSize.y)};
}

// The inverse of SetPointerPosition: 0.5 on a width of 1280 gives 640. The z component is always
// 0.
Engine::Vector3 DiceRemoteEvent::GetPointerPosition(const Engine::Vector2& screenSize) const {
  return {NormalizedPointerPosition.x * screenSize.x, NormalizedPointerPosition.y * screenSize.y, 0.0f};
}

std::string DiceRemoteEvent::Problem(int dieCount) const {
  // Checked for every event type, whereas the spins matter only for a Hold.
  if (!Finite(NormalizedPointerPosition) || !Finite(PointerDelta)) return "a pointer value is not a finite number";
  if (Type != EType::Hold) return {};
  const std::size_t spins = DiceRotationAngles ? DiceRotationAngles->size() : 0;
  // One spin for two dice gives "a hold names 1 spins for 2 dice".
  if (static_cast<int>(spins) != dieCount)
    return "a hold names " + std::to_string(spins) + " spins for " + std::to_string(dieCount) + " dice";
  for (const Engine::Vector3& spin : *DiceRotationAngles)
    if (!Finite(spin)) return "a spin is not a finite number";
  return {};
}

void DiceRemoteEvent::Reflect(Engine::Json::Archive& a) {
  a("Type", Type);
  ReflectComponents<2>(a, "NormalizedPointerPosition", NormalizedPointerPosition);
  ReflectComponents<2>(a, "PointerDelta", PointerDelta);
  // Null, or one object per die.
  std::optional<std::vector<Components<3>>> angles;
  if (DiceRotationAngles) {
    // Makes the list present even when there are no spins to copy, so an empty list stays distinct
    // from null.
    angles.emplace();
    for (const Engine::Vector3& spin : *DiceRotationAngles) angles->push_back({{spin.x, spin.y, spin.z}});
  }
  a("DiceRotationAngles", angles);
  // Writing is done at this point; the rest copies what was read back into the event.
  if (!a.IsReading()) return;
  // Dropped before the null check, so reading a null clears earlier spins instead of keeping them.
  DiceRotationAngles.reset();
  if (!angles) return;
  DiceRotationAngles.emplace();
  for (const Components<3>& spin : *angles) DiceRotationAngles->emplace_back(spin.c[0], spin.c[1], spin.c[2]);
}

}  // namespace Vesko::View
