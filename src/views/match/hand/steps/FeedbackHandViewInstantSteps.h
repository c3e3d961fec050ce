#pragma once
// The hand view's instant steps: set-up (the widgets for a hand, a request
// and the reply's click dispatcher) and clean-up (the widgets disposed).
// Each acts in its start, only while the hand view exists, and is finished
// at once.

#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "game/state/GameCardSet.h"
#include "views/match/hand/PlayerHandView.h"

namespace Vesko::Feedback {

class FeedbackHandViewSetup final : public Feedback {
public:
  using CardDispatcher = View::PlayerHandView::CardDispatcher;

  // A suggestion's reply or browsing: no target, not shown to everyone.
  FeedbackHandViewSetup(View::PlayerHandView* playerHandView, std::string playerId, Data::GameCardSet suggestion,
                        CardDispatcher* clickCardInputDispatcher);
  // A viri card's reply: shown to everyone exactly when there is no target.
  FeedbackHandViewSetup(View::PlayerHandView* playerHandView, std::string playerId,
                        std::optional<std::string> targetPlayer, Data::GameCardSet suggestion,
                        CardDispatcher* clickCardInputDispatcher);

  void OnStart() override;

private:
  Engine::Ref<View::PlayerHandView> m_PlayerHandView;
  std::string m_PlayerId;
  std::string m_TargetPlayer;
  Data::GameCardSet m_Suggestion;
  CardDispatcher* m_ClickCardInputDispatcher;
  bool m_ShowingToEveryone;
};

class FeedbackHandViewCleanup final : public Feedback {
public:
  explicit FeedbackHandViewCleanup(View::PlayerHandView* playerHandView) : m_PlayerHandView(playerHandView) {}

  void OnStart() override {
    if (View::PlayerHandView* view = m_PlayerHandView.get()) view->FEEDBACK_START_Cleanup();
  }

private:
  Engine::Ref<View::PlayerHandView> m_PlayerHandView;
};

}  // namespace Vesko::Feedback
