/*
 * Keeps tables, keyed by camera name, of the virtual cameras, their positions at registration and
 * their viri-sheet offsets. Init fills the tables and Cleanup empties them; both need the same
 * event dispatchers, or a subscription outlives the match. A step names a camera, GetCameraByName
 * resolves it, and the change goes to that object's transform or virtual camera. The live camera
 * is held as a name, not a pointer, so it is looked up again at each use. Mode changes from both
 * dispatchers meet in OnViriSheetModeChanged, which keeps one frustum animation running at a time.
 */
#include "views/board/camera/BoardCameraOverMind.h"

#include <algorithm>

#include "core/logging/M.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/LocalEventDispatchers.h"
#include "views/board/camera/CameraFrustumShifter.h"
#include "views/board/camera/FollowCameraSwitcher.h"
#include "views/board/camera/MarketingCameraVignette.h"
#include "views/virisheet/ViriSheetLayout.h"

namespace Vesko::View {

namespace {

const char* ModeName(EViriSheetMode mode) {
  switch (mode) {
    case EViriSheetMode::None: return "None";
    case EViriSheetMode::Hide: return "Hide";
    case EViriSheetMode::Edit: return "Edit";
    case EViriSheetMode::Overview: return "Overview";
    case EViriSheetMode::Compare: return "Compare";
  }
  return "Unknown";
}

}  // namespace

// The live camera's name, the main camera, the follow switcher and the routine handle also start
// empty in the copy, so it can't stop the original's frustum animation and needs an Init of its
// own. A new authored setting must be added to this list, or copies lose it.
BoardCameraOverMind::BoardCameraOverMind(const BoardCameraOverMind& other)
    : Cloneable(other),
      CameraOverMind(other),
      Offsets(other.Offsets),
      m_Presets(other.m_Presets),
      m_VirtualCameraParent(other.m_VirtualCameraParent),
      m_CameraFollow(other.m_CameraFollow),
      m_CameraFrustumShifter(other.m_CameraFrustumShifter),
      m_MarketingVignette(other.m_MarketingVignette),
      m_VCamDebugLabel(other.m_VCamDebugLabel) {}

void BoardCameraOverMind::SetVirtualCameraParent(Engine::Transform* parent) { m_VirtualCameraParent = parent; }
void BoardCameraOverMind::SetCameraFollow(Engine::Transform* follow) { m_CameraFollow = follow; }
void BoardCameraOverMind::SetCameraFrustumShifter(CameraFrustumShifter* shifter) { m_CameraFrustumShifter = shifter; }
void BoardCameraOverMind::SetMarketingVignette(MarketingCameraVignette* vignette) { m_MarketingVignette = vignette; }

void BoardCameraOverMind::SetVCamDebugLabel(Engine::UI::TextLabel* label) {
  m_VCamDebugLabel = label;
  _UpdateDebugLabel();
}

void BoardCameraOverMind::_UpdateDebugLabel() {
  if (Engine::UI::TextLabel* label = m_VCamDebugLabel.get()) label->SetText(kDebugLabelPrefix + m_ActiveCamera);
}

// [SECTION] Lifecycle

void BoardCameraOverMind::Init(Data::EGameType gameType, Events::EventDispatcherRegistry* eventSystem,
                               Events::LocalEventDispatchers* localEventSystem, Host::EAppType appType) {
  if (eventSystem)
    eventSystem->InputDispachers.ViriSheetModeChangeDispatcher.Subscribe<&BoardCameraOverMind::_OnViriSheetModeChange>(
        this);
  if (localEventSystem)
    localEventSystem->LocalInputEventDispatchers.ViriSheetModeChangeDispatcher
        .Subscribe<&BoardCameraOverMind::_OnLocalViriSheetModeChange>(this);

  EViriSheetMode initialMode = EViriSheetMode::Hide;
  const bool localPlayMainScreen = gameType == Data::EGameType::LocalPlay && appType == Host::EAppType::MainBinary;
  // LocalPlay with MainBinary stays on Hide whatever the sheet offers; LocalPlay with another app
  // type, or another game type on MainBinary, gets Overview if the sheet has only that.
  if (!localPlayMainScreen && U::IsViriSheetOnlyHasOverviewMode()) initialMode = EViriSheetMode::Overview;
  OnViriSheetModeChanged(initialMode);

  // Emptied first so that a repeated Init registers names afresh; otherwise names from the last
  // run would count as duplicates below.
  m_VirtualCameras.clear();
  m_SavedPositions.clear();
  if (Engine::Transform* parent = m_VirtualCameraParent.get()) {
    for (Engine::VirtualCamera* camera : parent->GetComponentsInChildren<Engine::VirtualCamera>(true)) {
      Engine::SceneObject* object = camera->sceneObject();
      const std::string& name = object->name();
      // The first camera found keeps the name. A later one is skipped before the SetActive call,
      // so its active state is left alone and no name lookup reaches it.
      if (m_VirtualCameras.count(name)) {
        QztLogger::M::LogWarning(kLogChannel, "A second camera called " + name + " was left out.");
        continue;
      }
      m_VirtualCameras[name] = object;
      // Saved once here and not updated when steps move the camera, so it stays the fixed base for
      // the viri-sheet offsets.
      m_SavedPositions[name] = object->transform()->position();
      object->SetActive(false);
    }
  }

  m_CameraOffsets.clear();
  // emplace doesn't overwrite, so of two entries with the same camera name the first in Offsets
  // counts.
  for (const CameraOffset& offset : Offsets)
    if (!offset.Camera.empty()) m_CameraOffsets.emplace(offset.Camera, offset);

  m_MainCamera = GetComponentInChildren<Engine::Camera>(true);
  m_FollowCameraSwitcher = m_CameraFollow ? m_CameraFollow->GetComponent<FollowCameraSwitcher>() : nullptr;
  if (MarketingCameraVignette* vignette = m_MarketingVignette.get()) vignette->SetEnabled(false);
}

Engine::Camera* BoardCameraOverMind::MainCamera() const {
  if (Engine::Camera* camera = m_MainCamera.get()) return camera;
  return GetComponentInChildren<Engine::Camera>(true);
}

void BoardCameraOverMind::Cleanup(Events::EventDispatcherRegistry* eventSystem,
                                  Events::LocalEventDispatchers* localEventSystem) {
  if (eventSystem)
    eventSystem->InputDispachers.ViriSheetModeChangeDispatcher
        .Unsubscribe<&BoardCameraOverMind::_OnViriSheetModeChange>(this);
  if (localEventSystem)
    localEventSystem->LocalInputEventDispatchers.ViriSheetModeChangeDispatcher
        .Unsubscribe<&BoardCameraOverMind::_OnLocalViriSheetModeChange>(this);
  // Takes the follow target back from whatever parent a step gave it and puts it at the rig's own
  // position and rotation.
  FEEDBACK_ChangeFollowTargetParent(transform());
  m_VirtualCameras.clear();
  m_SavedPositions.clear();
  m_CameraOffsets.clear();
  if (MarketingCameraVignette* vignette = m_MarketingVignette.get()) vignette->SetEnabled(false);
}

void BoardCameraOverMind::OnViriSheetModeChanged(EViriSheetMode mode) {
  // Two routines would write different shifts to the same shifter, so the running one ends first.
  // This happens even if the new mode has no preset: the shift then stays where the animation had
  // got to.
  if (m_FrustumRoutine) StopRoutine(m_FrustumRoutine);
  m_FrustumRoutine = {};
  const auto preset = std::find_if(m_Presets.begin(), m_Presets.end(),
                                   [mode](const FrustumShiftPreset& p) { return p.ViriSheetMode == mode; });
  if (preset == m_Presets.end()) return;
  m_FrustumRoutine = StartRoutine(CameraFrustumShifter::AdjustCameraFrustumRoutine(m_CameraFrustumShifter, *preset));
}

// [SECTION] Cameras by name

Engine::SceneObject* BoardCameraOverMind::_Registered(const std::string& name) const {
  const auto it = m_VirtualCameras.find(name);
  // Null covers two cases: an unknown name and a registered camera whose reference no longer has
  // an object.
  return it == m_VirtualCameras.end() ? nullptr : it->second.get();
}

std::vector<std::string> BoardCameraOverMind::CameraNames() const {
  std::vector<std::string> names;
  for (const auto& [name, camera] : m_VirtualCameras) names.push_back(name);
  return names;
}

Engine::SceneObject* BoardCameraOverMind::GetActiveCamera() const {
  return m_ActiveCamera.empty() ? nullptr : _Registered(m_ActiveCamera);
}

// On a 4:3 screen "Overview" is tried as "Overview 4:3" first, then as "Overview" if that gives no
// object. An empty name gives null quietly, while an unknown one is logged here, so callers need
// only a null check.
Engine::SceneObject* BoardCameraOverMind::GetCameraByName(const std::string& cameraToUse) const {
  if (cameraToUse.empty()) return nullptr;
  if (U::IsInFourByThree())
    if (Engine::SceneObject* variant = _Registered(cameraToUse + k43Suffix)) return variant;
  if (Engine::SceneObject* camera = _Registered(cameraToUse)) return camera;
  QztLogger::M::LogError(kLogChannel, "Tried to fetch camera called " + cameraToUse + " but it wasn't found.");
  return nullptr;
}

// Switches the cameras off but keeps the tables and the live camera's name, so GetActiveCamera
// still returns the same object, now inactive.
void BoardCameraOverMind::Reset() {
  for (auto& [name, camera] : m_VirtualCameras)
    if (Engine::SceneObject* object = camera.get()) object->SetActive(false);
}

// Records which camera counts as live without switching its object on. The name isn't checked
// against the registered cameras; with an unknown one GetActiveCamera returns null. The switcher
// is told of other names besides the follow ones because those make it turn its follow cameras
// off.
void BoardCameraOverMind::FEEDBACK_SetActiveCameraName(const std::string& name) {
  m_ActiveCamera = name;
  if (FollowCameraSwitcher* switcher = m_FollowCameraSwitcher.get()) switcher->OnActiveCameraChanged(name);
  _UpdateDebugLabel();
}

// [SECTION] Placing and aiming

void BoardCameraOverMind::FEEDBACK_SetCameraFollowTarget(const std::string& camera, Engine::Transform* newFollow) {
  if (Engine::SceneObject* object = GetCameraByName(camera))
    if (auto* virtualCamera = object->GetComponent<Engine::VirtualCamera>()) virtualCamera->followTarget = newFollow;
}

void BoardCameraOverMind::FEEDBACK_SetCameraLookAt(const std::string& camera, Engine::Transform* newLookAt) {
  if (Engine::SceneObject* object = GetCameraByName(camera))
    if (auto* virtualCamera = object->GetComponent<Engine::VirtualCamera>()) virtualCamera->lookAtTarget = newLookAt;
}

// Turns the object once, toward where lookAt is now; FEEDBACK_SetCameraLookAt stores a target on
// the virtual camera instead. A null lookAt is refused because it is dereferenced below.
void BoardCameraOverMind::FEEDBACK_CameraLookAt(const std::string& camera, Engine::Transform* lookAt) {
  if (!lookAt) return;
  if (Engine::SceneObject* object = GetCameraByName(camera)) object->transform()->LookAt(*lookAt);
}

void BoardCameraOverMind::FEEDBACK_SetRotation(const std::string& camera, const Engine::Quaternion& rotation) {
  if (Engine::SceneObject* object = GetCameraByName(camera)) object->transform()->SetRotation(rotation);
}

void BoardCameraOverMind::FEEDBACK_ChangeCameraPosition(const std::string& camera, const Engine::Vector3& position) {
  if (Engine::SceneObject* object = GetCameraByName(camera)) object->transform()->SetPosition(position);
}

void BoardCameraOverMind::FEEDBACK_ChangeFollowTargetParent(Engine::Transform* newParent) {
  Engine::Transform* follow = m_CameraFollow.get();
  if (!follow) return;
  if (!newParent) {
    QztLogger::M::LogError(kLogChannel, "The follow target needs a parent; it stays where it is.");
    return;
  }
  follow->SetParent(newParent);
  follow->SetPositionAndRotation(newParent->position(), newParent->rotation());
}

// Returns the camera to the zero pose under the virtual-camera parent, not to the position saved
// at Init, which stays in its table unchanged.
void BoardCameraOverMind::FEEDBACK_ResetCamera(const std::string& name) {
  Engine::SceneObject* camera = GetCameraByName(name);
  if (!camera) return;
  camera->SetActive(false);
  camera->transform()->SetParent(m_VirtualCameraParent.get(), false);
  camera->transform()->SetLocalPosition(Engine::Vector3(0.0f));
  camera->transform()->SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

// [SECTION] Viri-sheet offsets

Engine::Vector3 BoardCameraOverMind::GetActiveCameraCurrentPosition() const {
  Engine::SceneObject* camera = GetActiveCamera();
  return camera ? camera->transform()->position() : Engine::Vector3(0.0f);
}

// Starts from the saved position, not the current one, so applying a mode twice doesn't add the
// offset twice. With saved position (0, 10, -5), offset (1, 0, 0) and a camera turned 180 degrees
// about Y, the result is (-1, 10, -5).
Engine::Vector3 BoardCameraOverMind::GetViriSheetOffsetPosition(EViriSheetMode mode) const {
  Engine::Vector3 base(0.0f);
  if (const auto saved = m_SavedPositions.find(m_ActiveCamera); saved != m_SavedPositions.end()) {
    base = saved->second;
  } else {
    QztLogger::M::LogError(kLogChannel,
                           "Tried to fetch default position for camera called " + m_ActiveCamera + " but it wasn't found.");
  }

  const CameraViriSheetOffset* offset = nullptr;
  if (const auto entry = m_CameraOffsets.find(m_ActiveCamera); entry != m_CameraOffsets.end())
    for (const CameraViriSheetOffset& candidate : entry->second.CameraViriSheetOffsets)
      if (candidate.ViriSheetMode == mode) {
        offset = &candidate;
        break;
      }
  if (!offset) {
    QztLogger::M::LogErrorF(kLogChannel,
                            "Tried to fetch offset for camera called {0} and virisheet preset {1} but it wasn't found.",
                            m_ActiveCamera, std::string(ModeName(mode)));
    return base;
  }
  Engine::SceneObject* camera = GetActiveCamera();
  const Engine::Quaternion rotation =
      camera ? camera->transform()->rotation() : Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
  return base + rotation * offset->OffsetToApply;
}

void BoardCameraOverMind::FEEDBACK_ApplyViriSheetCameraOffsetToActiveCamera(EViriSheetMode mode) {
  Engine::SceneObject* camera = GetActiveCamera();
  if (!camera) return;
  // With no offset for the mode, this puts the camera back on its saved position.
  camera->transform()->SetPosition(GetViriSheetOffsetPosition(mode));
}

// A linear blend that lets the caller animate the move: from x = 0 to x = 8, t = 0.25 gives 2. The
// clamp keeps a t beyond 1 from carrying the camera past the end position.
void BoardCameraOverMind::FEEDBACK_ApplyViriSheetCameraOffsetToActiveCamera(const Engine::Vector3& initialPosition,
                                                                            const Engine::Vector3& endPosition,
                                                                            float t) {
  Engine::SceneObject* camera = GetActiveCamera();
  if (!camera) return;
  const float clamped = std::clamp(t, 0.0f, 1.0f);
  camera->transform()->SetPosition(initialPosition + clamped * (endPosition - initialPosition));
}

}  // namespace Vesko::View
