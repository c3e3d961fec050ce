#pragma once
// The steps of the request view: set-up, show or hide with its cards,
// reset. The instant ones act when they start and only while the view
// exists.

#include <string>

#include "engine/scene/Ref.h"
#include "game/events/payloads/EInteractionType.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardSet.h"
#include "views/match/interaction/RequestView.h"
#include "views/match/interaction/steps/FeedbackSetCardViewsVisible.h"

namespace Vesko::Feedback {

class FeedbackSetupRequestView : public IFeedback {
public:
  FeedbackSetupRequestView(View::RequestView* requestView, std::string activePlayerId,
                           View::EInteractionType interactionType, Data::GameCardSet request);
  void OnStart() override;
  void OnUpdate() override {}
  void OnEnd() override {}
  bool IsFinished() override { return true; }

private:
  Engine::Ref<View::RequestView> m_RequestView;
  std::string m_ActivePlayerId;
  View::EInteractionType m_InteractionType;
  Data::GameCardSet m_Request;
};

class FeedbackSetRequestViewVisible : public FeedbackSetCardViewsVisible<View::RequestView> {
public:
  using FeedbackSetCardViewsVisible::FeedbackSetCardViewsVisible;
};

class FeedbackResetRequestView : public IFeedback {
public:
  explicit FeedbackResetRequestView(View::RequestView* requestView) : m_RequestView(requestView) {}
  void OnStart() override;
  void OnUpdate() override {}
  void OnEnd() override {}
  bool IsFinished() override { return true; }

private:
  Engine::Ref<View::RequestView> m_RequestView;
};

}  // namespace Vesko::Feedback
