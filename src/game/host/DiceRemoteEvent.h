#pragma once
// The mirror of the rolling player's dice gesture (message code 2): it lets
// the other devices of a room show the dice being picked up, dragged and let
// go before the roll action itself arrives. The pointer position travels
// divided by the sender's screen size and is scaled back by the receiver's;
// the pointer movement travels in pixels. Written as the game-state JSON
// ("$type" on the event, none on its vectors, whose readers take only "x",
// "y" and "z").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Archive.h"
#include "engine/math/MathTypes.h"

namespace Vesko::View {

struct DiceRemoteEvent {
  enum class EType : std::int32_t { None = 0, Hold = 1, Drag = 2, Release = 3 };

  EType Type = EType::None;
  Engine::Vector2 NormalizedPointerPosition{0.0f};
  // Zero for Hold, the drag's movement for Drag, the release's for Release.
  Engine::Vector2 PointerDelta{0.0f};
  // Hold only: the spin of each held die, Euler degrees per second.
  std::optional<std::vector<Engine::Vector3>> DiceRotationAngles;

  // The position normalised by that screen size (a zero side gives 0), the
  // movement as it is.
  static DiceRemoteEvent CreateEvent(EType type, const Engine::Vector2& screenPointerPos,
                                     const Engine::Vector2& pointerDelta, const Engine::Vector2& screenSize);
  void SetPointerPosition(const Engine::Vector2& screenPointerPos, const Engine::Vector2& screenSize);
  // The position on a screen of that size, depth 0.
  Engine::Vector3 GetPointerPosition(const Engine::Vector2& screenSize) const;

  // Empty when every number is finite and a Hold names one spin per die of
  // dieCount; else why not.
  std::string Problem(int dieCount) const;

  ENGINE_JSON_VALUE_TYPE("Vesko.View.DiceController+RemoteEvent, Vesko")
  void Reflect(Engine::Json::Archive& a);
};

ENGINE_ENUM(DiceRemoteEvent::EType, ByNumber, "Vesko.View.DiceController+RemoteEvent+EType, Vesko", None, Hold, Drag,
            Release)

}  // namespace Vesko::View
