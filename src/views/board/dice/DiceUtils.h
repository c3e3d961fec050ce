#pragma once
// DiceUtils: the throw of a die from the pointer gesture, the records of a
// throw as arrays and in their compact layout, and the content lookups of
// the dice.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Bytes.h"
#include "engine/math/MathTypes.h"
#include "game/content/DiceConfig.h"
#include "views/board/dice/DicePhysicsSimulator.h"

namespace Engine {
class Camera;
}
namespace Vesko::DataStore {
class DieFace;
class VeskoDataStore;
}  // namespace Vesko::DataStore

namespace Vesko::View {

class DiceUtils {
public:
  using Records = DiceRollReplayData::Records;
  // The seed of a throw's draws before the die index is added: by default
  // the 32-bit pattern of the real time since start-up as a float (zero and
  // not-a-number normalised).
  using SeedSource = std::function<std::uint32_t()>;

  // The throw of die dieIndex from the gesture: the camera ray through
  // pointerPos plus the screen delta, times throwForceMultiplier (a random
  // force when that comes out zero), and a random torque.
  static SThrowParameters GetThrowParametersForDie(const Engine::Camera& diceCamera, int dieIndex,
                                                   const Engine::Vector2& pointerPos,
                                                   const Engine::Vector2& normalizedPointerDelta,
                                                   float throwForceMultiplier, float torqueForceMultiplier,
                                                   bool useAcceleration, const Engine::Vector2& pointerAcceleration);
  // Tests set a source of their own; an empty one restores the time hash.
  static void SetSeedSource(SeedSource source);
  static std::uint32_t TimeSeed();

  // A seeded match's dice: from here on every throw's seed and every draw
  // of the controller (the waiting dice's faces, the spins of held dice)
  // come, in order, from one generator started from seed, so the same
  // match rolls the same dice run after run. Nothing restores the time
  // hash and the engine's generator. A source set after this wins for the
  // throws.
  static void SetMatchSeed(std::optional<std::uint32_t> seed);
  // A draw in [minInclusive, maxExclusive) and one in [min, max]: from the
  // match seed's generator when there is one, else the engine's.
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float min, float max);

  // Each record list copied, in die order.
  static Records ToRecordsArray(const std::vector<std::vector<SDieParameters>>& lists);
  // The compact layout of a recording; no bytes for a missing or empty one.
  static Engine::Bytes SerializeRoll(const Records& roll);
  // Nothing (with the reason logged) for bytes that are not a whole layout.
  static std::optional<Records> DeserializeRoll(Engine::ByteView data);

  // The die-face records of that die, in content order.
  static std::vector<std::shared_ptr<DataStore::DieFace>> GetDieFacesForDieName(
      const DataStore::VeskoDataStore& dataStore, const std::string& dieName);
  // The first dice configuration of that type; null without one.
  static std::shared_ptr<DataStore::DiceConfig> GetDiceConfigForType(const DataStore::VeskoDataStore& dataStore,
                                                                     DataStore::EDiceConfig type);
};

}  // namespace Vesko::View
