#pragma once
// The board scene's camera rig: the director the camera steps drive (see
// CameraOverMind). Init registers every virtual camera under the
// virtual-camera parent by its object's name (inactive ones too), saves its
// world position and switches it off; the steps then switch cameras on and
// off, place and aim them, and name the live one. The rig keeps the follow
// target the token cameras track (with its FollowCameraSwitcher), and on
// every viri-sheet mode change runs the frustum shifter's animation to the
// first preset of that mode (a mode without one keeps the shift). On a 4:3
// screen a camera named with " 4:3" appended wins over the plain name.
//
// The match presenter calls Init once per match and Cleanup at its end.
// Main thread only.

#include <map>
#include <string>
#include <vector>

#include "engine/async/RoutineScheduler.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/host/EAppType.h"
#include "game/state/EGameType.h"
#include "views/board/CameraOverMind.h"
#include "views/board/camera/CameraRigTuning.h"

namespace Engine {
class Camera;
class SceneObject;
class Transform;
namespace UI {
class TextLabel;
}
}  // namespace Engine
namespace Vesko::Events {
class EventDispatcherRegistry;
class LocalEventDispatchers;
}  // namespace Vesko::Events

namespace Vesko::View {

class CameraFrustumShifter;
class FollowCameraSwitcher;
class MarketingCameraVignette;

class BoardCameraOverMind : public Engine::Cloneable<BoardCameraOverMind>, public CameraOverMind {
public:
  static constexpr const char* kLogChannel = "CameraOverMind";
  static constexpr const char* CAM_TOKEN_FOLLOW_TOP = "FollowTokenTopView";
  static constexpr const char* CAM_TOKEN_FOLLOW = "FollowToken";
  static constexpr const char* CAM_ROLL_DICE = "RollDice";
  static constexpr const char* CAM_OVERVIEW = "Overview";
  static constexpr const char* kDebugLabelPrefix = "cam: ";

  BoardCameraOverMind() = default;
  // A copy has the authored settings, none of the registered cameras.
  BoardCameraOverMind(const BoardCameraOverMind& other);

  // --- authored settings (before Init) ---
  void SetVirtualCameraParent(Engine::Transform* parent);
  std::vector<CameraOffset> Offsets;
  // The follow target; its FollowCameraSwitcher is taken at Init.
  void SetCameraFollow(Engine::Transform* follow);
  void SetCameraFrustumShifter(CameraFrustumShifter* shifter);
  std::vector<FrustumShiftPreset> m_Presets;
  void SetMarketingVignette(MarketingCameraVignette* vignette);
  // Shows "cam: " and the live camera's name.
  void SetVCamDebugLabel(Engine::UI::TextLabel* label);

  // Subscribes to the viri-sheet mode changes of the match's input and of
  // this device's notes input (either may be null), applies the first mode
  // (Hide on the main screen of a local-play match, else Overview where the
  // sheet has only its overview and Hide where not), registers the cameras
  // and offsets, takes the main camera (the first under the rig, inactive
  // ones included) and the follow switcher, and hides the vignette.
  void Init(Data::EGameType gameType, Events::EventDispatcherRegistry* eventSystem,
            Events::LocalEventDispatchers* localEventSystem, Host::EAppType appType = Host::EAppType::MainBinary) override;
  // Unsubscribes, hangs the follow target back under the rig, forgets the
  // cameras, positions and offsets, and hides the vignette.
  void Cleanup(Events::EventDispatcherRegistry* eventSystem, Events::LocalEventDispatchers* localEventSystem) override;

  // --- CameraOverMind ---
  Engine::SceneObject* GetActiveCamera() const override;
  Engine::SceneObject* GetCameraByName(const std::string& cameraToUse) const override;
  void Reset() override;
  void FEEDBACK_SetActiveCameraName(const std::string& name) override;
  void FEEDBACK_SetCameraFollowTarget(const std::string& camera, Engine::Transform* newFollow) override;
  void FEEDBACK_SetCameraLookAt(const std::string& camera, Engine::Transform* newLookAt) override;
  void FEEDBACK_ChangeCameraPosition(const std::string& camera, const Engine::Vector3& position) override;
  void FEEDBACK_CameraLookAt(const std::string& camera, Engine::Transform* lookAt) override;
  void FEEDBACK_SetRotation(const std::string& camera, const Engine::Quaternion& rotation) override;
  void FEEDBACK_ChangeFollowTargetParent(Engine::Transform* newParent) override;
  void FEEDBACK_ResetCamera(const std::string& name) override;
  // The one Init took; before Init the first camera under the rig, so that
  // the steps that run before the presenter's Init (the dice camera's) find it.
  Engine::Camera* MainCamera() const override;

  // --- the rest of the rig ---
  const std::string& ActiveCamera() const { return m_ActiveCamera; }
  bool HasActiveCamera() const { return !m_ActiveCamera.empty(); }
  // The live camera's world position; zero without one.
  Engine::Vector3 GetActiveCameraCurrentPosition() const;
  MarketingCameraVignette* MarketingVignette() const override { return m_MarketingVignette.get(); }
  FollowCameraSwitcher* GetFollowCameraSwitcher() const { return m_FollowCameraSwitcher.get(); }
  // Every registered camera's name, sorted.
  std::vector<std::string> CameraNames() const;

  // The live camera's position for that mode: its saved position plus its
  // offset for the mode turned by its current rotation (missing ones are
  // logged: the origin for a position, no offset for an offset).
  Engine::Vector3 GetViriSheetOffsetPosition(EViriSheetMode mode) const;
  // Moves the live camera to that position at once.
  void FEEDBACK_ApplyViriSheetCameraOffsetToActiveCamera(EViriSheetMode mode);
  // Moves the live camera between the two positions at t (clamped to 0..1).
  void FEEDBACK_ApplyViriSheetCameraOffsetToActiveCamera(const Engine::Vector3& initialPosition,
                                                         const Engine::Vector3& endPosition, float t);

  // Handles a viri-sheet mode change as the subscriptions do.
  void OnViriSheetModeChanged(EViriSheetMode mode);

private:
  void _OnViriSheetModeChange(EViriSheetMode mode) { OnViriSheetModeChanged(mode); }
  void _OnLocalViriSheetModeChange(EViriSheetMode mode, bool /*unused*/) { OnViriSheetModeChanged(mode); }
  void _UpdateDebugLabel();
  Engine::SceneObject* _Registered(const std::string& name) const;

  Engine::Ref<Engine::Transform> m_VirtualCameraParent;
  Engine::Ref<Engine::Transform> m_CameraFollow;
  Engine::Ref<CameraFrustumShifter> m_CameraFrustumShifter;
  Engine::Ref<MarketingCameraVignette> m_MarketingVignette;
  Engine::Ref<Engine::UI::TextLabel> m_VCamDebugLabel;

  std::map<std::string, Engine::Ref<Engine::SceneObject>> m_VirtualCameras;
  std::map<std::string, Engine::Vector3> m_SavedPositions;
  std::map<std::string, CameraOffset> m_CameraOffsets;
  std::string m_ActiveCamera;
  Engine::Ref<Engine::Camera> m_MainCamera;
  Engine::Ref<FollowCameraSwitcher> m_FollowCameraSwitcher;
  Engine::RoutineHandle m_FrustumRoutine;
};

}  // namespace Vesko::View
