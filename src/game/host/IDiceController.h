#pragma once
// The dice of the match as the match code and the views see them: the pip
// value of each rolled face, the recorded throw that the other devices
// replay, and what the dice steps and the roll-dice view call and hear. The
// board scene's dice component fills it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/content/DiceConfig.h"
#include "game/host/DiceRemoteEvent.h"
#include "game/events/NotifyingDispatcher.h"

namespace Engine {
class Camera;
class PhysicsScene;
}  // namespace Engine
namespace Vesko::Data {
class VanityItem;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class DiceRollReplayData;

class IDiceController {
public:
  // The dice scene and the render layer its dice camera draws.
  static constexpr const char* SCENE_NAME = "DiceScene";
  static constexpr const char* LAYER_NAME = "Dice";

  using DiceEvent = Events::NotifyingDispatcher<>;
  using RemoteEvent = DiceRemoteEvent;

  IDiceController() = default;
  // A copy (a cloned scene component) starts without listeners.
  IDiceController(const IDiceController&) {}
  IDiceController& operator=(const IDiceController&) { return *this; }
  virtual ~IDiceController() = default;

  // Sets the dice up for the match: the dice of that configuration (none:
  // no dice configured) simulated in that physics world.
  virtual void Init(Logic::GameContext& /*gameContext*/, std::optional<DataStore::EDiceConfig> /*config*/,
                    const Engine::PhysicsScene& /*physicsScene*/) {}
  virtual void Cleanup(Logic::GameContext& /*gameContext*/) {}
  // The overlay camera that draws the dice; null when there is none.
  virtual Engine::Camera* DiceCamera() const { return nullptr; }

  virtual int DieCount() const = 0;
  // The pip value of that face of that die; 0 when either is out of range.
  virtual int GetValueForFaceIndex(int dieIndex, int faceIndex) const = 0;
  // The last simulated throw; null when none was simulated.
  virtual std::shared_ptr<DiceRollReplayData> FetchSimulationRollReplayData() = 0;
  // Whether this device's player may drag and throw the dice (a computer
  // seat's roll turns it off).
  virtual void SetInputEnabled(bool /*enabled*/) {}
  // Whether it may now; a controller without input never may.
  virtual bool IsInputEnabled() const { return false; }
  // Throws the dice without a drag; wantedFaces (a face index per die) makes
  // them land on those faces. The controller ignores it while a throw is
  // simulated or replayed; the result comes through the valid and invalid
  // roll input dispatchers.
  virtual void Roll(const std::optional<std::vector<int>>& /*wantedFaces*/ = std::nullopt) {}

  // The one reading of a reported throw (a face index per die) into die
  // values: nothing, with the reason in why, unless the report names one
  // face for each die and every named face shows a value above 0.
  std::optional<std::vector<std::int32_t>> ReadRoll(const std::vector<int>& faceIndexes, std::string& why) const;

  // [SECTION] The throw as the views see it

  // Whether a throw is being simulated or replayed.
  virtual bool IsRolling() const { return false; }
  // The face each die shows up now, one index per die.
  virtual std::vector<int> GetFaceIndices() const { return {}; }
  // Replays a throw another device simulated, one recorded step per die per
  // physics tick.
  virtual void Replay(const DiceRollReplayData& /*data*/) {}
  // Shows the rolling player's gesture as another device mirrored it
  // (message code 2).
  virtual void HandleRemoteEvent(const DiceRemoteEvent& /*remoteEvent*/) {}

  // [SECTION] Operations of the dice steps

  // The dice back at rest on the thrower's side (this device's player's or
  // the passive one).
  virtual void FEEDBACK_ResetDice(bool /*localPlayer*/) {}
  virtual void FEEDBACK_LoadDiceSkin(const std::shared_ptr<const Data::VanityItem>& /*skin*/) {}
  virtual void FEEDBACK_ShowDice(bool /*show*/) {}
  virtual void FEEDBACK_SetDiePosition(int /*dieIndex*/, const Engine::Vector3& /*position*/) {}
  virtual void FEEDBACK_SetDieRotation(int /*dieIndex*/, const Engine::Quaternion& /*rotation*/) {}

  // [SECTION] Where the dice are and where they go

  virtual Engine::Vector3 GetDiePosition(int /*dieIndex*/) const { return {}; }
  virtual Engine::Quaternion GetDieRotation(int /*dieIndex*/) const { return Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }
  virtual int GetDieFaceUpIndex(int /*dieIndex*/) const { return 0; }
  // The die's rotation that turns that face towards the camera.
  virtual Engine::Quaternion GetFaceShowRotationForCamera(int /*dieIndex*/, int /*faceIndex*/,
                                                          const Engine::Camera* /*lookAtCamera*/) const {
    return Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
  }
  // The screen point the dice gather at: for a throw or for the result, on
  // this device's player's side or the passive one.
  virtual Engine::Vector2 GetReferencePointerPos(bool /*isRoll*/, bool /*localPlayer*/) const { return {}; }
  // Where that die goes for that screen point.
  virtual Engine::Vector3 GetDiePositionForPointerPosition(int /*dieIndex*/, const Engine::Vector2& /*pointerPos*/,
                                                           bool /*isPresentResult*/) const {
    return {};
  }

  // [SECTION] Events, raised on the main thread
  // A throw was simulated as valid; its replay on screen follows.
  DiceEvent DiceRollStartEvent;
  // A throw's replay came to its end.
  DiceEvent DiceRollEndEvent;
  // A throw was replayed and came out invalid.
  DiceEvent InvalidRollEvent;
};

}  // namespace Vesko::View
