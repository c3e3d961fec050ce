/*
 * Sets up a match, from the play order and start squares to the hands, note sheets and computer
 * strategies. On the originating device Do first calls _Decide, which makes the choices that
 * cannot be derived and stores them in fields that Reflect carries; elsewhere those fields must
 * already be filled. Do then takes its draws from one generator seeded with m_CardDealerSeed, so
 * adding, dropping or reordering a draw changes whatever is drawn after it. CheckSelf refuses a
 * second deal and malformed recorded choices.
 */
#include "game/actions/ActionStartGame.h"

#include <algorithm>
#include <utility>

#include "core/analytics/AnalyticsEvent.h"
#include "core/logging/M.h"
#include "engine/codec/Guid.h"
#include "engine/core/Random.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionStartTurn.h"
#include "game/ai/AIViriSheet.h"
#include "game/board/GameBoard.h"
#include "game/content/GameDifficulty.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriCard.h"
#include "game/host/IAnalyticsSink.h"
#include "game/host/ILocalProfile.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/logic/ITimeProvider.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetAssistant.h"
#include "game/state/ViriSheetChanges.h"
#include "game/state/ViriSheetNotes.h"
#include "game/state/avatar/EquippedAvatar.h"
#include "game/utils/Deck.h"
#include "game/utils/SeededRandom.h"
#include "game/state/TextLimits.h"

namespace Vesko::Action {

using QztLogger::M;
using Utils::Coord;

namespace {

// Null when no theme is set, the theme is unknown or its board is not found. The callers differ in
// what they make of that: _Decide leaves the seats without a square, Do sets no room locator, and
// CheckSelf refuses the action.
std::shared_ptr<const GameBoard> ThemeBoard(const Data::GameData& gameData, const DataStore::VeskoDataStore& store) {
  if (!gameData.ThemeId()) return nullptr;
  const auto theme = store.GetThemeById(*gameData.ThemeId());
  return theme ? store.GetGameBoardById(theme->BoardId) : nullptr;
}

// Seat i's suspect, then suspects of the colours no seat holds, drawn from g.
std::vector<std::string> SuspectSlots(const Data::GameData& gameData, const DataStore::VeskoDataStore& store,
                                      Utils::SeededRandom& g) {
  const auto& seats = gameData.Players();
  const int n = static_cast<int>(seats.size());
  std::vector<std::string> slots;
  std::vector<std::string> takenColours;
  for (const auto& seat : seats) {
    // A seat that is missing or has no suspect still adds an empty id, which keeps slot i lined up
    // with seat i.
    const std::string id = seat && seat->SuspectId() ? *seat->SuspectId() : std::string();
    slots.push_back(id);
    if (const auto suspect = store.GetSuspectById(id)) takenColours.push_back(suspect->ColourId);
  }
  // With all slots filled by seats nothing is drawn from g, so the envelope gets the generator's
  // first draw.
  if (n >= ActionStartGame::kSuspectSlots) return slots;

  // Colours in order of first appearance, each with its suspects in content order.
  std::vector<std::pair<std::string, std::vector<std::string>>> colours;
  const std::string themeId = gameData.ThemeId().value_or(std::string());
  for (const std::string& id : store.GetSuspectIdsForTheme(themeId)) {
    const auto suspect = store.GetSuspectById(id);
    if (!suspect) continue;
    auto it = std::find_if(colours.begin(), colours.end(), [&](const auto& c) { return c.first == suspect->ColourId; });
    if (it == colours.end()) {
      colours.emplace_back(suspect->ColourId, std::vector<std::string>{});
      it = colours.end() - 1;
    }
    it->second.push_back(id);
  }
  // Erasing keeps the remaining colours in their order. That matters because the draw below picks
  // by index, and the same index must mean the same colour on every device.
  std::erase_if(colours, [&](const auto& c) {
    return std::find(takenColours.begin(), takenColours.end(), c.first) != takenColours.end();
  });
  // Each round takes two draws, a colour and then one of its suspects. With four seats there are
  // two rounds, so four draws come before the envelope.
  while (static_cast<int>(slots.size()) < ActionStartGame::kSuspectSlots) {
    if (colours.empty()) {
      M::LogError(ActionStartGame::kLogChannel, "No suspect colour left for suspect slot " + std::to_string(slots.size()));
      break;
    }
    const int c = g.Next(static_cast<int>(colours.size()));
    // The suspects are moved out before the erase, which destroys the entry holding them. Dropping
    // the colour keeps a later round from picking it again.
    std::vector<std::string> suspects = std::move(colours[static_cast<std::size_t>(c)].second);
    colours.erase(colours.begin() + c);
    // The list has at least one entry, since a colour is only added above together with a suspect.
    const int s = g.Next(static_cast<int>(suspects.size()));
    slots.push_back(suspects[static_cast<std::size_t>(s)]);
  }
  return slots;
}

}  // namespace

ActionStartGame::ActionStartGame() : m_ChangesDone(std::make_shared<::Vesko::View::ViriSheetChanges>()) {}
ActionStartGame::~ActionStartGame() = default;

std::string ActionStartGame::ToString() const {
  std::string text = "Game started. Order of play ";
  for (std::int32_t seat : m_PlayOrder) text += std::to_string(seat) + " ";
  return text;
}

// Runs only where the action originates. It fills the fields that Do reads right afterwards, so it
// must finish before the generator is seeded.
void ActionStartGame::_Decide(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore) {
  const int n = static_cast<int>(gameData.Players().size());
  const std::int32_t a = Engine::Random::Range(0, n);
  m_PlayOrder.clear();
  // The order is a rotation of the seat indices, not a shuffle: four seats with a = 2 give 2, 3,
  // 0, 1, so play still passes round the table.
  for (int i = 0; i < n; ++i) m_PlayOrder.push_back((a + i) % n);
  if (n > 0) {
    // The first turn is queued as a consequence, for the seat that heads the order; the CheckSelf
    // of ActionStartTurn insists on that seat.
    if (const auto first = gameData.GetPlayerByIndex(m_PlayOrder[0]))
      _AddConsequence(std::make_shared<ActionStartTurn>(first->PlayerId()));
  }

  m_PlayerStartPositions.clear();
  const auto board = ThemeBoard(gameData, dataStore);
  const std::vector<Coord> all = board ? board->GetPlayerStartPositions(gameData.GameMode()) : std::vector<Coord>{};
  if (all.empty()) M::LogError(kLogChannel, "The theme's board has no start squares");
  std::vector<Coord> pool;
  for (int seat = 0; seat < n; ++seat) {
    // Squares are drawn without replacement until none are left, then the pool is refilled. With
    // three squares and five seats, the first three seats get different squares and the last two
    // share with earlier ones.
    if (pool.empty()) pool = all;
    // Still empty after the refill means the board gave no squares. The seat gets a placeholder,
    // so the list keeps one entry per seat.
    if (pool.empty()) {
      m_PlayerStartPositions.push_back(Coord::UNINITIALISED);
      continue;
    }
    const std::int32_t i = Engine::Random::Range(0, static_cast<std::int32_t>(pool.size()));
    m_PlayerStartPositions.push_back(pool[static_cast<std::size_t>(i)]);
    pool.erase(pool.begin() + i);
  }

  m_CardDealerSeed = Engine::Random::Range(INT32_MIN, INT32_MAX);
  if (gameData.IsSimulation()) {
    // A headless match is a function of its seed, id included, so that two
    // runs of one seed (and the recorded corpus) compare byte for byte.
    static constexpr char kHex[] = "0123456789abcdef";
    m_GameId.clear();
    for (int i = 0; i < 16; ++i) m_GameId.push_back(kHex[Engine::Random::Range(0, 16)]);
  } else {
    // Cut to 16 characters, the same length as the id built for a simulation.
    m_GameId = Engine::Guid::NewGuid().ToString("N").substr(0, 16);
  }
}

void ActionStartGame::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                         bool triggerConsequences) {
  // Must come before the generator is built, because it sets the seed. Without triggerConsequences
  // the recorded fields are used as they are.
  if (triggerConsequences) _Decide(gameData, dataStore);

  const auto& seats = gameData.Players();
  const int n = static_cast<int>(seats.size());
  Utils::SeededRandom g(m_CardDealerSeed);
  gameData.ACTION_SetPlayOrder(m_PlayOrder);
  gameData.ACTION_SetGameId(m_GameId);

  // Draws from g happen only in the suspect slots, the envelope, the shuffle
  // and the strategies, in that order: every device must take the same ones.
  const std::vector<std::string> slots = SuspectSlots(gameData, dataStore, g);
  const std::string themeId = gameData.ThemeId().value_or(std::string());
  auto deck = Data::GameCardDeck::Create(dataStore, themeId, slots);
  // The play order and game id are already set here, but no seat has been given a hand, notes or a
  // start square.
  if (!deck) {
    M::LogError(kLogChannel, "No card deck for theme " + themeId + "; the game cannot be dealt");
    return;
  }
  gameData.ACTION_SetCardDeck(deck);

  // Content without viri cards still gives the match a deck object, made from an empty list.
  std::vector<std::shared_ptr<DataStore::ViriCard>> viriCards;
  if (dataStore.HasMetadataOfType(DataStore::EVeskoDataType::ViriCard))
    viriCards = dataStore.GetMetadataCollectionArray<DataStore::ViriCard>(DataStore::EVeskoDataType::ViriCard);
  gameData.ACTION_SetViriCardDeck(std::make_shared<Data::GameData::ViriCardDeck>(std::move(viriCards)));

  // The envelope is drawn before the hands, which are dealt from what it leaves over.
  const Data::GameCardSet solution = _DetermineGameSolution(*deck, g);
  gameData.ACTION_SetSolution(solution);

  Data::GameCardSet nonDistributed;
  const std::vector<Data::GameCardSet> hands = _DeterminePlayerCardHands(*deck, solution, n, g, nonDistributed);
  m_RemainingHand = nonDistributed;
  gameData.ACTION_SetNonDistributedCards(nonDistributed);

  // Counted for all the hands before the seat loop, since each seat's notes and knowledge sheet
  // are created from the whole list and not just the seat's own count.
  const std::vector<int> cardCounts = _FetchNumberOfCardsPerPlayer(hands);

  const auto board = ThemeBoard(gameData, dataStore);
  m_ChangesDone = std::make_shared<::Vesko::View::ViriSheetChanges>();
  for (int index = 0; index < n; ++index) {
    const auto& seat = seats[static_cast<std::size_t>(index)];
    if (!seat) continue;
    const std::string& id = seat->PlayerId();
    const Coord start = index < static_cast<int>(m_PlayerStartPositions.size())
                            ? m_PlayerStartPositions[static_cast<std::size_t>(index)]
                            : Coord::UNINITIALISED;
    seat->ACTION_SetBoardPosition(start);
    // The room locator is set only if the board has a location at the start square; otherwise the
    // seat gets its position alone.
    if (board && board->GetBoardLocation(start)) seat->ACTION_SetRoomLocator(start);
    const Data::GameCardSet hand = hands[static_cast<std::size_t>(index)];
    seat->ACTION_SetCardHand(hand);
    // The notes are created first and then filled by the two steps below, for which the seat is
    // both the owner of the sheet and the one it is about.
    seat->ACTION_SetViriSheetAssistedNotes(
        std::make_shared<Data::ViriSheetNotes>(Data::ViriSheetNotes::Create(gameData, id, cardCounts)));
    // A seat knows its own hand fully: ticks for the cards in it, lacks for the rest of the deck.
    // With 21 cards and a hand of 5, the lacks cover the other 16, those in the envelope included.
    m_ChangesDone->AddNotes(id, id, Data::ViriSheetAssistant::PerformTickNotes(gameData, dataStore, id, id, hand, true));
    m_ChangesDone->AddNotes(id, id,
                            Data::ViriSheetAssistant::PerformLackNotes(gameData, dataStore, id, id, deck->CardSet() - hand));
    // Created for human seats too, not just for computer ones.
    seat->ACTION_SetViriSheet(AI::AIViriSheet::Create(gameData, id, hand, cardCounts));
  }

  // Computer seats take the first strategies of the difficulty, in an order drawn from g.
  std::vector<DataStore::EAIStrategy> strategies;
  if (const auto difficulty = dataStore.GetGameDifficulty(gameData.GameDifficulty())) {
    strategies = difficulty->PlayerAIStrategies;
  } else {
    M::LogError(kLogChannel, "No game difficulty " + gameData.GameDifficulty() + "; every seat plays Default");
  }
  // Fits the list to the seats both ways. Three strategies for five seats gain two Default
  // entries, while for two seats the third is cut off.
  strategies.resize(static_cast<std::size_t>(std::max(n, 0)), DataStore::EAIStrategy::Default);
  std::vector<Data::GameData::PlayerPtr> computers, others;
  for (const auto& seat : seats) {
    if (!seat) continue;
    (seat->PlayerType() == Data::EPlayerType::AI ? computers : others).push_back(seat);
  }
  // The counter runs on from the first group into the second, so computers use up the front of the
  // list. With two computers among four seats they share entries 0 and 1, and the others get 2 and
  // 3.
  std::size_t next = 0;
  for (auto* group : {&computers, &others}) {
    while (!group->empty()) {
      // The draw picks which seat gets the next strategy, and the seat then leaves the group so
      // that it gets just one. A group of one still takes a draw.
      const auto j = static_cast<std::size_t>(g.Next(static_cast<std::int32_t>(group->size())));
      (*group)[j]->ACTION_SetAIStrategy(strategies[next++]);
      group->erase(group->begin() + static_cast<std::ptrdiff_t>(j));
    }
  }

  // A separate pass, because evaluation takes the seat's strategy, which is set only after all the
  // sheets have been created.
  for (const auto& seat : seats) {
    if (seat && seat->AIViriSheet()) AI::AIViriSheet::Evaluate(gameData, *seat->AIViriSheet(), seat->AIStrat());
  }
}

Data::GameCardSet ActionStartGame::_DetermineGameSolution(const Data::GameCardDeck& deck, Utils::SeededRandom& g) {
  Data::GameCardSet solution;
  // Add returns the enlarged set, so its result has to be assigned back. One draw is taken per
  // category.
  for (const auto& category : deck.Categories()) solution = solution.Add(category.CardSet.PickRandom(g));
  return solution;
}

std::vector<Data::GameCardSet> ActionStartGame::_DeterminePlayerCardHands(const Data::GameCardDeck& deck,
                                                                          Data::GameCardSet solution, int numPlayers,
                                                                          Utils::SeededRandom& g,
                                                                          Data::GameCardSet& nonDistributedCards) {
  nonDistributedCards = Data::GameCardSet();
  std::vector<std::int64_t> undealt = (deck.CardSet() - solution).Unpack();
  // A shuffle from the back: a place below k is drawn and swapped with place k - 1, which is then
  // final. Eighteen cards take 17 draws, the first one from places 0 to 17.
  for (std::size_t k = undealt.size(); k > 1;) {
    const auto j = static_cast<std::size_t>(g.Next(static_cast<std::int32_t>(k)));
    --k;
    std::swap(undealt[j], undealt[k]);
  }
  std::vector<Data::GameCardSet> hands(static_cast<std::size_t>(std::max(numPlayers, 0)));
  if (numPlayers > 0) {
    const auto n = static_cast<std::size_t>(numPlayers);
    // Dealt in turn, so hands differ by one card at most. Eighteen cards for four seats give seats
    // 0 and 1 five cards each, seats 2 and 3 four each.
    for (std::size_t e = 0; e < undealt.size(); ++e) hands[e % n] = hands[e % n].Add(Data::GameCardId(undealt[e]));
    // The logged figures describe the even split: 18 cards and four seats log 16 and 2, though
    // those 2 have been dealt as well.
    const int count = static_cast<int>(undealt.size());
    M::LogF(kLogChannel, "numCardsToGivePlayers: {0} numLeftOverCards: {1}", count - count % numPlayers,
            count % numPlayers);
  }
  return hands;
}

std::vector<int> ActionStartGame::_FetchNumberOfCardsPerPlayer(const std::vector<Data::GameCardSet>& hands) {
  std::vector<int> cardCounts;
  cardCounts.reserve(hands.size());
  for (const auto& hand : hands) cardCounts.push_back(hand.GetNumCards());
  return cardCounts;
}

// Logs the start from the local player's point of view, so a device without a local seat in the
// match logs nothing.
void ActionStartGame::RegisterAnalyticsEvent(Logic::GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const LocalGameData* local = gameContext.GetLocalGameData();
  if (!gameData || !local || !local->LocalPlayerId()) return;
  const auto seat = gameData->GetPlayerById(*local->LocalPlayerId());
  if (!seat) return;
  // Analytics never stops a match: without stored settings (tools) the defaults stand.
  const Host::MatchServices& services = gameContext.Services();
  Analytics::AnalyticsEvent event("GameStarted");
  event.AddParameter("Suspect", seat->SuspectId().value_or(std::string()))
      .AddParameter("Token", seat->TokenId().value_or(std::string()))
      .AddParameter("Avatar", Data::StoredEquippedAvatarText());
  // The seat's cosmetics are the device's equipped items (the lobby seated it with them).
  const auto& looks = seat->Customisation();
  // A seat without customisation reports empty skin names, which keeps the event's parameters the
  // same for every seat.
  event.AddParameter("ViriSheetSkin", looks ? looks->ViriSheetId() : std::string())
      .AddParameter("CardBackSkin", looks ? looks->CardBackId() : std::string())
      .AddParameter("DiceSkin", looks ? looks->DiceId() : std::string())
      .AddParameter("CrimeScene", gameData->ThemeId().value_or(std::string()))
      .AddParameter("GameMode", static_cast<std::int64_t>(gameData->GameMode()))
      .AddParameter("GameType", static_cast<std::int64_t>(gameData->GameType()))
      .AddParameter("GameDifficulty", gameData->GameDifficulty())
      .AddParameter("ViriSheetAssistance", services.Profile->AssistMode(Data::PlayerData::kDefaultAssistantModeId))
      .AddParameter("NumberOfPlayers", static_cast<std::int64_t>(gameData->GetNumPlayers(true)));
  services.Analytics->LogGameEvent(std::move(event), *gameData);
}

// The start time is taken from this device's time provider and is not among the archived fields.
// It is set before the dispatch, so that handlers can already read it.
std::shared_ptr<Feedback::IFeedback> ActionStartGame::CreateFeedback(Logic::GameContext& gameContext) {
  if (Data::GameData* gameData = gameContext.GetGameData()) {
    if (const Logic::ITimeProvider* time = gameContext.GetTimeProvider()) gameData->SetStartTime(time->GetTime());
  }
  return DebugAndDispatch(this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionStartGameDispatcher,
                          std::string());
}

// Carries the choices of _Decide. The note changes are left out because Do rebuilds them; a new
// choice that Do cannot derive has to be added here or other devices will not have it.
void ActionStartGame::Reflect(Engine::Json::Archive& a) {
  BaseAction::Reflect(a);
  a("m_PlayOrder", m_PlayOrder);
  a("m_PlayerStartPositions", m_PlayerStartPositions);
  a("m_PlayerAIStrategies", m_PlayerAIStrategies);
  a("m_CardDealerSeed", m_CardDealerSeed);
  a("m_RemainingHand", m_RemainingHand);
  Data::BoundedText(a, "m_GameId", m_GameId, Data::kMaxIdLength);
}

std::string ActionStartGame::CheckSelf(const CheckScope& scope) const {
  const Data::GameData& gameData = scope.Game;
  if (auto problem = Checks::InPhase(gameData, Data::EPhase::Board); !problem.empty()) return problem;
  // The card deck serves as the mark of a dealt match, since Do sets it.
  if (gameData.CardDeck()) return "the match was already dealt";
  // Before _Decide has run there are no choices to test, so the remaining checks apply to a
  // recorded action only.
  if (!Checks::FieldsRecorded(scope)) return {};
  const int seats = static_cast<int>(gameData.Players().size());
  std::vector<std::int32_t> order = m_PlayOrder;
  // A sorted copy must read 0, 1, 2 and so on: the order 2, 0, 1 passes, while 0, 0, 2 fails at
  // position 1. The size is compared first, which keeps the indexing below in range.
  std::sort(order.begin(), order.end());
  if (static_cast<int>(order.size()) != seats) return "the play order is not an order of the seats";
  for (int i = 0; i < seats; ++i)
    if (order[static_cast<std::size_t>(i)] != i || !gameData.GetPlayerByIndex(i))
      return "the play order is not an order of the seats";
  if (static_cast<int>(m_PlayerStartPositions.size()) != seats) return "not one start square per seat";
  const auto board = ThemeBoard(gameData, scope.Content);
  if (!board) return "no board to start on";
  const auto squares = board->GetPlayerStartPositions(gameData.GameMode());
  // Two seats may name the same square, because _Decide reuses squares when there are more seats
  // than squares.
  for (const auto& square : m_PlayerStartPositions)
    if (std::find(squares.begin(), squares.end(), square) == squares.end())
      return "start square " + square.ToString() + " is not a start square of the board";
  return {};
}

}  // namespace Vesko::Action
