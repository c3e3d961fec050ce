#pragma once
// One room's reenactment stage on the 3D board: the victim, the suspect
// holding the weapon (or their silhouettes while nothing is picked) and the
// four shared reenactment cameras hung on the stage while it is in use.
//
// The stage answers the match's view events with steps: entering it (the
// local player starts picking a suggestion in this room), the live preview
// of each picked suspect and weapon, the suggestion's reenactment (short
// on the device that built the preview, full elsewhere), an accusation's
// reenactment, leaving it and switching the room camera off at the end of
// the turn. The live preview runs on the stage's own step queue, ticked in
// Update and never waiting for the match's queue; a pick made while a
// preview still plays fast-forwards it and only the newest pick waits.
//
// Models come from the content through the resource manager; the
// instantiation operations are virtual so a stage can be driven without
// content.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/content/ECardCategory.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"
#include "views/board/reenactment/ReenactmentView.h"

namespace Engine {
class Texture2D;
}
namespace Vesko::DataStore {
class Weapon;
}

namespace Vesko::View {

class CameraOverMind;

class BoardReenactmentView : public Engine::Cloneable<BoardReenactmentView>, public ReenactmentView {
public:
  static constexpr const char* kLogChannel = "ReenactmentView";
  static constexpr const char* kSilhouettePath = "Prefabs/3D/Silhouette";
  static constexpr const char* kWeaponSilhouettePath = "Prefabs/3D/Weapon_Silhouette";
  static constexpr const char* kContextTag = "ingame";

  BoardReenactmentView();
  BoardReenactmentView(const BoardReenactmentView& other);

  // [SECTION] Scene set-up
  // The room's name: its board location, its room card's Name and its own
  // camera's name. Empty: the object's name.
  void SetRoomName(std::string roomName) { m_RoomName = std::move(roomName); }
  const std::string& RoomName() const;
  void SetContainers(Engine::Transform* suspect, Engine::Transform* victim, Engine::Transform* overview,
                     Engine::Transform* suspectCloseUp, Engine::Transform* weaponCloseUp,
                     Engine::Transform* reenactment);
  Engine::Transform* SuspectContainer() const { return m_SuspectContainer.get(); }
  Engine::Transform* VictimContainer() const { return m_VictimContainer.get(); }
  void SetDefaultCameraMode(EReenactmentCameraMode mode) { m_DefaultReenactmentCameraMode = mode; }
  EReenactmentCameraMode DefaultCameraMode() const { return m_DefaultReenactmentCameraMode; }
  void SetChangeCameraOnCategorySelection(bool change) { m_ChangeCameraOnCategorySelection = change; }
  bool ChangeCameraOnCategorySelection() const { return m_ChangeCameraOnCategorySelection; }
  void SetChangeCameraOnCardSelection(bool change) { m_ChangeCameraOnCardSelection = change; }
  bool ChangeCameraOnCardSelection() const { return m_ChangeCameraOnCardSelection; }
  void SetOrbitalFollow(bool orbital) { m_OrbitalFollow = orbital; }
  void SetDolly(bool dolly) { m_Dolly = dolly; }

  // [SECTION] Lifecycle
  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  // [SECTION] The match's events
  Feedback::FeedbackPtr _OnSetupReenactmentEvent(const std::string& roomName);
  Feedback::FeedbackPtr _OnResetReenactmentEvent();
  Feedback::FeedbackPtr _OnShowReenactmentEvent(const std::string& roomName, const Data::GameCardSet& cards);
  Feedback::FeedbackPtr _OnReenactmentCameraDisable();
  Feedback::FeedbackPtr ShowAccusationReenactment(const Data::GameCardSet& cards);
  // The notes system's input while the local player picks a suggestion.
  void _OnSuggestionCardSelected(DataStore::ECardCategory category, Data::GameCardId cardId);
  void _OnSuggestionCategorySelected(DataStore::ECardCategory category);

  // Ticks the live preview's own queue (Update calls it each frame).
  void TickPreview();
  bool HasPendingPreview() const { return static_cast<bool>(m_PendingReenactmentFeedbackCallback); }
  Feedback::FeedbackController& PreviewController() { return *m_InternalFeedbackController; }

  // [SECTION] ReenactmentView
  void FEEDBACK_InstantiateVictim() override;
  void SetVictimActive(bool active) override;
  Engine::IAnimator* GetVictimAnimator() const override;
  SuspectView* FEEDBACK_InstantiateSuspect(const std::string& suspectId) override;
  SuspectView* FEEDBACK_InstantiateSuspectSilhouette() override;
  WeaponView* FEEDBACK_InstantiateWeapon(const std::string& weaponId, Engine::Transform* parent) override;
  WeaponView* FEEDBACK_InstantiateWeaponSilhouette(Engine::Transform* parent) override;
  // Throws std::out_of_range for a motion type outside the five kinds.
  std::int32_t GetAnimationHashForWeaponId(const std::string& weaponId) const override;
  std::int32_t GetAnimationHashForCurrentWeapon() const override;
  SuspectView* GetCurrentSuspect() const override { return m_SuspectView.get(); }
  void SetCurrentSuspect(SuspectView* suspect) override { m_SuspectView = suspect; }
  WeaponView* GetCurrentWeapon() const override { return m_WeaponView.get(); }
  void SetCurrentWeapon(WeaponView* weapon) override { m_WeaponView = weapon; }
  EReenactmentCameraMode GetCurrentCameraMode() const override { return m_CurrentCameraMode; }
  void SetCurrentCameraMode(EReenactmentCameraMode mode) override { m_CurrentCameraMode = mode; }
  // Destroys the models, clears the ids, the category (Count) and the mode
  // (None); the room camera to switch off stays.
  void Reset() override;
  // Active: the room's camera is remembered for the end of the turn.
  void SetActive(bool active) override;
  bool IsActive() const override { return m_ActiveReenactmentView; }
  Engine::SceneObject* GetCameraForMode(EReenactmentCameraMode mode) const override;
  void SetCameraLookAt(EReenactmentCameraMode mode, Engine::Transform* target) override;
  void SetCameraFollow(EReenactmentCameraMode mode, Engine::Transform* target) override;
  bool OrbitalFollow() const override { return m_OrbitalFollow; }
  bool Dolly() const override { return m_Dolly; }
  Engine::Transform* OverviewContainer() const override { return m_OverviewContainer.get(); }
  Engine::Transform* SuspectCloseUpContainer() const override { return m_SuspectCloseupContainer.get(); }
  Engine::Transform* WeaponCloseUpContainer() const override { return m_WeaponCloseupContainer.get(); }
  Engine::Transform* ReenactmentContainer() const override { return m_ReenactmentContainer.get(); }

  // [SECTION] State (read by tests and the benchmark)
  const std::string& CurrentSuspectId() const { return m_CurrentSuspectId; }
  const std::string& CurrentWeaponId() const { return m_CurrentWeaponId; }
  const std::string& LastWeaponId() const { return m_LastWeaponId; }
  DataStore::ECardCategory ActiveSuggestionCategory() const { return m_ActiveSuggestionCategory; }
  const std::string& CameraToDisable() const { return m_ReenactmentCameraToDisable; }
  // The camera name of a mode ("" for None).
  static const char* CameraNameForMode(EReenactmentCameraMode mode);

protected:
  void Update() override { TickPreview(); }
  void OnDestroy() override;

  // The theme's matcap for a suffix (a room name, "Suggestion", ...).
  std::shared_ptr<Engine::Texture2D> _MatcapFor(const std::string& suffix) const;
  std::shared_ptr<DataStore::Weapon> _WeaponRecord(const std::string& weaponId) const;
  Logic::GameContext* _Context() const { return m_GameContext; }

private:
  using PendingBuilder = std::function<Feedback::FeedbackPtr()>;

  void _Subscribe(bool subscribe);
  CameraOverMind* _Rig() const;
  Feedback::FeedbackPtr _CameraModeStep(EReenactmentCameraMode mode);
  Feedback::FeedbackPtr _FullReenactmentSteps();
  Feedback::FeedbackPtr _ShortReenactmentSteps();
  Feedback::FeedbackPtr _FadeAndRumbleSteps();
  Feedback::FeedbackPtr _VignetteStep(bool show);
  Feedback::FeedbackPtr _ShowWeaponStep(const std::string& weaponId);
  std::string _ThemeId() const;
  Engine::SceneObject* _Place(Engine::SceneObject* instance, Engine::Transform* parent, bool identityRotation) const;
  void _DestroyModel(Engine::SceneObject* object) const;

  std::string m_RoomName;
  Engine::Ref<Engine::Transform> m_SuspectContainer;
  Engine::Ref<Engine::Transform> m_VictimContainer;
  Engine::Ref<Engine::Transform> m_OverviewContainer;
  Engine::Ref<Engine::Transform> m_SuspectCloseupContainer;
  Engine::Ref<Engine::Transform> m_WeaponCloseupContainer;
  Engine::Ref<Engine::Transform> m_ReenactmentContainer;
  EReenactmentCameraMode m_DefaultReenactmentCameraMode = EReenactmentCameraMode::Reenactment;
  bool m_ChangeCameraOnCategorySelection = true;
  bool m_ChangeCameraOnCardSelection = false;
  bool m_OrbitalFollow = false;
  bool m_Dolly = false;

  Logic::GameContext* m_GameContext = nullptr;
  bool m_Subscribed = false;
  bool m_LocalSubscribed = false;
  Engine::Ref<SuspectView> m_SuspectView;
  Engine::Ref<WeaponView> m_WeaponView;
  Engine::Ref<Engine::SceneObject> m_VictimObject;
  Engine::Ref<Engine::IAnimator> m_VictimAnimator;
  std::string m_CurrentSuspectId;
  std::string m_CurrentWeaponId;
  std::string m_LastWeaponId;
  std::unique_ptr<Feedback::FeedbackController> m_InternalFeedbackController;
  PendingBuilder m_PendingReenactmentFeedbackCallback;
  bool m_ActiveReenactmentView = false;
  DataStore::ECardCategory m_ActiveSuggestionCategory = DataStore::ECardCategory::Count;
  EReenactmentCameraMode m_CurrentCameraMode = EReenactmentCameraMode::None;
  std::string m_ReenactmentCameraToDisable;
};

}  // namespace Vesko::View
