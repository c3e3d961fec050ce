#pragma once
// The dice of the match as the roll-dice state sees them: the pip value of
// each rolled face and the recorded throw that the other devices replay.
// The board scene fills it.

#include <memory>
#include <optional>
#include <vector>

#include "game/content/DiceConfig.h"

namespace Engine {
class Camera;
class PhysicsScene;
}  // namespace Engine
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class DiceRollReplayData;

class DiceController {
public:
  // The dice scene and the render layer its dice camera draws.
  static constexpr const char* SCENE_NAME = "DiceScene";
  static constexpr const char* LAYER_NAME = "Dice";

  virtual ~DiceController() = default;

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
};

}  // namespace Vesko::View
