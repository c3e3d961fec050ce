#pragma once
// The turn-order strip at the top of the match screen: one avatar frame per
// seat, laid out from this device's player (on the shared local-play screen
// from the first seat) onward in turn order, while the frame array stays
// indexed by turn-order position. It slides in and out with the phases of a
// turn (a slide never repeats itself), marks the active seat, shows the
// seats' replies, greys out a seat that is out, lets the local player pick a
// seat by tapping its frame (the other frames pulse meanwhile) and flies the
// key-question coin from one seat's frame to another's.
//
// Every handler builds its steps when the dispatch that raised it starts; a
// seat without a frame yields no step.

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/events/InputEventDispatcher.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"
#include "views/match/playerorder/IPlayerOrderView.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Canvas;
class Image;
}  // namespace Engine::UI
namespace Vesko::Events {
class EventDispatcherRegistry;
}

namespace Vesko::View {

class PromptMarker;
class ViewInputBinding;

class AvatarFrameView;
class ViriSheetModeLayoutAdjuster;

class PlayerOrderView : public Engine::Cloneable<PlayerOrderView, BaseView>, public IPlayerOrderView {
public:
  enum class EShowState { None = 0, Showing = 1, Hidden = 2 };

  static constexpr float kSlideDuration = 0.3f;
  static constexpr float kPulseRiseDuration = 0.7f;
  static constexpr float kPulseSwingDuration = 0.5f;
  static constexpr float kPulseLow = 0.5f;
  static constexpr float kArrowDuration = 0.5f;
  static constexpr float kCoinFadeInDuration = 1.0f / 3.0f;
  static constexpr float kCoinGrowDuration = 0.5f;
  static constexpr float kCoinScale = 1.4f;
  static constexpr float kCoinFlightDuration = 1.0f;
  static constexpr float kCoinCurveDrop = 20.0f;
  static constexpr float kCoinWait = 0.6f;
  static constexpr float kCoinFadeOutDuration = 0.5f;
  static constexpr float kCoinShrinkDuration = 0.4f;

  using PlayerDispatcher = Events::Input::InputEventDispatcher<std::string>;

  struct Parts {
    Engine::UI::Canvas* canvas = nullptr;
    Engine::Transform* avatarFrameViewContainer = nullptr;
    // The coin's image; its scene object and transform are the image's.
    Engine::UI::Image* followUpToken = nullptr;
    ViriSheetModeLayoutAdjuster* layoutAdjuster = nullptr;
  };

  // Raised with the highlight's alpha on every update of the pulse, so
  // other highlights pulse in step.
  static Engine::Event<float>& OnPulsatingTweenUpdate();

  PlayerOrderView();
  PlayerOrderView(const PlayerOrderView& other);
  ~PlayerOrderView() override;

  void SetParts(const Parts& parts);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // Every frame, then the view itself.
  void SetInteractable(bool interactable) override;

  // Disposes of the frames and creates one per seat of the play order.
  void Setup();
  // Disposes of every frame; the array is dropped.
  void Reset();

  // Indexed by turn-order position; empty before Setup and after Reset.
  const std::vector<Engine::Ref<AvatarFrameView>>& PlayerAvatarFrameViews() const { return m_PlayerAvatarFrameViews; }
  // The first frame of that seat; null when none.
  AvatarFrameView* FrameOf(const std::string& playerId) const;
  EShowState Status() const { return m_Status; }
  bool PickingPlayer() const { return m_PickingPlayer; }
  int PulsingHighlightTweenId() const { return m_PulsingHightlightTweenId; }
  int ArrowMovementTweenId() const { return m_ArrowMovementTweenId; }

  // The keys' and gamepad's pick while this device's player picks a seat
  // on the strip (the UI's Navigate, up and down or along): the next (+1) or the
  // previous (-1) seat that can be picked, picked as a click picks it;
  // with none picked yet, the first or the last one.
  void ChooseNeighbour(int direction);
  // The pick's keys, and while this device's player picks a seat for a
  // viri card, its prompt line "[VQA: PROMPT ViriCardPickPlayer] <the drawn
  // card's words>" with the seats that can be picked as its targets.
  void Update() override;
  static constexpr const char* kViriPromptName = "ViriCardPickPlayer";

  void FEEDBACK_SetAvatarFrameHighlightState(const std::string& activePlayerId, bool newState) override;
  void UpdateFrameHighlightsAlpha(float value);
  void UpdateFrameArrowHeight(float value);

  // [SECTION] Handlers
  Feedback::FeedbackPtr _OnTransferCoinFeedbackRequested(std::string fromPlayerId, std::string toPlayerId);
  Feedback::FeedbackPtr _OnSetupPlayerOrderView();
  Feedback::FeedbackPtr _OnShowPlayerOrderView() { return _VisibilityChange(true); }
  Feedback::FeedbackPtr _OnHidePlayerOrderView() { return _VisibilityChange(false); }
  Feedback::FeedbackPtr _OnSlideInPlayerOrderView() { return _SlideIn(false); }
  Feedback::FeedbackPtr _OnSlideOutPlayerOrderView() { return _SlideOut(false); }
  Feedback::FeedbackPtr _OnSlideInPlayerOrderForCompanionAppPickPlayerView() { return _SlideIn(true); }
  Feedback::FeedbackPtr _OnSlideOutPlayerOrderForCompanionAppPickPlayerView() { return _SlideOut(true); }
  Feedback::FeedbackPtr _OnSetActivePlayerAvatarFrame(std::string playerId, bool active);
  Feedback::FeedbackPtr _OnPassivePlayerReply(std::string playerId, bool reply);
  Feedback::FeedbackPtr _OnHidePlayerReplies();
  Feedback::FeedbackPtr _OnPlayerSelectionRequested(std::string activePlayerId, PlayerDispatcher* onPick);
  Feedback::FeedbackPtr _OnPlayerSelectionFinished(std::string activePlayerId);
  Feedback::FeedbackPtr _OnSetPlayerOut(std::string playerId);
  Feedback::FeedbackPtr _OnGameSetupStart();
  Feedback::FeedbackPtr _OnGameSetupEnd();
  void _OnViriCardPickPlayerStateTransition(std::string playerId, bool entered) {
    m_ViriPick = _OnLocalSeatState(playerId, entered) && entered;
  }
  void _OnPickReadyOrFollowUpStateTransitioned(std::string playerId, bool entered) {
    _OnLocalSeatState(playerId, entered);
  }

private:
  Feedback::FeedbackPtr _VisibilityChange(bool visible);
  Feedback::FeedbackPtr _SlideIn(bool companion);
  Feedback::FeedbackPtr _SlideOut(bool companion);
  Feedback::FeedbackPtr _SlideTween(const Engine::Vector3& from, const Engine::Vector3& to);
  float _SlideHeight() const;
  // Whether the seat is this device's player (whose state it then follows).
  bool _OnLocalSeatState(const std::string& playerId, bool entered);
  void _UpdatePrompt(bool choosing);
  void _CancelTweens();
  void _Subscribe(bool subscribe);

  Engine::Ref<Engine::UI::Canvas> m_Canvas;
  Engine::Ref<Engine::Transform> m_AvatarFrameViewContainer;
  Engine::Ref<Engine::UI::Image> m_FollowUpToken;
  Engine::Ref<ViriSheetModeLayoutAdjuster> m_LayoutAdjuster;

  std::vector<Engine::Ref<AvatarFrameView>> m_PlayerAvatarFrameViews;
  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
  int m_PulsingHightlightTweenId = -1;
  int m_ArrowMovementTweenId = -1;
  EShowState m_Status = EShowState::None;
  bool m_DefaultCanvasSortingOverride = false;
  int m_DefaultCanvasSortOrder = 0;
  bool m_PickingPlayer = false;
  std::unique_ptr<ViewInputBinding> m_Keys;
  // This device's player picks a seat for a viri card.
  bool m_ViriPick = false;
  std::unique_ptr<PromptMarker> m_ViriPrompt;
};

}  // namespace Vesko::View
