/*
 * Shows one card of a computer seat in answer to a viri card, after a drawn wait. Enter draws the
 * wait and clears the timer; Update adds frame time until the wait is reached, then asks
 * _DetermineCard for a card and registers the action. The card comes from the seat's own respond
 * request when the flow fixed it, otherwise from the picker.
 */
#include "game/players/ai/AViriCardRespond.h"

#include <memory>

#include "core/logging/M.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/ai/components/AIDecisionComponents.h"
#include "game/content/ViriCard.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/GameContext.h"
#include "game/logic/ITimeProvider.h"
#include "game/players/ai/AIStateSupport.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

using QztLogger::M;

namespace Vesko::Logic {

void AViriCardRespond::Enter(GameContext& gameContext) {
  m_TimeToWait = AIStates::DrawThinkingTime(kThinkingKey, gameContext);
  m_Elapsed = 0.0f;
  m_Acted = false;
}

bool AViriCardRespond::Update(GameContext& gameContext) {
  // Keeps a further Update after the answer from registering a second action.
  if (m_Acted) return true;
  if (const ITimeProvider* clock = gameContext.GetTimeProvider()) m_Elapsed += clock->GetDeltaTime();
  // Equality counts as reached: with a wait of 2.0, an elapsed 1.9 keeps waiting and 2.0 goes on.
  if (m_TimeToWait > m_Elapsed) return false;
  // Set before the card is determined, so a failure is final too: the error is logged once and the
  // state still reports itself done.
  m_Acted = true;
  const std::int64_t card = _DetermineCard(gameContext);
  if (card == Data::GameCardId::NONE) {
    M::LogError(kLogChannel, "player " + m_PlayerId + ": no card to show");
    return true;
  }
  RegisterSeatAction(gameContext,
                     std::make_shared<Action::ActionShowCardForViriCard>(m_PlayerId, card, m_PlayerId, std::string()),
                     kLogChannel);
  return true;
}

std::int64_t AViriCardRespond::_DetermineCard(GameContext& gameContext) const {
  const Data::GameData* game = gameContext.GetGameData();
  auto seat = AIStates::GetSeat(gameContext, m_PlayerId, kLogChannel);
  if (!game || !seat) return Data::GameCardId::NONE;
  const DataStore::ViriCard* viriCard = game->LatestViriCard().get();
  // This seat's own request: in a flow that asks several seats, another
  // seat's request names a card this one may not hold.
  using RespondAction = Action::ActionSetPlayerState_ViriCardRespond;
  auto request =
      std::dynamic_pointer_cast<RespondAction>(game->GameHistory().FindAction(*PlayerActionTypeFilter::Of<RespondAction>(m_PlayerId)));
  // The request's card binds only for a RevealChoice card or a target other than Player. For a
  // Player card of another type the picker decides, even if the request names a card; it also
  // decides when there is no request or the request holds kAnyCard.
  const bool fixedByFlow = viriCard && (viriCard->Type == DataStore::EViriCardType::RevealChoice ||
                                        viriCard->Target != DataStore::EViriCardTarget::Player);
  if (request && fixedByFlow && request->CardToReveal() != RespondAction::kAnyCard) return request->CardToReveal();

  AI::AIViriSheet* sheet = AIStates::GetViriSheet(*seat, kLogChannel);
  if (!sheet) return Data::GameCardId::NONE;
  Utils::SeededRandom rng = AIStates::MakeEngineSeededRandom();
  return AIStates::GetSeatComponents(gameContext, m_PlayerId).ViriCardPicker->PickHandCard(rng, *sheet, viriCard).Value();
}

// m_Acted stays as it is here; the next Enter clears it.
void AViriCardRespond::Exit(GameContext& /*gameContext*/) { m_Elapsed = 0.0f; }

}  // namespace Vesko::Logic
