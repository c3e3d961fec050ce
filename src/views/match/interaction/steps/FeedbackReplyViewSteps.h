#pragma once
// The steps of the reply view: set-up, show or hide with its cards, the
// answer's sound, reset. The instant ones act when they start and only
// while the view exists; the sound plays when its step ends, so a skipped
// presentation still empties the queue the same way.

#include <string>

#include "engine/scene/Ref.h"
#include "game/events/payloads/EInteractionType.h"
#include "game/feedback/Feedback.h"
#include "game/state/GameCardSet.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/match/interaction/ReplyView.h"
#include "views/match/interaction/steps/FeedbackSetCardViewsVisible.h"

namespace Vesko::Feedback {

class FeedbackSetupReplyView : public Common::FeedbackViewStep {
public:
  FeedbackSetupReplyView(View::ReplyView* replyView, std::string activePlayerId, std::string passivePlayerId,
                         View::EInteractionType interactionType, Data::GameCardSet reply);
  void OnStart() override;

private:
  std::string m_ActivePlayerId;
  std::string m_PassivePlayerId;
  View::EInteractionType m_InteractionType;
  Data::GameCardSet m_Reply;
};

class FeedbackSetReplyViewVisible : public FeedbackSetCardViewsVisible<View::ReplyView> {
public:
  using FeedbackSetCardViewsVisible::FeedbackSetCardViewsVisible;
};

class FeedbackPlayReplyAudio : public Feedback {
public:
  explicit FeedbackPlayReplyAudio(View::ReplyView* replyView) : m_ReplyView(replyView) {}
  void OnEnd() override;

private:
  Engine::Ref<View::ReplyView> m_ReplyView;
};

class FeedbackResetReplyView : public Common::FeedbackViewStep {
public:
  explicit FeedbackResetReplyView(View::ReplyView* replyView) : FeedbackViewStep(replyView) {}
  void OnStart() override;
};

}  // namespace Vesko::Feedback
