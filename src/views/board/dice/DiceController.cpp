/*
 * Runs the board's dice: makes them from a skin, moves them with the pointer while they are held,
 * and hands throws to the physics simulator, whose end and invalid events are passed on as the
 * controller's own. Init or _DebugInit comes first; either one tears down an earlier set-up and
 * finishes with the dice hidden and input off. The simulator shares the m_Dice array, so it is
 * refilled in place. The local player's gestures also go out as DiceRemoteEvents in matches that
 * share throws, and HandleRemoteEvent applies received ones to the same holding state that Tick
 * animates.
 */
#include "views/board/dice/DiceController.h"

#include <algorithm>
#include <cmath>

#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/codec/Bytes.h"
#include "engine/core/Random.h"
#include "engine/math/Quat.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/actions/RollRecordsLayout.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/LocalEventDispatchers.h"
#include "game/host/EMatchMessage.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/IPresentationServices.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"
#include "game/state/StateJson.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "views/board/camera/CameraFrustumShifter.h"
#include "views/board/dice/DiceControllerInputHandler.h"
#include "views/board/dice/DiceUtils.h"
#include "views/virisheet/ViriSheetLayout.h"

namespace Vesko::View {

using QztLogger::M;

namespace {

// Spherical interpolation of two position vectors: the direction turns by
// the part t of the angle between them, the length moves linearly (t
// clamped to 0..1).
Engine::Vector3 SlerpPositions(const Engine::Vector3& from, const Engine::Vector3& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  // A vector of almost no length has no direction to turn, and dividing by its length would give
  // infinities or NaN, so the points are mixed linearly.
  if (fromLength < 1e-6f || toLength < 1e-6f) return from + (to - from) * t;
  const Engine::Vector3 a = from / fromLength;
  const Engine::Vector3 b = to / toLength;
  const float length = fromLength + (toLength - fromLength) * t;
  // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns NaN.
  const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  // For nearly equal directions the cross product is too short to normalise; a linear mix of the
  // directions is then close enough.
  if (angle < 1e-6f) return (a + (b - a) * t) * length;
  Engine::Vector3 axis = glm::cross(a, b);
  // The x axis serves as helper unless a lies almost along it, since the cross product of parallel
  // vectors vanishes; then the y axis takes over.
  if (glm::length(axis) < 1e-6f) {
    // Opposite directions: turn about any axis square to them.
    axis = glm::cross(a, std::abs(a.x) < 0.9f ? Engine::Vector3(1.0f, 0.0f, 0.0f) : Engine::Vector3(0.0f, 1.0f, 0.0f));
  }
  axis = glm::normalize(axis);
  // Example: from (2, 0, 0) to (0, 4, 0) with t = 0.5 the angle is 90 degrees, so the direction
  // turns by 45 while the length reaches 3, giving about (2.12, 2.12, 0).
  const Engine::Vector3 turned = Engine::Quat::Rotate(Engine::Quat::AngleAxis(glm::degrees(angle * t), axis), a);
  return turned * length;
}

// A single die stays in the middle. Of two dice, die 0 moves to -spread and die 1 to +spread on
// the world's x axis, so they end up twice the spread apart.
Engine::Vector3 SidewaysFor(int dieIndex, int dieCount, float spread) {
  if (dieCount <= 1) return Engine::Vector3(0.0f);
  return Engine::Vector3(dieIndex == 0 ? -spread : spread, 0.0f, 0.0f);
}

// Names for log messages. A value outside the enum, which a received event could carry, matches no
// case and reads "unknown".
const char* TypeName(DiceRemoteEvent::EType type) {
  switch (type) {
    case DiceRemoteEvent::EType::None: return "None";
    case DiceRemoteEvent::EType::Hold: return "Hold";
    case DiceRemoteEvent::EType::Drag: return "Drag";
    case DiceRemoteEvent::EType::Release: return "Release";
  }
  return "unknown";
}

}  // namespace

// Takes over the references and settings only. The dice, subscriptions, match and holding state
// are left out of the list and start from their defaults, so a copy needs its own Init before it
// can throw.
DiceController::DiceController(const DiceController& other)
    : Cloneable(other),
      IDiceController(other),
      m_Presets(other.m_Presets),
      m_DiceCamera(other.m_DiceCamera),
      m_DiceControllerInputHandler(other.m_DiceControllerInputHandler),
      m_DicePhysicsSimulator(other.m_DicePhysicsSimulator),
      m_DiceParent(other.m_DiceParent),
      m_CameraFrustumShifter(other.m_CameraFrustumShifter),
      m_InvalidRollCheck(other.m_InvalidRollCheck),
      m_DiceControllerSettings(other.m_DiceControllerSettings),
      m_DiceSettings(other.m_DiceSettings) {}

DiceController::~DiceController() = default;

void DiceController::SetDiceCamera(Engine::Camera* camera) { m_DiceCamera = camera; }
void DiceController::SetInputHandler(DiceControllerInputHandler* handler) { m_DiceControllerInputHandler = handler; }
void DiceController::SetSimulator(DicePhysicsSimulator* simulator) { m_DicePhysicsSimulator = simulator; }
void DiceController::SetDiceParent(Engine::Transform* parent) { m_DiceParent = parent; }
void DiceController::SetCameraFrustumShifter(CameraFrustumShifter* shifter) { m_CameraFrustumShifter = shifter; }
DicePhysicsSimulator* DiceController::Simulator() const { return m_DicePhysicsSimulator.get(); }
DiceControllerInputHandler* DiceController::InputHandler() const { return m_DiceControllerInputHandler.get(); }

// After a regular Cleanup the flag is already off and nothing is undone a second time.
void DiceController::OnDestroy() {
  if (m_Initialised) _Teardown();
}

// [SECTION] Set-up and clean-up

void DiceController::Init(Logic::GameContext& gameContext, std::optional<DataStore::EDiceConfig> config,
                          const Engine::PhysicsScene& physicsScene) {
  // Without a skin the dice slots stay null until FEEDBACK_LoadDiceSkin or the first Roll fills
  // them.
  Init(gameContext, config, physicsScene, nullptr);
}

void DiceController::Init(Logic::GameContext& gameContext, std::optional<DataStore::EDiceConfig> config,
                          const Engine::PhysicsScene& physicsScene,
                          const std::shared_ptr<const Data::VanityItem>& equippedDice) {
  // The teardown clears m_GameContext and the dice configuration, so it has to run before the new
  // match is stored.
  if (m_Initialised) _Teardown();
  m_GameContext = &gameContext;
  m_DataStore = gameContext.GetDataStorePtr();
  _Setup(config, &physicsScene, equippedDice);
  _FollowViriSheetModes(true);
  // Brings the picture to the sheet's present mode, as no change event has arrived yet. A match
  // without game data is treated like one that is not LocalPlay.
  if (m_CameraFrustumShifter) {
    const Data::GameData* gameData = gameContext.GetGameData();
    if (!gameData || gameData->GameType() != Data::EGameType::LocalPlay)
      OnViriSheetModeChanged(U::IsViriSheetOnlyHasOverviewMode() ? EViriSheetMode::Overview : EViriSheetMode::Hide);
  }
  FEEDBACK_ShowDice(false);
  SetInputEnabled(false);
}

// Sets up without a match. With m_GameContext null no sheet modes are followed, no gestures are
// sent, and _IsVariant answers false, so the shuffle sound plays.
void DiceController::_DebugInit(std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                                std::optional<DataStore::EDiceConfig> config,
                                const std::shared_ptr<const Data::VanityItem>& equippedDice,
                                const Engine::PhysicsScene& physicsScene) {
  if (m_Initialised) _Teardown();
  m_GameContext = nullptr;
  m_DataStore = std::move(dataStore);
  _Setup(config, &physicsScene, equippedDice);
  FEEDBACK_ShowDice(false);
  SetInputEnabled(false);
}

void DiceController::_Setup(std::optional<DataStore::EDiceConfig> config, const Engine::PhysicsScene* physicsScene,
                            const std::shared_ptr<const Data::VanityItem>& equippedDice) {
  // Set before the first subscription, so that OnDestroy also undoes a set-up that ended without
  // dice or without a simulator.
  m_Initialised = true;
  // No config means no dice and no message; a config the data store cannot resolve also means no
  // dice, but is logged. Both leave m_NumDice at 0, which turns the per-die loops into no-ops.
  m_CurrentDiceConfig = m_DataStore && config ? DiceUtils::GetDiceConfigForType(*m_DataStore, *config) : nullptr;
  if (config && !m_CurrentDiceConfig)
    M::LogError(kLogChannel, "No dice configuration " + std::to_string(static_cast<int>(*config)) + "; no dice.");
  m_NumDice = m_CurrentDiceConfig ? static_cast<int>(m_CurrentDiceConfig->DiceNames.size()) : 0;
  // The array object stays the one the simulator shares.
  m_Dice->assign(static_cast<std::size_t>(m_NumDice), nullptr);
  // Sized with m_NumDice like the dice array, because the loops over the dice index these vectors
  // without a bounds check.
  m_RotAngles.assign(static_cast<std::size_t>(m_NumDice), Engine::Vector3(0.0f));
  m_DiceTargetPosition.assign(static_cast<std::size_t>(m_NumDice), Engine::Vector3(0.0f));
  m_FaceIndexRollResult.clear();
  m_Holding = false;
  m_RefusedThrow = false;
  m_LoadedSkin = nullptr;
  if (equippedDice) _InstantiateDice(equippedDice);
  _FollowInput(true);
  if (DicePhysicsSimulator* simulator = m_DicePhysicsSimulator.get()) {
    simulator->Init(m_Dice);
    // An absent or invalid scene is not passed on, so the simulator keeps whatever scene it has.
    if (physicsScene && physicsScene->IsValid()) simulator->SetPhysicsScene(*physicsScene);
    simulator->SetInvalidRollCheck(m_InvalidRollCheck);
    _FollowSimulator(true);
  } else {
    M::LogError(kLogChannel, "No dice simulator in the dice scene; the dice cannot be thrown.");
  }
}

void DiceController::Cleanup(Logic::GameContext& /*gameContext*/) { _Teardown(); }

void DiceController::_DebugCleanup() { _Teardown(); }

// The frustum routine and the simulator are stopped while the dice still exist, then the input
// handlers are removed, and only then are the dice destroyed. The array is cleared rather than
// replaced because the simulator may hold the same one. The pointer history goes too, so the next
// match does not begin with an old average.
void DiceController::_Teardown() {
  _FollowViriSheetModes(false);
  if (m_FrustumRoutine) StopRoutine(m_FrustumRoutine);
  m_FrustumRoutine = {};
  if (DicePhysicsSimulator* simulator = m_DicePhysicsSimulator.get()) {
    simulator->Cleanup();
    _FollowSimulator(false);
  }
  _FollowInput(false);
  m_CurrentDiceConfig = nullptr;
  _DestroyDice();
  m_Dice->clear();
  m_NumDice = 0;
  m_RotAngles.clear();
  m_DiceTargetPosition.clear();
  m_Deltas.clear();
  m_AvgDelta = m_PointerSpeed = m_PointerAccel = Engine::Vector2(0.0f);
  m_Holding = false;
  m_RefusedThrow = false;
  m_LoadedSkin = nullptr;
  m_GameContext = nullptr;
  m_Initialised = false;
}

// The Add and Remove lists must stay matched: a handler that is added but not removed would be
// called on a controller that has been torn down. Without an input handler the dice can still be
// thrown through Roll.
void DiceController::_FollowInput(bool follow) {
  DiceControllerInputHandler* handler = m_DiceControllerInputHandler.get();
  if (!handler) return;
  if (follow) {
    handler->OnMousePointerDown.Add(this, &DiceController::OnMousePointerDown);
    handler->OnMousePointerDrag.Add(this, &DiceController::OnMousePointerDrag);
    handler->OnMousePointerUp.Add(this, &DiceController::OnMousePointerUp);
    handler->RollEvent.Add(this, &DiceController::_OnRollEvent);
  } else {
    handler->OnMousePointerDown.Remove(this, &DiceController::OnMousePointerDown);
    handler->OnMousePointerDrag.Remove(this, &DiceController::OnMousePointerDrag);
    handler->OnMousePointerUp.Remove(this, &DiceController::OnMousePointerUp);
    handler->RollEvent.Remove(this, &DiceController::_OnRollEvent);
  }
}

// The three events drive a throw's outcome: the simulation's end leads to DiceRollStartEvent, the
// replay's end to DiceRollEndEvent, and an invalid roll to InvalidRollEvent.
void DiceController::_FollowSimulator(bool follow) {
  DicePhysicsSimulator* simulator = m_DicePhysicsSimulator.get();
  if (!simulator) return;
  if (follow) {
    simulator->OnDiceRollSimulationEndEvent.Add(this, &DiceController::_OnDiceRollSimulationEnd);
    simulator->OnDiceRollReplayEndEvent.Add(this, &DiceController::_OnDiceRollReplayEnd);
    simulator->OnInvalidRollEvent.Add(this, &DiceController::_OnInvalidRoll);
  } else {
    simulator->OnDiceRollSimulationEndEvent.Remove(this, &DiceController::_OnDiceRollSimulationEnd);
    simulator->OnDiceRollReplayEndEvent.Remove(this, &DiceController::_OnDiceRollReplayEnd);
    simulator->OnInvalidRollEvent.Remove(this, &DiceController::_OnInvalidRoll);
  }
}

// Mode changes can come from the match's dispatchers or from the local notes' dispatchers, so both
// are followed. Without a frustum shifter there is nothing to move and neither is subscribed.
void DiceController::_FollowViriSheetModes(bool follow) {
  if (follow) {
    if (!m_CameraFrustumShifter || !m_GameContext) return;
    // Both registries are remembered, so that unsubscribing reaches the objects subscribed to
    // without asking the match for them again.
    m_SubscribedRegistry = m_GameContext->GetEventDispatcher();
    if (m_SubscribedRegistry)
      m_SubscribedRegistry->InputDispachers.ViriSheetModeChangeDispatcher
          .Subscribe<&DiceController::_OnViriSheetModeChange>(this);
    LocalDataSystemLogic* notes = m_GameContext->GetLocalDataSystemLogic();
    m_SubscribedLocal = notes ? &notes->EventDispatchersRegistry() : nullptr;
    if (m_SubscribedLocal)
      m_SubscribedLocal->LocalInputEventDispatchers.ViriSheetModeChangeDispatcher
          .Subscribe<&DiceController::_OnLocalViriSheetModeChange>(this);
    return;
  }
  if (m_SubscribedRegistry)
    m_SubscribedRegistry->InputDispachers.ViriSheetModeChangeDispatcher
        .Unsubscribe<&DiceController::_OnViriSheetModeChange>(this);
  if (m_SubscribedLocal)
    m_SubscribedLocal->LocalInputEventDispatchers.ViriSheetModeChangeDispatcher
        .Unsubscribe<&DiceController::_OnLocalViriSheetModeChange>(this);
  m_SubscribedRegistry = nullptr;
  m_SubscribedLocal = nullptr;
}

// The running shift is stopped before the preset is looked up, so two routines do not pull at the
// frustum together. A mode without a preset therefore ends the old shift and starts none.
void DiceController::OnViriSheetModeChanged(EViriSheetMode mode) {
  if (m_FrustumRoutine) StopRoutine(m_FrustumRoutine);
  m_FrustumRoutine = {};
  if (!m_CameraFrustumShifter) return;
  const auto preset = std::find_if(m_Presets.begin(), m_Presets.end(),
                                   [mode](const FrustumShiftPreset& p) { return p.ViriSheetMode == mode; });
  if (preset == m_Presets.end()) return;
  m_FrustumRoutine = StartRoutine(CameraFrustumShifter::AdjustCameraFrustumRoutine(m_CameraFrustumShifter, *preset));
}

// [SECTION] The dice objects

Die* DiceController::DieAt(int dieIndex) const {
  // Null stands for an index out of range as well as for a slot whose die could not be made or is
  // gone, so callers need just one check.
  if (dieIndex < 0 || static_cast<std::size_t>(dieIndex) >= m_Dice->size()) return nullptr;
  return (*m_Dice)[static_cast<std::size_t>(dieIndex)].get();
}

void DiceController::FEEDBACK_LoadDiceSkin(const std::shared_ptr<const Data::VanityItem>& skin) {
  // The comparison is by id, so another object describing the same skin does not rebuild the dice.
  // A null skin never matches and goes on to the default skin.
  if (skin && m_LoadedSkin && skin->UniqueId == m_LoadedSkin->UniqueId) return;
  _InstantiateDice(skin);
}

void DiceController::_InstantiateDice(std::shared_ptr<const Data::VanityItem> diceSkin) {
  // Fetched up front because it has two uses: replacing a null skin here, and supplying single
  // dice that the chosen skin lacks further down.
  std::shared_ptr<const Data::VanityItem> defaultSkin =
      m_DataStore ? m_DataStore->GetVanityItem(m_DataStore->DefaultDiceVanityItemId()) : nullptr;
  if (!diceSkin) {
    M::LogWarning(kLogChannel, "the provided diceSkin was null, falling back to the default dice skin");
    diceSkin = defaultSkin;
  }
  // Destroying walks the slots of the array, so it must come before assign overwrites them with
  // null; otherwise the old dice would stay in the scene.
  _DestroyDice();
  m_Dice->assign(static_cast<std::size_t>(m_NumDice), nullptr);
  if (!diceSkin || !m_CurrentDiceConfig || !m_DataStore) {
    if (m_NumDice > 0) M::LogError(kLogChannel, "No dice skin to make the dice from.");
    // The skin is remembered even though no dice were made, so a later Roll can try again with it.
    m_LoadedSkin = diceSkin;
    return;
  }
  for (int i = 0; i < m_NumDice; ++i) {
    const std::string& dieName = m_CurrentDiceConfig->DiceNames[static_cast<std::size_t>(i)];
    auto faces = DiceUtils::GetDieFacesForDieName(*m_DataStore, dieName);
    auto dieTemplate =
        ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*diceSkin, kDiceBundle, kDiceContextTag, {dieName});
    // The fallback works die by die: if a skin has only the first of two dice, the second comes
    // from the default skin. When the default is already in use, a second attempt would only
    // repeat the failure.
    if (!dieTemplate && defaultSkin && defaultSkin != diceSkin) {
      M::LogWarning(kLogChannel, "The dice skin " + diceSkin->UniqueId + " has no die " + dieName +
                                     "; the default dice skin is used for it.");
      dieTemplate = ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*defaultSkin, kDiceBundle,
                                                                                     kDiceContextTag, {dieName});
    }
    Engine::SceneObject* parent = m_DiceParent ? m_DiceParent->sceneObject() : nullptr;
    Engine::SceneObject* instance = dieTemplate ? dieTemplate->Instantiate(parent, false) : nullptr;
    Die* die = instance ? instance->GetComponentInChildren<Die>(true) : nullptr;
    if (!die) {
      M::LogError(kLogChannel, "No die " + dieName + " in the dice skin " + diceSkin->UniqueId + ".");
      // An instance without a Die would otherwise stay in the scene with nobody holding it. The
      // slot remains null instead of closing up, so die indices still match the configuration's
      // names.
      if (instance) Engine::Object::DestroyImmediate(instance);
      continue;
    }
    die->ApplySettings(&m_DiceSettings);
    die->Init(dieName, std::move(faces));
    (*m_Dice)[static_cast<std::size_t>(i)] = die;
  }
  m_LoadedSkin = diceSkin;
}

void DiceController::_DestroyDice() {
  // At once: a throw simulated later in this frame must not meet the old
  // dice in the physics world.
  for (Engine::Ref<Die>& slot : *m_Dice) {
    if (Die* die = slot.get()) Engine::Object::DestroyImmediate(die->sceneObject());
    slot = nullptr;
  }
}

// [SECTION] Showing and placing

Engine::Camera* DiceController::DiceCamera() const { return m_DiceCamera.get(); }

// Shows or hides the dice by switching their camera's object; the dice themselves keep their
// places and state.
void DiceController::FEEDBACK_ShowDice(bool show) {
  if (Engine::Camera* camera = m_DiceCamera.get()) camera->sceneObject()->SetActive(show);
}

Engine::Vector2 DiceController::_ScreenSize() const {
  return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

// The roll offset is a share of the screen's height, and the frustum shift then applies to the
// point already lowered. For example, on 1920 x 1080 with an offset of 0.25 the point goes from
// (960, 540) to (960, 270); a shift of 0.1 on both axes makes it (864, 243).
Engine::Vector2 DiceController::GetReferencePointerPos(bool isRoll, bool localPlayer) const {
  const Engine::Vector2 screen = _ScreenSize();
  Engine::Vector2 point = screen * 0.5f;
  if (isRoll) {
    const DiceControllerSettings& s = m_DiceControllerSettings;
    point.y -= (localPlayer ? s.ScreenSpaceActivePlayerRollOffset : s.ScreenSpacePassivePlayerRollOffset) * screen.y;
  }
  // The point follows the shifted picture.
  if (const CameraFrustumShifter* shifter = m_CameraFrustumShifter.get()) {
    point.x -= point.x * shifter->HorizontalShift();
    point.y -= point.y * shifter->VerticalShift();
  }
  return point;
}

// The distance is measured from the camera along the ray through the pointer, and the sideways
// offset is added afterwards. isPresentResult picks between the distance for showing a result and
// the one for waiting dice. Without a camera the answer is the zero vector.
Engine::Vector3 DiceController::GetDiePositionForPointerPosition(int dieIndex, const Engine::Vector2& pointerPos,
                                                                 bool isPresentResult) const {
  const Engine::Camera* camera = m_DiceCamera.get();
  if (!camera) return Engine::Vector3(0.0f);
  const DiceControllerSettings& s = m_DiceControllerSettings;
  const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(pointerPos, 0.0f));
  const float distance = isPresentResult ? s.DiceResultCameraOffset : s.DiceRollReadyCameraOffset;
  return camera->transform()->position() + ray.direction * distance +
         SidewaysFor(dieIndex, m_NumDice, s.DiceHorizontalOffset);
}

// Held dice use their own camera distance and a fixed spread, independent of DiceHorizontalOffset.
Engine::Vector3 DiceController::_GetDiePositionForMousePointer(int dieIndex, const Engine::Vector2& pointerPos) const {
  const Engine::Camera* camera = m_DiceCamera.get();
  if (!camera) return Engine::Vector3(0.0f);
  const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(pointerPos, 0.0f));
  return camera->transform()->position() + ray.direction * m_DiceControllerSettings.DiceHoldCameraOffset +
         SidewaysFor(dieIndex, m_NumDice, kHeldDiceSpread);
}

// Puts the dice at the waiting place, at a random face-up rotation or unrotated as the settings
// say. localPlayer only selects which roll offset lowers the reference point. Missing dice are
// skipped without moving the others up.
void DiceController::FEEDBACK_ResetDice(bool localPlayer) {
  const Engine::Vector2 reference = GetReferencePointerPos(true, localPlayer);
  for (int i = 0; i < m_NumDice; ++i) {
    Die* die = DieAt(i);
    if (!die) continue;
    die->SetPosition(GetDiePositionForPointerPosition(i, reference, false));
    die->SetRotation(m_DiceControllerSettings.RandomizeDefaultRotation
                         ? die->GetFaceUpRotation(DiceUtils::Range(0, Die::kFaceCount))
                         : Engine::Quat::Identity());
  }
}

void DiceController::FEEDBACK_SetDiePosition(int dieIndex, const Engine::Vector3& position) {
  if (Die* die = DieAt(dieIndex)) die->SetPosition(position);
}

void DiceController::FEEDBACK_SetDieRotation(int dieIndex, const Engine::Quaternion& rotation) {
  if (Die* die = DieAt(dieIndex)) die->SetRotation(rotation);
}

Engine::Vector3 DiceController::GetDiePosition(int dieIndex) const {
  const Die* die = DieAt(dieIndex);
  return die ? die->Position() : Engine::Vector3(0.0f);
}

Engine::Quaternion DiceController::GetDieRotation(int dieIndex) const {
  const Die* die = DieAt(dieIndex);
  return die ? die->Rotation() : Engine::Quat::Identity();
}

// The 0 returned for a missing die is also the index of a real face, so the result alone does not
// tell whether the die exists.
int DiceController::GetDieFaceUpIndex(int dieIndex) const {
  const Die* die = DieAt(dieIndex);
  return die ? die->GetCurrentFaceUpIndex() : 0;
}

Engine::Quaternion DiceController::GetFaceShowRotationForCamera(int dieIndex, int faceIndex,
                                                                const Engine::Camera* lookAtCamera) const {
  const Die* die = DieAt(dieIndex);
  return die ? die->GetFaceShowRotationForCamera(faceIndex, lookAtCamera) : Engine::Quat::Identity();
}

int DiceController::GetValueForFaceIndex(int dieIndex, int faceIndex) const {
  const Die* die = DieAt(dieIndex);
  return die ? die->GetValueForFaceIndex(faceIndex) : 0;
}

// [SECTION] Input

void DiceController::SetInputEnabled(bool enabled) {
  if (DiceControllerInputHandler* handler = m_DiceControllerInputHandler.get()) handler->SetInputEnabled(enabled);
}

bool DiceController::IsInputEnabled() const {
  const DiceControllerInputHandler* handler = m_DiceControllerInputHandler.get();
  return handler && handler->InputEnabled();
}

// Pointer events, Roll and Replay are refused while this holds, which keeps a second throw from
// starting over a running one. Without a simulator it is false.
bool DiceController::IsRolling() const {
  const DicePhysicsSimulator* simulator = m_DicePhysicsSimulator.get();
  return simulator && simulator->IsBusy();
}

void DiceController::_SetDicePhysics(bool enable) {
  for (int i = 0; i < m_NumDice; ++i)
    if (Die* die = DieAt(i)) die->SetPhysicsState(enable);
}

// While the dice are held only the targets change, and Tick draws the dice towards them over the
// next frames.
void DiceController::_SetDiceTargets(const Engine::Vector2& pointerPos) {
  for (int i = 0; i < m_NumDice; ++i) {
    const Engine::Vector3 target = _GetDiePositionForMousePointer(i, pointerPos);
    m_DiceTargetPosition[static_cast<std::size_t>(i)] = target;
    // Dice that are not held go there at once.
    if (!m_Holding)
      if (Die* die = DieAt(i)) die->SetPosition(target);
  }
}

bool DiceController::_IsVariant() const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  return gameData && gameData->GameMode() == Data::EGameMode::Variant;
}

bool DiceController::_SharesDiceThrows() const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  return gameData && Logic::SharesDiceThrows(gameData->GameType());
}

void DiceController::_PlayShuffleSound() const {
  Feedback::IPresentationServices::Current().PlayAudio(kShuffleSound, true, false, {}, false);
}

// Starts holding the dice: from here until the release Tick spins them and pulls them to the
// pointer.
void DiceController::OnMousePointerDown(const Engine::Vector3& screenPosition) {
  if (IsRolling() || !IsInputEnabled()) return;
  const Engine::Vector2 position(screenPosition);
  m_Holding = true;
  // Physics is off while the dice are held, so that the simulation does not move them against the
  // positions Tick sets.
  _SetDicePhysics(false);
  const float spin = m_DiceControllerSettings.AngularSpinSpeed;
  for (int i = 0; i < m_NumDice; ++i) {
    m_DiceTargetPosition[static_cast<std::size_t>(i)] = _GetDiePositionForMousePointer(i, position);
    // No axis gets less than half the speed, so the die turns visibly about all three: an
    // AngularSpinSpeed of 360 gives 180 to 360 per second on each. Drawing in separate statements
    // fixes the order of the draws, which C++ leaves open for the arguments of one call.
    const float x = DiceUtils::Range(0.5f, 1.0f);
    const float y = DiceUtils::Range(0.5f, 1.0f);
    const float z = DiceUtils::Range(0.5f, 1.0f);
    m_RotAngles[static_cast<std::size_t>(i)] = Engine::Vector3(x, y, z) * spin;
  }
  if (!_IsVariant()) _PlayShuffleSound();
  DiceRemoteEvent event =
      DiceRemoteEvent::CreateEvent(DiceRemoteEvent::EType::Hold, position, Engine::Vector2(0.0f), _ScreenSize());
  // The spin goes along with the event, so the other devices turn their dice by the same angles
  // instead of drawing their own.
  event.DiceRotationAngles = m_RotAngles;
  _SendRemoteEvent(event);
}

void DiceController::OnMousePointerDrag(const Engine::Vector3& screenPosition, const Engine::Vector2& delta) {
  // A drag counts only after an accepted press; one that began while input was off or a throw was
  // running moves nothing.
  if (IsRolling() || !m_Holding || !IsInputEnabled()) return;
  const Engine::Vector2 position(screenPosition);
  _SetDiceTargets(position);
  _SendRemoteEvent(DiceRemoteEvent::CreateEvent(DiceRemoteEvent::EType::Drag, position, delta, _ScreenSize()));
}

void DiceController::OnMousePointerUp(const Engine::Vector3& screenPosition, const Engine::Vector2& delta) {
  if (IsRolling() || !IsInputEnabled()) return;
  const Engine::Vector2 position(screenPosition);
  _SetDicePhysics(true);
  const DiceControllerSettings& s = m_DiceControllerSettings;
  const Engine::Vector2 movement = s.UseAveragePointerDelta ? m_AvgDelta : delta;
  // Only the direction of the movement is kept, its length is divided out. A movement not longer
  // than kMinThrowDeltaLength becomes the zero direction, which also avoids dividing by zero when
  // the pointer stood still.
  const float length = glm::length(movement);
  const Engine::Vector2 direction = length > kMinThrowDeltaLength ? movement / length : Engine::Vector2(0.0f);
  // Stays empty without a camera. The simulator is then still asked to throw, just without
  // parameters.
  std::optional<std::vector<SThrowParameters>> throws;
  if (const Engine::Camera* camera = m_DiceCamera.get()) {
    throws.emplace();
    for (int i = 0; i < m_NumDice; ++i)
      throws->push_back(DiceUtils::GetThrowParametersForDie(*camera, i, position, direction, s.ThrowForceMult,
                                                            s.TorqueMult, s.UseAcceleration, m_PointerAccel));
  } else {
    M::LogError(kLogChannel, "No dice camera to throw the dice from.");
  }
  if (DicePhysicsSimulator* simulator = m_DicePhysicsSimulator.get()) simulator->SimulateThrow(throws, std::nullopt, true);
  m_Holding = false;
  m_AvgDelta = Engine::Vector2(0.0f);
  _SendRemoteEvent(DiceRemoteEvent::CreateEvent(DiceRemoteEvent::EType::Release, position, delta, _ScreenSize()));
}

void DiceController::OnApplicationFocus(bool focused) {
  // A release made while another window had the focus may not reach the input handler. Throwing on
  // return keeps the dice from hanging at the pointer.
  if (focused && m_Holding) Roll();
}

// [SECTION] Throws and replays

void DiceController::Roll(const std::optional<std::vector<int>>& wantedFaces) { Roll(std::nullopt, wantedFaces); }

// Ignored while a throw is running. Given parameters are used as they are, otherwise they are made
// here without a gesture; the wanted faces go to the simulator unchanged.
void DiceController::Roll(const std::optional<std::vector<SThrowParameters>>& throwParameters,
                          const std::optional<std::vector<int>>& wantedFaces) {
  DicePhysicsSimulator* simulator = m_DicePhysicsSimulator.get();
  if (!simulator || simulator->IsBusy()) return;
  // A throw before any skin was loaded (no roll view asked for one) throws
  // the default skin's dice rather than none.
  for (int i = 0; i < m_NumDice; ++i) {
    // One missing die is enough, because _InstantiateDice rebuilds the whole set; hence the break
    // after the first. A null m_LoadedSkin leads to the default skin there.
    if (DieAt(i) != nullptr) continue;
    _InstantiateDice(m_LoadedSkin);
    break;
  }
  // Held dice are let go first, as a release would, and the others see it.
  if (m_Holding) {
    _SetDicePhysics(true);
    m_Holding = false;
    const Engine::Vector2 pointer =
        m_DiceControllerInputHandler ? m_DiceControllerInputHandler->MousePointerPosition() : Engine::Vector2(0.0f);
    _SendRemoteEvent(
        DiceRemoteEvent::CreateEvent(DiceRemoteEvent::EType::Release, pointer, Engine::Vector2(0.0f), _ScreenSize()));
  }
  std::optional<std::vector<SThrowParameters>> throws = throwParameters;
  if (!throws) {
    const Engine::Camera* camera = m_DiceCamera.get();
    if (!camera) {
      M::LogError(kLogChannel, "No dice camera to throw the dice from.");
      return;
    }
    const DiceControllerSettings& s = m_DiceControllerSettings;
    throws.emplace();
    // With no gesture to follow, pointer and direction are zero; the force and torque settings and
    // the last pointer acceleration are still passed.
    for (int i = 0; i < m_NumDice; ++i)
      throws->push_back(DiceUtils::GetThrowParametersForDie(*camera, i, Engine::Vector2(0.0f), Engine::Vector2(0.0f),
                                                            s.ThrowForceMult, s.TorqueMult, s.UseAcceleration,
                                                            m_PointerAccel));
  }
  simulator->SimulateThrow(throws, wantedFaces, true);
}

void DiceController::Replay(const DiceRollReplayData& data) {
  DicePhysicsSimulator* simulator = m_DicePhysicsSimulator.get();
  if (!simulator || simulator->IsBusy()) return;
  // A refusal left over from an earlier throw would turn the end of this replay into an invalid
  // roll.
  m_RefusedThrow = false;
  // The replay gets its own copy, so the caller's data may change or go away while the dice are
  // still moving.
  simulator->ReplayThrow(std::make_shared<const DiceRollReplayData>(data));
}

std::shared_ptr<DiceRollReplayData> DiceController::FetchSimulationRollReplayData() {
  DicePhysicsSimulator* simulator = m_DicePhysicsSimulator.get();
  return simulator ? simulator->FetchSimulationRollReplayData() : nullptr;
}

void DiceController::_OnDiceRollSimulationEnd() {
  DicePhysicsSimulator* simulator = m_DicePhysicsSimulator.get();
  if (!simulator) return;
  // The other devices replay what the record layout carries; a longer throw
  // cannot reach them, so this device's player throws again.
  if (_SharesDiceThrows() && !RollRecordsLayout::Fits(simulator->LastSimulationReplayRecords())) {
    M::LogWarning(kLogChannel, "A throw of " + std::to_string(simulator->LastSimulationSteps()) +
                                   " steps is too long to send; it counts as invalid.");
    // Only marks the throw. DiceRollStartEvent is not sent and the earlier face result stays; when
    // the replay of this throw ends, _OnDiceRollReplayEnd reports it as invalid.
    m_RefusedThrow = true;
    return;
  }
  m_RefusedThrow = false;
  // Stored before the event goes out, so that listeners to the start of the roll can already read
  // its faces.
  m_FaceIndexRollResult = simulator->FaceIndexRollResult();
  DiceRollStartEvent.Dispatch();
}

void DiceController::_OnDiceRollReplayEnd() {
  if (m_RefusedThrow) {
    // Cleared before dispatching, because a listener may start the next throw from inside the
    // event and that one must not inherit the refusal.
    m_RefusedThrow = false;
    InvalidRollEvent.Dispatch();
    return;
  }
  DiceRollEndEvent.Dispatch();
}

void DiceController::_OnInvalidRoll() {
  // The roll is reported as invalid right here; a refusal left standing could report it once more
  // at a replay's end.
  m_RefusedThrow = false;
  InvalidRollEvent.Dispatch();
}

// [SECTION] Per frame

void DiceController::Update() { Tick(Engine::Time::deltaTime()); }

// The pointer statistics are updated whether or not dice are held, so a release finds recent
// values; the dice move only while held.
void DiceController::Tick(float deltaTime) {
  if (const DiceControllerInputHandler* handler = m_DiceControllerInputHandler.get()) {
    const Engine::Vector2 movement = handler->MousePointerDelta();
    m_TimeDt = deltaTime;
    // Must come before m_PointerSpeed is overwritten, since it needs the previous frame's
    // movement. That "speed" is a movement per frame: going from 2 to 12 within 0.02 seconds gives
    // 500. A frame of no duration counts as no acceleration.
    m_PointerAccel = deltaTime > 0.0f ? (movement - m_PointerSpeed) / deltaTime : Engine::Vector2(0.0f);
    m_PointerSpeed = movement;
    m_Deltas.push_back(movement);
    // Keeps the newest DeltasQueueSize movements. With a size of 3 and movements 2, 4, 6, 8 the 2
    // drops out and the average is 6. A size of 0 empties the queue, and the average is then zero.
    while (!m_Deltas.empty() && static_cast<int>(m_Deltas.size()) > m_DiceControllerSettings.DeltasQueueSize)
      m_Deltas.pop_front();
    Engine::Vector2 sum(0.0f);
    for (const Engine::Vector2& d : m_Deltas) sum += d;
    m_AvgDelta = m_Deltas.empty() ? Engine::Vector2(0.0f) : sum / static_cast<float>(m_Deltas.size());
  }
  if (!m_Holding) return;
  // The share of the remaining way covered in this frame: 0.02 seconds at a speed of 10 gives 0.2.
  // Beyond 1 SlerpPositions clamps it, so a long frame lands on the target and does not overshoot.
  const float pull = deltaTime * m_DiceControllerSettings.PositionLerpSpeed;
  for (int i = 0; i < m_NumDice; ++i) {
    Die* die = DieAt(i);
    if (!die) continue;
    die->Rotate(m_RotAngles[static_cast<std::size_t>(i)] * deltaTime);
    // The positions are treated as vectors from the origin, so a die travels along an arc around
    // it rather than in a straight line.
    die->SetPosition(SlerpPositions(die->Position(), m_DiceTargetPosition[static_cast<std::size_t>(i)], pull));
  }
}

// [SECTION] Mirroring

void DiceController::_SendRemoteEvent(const DiceRemoteEvent& remoteEvent) {
  // Only a room's other devices show the gesture: a single-player or
  // simulated match sends nothing (its offline room would only keep it).
  if (!m_GameContext || !_SharesDiceThrows()) return;
  Host::IMatchNetwork* network = m_GameContext->GetMultiplayer();
  if (!network) return;
  // The event is serialised once, and the same payload serves the single main screen and the whole
  // room.
  const std::string payload = Data::WriteState(remoteEvent);
  const Data::GameData* gameData = m_GameContext->GetGameData();
  if (gameData && gameData->GameType() == Data::EGameType::LocalPlay) {
    // The companion phones show no dice: only the shared main screen hears it.
    Qzt::Network::IMultiplayerController& room = network->Controller();
    const auto mainScreen = U::GetLocalPlaySpectatorNetworkPlayer(room);
    if (!mainScreen) {
      M::LogError(kLogChannel, std::string("No main screen to mirror the dice ") +
                                   TypeName(remoteEvent.Type) + " to; it is not sent.");
      return;
    }
    // Addressed to the main screen's actor number alone. The return after it keeps the event from
    // also going to the room below.
    room.SendMessage(Qzt::Network::NetworkMessage(static_cast<std::uint8_t>(Host::EMatchMessage::DiceRemoteEvent),
                                                  Engine::ToBytes(payload)),
                     {mainScreen->ActorNumber});
    return;
  }
  network->SendNetworkMessage(Host::EMatchMessage::DiceRemoteEvent, payload);
}

// Applies another player's gesture to the dice here. Nothing is sent on from this path, so events
// do not echo between devices.
void DiceController::HandleRemoteEvent(const DiceRemoteEvent& remoteEvent) {
  using EType = DiceRemoteEvent::EType;
  // Catches None and any number outside the enum before TypeName or the state below is touched.
  if (remoteEvent.Type != EType::Hold && remoteEvent.Type != EType::Drag && remoteEvent.Type != EType::Release) {
    M::LogError(kLogChannel, "Received unspecified remote event type");
    return;
  }
  // Runs before any state changes, so a refused event leaves the dice as they were. The Hold case
  // relies on it: it dereferences the rotation angles without a test, and Tick later reads one
  // entry for each die.
  if (const std::string problem = remoteEvent.Problem(m_NumDice); !problem.empty()) {
    M::LogError(kLogChannel, std::string("Dropped a mirrored dice ") + TypeName(remoteEvent.Type) + ": " + problem);
    return;
  }
  // The sender's screen can differ in size, so the position is converted to this device's screen
  // before it is used for the camera ray.
  const Engine::Vector2 pointer(remoteEvent.GetPointerPosition(_ScreenSize()));
  switch (remoteEvent.Type) {
    case EType::Release:
      // Only ends the holding. The throw itself is not simulated from a mirrored release; a
      // recorded one is shown through Replay.
      m_Holding = false;
      break;
    case EType::Drag:
      _SetDiceTargets(pointer);
      break;
    case EType::Hold:
      // Set before the targets, so the dice glide to the pointer in Tick; with the flag still off
      // _SetDiceTargets would place them there at once.
      m_Holding = true;
      if (!_IsVariant()) _PlayShuffleSound();
      _SetDiceTargets(pointer);
      m_RotAngles = *remoteEvent.DiceRotationAngles;
      break;
    default:
      break;
  }
}

}  // namespace Vesko::View
