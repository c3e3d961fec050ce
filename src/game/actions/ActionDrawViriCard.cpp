/*
 * Draws one viri card for a seat and starts the play that the card calls for. The device where the
 * action originates draws from its deck, records the card's id and has _StartFlow queue the
 * children that give seats their next state or reveal a card. Any other run looks the recorded id
 * up in the content and takes that card out of its own deck, which keeps the decks in step. Both
 * paths store the card as the latest one. CheckSelf compares the recorded id with the deck as it
 * stands before Do removes the card.
 */
#include "game/actions/ActionDrawViriCard.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "engine/json/EnumInfo.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/actions/DeductionActionSupport.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriCard.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/Deck.h"
#include "game/utils/SeededRandom.h"

namespace Vesko::Action {

using DataStore::EViriCardTarget;
using DataStore::EViriCardType;
using QztLogger::M;

namespace {

// Content without viri cards gives an empty deck rather than a failure; _Draw then finds nothing
// and logs it.
std::shared_ptr<Data::GameData::ViriCardDeck> FullDeck(const DataStore::VeskoDataStore& dataStore) {
  std::vector<std::shared_ptr<DataStore::ViriCard>> cards;
  if (dataStore.HasMetadataOfType(DataStore::EVeskoDataType::ViriCard))
    cards = dataStore.GetMetadataCollectionArray<DataStore::ViriCard>(DataStore::EVeskoDataType::ViriCard);
  return std::make_shared<Data::GameData::ViriCardDeck>(std::move(cards));
}

// A device whose deck is used up (or was never built) starts a new one,
// as the drawing device does.
Data::GameData::ViriCardDeck& DeckToDrawFrom(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore) {
  // A missing deck and an empty one are treated alike, in drawing and in removing, so both kinds
  // of device refill at the same draw. The result can still be empty if the content has no viri
  // cards.
  if (!gameData.ViriCardDeckPile() || gameData.ViriCardDeckPile()->Size() == 0)
    gameData.ACTION_SetViriCardDeck(FullDeck(dataStore));
  return *gameData.ViriCardDeckPile();
}

}  // namespace

ActionDrawViriCard::ActionDrawViriCard() = default;
ActionDrawViriCard::ActionDrawViriCard(std::string playerId) : PlayerAction(std::move(playerId)) {}
ActionDrawViriCard::~ActionDrawViriCard() = default;

// The card pointer is set by Do, so before that, or when the card could not be found, the text
// shows question marks.
std::string ActionDrawViriCard::ToString() const {
  const std::string target = m_DrawnViriCard ? Engine::Json::EnumToString(m_DrawnViriCard->Target) : "?";
  const std::string type = m_DrawnViriCard ? Engine::Json::EnumToString(m_DrawnViriCard->Type) : "?";
  return m_PlayerId + " drew viri card with " + target + " target and " + type + " type";
}

// Only ids 0, 1 and 2 have a target of their own; any other id is logged and answered as Suspect.
// The name serves the log message alone.
EViriCardTarget ActionDrawViriCard::CategoryToTarget(int categoryId, const std::string& categoryName) {
  switch (categoryId) {
    case 0: return EViriCardTarget::Suspect;
    case 1: return EViriCardTarget::Weapon;
    case 2: return EViriCardTarget::Location;
    default:
      M::LogError(kLogChannel, "Failed to convert card category to viri card target: " + categoryName);
      return EViriCardTarget::Suspect;
  }
}

void ActionDrawViriCard::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                            bool triggerConsequences) {
  const auto seat = gameData.GetPlayerById(m_PlayerId);
  // Leaving here keeps the deck and the latest card untouched.
  if (!seat) {
    M::LogError(kLogChannel, "No seat with id " + m_PlayerId + " to draw a viri card");
    return;
  }
  // Set idle before _StartFlow queues the children that give the seat its next state.
  seat->ACTION_SetIdle();
  if (triggerConsequences) {
    _Draw(gameData, dataStore);
  } else {
    // Only the id is relied on here, and the card is looked up from it. An unknown id leaves the
    // pointer null, and null is then stored as the latest card.
    m_DrawnViriCard = dataStore.GetMetadata<DataStore::ViriCard>(DataStore::EVeskoDataType::ViriCard, m_DrawnViriCardId);
    if (!m_DrawnViriCard) M::LogError(kLogChannel, "No viri card with id '" + m_DrawnViriCardId + "'");
    _RemoveDrawnFromDeck(gameData, dataStore);
  }
  gameData.ACTION_SetLatestViriCard(m_DrawnViriCard);
  // A run without triggerConsequences adds no children, and neither does a draw that found no
  // card.
  if (triggerConsequences && m_DrawnViriCard) _StartFlow(gameData);
}

void ActionDrawViriCard::_Draw(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore) {
  auto drawn = DeckToDrawFrom(gameData, dataStore).Draw(1, true);
  // On failure the id and the card keep their earlier values, so on a fresh action Do sees no card
  // and starts no flow.
  if (drawn.empty() || !drawn.front()) {
    M::LogError(kLogChannel, "The content has no viri cards to draw");
    return;
  }
  m_DrawnViriCard = drawn.front();
  m_DrawnViriCardId = m_DrawnViriCard->UniqueId;
}

void ActionDrawViriCard::_RemoveDrawnFromDeck(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore) {
  // This is a copy of the deck's cards, so the erase below does not touch the deck itself; the
  // shortened list becomes a new deck at the end. A deck of A, B and C from which B was drawn
  // becomes A and C. Once the last card goes, the next draw starts from a full deck.
  auto items = DeckToDrawFrom(gameData, dataStore).GetItems();
  const auto it = std::find_if(items.begin(), items.end(), [&](const std::shared_ptr<DataStore::ViriCard>& card) {
    return card && card->UniqueId == m_DrawnViriCardId;
  });
  // A card that is not in the deck leaves the deck as it was, and Do still stores the card as the
  // latest one.
  if (it == items.end()) {
    M::LogWarning(kLogChannel, "Viri card '" + m_DrawnViriCardId + "' is not in this device's deck; ignored");
    return;
  }
  items.erase(it);
  gameData.ACTION_SetViriCardDeck(std::make_shared<Data::GameData::ViriCardDeck>(std::move(items)));
}

// Needs m_DrawnViriCard to be set. The card's type picks the case and its target decides who acts:
// the drawing seat alone or every seat. Each child class used here needs its entry in the
// AllowedConsequences table.
void ActionDrawViriCard::_StartFlow(const Data::GameData& gameData) {
  const auto seats = DeductionSupport::SeatsInSeatOrder(gameData);
  const EViriCardTarget target = m_DrawnViriCard->Target;
  const bool categoryTarget =
      target == EViriCardTarget::Suspect || target == EViriCardTarget::Weapon || target == EViriCardTarget::Location;
  switch (m_DrawnViriCard->Type) {
    case EViriCardType::RevealChoice:
      // With a suspect, weapon or location target only the drawing seat chooses, and the target's
      // name tells the child which category to offer.
      if (categoryTarget) {
        _AddConsequence(
            std::make_shared<ActionSetPlayerState_ViriCardPickCard>(m_PlayerId, Engine::Json::EnumToString(target)));
        return;
      }
      // A choice among players offers nothing to choose from a category:
      // such a card plays as the reveal of the same target.
      [[fallthrough]];
    case EViriCardType::RevealSingle:
      // A player target asks the drawing seat to pick a player. The two all-players targets are
      // handled alike, with one pick state for each seat. The remaining targets name a category,
      // from which a card is picked at random here.
      if (target == EViriCardTarget::Player) {
        _AddConsequence(std::make_shared<ActionSetPlayerState_ViriCardPickPlayer>(m_PlayerId));
      } else if (target == EViriCardTarget::AllPlayers || target == EViriCardTarget::AllPlayersToLeftPlayer) {
        for (const auto& seat : seats)
          _AddConsequence(std::make_shared<ActionSetPlayerState_ViriCardPickCard>(seat->PlayerId(), std::string()));
      } else {
        // Without a deck, or without a category for this target, the set stays empty and the check
        // on the picked card below catches it.
        const auto& deck = gameData.CardDeck();
        Data::GameCardSet category;
        if (deck) {
          for (const auto& c : deck->Categories()) {
            if (CategoryToTarget(static_cast<int>(c.Id), c.Name) == target)
              category = c.CardSet;
          }
        }
        // Seeded from the shared generator, so that a seeded match draws
        // the same card every time it is played.
        Utils::SeededRandom rng(Engine::Random::Range(0, std::numeric_limits<std::int32_t>::max()));
        const Data::GameCardSet card = category.PickRandom(rng);
        if (card.Empty()) {
          M::LogError(kLogChannel, "The match's deck has no cards for " + ToString());
          // The seat was set idle earlier, so without this child nothing would follow the draw;
          // moving on lets the turn continue.
          _AddConsequence(std::make_shared<ActionSetPlayerState_Move>(m_PlayerId));
          return;
        }
        _AddConsequence(std::make_shared<ActionViriCardPickedSingleCardToBeRevealed>(m_PlayerId, card.Value()));
      }
      return;
    case EViriCardType::LocationChoice:
      // Every card of this type sends all seats, whatever target it names.
      for (const auto& seat : seats)
        _AddConsequence(std::make_shared<ActionSetPlayerState_ViriCardPickLocation>(seat->PlayerId()));
      return;
  }
}

std::shared_ptr<Feedback::IFeedback> ActionDrawViriCard::CreateFeedback(Logic::GameContext& gameContext) {
  return DebugAndDispatch(this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionDrawViriCardDispatcher,
                          m_PlayerId);
}

// Returns the first problem found, or an empty string. This must run before Do, since afterwards
// the card is gone from the deck and would be reported as drawn already.
std::string ActionDrawViriCard::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::MadeByAnotherAction(scope); !problem.empty()) return problem;
  if (scope.Game.GameMode() != Data::EGameMode::ViriCards) return "viri cards are not played in this mode";
  if (auto problem = Checks::SeatExists(scope.Game, m_PlayerId); !problem.empty()) return problem;
  if (!Checks::FieldsRecorded(scope)) return {};
  if (!scope.Content.GetMetadata<DataStore::ViriCard>(DataStore::EVeskoDataType::ViriCard, m_DrawnViriCardId))
    return "no viri card with id '" + m_DrawnViriCardId + "'";
  // A used-up deck is built again before the draw.
  const auto& pile = scope.Game.ViriCardDeckPile();
  // Do would start from a full deck here, so any viri card the content knows is acceptable.
  if (!pile || pile->Size() == 0) return {};
  const auto items = pile->GetItems();
  const bool inDeck = std::any_of(items.begin(), items.end(), [&](const std::shared_ptr<DataStore::ViriCard>& card) {
    return card && card->UniqueId == m_DrawnViriCardId;
  });
  // Do merely logs a card that is missing from the deck, whereas this check refuses it: with A and
  // C left, a recorded B is turned down.
  return inDeck ? std::string() : "viri card '" + m_DrawnViriCardId + "' was drawn already";
}

}  // namespace Vesko::Action
