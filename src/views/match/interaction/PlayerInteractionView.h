#pragma once
// The two pictures of an exchange: the asking player in a suggestion or
// accusation pose and the answering player in an answer pose, shown and
// hidden by the match presenter's dispatches. The container itself stays
// shown; its pictures come and go. When the asker of a key question picks
// its target, the asking picture is hidden at once on the view's own step
// controller, without waiting for the match's presentation queue.

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/events/payloads/EInteractionType.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Vesko::Feedback {
class FeedbackController;
}

namespace Vesko::View {

class InteractingPlayerView;
class IViriSheetModeLayoutAdjuster;

class PlayerInteractionView : public Engine::Cloneable<PlayerInteractionView, BaseView> {
public:
  PlayerInteractionView();
  PlayerInteractionView(const PlayerInteractionView& other);
  ~PlayerInteractionView() override;

  void SetParts(InteractingPlayerView* activePlayerView, InteractingPlayerView* passivePlayerView,
                IViriSheetModeLayoutAdjuster* activePlayerLayoutAdjuster);

  // The pictures' vertical place that keeps them clear of the bottom safe
  // area: minus the margin (pixels) over the canvas scale factor (a factor
  // that is not positive counts as 1).
  static float SafeAreaOffset(float bottomMarginPixels, float scaleFactor);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // Ticks the view's own controller.
  void Update() override;

  Feedback::FeedbackPtr _OnShowActivePlayer(const std::string& activePlayerId, EInteractionType interactionType);
  Feedback::FeedbackPtr _OnShowPassivePlayer(const std::string& passivePlayerId);
  Feedback::FeedbackPtr _OnHideActivePlayer();
  Feedback::FeedbackPtr _OnHidePassivePlayer();
  // The key question's target was picked: hide the asking picture now.
  void HideActivePlayerInternally(const std::string& pickedPlayerId);

  InteractingPlayerView* ActivePlayerView() const;
  InteractingPlayerView* PassivePlayerView() const;
  Feedback::FeedbackController& Controller() const { return *m_FeedbackController; }

private:
  void _ApplySafeArea();

  Engine::Ref<InteractingPlayerView> m_ActivePlayerView;
  Engine::Ref<InteractingPlayerView> m_PassivePlayerView;
  Engine::Ref<IViriSheetModeLayoutAdjuster> m_ActivePlayerLayoutAdjuster;
  std::unique_ptr<Feedback::FeedbackController> m_FeedbackController;
};

}  // namespace Vesko::View
