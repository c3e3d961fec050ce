/*
 * Plays a throw out to rest within a single call, stepping the dice world itself, and shows it
 * afterwards from the recorded poses. Init fixes the die count that the other methods loop over.
 * SimulateThrow fills m_SimulationRecords through _Simulate, settles the faces and returns the
 * dice to their start. ReplayThrow copies a recording into m_ReplayRecords, which FixedUpdate
 * paces and ReplayTick writes to the dice. The two busy flags keep a throw from starting during
 * another throw or a replay.
 */
#include "views/board/dice/DicePhysicsSimulator.h"

#include <algorithm>
#include <string>

#include "app/audio/AudioSystem.h"
#include "core/logging/M.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "game/actions/RollRecordsLayout.h"
#include "views/board/dice/Die.h"
#include "views/board/dice/DiceUtils.h"

namespace Vesko::View {

DicePhysicsSimulator::DicePhysicsSimulator(const DicePhysicsSimulator& other)
    : Engine::Cloneable<DicePhysicsSimulator>(other),
      m_InvalidRollCheck(other.m_InvalidRollCheck),
      m_TorqueForceMode(other.m_TorqueForceMode),
      m_PhysicsScene(other.m_PhysicsScene) {}

DicePhysicsSimulator::~DicePhysicsSimulator() = default;

// A null array gives zero dice, and SimulateThrow then refuses to run.
void DicePhysicsSimulator::Init(std::shared_ptr<DieArray> dice) {
  m_Dice = std::move(dice);
  m_NumDice = m_Dice ? static_cast<int>(m_Dice->size()) : 0;
  m_SimulationRecords.assign(static_cast<std::size_t>(m_NumDice), {});
  m_RecordPointers.assign(static_cast<std::size_t>(m_NumDice), 0);
}

void DicePhysicsSimulator::Cleanup() {
  m_Dice.reset();
  m_SimulationRecords.clear();
  m_RecordPointers.clear();
  m_ReplayRecords.clear();
  m_Replaying = false;
  m_NumDice = 0;
}

void DicePhysicsSimulator::SetPhysicsScene(Engine::PhysicsScene physicsScene) {
  m_PhysicsScene = physicsScene;
  if (Engine::PhysicsWorld* world = Engine::PhysicsWorld::For(physicsScene)) {
    world->SetAutoSimulation(false);
    world->SetDeactivationTime(kDeactivationSeconds);
  }
}

Die* DicePhysicsSimulator::DieAt(int index) const {
  if (!m_Dice || index < 0 || index >= static_cast<int>(m_Dice->size())) return nullptr;
  return (*m_Dice)[static_cast<std::size_t>(index)].get();
}

void DicePhysicsSimulator::SimulateThrow(const std::optional<std::vector<SThrowParameters>>& throwParameters,
                                         const std::optional<std::vector<int>>& result, bool replay) {
  // Asked for while a throw is simulated or replayed: ignored.
  if (!throwParameters || IsBusy()) return;
  // These checks come before the first change of state, so a refused throw leaves the previous
  // records, faces and valid flag as they were.
  Engine::PhysicsWorld* world = Engine::PhysicsWorld::For(m_PhysicsScene);
  if (world == nullptr || m_NumDice == 0 || static_cast<int>(m_SimulationRecords.size()) != m_NumDice) {
    QztLogger::M::LogError(kLogChannel, "No dice or no physics scene to throw in");
    return;
  }
  if (static_cast<int>(throwParameters->size()) != m_NumDice) {
    QztLogger::M::LogError(kLogChannel, std::to_string(throwParameters->size()) + " throws given for " +
                                            std::to_string(m_NumDice) + " dice");
    return;
  }
  for (int i = 0; i < m_NumDice; ++i) {
    if (DieAt(i) == nullptr) {
      QztLogger::M::LogError(kLogChannel, "Die " + std::to_string(i) + " is missing");
      return;
    }
  }
  m_Iterations = 0;
  m_SimulationValidRoll = true;
  m_Simulating = true;

  // Contacts cached from an earlier throw must not steer this one.
  world->ResetSimulationState();
  std::vector<SDieParameters> start(static_cast<std::size_t>(m_NumDice));
  for (int i = 0; i < m_NumDice; ++i) {
    Die* die = DieAt(i);
    const auto slot = static_cast<std::size_t>(i);
    start[slot] = die->ReadDieParams();
    if (Engine::Rigidbody* body = die->RigidBody()) body->SetSleepThresholds(kSleepLinearThreshold, kSleepAngularThreshold);
    m_SimulationRecords[slot].clear();
    die->SetCollided(false);
    die->ApplyForces((*throwParameters)[slot].ThrowVector, (*throwParameters)[slot].TorqueVector, m_TorqueForceMode);
  }

  while (!_Simulate(kStepSeconds)) {
    // m_Iterations counts the steps after which some die still moved. The 1002nd such step sees
    // before = 1001 and ends the loop, about 16.7 simulated seconds into the throw.
    const int before = m_Iterations++;
    if (before >= kMaxSteps - 1) {
      QztLogger::M::LogError(kLogChannel, "Broke");
      m_SimulationValidRoll = false;
      break;
    }
  }

  if (m_SimulationValidRoll && m_InvalidRollCheck) {
    for (int i = 0; i < m_NumDice && m_SimulationValidRoll; ++i) m_SimulationValidRoll = DieAt(i)->IsValidRestingPosition();
  }

  if (m_SimulationValidRoll) {
    std::vector<int> faces(static_cast<std::size_t>(m_NumDice));
    if (result && static_cast<int>(result->size()) == m_NumDice) {
      for (int i = 0; i < m_NumDice; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // Asked while the die still lies where the simulation left it. Multiplying on the right
        // applies the turn in the die's own frame, so one turn fits the start pose and every
        // recorded pose, and the path through space stays the same.
        const Engine::Quaternion turn = DieAt(i)->GetFaceUpRotation((*result)[slot]);
        start[slot].Rotation = start[slot].Rotation * turn;
        for (SDieParameters& record : m_SimulationRecords[slot]) {
          record.Rotation = record.Rotation * turn;
          record.Collided = false;
        }
        faces[slot] = (*result)[slot];
      }
    } else {
      for (int i = 0; i < m_NumDice; ++i) faces[static_cast<std::size_t>(i)] = DieAt(i)->GetCurrentFaceUpIndex();
    }
    // An invalid throw skips this, so the faces of the last valid one remain. Listeners run while
    // the dice still lie at their resting poses and m_Simulating is set, so a SimulateThrow call
    // from one of them is ignored.
    m_FaceIndexRollResults = std::move(faces);
    OnDiceRollSimulationEndEvent.Invoke();
  }

  for (int i = 0; i < m_NumDice; ++i) {
    if (Die* die = DieAt(i)) {
      // For a rigged throw the start rotation has been turned too, so the die waits in the same
      // pose as its first replayed record.
      die->WriteDieParams(start[static_cast<std::size_t>(i)]);
      if (Engine::Rigidbody* body = die->RigidBody()) {
        // A throw stopped at the step limit leaves no motion behind.
        body->SetVelocity(Engine::Vector3(0.0f));
        body->SetAngularVelocity(Engine::Vector3(0.0f));
      }
    }
  }

  // An invalid throw is replayed as well and ends in OnInvalidRollEvent. ReplayThrow tests
  // m_Replaying alone, so the m_Simulating flag still set here does not block it.
  if (replay) ReplayThrow(FetchSimulationRollReplayData());
  m_Simulating = false;
}

// Recording comes before the step: the first entry is the start pose, and a contact made during
// one step is marked on the pose recorded at the next. Every slot must hold a die, which
// SimulateThrow has checked.
bool DicePhysicsSimulator::_Simulate(float step) {
  if (m_SimulationRecords.empty()) return false;
  for (int i = 0; i < m_NumDice; ++i) {
    Die* die = DieAt(i);
    SDieParameters record = die->ReadDieParams();
    record.Collided = die->Collided();
    die->SetCollided(false);
    m_SimulationRecords[static_cast<std::size_t>(i)].push_back(record);
  }
  if (Engine::PhysicsWorld* world = Engine::PhysicsWorld::For(m_PhysicsScene)) world->Simulate(step);
  int halted = 0;
  for (int i = 0; i < m_NumDice; ++i) halted += DieAt(i)->IsHalted() ? 1 : 0;
  return halted == m_NumDice;
}

void DicePhysicsSimulator::ReplayThrow(const std::shared_ptr<const DiceRollReplayData>& replayData) {
  if (!replayData || m_Replaying) return;
  if (auto* audio = Audio::AudioSystem::Current(); audio != nullptr && !audio->IsAudioPlaying(kWooshSound))
    audio->PlaySoundEffect(kWooshSound, false);
  m_Replaying = true;
  m_ReplayClock = 0.0f;
  m_ReplayRollValid = replayData->RollValid();
  const Records& records = replayData->RollRecords();
  std::string problem;
  if (static_cast<int>(records.size()) != m_NumDice) {
    problem = "A recording of " + std::to_string(records.size()) + " dice cannot be replayed on " +
              std::to_string(m_NumDice);
  } else if (!RollRecordsLayout::AllFinite(records)) {
    problem = "A recording with poses that are not finite cannot be replayed";
  }
  if (problem.empty()) {
    m_ReplayRecords = records;
  } else {
    QztLogger::M::LogError(kLogChannel, problem + "; the dice stay where they are");
    // Empty lists let ReplayTick find every die finished at once, so whoever waits for an end
    // event still gets one.
    m_ReplayRecords.assign(static_cast<std::size_t>(m_NumDice), {});
  }
  std::fill(m_RecordPointers.begin(), m_RecordPointers.end(), 0);
}

void DicePhysicsSimulator::FixedUpdate() {
  if (!m_Replaying || m_Simulating) return;
  // One pose per step of the dice world, whatever the game's fixed step
  // (with the two equal, one per tick).
  m_ReplayClock += Engine::Time::fixedDeltaTime();
  // The 0.999 absorbs float rounding, so a tick equal to the step is not held over. With ticks of
  // 0.02 s, four ticks show one pose each and the fifth shows two: six poses in 0.1 s.
  while (m_Replaying && m_ReplayClock >= kStepSeconds * 0.999f) {
    m_ReplayClock -= kStepSeconds;
    ReplayTick();
  }
}

// The end comes one tick after the longest list runs out: lists of 3 and 5 poses finish on the
// sixth tick, and the shorter die keeps its last pose meanwhile.
void DicePhysicsSimulator::ReplayTick() {
  if (!m_Replaying || m_Simulating) return;
  int done = 0;
  for (int i = 0; i < m_NumDice; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    const int k = m_RecordPointers[slot]++;
    const auto& records = m_ReplayRecords[slot];
    if (k < static_cast<int>(records.size())) {
      const SDieParameters& record = records[static_cast<std::size_t>(k)];
      if (Die* die = DieAt(i)) die->WriteDieParams(record);
      if (record.Collided) PlayDiceSound();
    } else {
      ++done;
    }
  }
  if (done < m_NumDice) return;
  // Cleared before the events, so a listener can start the next throw or replay from inside its
  // callback.
  m_Replaying = false;
  if (m_ReplayRollValid) {
    OnDiceRollReplayEndEvent.Invoke();
  } else {
    OnInvalidRollEvent.Invoke();
  }
}

void DicePhysicsSimulator::PlayDiceSound() const {
  if (auto* audio = Audio::AudioSystem::Current()) audio->PlayRandomDiceSound(1.0f);
}

std::shared_ptr<DiceRollReplayData> DicePhysicsSimulator::FetchSimulationRollReplayData() const {
  return std::make_shared<DiceRollReplayData>(m_SimulationValidRoll, DiceUtils::ToRecordsArray(m_SimulationRecords));
}

int DicePhysicsSimulator::LastSimulationSteps() const {
  // Each step adds one pose to every die's list, so the first list's length stands for all.
  return m_SimulationRecords.empty() ? 0 : static_cast<int>(m_SimulationRecords.front().size());
}

DicePhysicsSimulator::Records DicePhysicsSimulator::LastSimulationReplayRecords() const {
  return DiceUtils::ToRecordsArray(m_SimulationRecords);
}

}  // namespace Vesko::View
