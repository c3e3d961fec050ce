#pragma once
// DicePhysicsSimulator: runs a whole throw of the dice at once, in the dice
// scene's own physics world, recording every die's pose at every step; reads
// the faces that came up; puts the dice back; then replays the recording, one
// recorded pose per die per fixed tick of the game. The result of a throw is
// therefore known before the dice visibly move, and the same recording is
// what the other devices of a room replay.
//
// The dice controller owns it: it shares its die array (Init), sets the
// physics world, starts throws and replays and listens to the three events.
// Only this component steps the dice world, always by kStepSeconds, so a
// throw from the same start and the same forces records the same poses.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/PhysicsScene.h"
#include "engine/scene/Ref.h"
#include "game/actions/DiceRollReplayData.h"

namespace Vesko::View {

class Die;

// The throw of one die: a world-space force and a world-space torque.
struct SThrowParameters {
  Engine::Vector3 ThrowVector{0.0f};
  Engine::Vector3 TorqueVector{0.0f};
};

class DicePhysicsSimulator : public Engine::Cloneable<DicePhysicsSimulator> {
public:
  // The dice world's fixed step: one recorded pose per step, and the time
  // between two replayed poses, so a replay runs at the speed it was
  // simulated whatever the game's fixed step. (At 1/50 s, the game's
  // default, more throws end leaning on a wall or the other die.)
  static constexpr float kStepSeconds = 1.0f / 60.0f;
  // Bodies below both speeds for kDeactivationSeconds go to sleep, and a
  // sleeping body stands exactly still.
  static constexpr float kSleepLinearThreshold = 0.08f;
  static constexpr float kSleepAngularThreshold = 0.5f;
  static constexpr float kDeactivationSeconds = 0.25f;
  // A throw still moving after this many steps is invalid ("Broke").
  static constexpr int kMaxSteps = 1002;
  static constexpr const char* kLogChannel = "DicePhysicsSimulator";
  static constexpr const char* kWooshSound = "SFX_DiceWoosh";

  using DieArray = std::vector<Engine::Ref<Die>>;
  using Records = DiceRollReplayData::Records;

  Engine::Event<> OnInvalidRollEvent;
  Engine::Event<> OnDiceRollSimulationEndEvent;
  Engine::Event<> OnDiceRollReplayEndEvent;

  DicePhysicsSimulator() = default;
  // Copies the settings; the copy has no dice, records or listeners.
  DicePhysicsSimulator(const DicePhysicsSimulator& other);
  ~DicePhysicsSimulator() override;

  // When set, a throw is valid only if every die rests validly.
  bool InvalidRollCheck() const { return m_InvalidRollCheck; }
  void SetInvalidRollCheck(bool check) { m_InvalidRollCheck = check; }
  Engine::ForceMode TorqueForceMode() const { return m_TorqueForceMode; }
  void SetTorqueForceMode(Engine::ForceMode mode) { m_TorqueForceMode = mode; }

  // Keeps the die array (shared with the controller, which fills its
  // slots), one empty record list per die and one record pointer per die.
  void Init(std::shared_ptr<DieArray> dice);
  void Cleanup();
  // The dice scene's physics world; the simulator sets its sleep settings.
  void SetPhysicsScene(Engine::PhysicsScene physicsScene);
  Engine::PhysicsScene GetPhysicsScene() const { return m_PhysicsScene; }

  // Simulates one throw (one entry per die), forces the faces in result (one
  // face index per die; another length is not rigged) and starts the replay
  // when replay is set. Ignored without parameters or while busy.
  void SimulateThrow(const std::optional<std::vector<SThrowParameters>>& throwParameters,
                     const std::optional<std::vector<int>>& result, bool replay);
  // Starts replaying a recording; ignored without one or while replaying. A
  // recording whose die count is not this simulator's, or with a pose that
  // is not finite, is logged and shows no poses: its end event comes on the
  // next tick.
  void ReplayThrow(const std::shared_ptr<const DiceRollReplayData>& replayData);
  // The last simulation's valid flag and records.
  std::shared_ptr<DiceRollReplayData> FetchSimulationRollReplayData() const;

  bool IsBusy() const { return m_Simulating || m_Replaying; }
  bool IsReplaying() const { return m_Replaying; }
  Records LastSimulationReplayRecords() const;
  // The face index per die that came up in the last valid simulation.
  const std::vector<int>& FaceIndexRollResult() const { return m_FaceIndexRollResults; }
  // The last simulation's outcome and the physics steps it took (its
  // frames per die).
  bool LastSimulationValid() const { return m_SimulationValidRoll; }
  int LastSimulationSteps() const;
  int NumDice() const { return m_NumDice; }

  // One replay tick: the next recorded pose of every die. FixedUpdate runs
  // one per kStepSeconds of fixed time.
  void ReplayTick();

protected:
  void FixedUpdate() override;

private:
  // One step: records every die's pose, then steps the world; true when
  // every die is at rest after it.
  bool _Simulate(float step);
  Die* DieAt(int index) const;
  void PlayDiceSound() const;

  bool m_InvalidRollCheck = false;
  Engine::ForceMode m_TorqueForceMode = Engine::ForceMode::Force;
  Engine::PhysicsScene m_PhysicsScene;
  std::shared_ptr<DieArray> m_Dice;
  std::vector<std::vector<SDieParameters>> m_SimulationRecords;
  bool m_SimulationValidRoll = false;
  Records m_ReplayRecords;
  std::vector<int> m_RecordPointers;
  std::vector<int> m_FaceIndexRollResults;
  bool m_Simulating = false;
  bool m_Replaying = false;
  bool m_ReplayRollValid = false;
  float m_ReplayClock = 0.0f;  // fixed time not yet shown as replayed poses
  int m_Iterations = 0;
  int m_NumDice = 0;
};

}  // namespace Vesko::View
