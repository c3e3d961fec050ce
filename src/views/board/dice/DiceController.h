#pragma once
// DiceController: the dice scene's component that the rest of the match uses
// for the dice (the rules' IDiceController). It creates one die per die name
// of the match's dice configuration from the rolling player's dice skin,
// places the dice in front of its own camera (stacked over the board
// camera), lets this device's player pick them up, spin them and throw them
// with a pointer gesture, and mirrors that gesture to the room's other
// devices (message code 2; in local play to the shared main screen only). It
// also throws for computer seats, replays throws recorded on other devices,
// and turns the simulator's three events into its own.
//
// A throw is simulated to rest at once by the DicePhysicsSimulator and then
// replayed. In the game types whose other devices replay the throw (play
// with friends, online, local play) a throw the record layout cannot carry
// (more than 255 steps) is treated as invalid: its replay ends with
// InvalidRollEvent and the player rolls again.
//
// Gestures, Roll and a second Replay are ignored while a throw is simulated
// or replayed. Main thread only.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/RoutineScheduler.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/content/DiceConfig.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/host/DiceRemoteEvent.h"
#include "game/host/IDiceController.h"
#include "views/board/camera/CameraRigTuning.h"
#include "views/board/dice/DiceControllerSettings.h"
#include "views/board/dice/DicePhysicsSimulator.h"
#include "views/board/dice/Die.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
class LocalEventDispatchers;
}  // namespace Vesko::Events

namespace Vesko::View {

class CameraFrustumShifter;
class DiceControllerInputHandler;

class DiceController : public Engine::Cloneable<DiceController>, public IDiceController {
public:
  using RemoteEvent = DiceRemoteEvent;
  using DieArray = DicePhysicsSimulator::DieArray;

  static constexpr const char* kLogChannel = "DiceController";
  static constexpr const char* kShuffleSound = "SFX_DiceShuffle";
  // Where the die templates of a skin are loaded from; the die name is the
  // variation.
  static constexpr const char* kDiceBundle = "dice";
  static constexpr const char* kDiceContextTag = "ingame";
  // Held dice stand this far either side of the pointer's ray, whatever
  // DiceHorizontalOffset says.
  static constexpr float kHeldDiceSpread = 0.05f;
  // Below this length a pointer movement gives no throw direction.
  static constexpr float kMinThrowDeltaLength = 1e-5f;

  DiceController() = default;
  // A copy has the scene wiring and settings, no match, dice or listeners.
  DiceController(const DiceController& other);
  ~DiceController() override;

  // [SECTION] Scene wiring (before Init)
  void SetDiceCamera(Engine::Camera* camera);
  void SetInputHandler(DiceControllerInputHandler* handler);
  void SetSimulator(DicePhysicsSimulator* simulator);
  void SetDiceParent(Engine::Transform* parent);
  void SetCameraFrustumShifter(CameraFrustumShifter* shifter);
  // The scene's resting test: Init hands it to the simulator.
  void SetInvalidRollCheck(bool check) { m_InvalidRollCheck = check; }
  bool InvalidRollCheck() const { return m_InvalidRollCheck; }
  DiceControllerSettings& Settings() { return m_DiceControllerSettings; }
  const DiceControllerSettings& Settings() const { return m_DiceControllerSettings; }
  void SetDiceSettings(const DiceSettings& settings) { m_DiceSettings = settings; }
  // One frustum shift per viri-sheet mode.
  std::vector<FrustumShiftPreset> m_Presets;

  DicePhysicsSimulator* Simulator() const;
  DiceControllerInputHandler* InputHandler() const;

  // [SECTION] Set-up
  void Init(Logic::GameContext& gameContext, std::optional<DataStore::EDiceConfig> config,
            const Engine::PhysicsScene& physicsScene) override;
  // The same with the dice created at once from that skin (none: the dice
  // come with the first FEEDBACK_LoadDiceSkin).
  void Init(Logic::GameContext& gameContext, std::optional<DataStore::EDiceConfig> config,
            const Engine::PhysicsScene& physicsScene, const std::shared_ptr<const Data::VanityItem>& equippedDice);
  void Cleanup(Logic::GameContext& gameContext) override;
  // The stand-alone dice scene's set-up, without a match.
  void _DebugInit(std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                  std::optional<DataStore::EDiceConfig> config,
                  const std::shared_ptr<const Data::VanityItem>& equippedDice, const Engine::PhysicsScene& physicsScene);
  void _DebugCleanup();

  // [SECTION] IDiceController
  Engine::Camera* DiceCamera() const override;
  int DieCount() const override { return m_NumDice; }
  int GetValueForFaceIndex(int dieIndex, int faceIndex) const override;
  std::shared_ptr<DiceRollReplayData> FetchSimulationRollReplayData() override;
  void SetInputEnabled(bool enabled) override;
  bool IsInputEnabled() const override;
  void Roll(const std::optional<std::vector<int>>& wantedFaces = std::nullopt) override;
  // Throws with those parameters (none: each die's throw from screen point
  // (0, 0) without movement, a random force); wantedFaces rigs it.
  void Roll(const std::optional<std::vector<SThrowParameters>>& throwParameters,
            const std::optional<std::vector<int>>& wantedFaces);
  bool IsRolling() const override;
  // The faces of the last throw this controller reported as valid.
  std::vector<int> GetFaceIndices() const override { return m_FaceIndexRollResult; }
  void Replay(const DiceRollReplayData& data) override;
  void HandleRemoteEvent(const DiceRemoteEvent& remoteEvent) override;

  void FEEDBACK_ResetDice(bool localPlayer) override;
  void FEEDBACK_LoadDiceSkin(const std::shared_ptr<const Data::VanityItem>& skin) override;
  void FEEDBACK_ShowDice(bool show) override;
  void FEEDBACK_SetDiePosition(int dieIndex, const Engine::Vector3& position) override;
  void FEEDBACK_SetDieRotation(int dieIndex, const Engine::Quaternion& rotation) override;

  Engine::Vector3 GetDiePosition(int dieIndex) const override;
  Engine::Quaternion GetDieRotation(int dieIndex) const override;
  int GetDieFaceUpIndex(int dieIndex) const override;
  Engine::Quaternion GetFaceShowRotationForCamera(int dieIndex, int faceIndex,
                                                  const Engine::Camera* lookAtCamera) const override;
  Engine::Vector2 GetReferencePointerPos(bool isRoll, bool localPlayer) const override;
  Engine::Vector3 GetDiePositionForPointerPosition(int dieIndex, const Engine::Vector2& pointerPos,
                                                   bool isPresentResult) const override;

  // [SECTION] The rest of the controller
  int NumDice() const { return m_NumDice; }
  bool Holding() const { return m_Holding; }
  // The die objects, in die order (a slot may be empty before the skin loads).
  const std::shared_ptr<DieArray>& Dice() const { return m_Dice; }
  Die* DieAt(int dieIndex) const;
  const std::shared_ptr<const Data::VanityItem>& LoadedSkin() const { return m_LoadedSkin; }
  const std::shared_ptr<DataStore::DiceConfig>& CurrentDiceConfig() const { return m_CurrentDiceConfig; }
  // Held dice: the spin (Euler degrees per second) and where each is pulled.
  const std::vector<Engine::Vector3>& RotationAngles() const { return m_RotAngles; }
  const std::vector<Engine::Vector3>& DiceTargetPositions() const { return m_DiceTargetPosition; }
  // The pointer statistics of the last frame.
  Engine::Vector2 PointerSpeed() const { return m_PointerSpeed; }
  Engine::Vector2 PointerAcceleration() const { return m_PointerAccel; }
  Engine::Vector2 AveragePointerDelta() const { return m_AvgDelta; }

  // A held die's position for a screen point: on the ray at the hold
  // distance, two dice 0.05 either side of it.
  Engine::Vector3 _GetDiePositionForMousePointer(int dieIndex, const Engine::Vector2& pointerPos) const;

  // The gesture as the input handler reports it (also for tests).
  void OnMousePointerDown(const Engine::Vector3& position);
  void OnMousePointerDrag(const Engine::Vector3& position, const Engine::Vector2& delta);
  void OnMousePointerUp(const Engine::Vector3& position, const Engine::Vector2& delta);
  // The per-frame work: pointer statistics, then held dice (Update runs it).
  void Tick(float deltaTime);

  // Handles a viri-sheet mode change as the subscriptions do.
  void OnViriSheetModeChanged(EViriSheetMode mode);

  // [SECTION] Events (of IDiceController): DiceRollStartEvent when a valid
  // throw has been simulated, DiceRollEndEvent when its replay ends,
  // InvalidRollEvent when an invalid throw's replay ends.

protected:
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

private:
  void _Setup(std::optional<DataStore::EDiceConfig> config, const Engine::PhysicsScene* physicsScene,
              const std::shared_ptr<const Data::VanityItem>& equippedDice);
  void _Teardown();
  void _InstantiateDice(std::shared_ptr<const Data::VanityItem> diceSkin);
  void _DestroyDice();
  void _FollowInput(bool follow);
  void _FollowSimulator(bool follow);
  void _FollowViriSheetModes(bool follow);

  void _SetDicePhysics(bool enable);
  void _SetDiceTargets(const Engine::Vector2& pointerPos);
  void _PlayShuffleSound() const;
  bool _IsVariant() const;
  bool _SharesDiceThrows() const;
  Engine::Vector2 _ScreenSize() const;
  void _SendRemoteEvent(const DiceRemoteEvent& remoteEvent);

  void _OnDiceRollSimulationEnd();
  void _OnDiceRollReplayEnd();
  void _OnInvalidRoll();
  void _OnRollEvent() { Roll(); }
  void _OnViriSheetModeChange(EViriSheetMode mode) { OnViriSheetModeChanged(mode); }
  void _OnLocalViriSheetModeChange(EViriSheetMode mode, bool /*unused*/) { OnViriSheetModeChanged(mode); }

  // Set in the dice scene.
  Engine::Ref<Engine::Camera> m_DiceCamera;
  Engine::Ref<DiceControllerInputHandler> m_DiceControllerInputHandler;
  Engine::Ref<DicePhysicsSimulator> m_DicePhysicsSimulator;
  Engine::Ref<Engine::Transform> m_DiceParent;
  Engine::Ref<CameraFrustumShifter> m_CameraFrustumShifter;
  bool m_InvalidRollCheck = true;
  DiceControllerSettings m_DiceControllerSettings;
  DiceSettings m_DiceSettings;

  Logic::GameContext* m_GameContext = nullptr;
  std::shared_ptr<const DataStore::VeskoDataStore> m_DataStore;
  std::shared_ptr<DieArray> m_Dice = std::make_shared<DieArray>();

  // Pointer statistics.
  Engine::Vector2 m_PointerSpeed{0.0f};
  Engine::Vector2 m_PointerAccel{0.0f};
  float m_TimeDt = 0.0f;
  std::deque<Engine::Vector2> m_Deltas;
  Engine::Vector2 m_AvgDelta{0.0f};

  std::shared_ptr<DataStore::DiceConfig> m_CurrentDiceConfig;
  std::shared_ptr<const Data::VanityItem> m_LoadedSkin;
  int m_NumDice = 0;
  bool m_Holding = false;
  std::vector<Engine::Vector3> m_RotAngles;
  std::vector<Engine::Vector3> m_DiceTargetPosition;
  Engine::RoutineHandle m_FrustumRoutine;

  std::vector<int> m_FaceIndexRollResult;
  // The throw being replayed was simulated valid but cannot travel to the
  // room's other devices: its replay ends as an invalid roll.
  bool m_RefusedThrow = false;
  bool m_Initialised = false;
  Events::EventDispatcherRegistry* m_SubscribedRegistry = nullptr;
  Events::LocalEventDispatchers* m_SubscribedLocal = nullptr;
};

}  // namespace Vesko::View
