/*
 * Sends one message to the main screen when the step ends, using the link taken from the match
 * context at construction. There are no targets to resolve, so a missing link is the only thing
 * that stops it.
 */
#include "presentation/steps/localplay/FeedbackSendNetworkMessageToPlatform.h"

#include "core/logging/M.h"
#include "game/logic/GameContext.h"
#include "presentation/steps/localplay/FeedbackSendNetworkMessage.h"
#include "presentation/steps/localplay/LocalPlayBarrierSupport.h"

namespace Vesko::Feedback {

FeedbackSendNetworkMessageToPlatform::FeedbackSendNetworkMessageToPlatform(Logic::GameContext& gameContext,
                                                                           Network::ERemoteFeedbackEventSituation situation)
    : m_LocalPlayNetworkHandler(gameContext.GetLocalPlayNetworkHandler()),
      m_EventSituation(situation),
      m_GameContext(gameContext) {}

std::string FeedbackSendNetworkMessageToPlatform::ToString() const {
  return "FeedbackSendNetworkMessageToPlatform " + Engine::Json::EnumToString(m_EventSituation);
}

void FeedbackSendNetworkMessageToPlatform::OnEnd() {
  if (!m_LocalPlayNetworkHandler) {
    // Logs on the channel of the step that sends to the phones, so both directions appear
    // together.
    QztLogger::M::LogErrorF(FeedbackSendNetworkMessage::kLogChannel, "Message {0} not sent: no local-play link",
                            m_EventSituation);
    return;
  }
  Network::RemoteFeedbackEvent toSend;
  toSend.Situation = m_EventSituation;
  // Read now rather than at construction, so the message names the action current when the
  // checkpoint is reached.
  toSend.ActionId = LocalPlay::CurrentActionId(m_GameContext);
  m_LocalPlayNetworkHandler->SendRemoteFeedbackMessageToPlatform(std::move(toSend));
}

}  // namespace Vesko::Feedback
