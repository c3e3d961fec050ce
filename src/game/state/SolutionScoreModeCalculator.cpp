/*
 * Scores one seat from two separate sources: the ticks in its envelope marks and the outcome of
 * its accusation. The constructor does all the work through the helpers above it, which keep no
 * state of their own. Card points come from comparing ticks with the solution category by
 * category. Accusation points depend first on whether the player is out and only then on a
 * backwards search of the game history.
 */
#include "game/state/SolutionScoreModeCalculator.h"

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/logging/M.h"
#include "game/content/Score.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/ActionFilter.h"
#include "game/state/EViriSheetNote.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Data {

namespace {

using Component = DataStore::Score::EScoreComponent;

constexpr const char* kAccuseTypeName = "Vesko.Action.ActionAccuse, Vesko";

struct Accusation {
  std::string PlayerId;
  GameCardSet Cards;
};

// The latest accusation of the whole board history, consequences included.
// The accusation action belongs to the action layer; its serialised fields
// ("m_PlayerId", "m_Accusation") are what is read here.
std::optional<Accusation> FindLatestAccusation(const GameData& gameData) {
  const Logic::ActionTypeFilter filter(kAccuseTypeName);
  const ActionHistory::FilterList noHalt;
  Action::BaseAction::Ptr action =
      gameData.GameHistory().FindAction(filter, ActionHistory::ESearchDirection::Backwards, noHalt);
  if (!action) return std::nullopt;
  try {
    // The action is turned into JSON and read by field name, so no accusation type is needed here.
    // A missing or mistyped field throws and ends in the catch below, which reports no accusation.
    const Engine::Json::Value value =
        Engine::Json::ToValueWith({}, &Engine::Json::VisitThunk<Action::BaseAction::Ptr>, &action);
    Accusation accusation;
    accusation.PlayerId = value.at("m_PlayerId").get<std::string>();
    accusation.Cards = GameCardSet(value.at("m_Accusation").at("m_Value").get<std::int64_t>());
    return accusation;
  } catch (const std::exception& e) {
    QztLogger::M::LogError("ScoreController", std::string("Unreadable accusation in the game history: ") + e.what());
    return std::nullopt;
  }
}

bool HasTick(std::span<const Utils::BitSet32> cells, int index) {
  return index >= 0 && index < static_cast<int>(cells.size()) &&
         cells[index].HasBitSignalled(ToBits(EViriSheetNote::Tick));
}

GameCardSet TickedCards(std::span<const Utils::BitSet32> cells, GameCardSet within) {
  GameCardSet ticked;
  std::vector<int> indices;
  within.UnpackIndicesInto(indices);
  for (int index : indices) {
    // A card id is a single bit at the deck index: index 5 gives 1 << 5 = 32. The one must be 64
    // bits wide, or indices from 32 up would overflow the shift.
    if (HasTick(cells, index)) ticked = ticked.Add(GameCardId(std::int64_t{1} << index));
  }
  return ticked;
}

int CountNamedSolutionCards(const GameData& gameData, std::span<const Utils::BitSet32> cells) {
  const GameCardSet solution = gameData.Solution();
  const auto& deck = gameData.CardDeck();
  // Without a deck there are no categories to compare, so each ticked solution card counts,
  // whatever else is ticked.
  if (!deck) return TickedCards(cells, solution).GetNumCards();
  int count = 0;
  for (const GameCardDeck::Category& category : deck->Categories()) {
    const GameCardSet answer = solution.Intersection(category.CardSet);
    if (answer.Empty()) continue;
    // Equality demands the exact answer: for answer {4}, ticks {4} add 1, while ticks {4, 5} add
    // nothing.
    if (TickedCards(cells, category.CardSet) == answer) count += answer.GetNumCards();
  }
  return count;
}

}  // namespace

SolutionScoreModeCalculator::SolutionScoreModeCalculator(const GameData& gameData,
                                                         const DataStore::VeskoDataStore& dataStore,
                                                         const std::string& playerId,
                                                         std::span<const Utils::BitSet32> envelopeNotes) {
  m_CorrectCards = CountNamedSolutionCards(gameData, envelopeNotes);
  m_SolutionScore = m_CorrectCards * dataStore.GetScoreComponentValue(Component::CorrectSolution);

  Component component = Component::NoAccusation;
  const auto player = gameData.GetPlayerById(playerId);
  // Being out settles the outcome without a history search. Otherwise the latest accusation must
  // be this seat's own and match the solution; if another seat made it, the component stays
  // NoAccusation.
  if (player && player->Out()) {
    component = Component::IncorrectAccusation;
  } else if (const auto latest = FindLatestAccusation(gameData);
             latest && latest->PlayerId == playerId && latest->Cards == gameData.Solution()) {
    component = Component::CorrectAccusation;
  }
  m_MadeAccusation = component != Component::NoAccusation;
  // NoAccusation is looked up too, so its value comes from the data store and is not assumed to be
  // zero.
  m_AccusationScore = dataStore.GetScoreComponentValue(component);
}

}  // namespace Vesko::Data
