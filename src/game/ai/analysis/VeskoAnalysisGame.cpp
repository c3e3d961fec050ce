/*
 * Deals a match of computer seats and plays it one suggestion at a time, keeping a log of what was
 * asked and answered. Setup builds the match in locals and moves it into the members last, so a
 * null m_Game means there is no complete match, and Next relies on that. Next lets the current
 * seat's strategy pick a suggestion, then _MakeSuggestion asks the other seats in turn and writes
 * the answers into the sheets that later picks read. Suggestions and shown cards draw from the one
 * m_RNG, so the order of draws is part of what a seed reproduces.
 */
#include "game/ai/analysis/VeskoAnalysisGame.h"

#include <exception>
#include <utility>

#include "core/logging/M.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/DeductionActionSupport.h"
#include "game/ai/AIStrategy.h"
#include "game/ai/AIStrategyManager.h"
#include "game/ai/AIViriSheet.h"
#include "game/ai/analysis/IVeskoAnalysisView.h"
#include "game/content/VeskoDataStore.h"
#include "game/players/SeatControllers.h"
#include "game/simulation/Simulation.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/SeededRandom.h"

namespace Vesko::View::Analysis {

using Data::GameCardSet;
using QztLogger::M;
using EType = SuggestionLogEntry::EType;

VeskoAnalysisGame::VeskoAnalysisGame() = default;
// Defined here because the header only forward-declares AIPlayerLogic and SeededRandom, and the
// unique_ptr members need the complete types to delete them.
VeskoAnalysisGame::~VeskoAnalysisGame() = default;

void VeskoAnalysisGame::Start() { Setup(); }

// Clears the old match before any check, so a failed second Setup leaves no match rather than the
// previous one.
bool VeskoAnalysisGame::Setup() {
  // A second Setup deals a new match: nothing of the last one survives.
  m_Game.reset();
  m_PlayerLogic.clear();
  m_SuggestionHistory.clear();
  m_SuggestionLogEntry.clear();
  m_RNG.reset();
  m_SetupError.clear();
  // Logs the reason before moving it into m_SetupError, and returns false so that a check can end
  // Setup in one statement.
  const auto fail = [this](std::string reason) {
    M::LogError(kLogChannel, reason);
    m_SetupError = std::move(reason);
    return false;
  };

  // Loaded content stays in m_DataStore even when a later check fails, so the next Setup does not
  // load it again.
  if (!m_DataStore) {
    try {
      m_DataStore = Simulation::Simulation::LoadContent();
    } catch (const std::exception& e) {
      return fail(std::string("The analysis game has no content: ") + e.what());
    }
  }
  const DataStore::VeskoDataStore& store = *m_DataStore;

  const int n = m_NumPlayers;
  if (n < Data::GameData::NUM_MIN_PLAYERS || n > Data::GameData::NUM_MAX_PLAYERS) {
    return fail("The analysis game cannot seat " + std::to_string(n) + " players; it seats " +
                std::to_string(Data::GameData::NUM_MIN_PLAYERS) + " to " +
                std::to_string(Data::GameData::NUM_MAX_PLAYERS));
  }
  if (m_GameMode != Data::EGameMode::Classic && m_GameMode != Data::EGameMode::Variant &&
      m_GameMode != Data::EGameMode::ViriCards) {
    return fail("The analysis game plays the modes Classic (0), Variant (1) and ViriCards (2), not mode " +
                std::to_string(static_cast<int>(m_GameMode)));
  }
  // Next uses this value as an index into the play order, so with 6 seats only 0 to 5 pass.
  if (m_FirstPlayer < 0 || m_FirstPlayer >= n) {
    return fail("The first player " + std::to_string(m_FirstPlayer) + " is outside the play order of " +
                std::to_string(n) + " seats");
  }

  auto game = std::make_shared<Data::GameData>();
  std::vector<Data::GameData::PlayerPtr> seats;
  std::vector<std::unique_ptr<Logic::AIPlayerLogic>> playerLogic;
  for (int i = 0; i < n; ++i) {
    auto seat = Data::PlayerData::GenerateAIPlayer(*game, store, i);
    seat->ACTION_SetAIStrategy(DataStore::EAIStrategy::Default);
    seats.push_back(std::move(seat));
    playerLogic.push_back(std::make_unique<Logic::AIPlayerLogic>(Logic::EPlayerLogicType::None));
  }
  game->ACTION_SetPlayers(seats);
  // The sheets' analysis depends on the mode: it is the one answers follow.
  game->ACTION_SetGameMode(m_GameMode);

  const std::string& themeId = store.DefaultThemeId();
  game->ACTION_SetThemeId(themeId);
  const auto deck = Data::GameCardDeck::Create(store, themeId, store.GetSuspectIdsForTheme(themeId));
  if (!deck) {
    return fail("No card deck for the default theme '" + themeId + "'; nothing to analyse");
  }
  game->ACTION_SetCardDeck(deck);

  // One generator serves both the solution and the hands. Swapping the two calls, or drawing
  // between them, would change the deal that a given seed produces.
  Utils::SeededRandom dealer(m_CardDealerSeed);
  const GameCardSet solution = Action::ActionStartGame::_DetermineGameSolution(*deck, dealer);
  game->ACTION_SetSolution(solution);
  GameCardSet nonDistributed;
  const std::vector<GameCardSet> hands =
      Action::ActionStartGame::_DeterminePlayerCardHands(*deck, solution, n, dealer, nonDistributed);
  const std::vector<int> cardCounts = Action::ActionStartGame::_FetchNumberOfCardsPerPlayer(hands);

  // The play order is the seat order, so play-order index 2 is seat 2. The rest of the code still
  // converts from one to the other.
  std::vector<std::int32_t> playOrder;
  for (int i = 0; i < n; ++i) playOrder.push_back(i);
  game->ACTION_SetPlayOrder(playOrder);
  game->ACTION_SetCurrentPlayOrderIndex(m_FirstPlayer);
  game->ACTION_SetNonDistributedCards(nonDistributed);

  // Runs after the players, mode, deck and play order are set, because Create and Evaluate are
  // handed the game. A sheet is given its own seat's hand but only the card counts of the others.
  for (int i = 0; i < n; ++i) {
    const auto& seat = seats[static_cast<std::size_t>(i)];
    const GameCardSet hand = hands[static_cast<std::size_t>(i)];
    seat->ACTION_SetCardHand(hand);
    auto sheet = AI::AIViriSheet::Create(*game, seat->PlayerId(), hand, cardCounts);
    // The views explain every number with the factors behind it.
    sheet->SetBreakdownsRecorded(true);
    seat->ACTION_SetViriSheet(sheet);
    AI::AIViriSheet::Evaluate(*game, *sheet, seat->AIStrat());
  }

  // From here on IsSetUp is true. No failure return follows, so the match, the controllers and the
  // decision generator appear together.
  m_Game = std::move(game);
  m_PlayerLogic = std::move(playerLogic);
  m_RNG = std::make_unique<Utils::SeededRandom>(m_RandomSeed);

  // The panel comes last because Init and Refresh are given the stored game, and SetAnalysisGame
  // lets it call Next, which needs m_RNG and m_PlayerLogic in place.
  if (m_AnalysisView) {
    m_AnalysisView->Init(store, *m_Game);
    m_AnalysisView->Refresh(m_Game.get());
    m_AnalysisView->SetAnalysisGame(*this);
  }
  return true;
}

// The turn advances only after a valid suggestion. When the picker gives none, the history, the
// log entries and the current index stay as they were, and the next call asks the same seat again.
void VeskoAnalysisGame::Next() {
  if (!IsSetUp()) {
    M::LogError(kLogChannel, "Next before the analysis game was set up; nothing happens");
    return;
  }
  Data::GameData& game = *m_Game;
  const int orderIndex = game.CurrentPlayOrderIndex();
  const auto& order = *game.PlayOrder();
  // The current index counts positions in the play order, while players and m_PlayerLogic are
  // indexed by seat, hence the lookup.
  const int seatIndex = order[static_cast<std::size_t>(orderIndex)];
  const auto suggester = game.GetPlayerByIndex(seatIndex);

  const GameCardSet suggestion =
      _GetSuggestionForPlayer(*game.CardDeck(), *suggester, *m_PlayerLogic[static_cast<std::size_t>(seatIndex)]);
  if (!game.CardDeck()->IsValidSuggestionSet(suggestion)) {
    M::LogError(kLogChannel, "'" + suggester->PlayerId() + "' made no suggestion; the turn stays with it");
    return;
  }
  _MakeSuggestion(Data::EGameMode::Classic, game, orderIndex, suggestion);

  m_SuggestionHistory.push_back(suggestion);
  // Refreshing before the index moves lets the panel still see the seat that has just suggested as
  // the current one.
  if (m_AnalysisView) m_AnalysisView->Refresh(m_Game.get());
  game.ACTION_SetCurrentPlayOrderIndex(game.GetNextPlayerOrderIndex());
}

// Asks the other seats one after another and updates the sheets after each answer. Example in
// Classic with four seats, seat 1 suggesting: seat 2 holds none of the cards and logs a no, seat 3
// holds one and logs a yes, and seat 0 is not asked.
void VeskoAnalysisGame::_MakeSuggestion(Data::EGameMode /*gameMode*/, Data::GameData& game,
                                        int currentPlayerOrderIndex, GameCardSet suggestion) {
  const auto& order = *game.PlayOrder();
  const auto suggester = game.GetPlayerByIndex(order[static_cast<std::size_t>(currentPlayerOrderIndex)]);
  const std::string& suggesterId = suggester->PlayerId();
  _Log(EType::SuggestionMaking, suggesterId, kSuggestionMessage, {suggesterId, _CardText(suggestion)});

  // Every sheet learns each answer, in order of play from the suggester.
  const auto listeners = Action::DeductionSupport::SeatsInPlayOrderFrom(game, suggesterId);
  // Starts at 1 to skip the suggester, who sits at 0. The inner loops run over the whole list, so
  // the suggester and the responder learn from the answer too.
  for (std::size_t k = 1; k < listeners.size(); ++k) {
    Data::PlayerData& responder = *listeners[k];
    const std::string& responderId = responder.PlayerId();
    const int responderIndex = game.GetPlayerIndexForId(responderId);
    const GameCardSet crosscheck = responder.CardHand().Intersection(suggestion);

    if (crosscheck.Empty()) {
      _Log(EType::SuggestionRespondNegative, suggesterId, kRespondNegativeMessage, {responderId});
      for (const auto& owner : listeners) {
        // A no rules out every card of the suggestion for this responder, so the whole set is
        // recorded as lacking.
        if (const auto& sheet = owner->AIViriSheet()) sheet->GetHand(responderIndex).AddLack(suggestion);
        Action::DeductionSupport::EvaluateKnowledge(game, *owner);
      }
      continue;
    }

    // No card is chosen in this mode, so the response picker is not called and makes no draw from
    // m_RNG.
    if (m_GameMode == Data::EGameMode::Variant) {
      _Log(EType::SuggestionRespondPositive, suggesterId, kRespondPositiveMessage, {responderId});
    } else {
      const GameCardSet shown = _GetResponseForPlayer(suggesterId, responder, crosscheck);
      // The responder notes which card it showed to whom, and only the suggester learns that the
      // responder has it. Both notes precede the loop below, so its evaluation already takes them
      // in.
      if (const auto& own = responder.AIViriSheet()) own->AddResponse(suggesterId, shown.Lowest());
      if (const auto& sheet = suggester->AIViriSheet()) sheet->GetHand(responderIndex).AddHas(shown);
      _Log(EType::SuggestionRespondPositive, suggesterId, kRespondPositiveCardMessage,
           {responderId, _CardText(shown)});
    }
    for (const auto& owner : listeners) {
      // The other seats learn only that the responder answered this suggestion, not with which
      // card, so the full suggestion is recorded and not the shown card.
      if (const auto& sheet = owner->AIViriSheet()) sheet->GetHand(responderIndex).AddResponse(suggestion);
      Action::DeductionSupport::EvaluateKnowledge(game, *owner);
    }
    // Reached only after a yes, since a no continues above. The other modes go on to the remaining
    // seats.
    if (m_GameMode == Data::EGameMode::Classic) break;
  }
}

// An empty set stands for failure. Next rejects it through IsValidSuggestionSet and leaves the
// turn where it is.
GameCardSet VeskoAnalysisGame::_GetSuggestionForPlayer(const Data::GameCardDeck& /*suggestionCardDeck*/,
                                                       const Data::PlayerData& gamePlayer,
                                                       const Logic::AIPlayerLogic& /*playerLogic*/) {
  const auto strategy = AI::AIStrategyManager::GetAIStrategyOfPlayer(gamePlayer);
  const auto& sheet = gamePlayer.AIViriSheet();
  if (!strategy || !strategy->SuggestionPicker || !sheet) {
    M::LogError(kLogChannel, "'" + gamePlayer.PlayerId() + "' has no strategy with a suggestion picker, or no sheet");
    return GameCardSet();
  }
  return strategy->SuggestionPicker->Pick(*m_RNG, *sheet, Data::GameCardId(Data::GameCardId::NONE));
}

// Expects a crosscheck that is not empty, which the caller has tested, because the fallback takes
// its lowest card.
GameCardSet VeskoAnalysisGame::_GetResponseForPlayer(const std::string& playerAskId,
                                                     const Data::PlayerData& playerResponded, GameCardSet crosscheck) {
  const auto strategy = AI::AIStrategyManager::GetAIStrategyOfPlayer(playerResponded);
  const auto& sheet = playerResponded.AIViriSheet();
  // Stays empty when the strategy, picker or sheet is absent, so that case falls into the same
  // check as a bad pick.
  GameCardSet shown;
  if (strategy && strategy->ResponsePicker && sheet)
    shown = strategy->ResponsePicker->Pick(*m_RNG, playerAskId, crosscheck, *sheet);
  // The answer must be one of the responder's cards in the suggestion: a
  // picker that gives anything else would teach the suggester a falsehood.
  if (shown.GetNumCards() != 1 || !shown.Subtract(crosscheck).Empty()) {
    M::LogErrorF(kLogChannel, "'{0}' has no response picker that shows one of {1}; it shows its lowest",
                 playerResponded.PlayerId(), crosscheck.ToString());
    shown = GameCardSet(crosscheck.Lowest());
  }
  return shown;
}

void VeskoAnalysisGame::_SuggestionLogger(SuggestionLogEntry entry) {
  m_SuggestionLogEntry.push_back(std::move(entry));
  // The panel gets a reference into the vector, which a later push_back can invalidate by
  // reallocating.
  if (m_AnalysisView) m_AnalysisView->AddSuggestionLogEntry(m_SuggestionLogEntry.back());
}

void VeskoAnalysisGame::_Log(EType type, const std::string& suggesterId, const char* message,
                             std::vector<std::string> arguments) {
  SuggestionLogEntry entry;
  entry.m_Type = type;
  entry.m_PlayerId = suggesterId;
  entry.m_Message = message;
  entry.m_Arguments = std::move(arguments);
  _SuggestionLogger(std::move(entry));
}

// Dereferences m_Game and m_DataStore, so it may run only after a successful Setup.
std::string VeskoAnalysisGame::_CardText(GameCardSet cards) const {
  return cards.ToString(*m_Game->CardDeck(), *m_DataStore);
}

// Categories are tried in order, so a set with cards from categories 0 and 2 gives 0. An empty set
// gives -1.
int VeskoAnalysisGame::_GetCardCategoryIndex(const std::vector<Data::GameCardDeck::Category>& categories,
                                             GameCardSet cardId) {
  for (std::size_t i = 0; i < categories.size(); ++i)
    if (!categories[i].CardSet.Intersection(cardId).Empty()) return static_cast<int>(i);
  return -1;
}

}  // namespace Vesko::View::Analysis
