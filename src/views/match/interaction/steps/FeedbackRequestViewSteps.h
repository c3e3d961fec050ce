#pragma once
// The steps of the request view: set-up, show or hide with its cards,
// reset. The instant ones act when they start and only while the view
// exists.

#include <string>

#include "engine/scene/Ref.h"
#include "game/events/payloads/EInteractionType.h"
#include "game/state/GameCardSet.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/match/interaction/RequestView.h"
#include "views/match/interaction/steps/FeedbackSetCardViewsVisible.h"

namespace Vesko::Feedback {

class FeedbackSetupRequestView : public Common::FeedbackViewStep {
public:
  FeedbackSetupRequestView(View::RequestView* requestView, std::string activePlayerId,
                           View::EInteractionType interactionType, Data::GameCardSet request);
  void OnStart() override;

private:
  std::string m_ActivePlayerId;
  View::EInteractionType m_InteractionType;
  Data::GameCardSet m_Request;
};

class FeedbackSetRequestViewVisible : public FeedbackSetCardViewsVisible<View::RequestView> {
public:
  using FeedbackSetCardViewsVisible::FeedbackSetCardViewsVisible;
};

class FeedbackResetRequestView : public Common::FeedbackViewStep {
public:
  explicit FeedbackResetRequestView(View::RequestView* requestView) : FeedbackViewStep(requestView) {}
  void OnStart() override;
};

}  // namespace Vesko::Feedback
