/*
 * Turns suggestion scores into a ranked shortlist and draws a position in it, then decides
 * separately whether to ask a key question and of whom. Pick is const and leaves its result only
 * in the return value. ShouldDoFollowUpQuestion narrows the players by chance and hands them down
 * to a player draw and a card draw, which leave the choice in m_InterrogatePlayerId and
 * m_CardInterrogate. Those two fields describe a fresh question only after it returned true. The
 * number and order of random draws depend on the path taken, so moving a draw changes every later
 * result of the same generator.
 */
#include "game/ai/components/ScorePositionBasedSuggestionPicker.h"

#include <algorithm>
#include <cmath>

#include "core/logging/M.h"
#include "game/ai/components/KeyQuestionMemory.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/SeededRandom.h"

namespace Vesko::AI::SuggestionPicker {

namespace {

using QztLogger::M;
using Entries = std::vector<const AIViriSheet::SuggestionInfo*>;

// Stable, so entries with equal scores keep the sheet's order and the same draw gives the same
// suggestion.
void SortByScore(Entries& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->Score > b->Score; });
}

}  // namespace

ScorePositionBasedSuggestionPicker::ScorePositionBasedSuggestionPicker(float reduceProbIfTargetHasCoins,
                                                                       float reduceProbIfRandom,
                                                                       float percentageUnknowns)
    : Curve(&UtilityCurve::InverseQuadraticOut),
      m_ReduceProbIfTargetHasCoins(reduceProbIfTargetHasCoins),
      m_ReduceProbIfRandom(reduceProbIfRandom),
      m_PercentageUnknowns(percentageUnknowns) {}

// With count 4 and a curve value of 0.5 the position is 1.5 and index 2 is taken; with count 6 it
// is 2.5 and also gives 2.
int ScorePositionBasedSuggestionPicker::ChooseIndex(double r, int count) const {
  const float v = Curve(static_cast<float>(r));
  const float position = v * static_cast<float>(count - 1);
  // nearbyint under the default rounding mode rounds halves to even.
  return static_cast<int>(std::nearbyint(position));
}

Data::GameCardSet ScorePositionBasedSuggestionPicker::Pick(Utils::SeededRandom& rng, AIViriSheet& viriSheet,
                                                           Data::GameCardId roomCardId) const {
  const auto& suggestions = viriSheet.Suggestions();
  M::LogF(kLogChannel, "num AI suggestions: {0}", suggestions.size());
  const Data::GameCardSet located = viriSheet.GetKnownCards(true);
  const bool anyRoom = roomCardId == Data::GameCardId(Data::GameCardId::NONE);
  // The lists hold pointers into the sheet's own suggestions, so that container must not change
  // before the return.
  Entries roomList, scored, zero;
  for (const AIViriSheet::SuggestionInfo& entry : suggestions) {
    const bool unlocated = entry.Suggestion.Intersection(located).Empty();
    if (anyRoom) {
      // Any room: every entry holds it, so the last resort is the whole list.
      roomList.push_back(&entry);
      // Without a room, entries scoring 0 also land in scored and merely sort behind the positive
      // ones; zero stays empty.
      if (unlocated) scored.push_back(&entry);
      continue;
    }
    if (!entry.Suggestion.Contains(roomCardId)) continue;
    roomList.push_back(&entry);
    // An entry that contains an already located card can be reached only through roomList, the
    // last resort.
    if (!unlocated) continue;
    (entry.Score > 0.0f ? scored : zero).push_back(&entry);
  }
  M::LogF(kLogChannel, "num AI suggestions with score > 0: {0}", scored.size());
  SortByScore(scored);
  SortByScore(zero);
  M::LogF(kLogChannel, "{0} # {1}", scored.size(), SuggestionLimiter);
  Entries* inUse = &scored;
  if (scored.empty()) {
    M::LogF(kLogChannel, "{0} all suggestions have score 0? {1}", viriSheet.PlayerId(),
            viriSheet.Envelope().GetNumCardsHas());
    inUse = &zero;
  }
  if (static_cast<int>(inUse->size()) > SuggestionLimiter) inUse->resize(static_cast<std::size_t>(SuggestionLimiter));
  // Drawn before the checks for empty lists, so each call uses one number whether or not a
  // suggestion is found.
  const double r = rng.NextDouble();
  // This fallback is neither sorted nor cut to SuggestionLimiter, so here the position follows the
  // sheet's order.
  if (inUse->empty()) inUse = &roomList;
  if (inUse->empty()) {
    M::LogError(kLogChannel, viriSheet.PlayerId() + " has no suggestion to choose from");
    return Data::GameCardSet();
  }
  const int count = static_cast<int>(inUse->size());
  // Curve can be replaced, and one that leaves 0 to 1 would otherwise index outside the list.
  const int index = std::clamp(ChooseIndex(r, count), 0, count - 1);
  M::LogF(kLogChannel, "chosen AI suggestion index: {0}/{1}", index, count);
  return (*inUse)[static_cast<std::size_t>(index)]->Suggestion;
}

bool ScorePositionBasedSuggestionPicker::ShouldDoFollowUpQuestion(Utils::SeededRandom& rng,
                                                                  const Logic::GameContext& gameContext,
                                                                  Data::PlayerData& player) {
  M::Log("SuggestionPick", "on enter should do follow up question");
  const int coins = player.NumCoins();
  if (coins <= 0) return false;
  const Data::GameData* game = gameContext.GetGameData();
  const auto& sheet = player.AIViriSheet();
  if (!game || !sheet) {
    M::LogError("SuggestionPick", player.PlayerId() + " has no game or knowledge sheet; no key question");
    return false;
  }
  const int players = game->GetNumPlayers(false);
  // The cast cuts the fraction off: 6 players at 0.5 give 2.5, so the limit is 2.
  const int limit = static_cast<int>(m_PercentageUnknowns * static_cast<float>(players - 1));
  const Targets preferred = sheet->GetValidInterrogationTargets(*game, limit);
  std::vector<std::string> kept;
  for (const auto& [id, cards] : preferred) {
    const float threshold = AskThreshold(*game, id, m_ReduceProbIfTargetHasCoins);
    // One draw for each preferred player, so several can be kept or none at all.
    const double draw = rng.NextDouble();
    if (draw < threshold) kept.push_back(id);
  }
  // Final once somebody was kept: if none of them has a card left to ask about, the chance below
  // is not tried.
  if (!kept.empty()) return _PickPlayerAndCardToInterrogate(rng, player, kept, preferred);

  // More coins raise the chance. With m_ReduceProbIfRandom at 0.6, one coin gives 0.4, two give
  // about 0.6, and from five on the value exceeds 1 and the draw always passes.
  const float chance = 1.0f - m_ReduceProbIfRandom * (1.0f + static_cast<float>(coins - 1) * kCoinTerm);
  const double draw = rng.NextDouble();
  if (!(draw < chance)) return false;
  const Targets all = sheet->GetValidInterrogationTargets(*game, players - 1);
  if (all.empty()) return false;
  return _PickPlayerAndCardToInterrogate(rng, player, all.Keys(), all);
}

bool ScorePositionBasedSuggestionPicker::_PickPlayerAndCardToInterrogate(Utils::SeededRandom& rng,
                                                                         Data::PlayerData& player,
                                                                         const std::vector<std::string>& ids,
                                                                         const Targets& targets) {
  // Works on a copy, from which a player without a viable card is struck before the next draw, so
  // the loop ends after at most one try per player.
  std::vector<std::string> remaining = ids;
  while (!remaining.empty()) {
    const int index = rng.Next(0, static_cast<std::int32_t>(remaining.size()));
    // Must be set before the card draw, which reads it; after a false result it still names the
    // last player tried.
    m_InterrogatePlayerId = remaining[static_cast<std::size_t>(index)];
    if (_PickCardToInterrogate(rng, player, targets)) return true;
    remaining.erase(remaining.begin() + index);
  }
  return false;
}

bool ScorePositionBasedSuggestionPicker::_PickCardToInterrogate(Utils::SeededRandom& rng, Data::PlayerData& player,
                                                                const Targets& targets) {
  // A reference into the remembered questions, so the push_back below is what keeps this card from
  // being offered again.
  std::vector<Data::GameCardSet>& asked = AskedCards(player, m_InterrogatePlayerId, true);
  const auto* cards = targets.Find(m_InterrogatePlayerId);
  const std::vector<AIViriSheet::CardInfo> viable =
      cards ? UnaskedCards(*cards, asked) : std::vector<AIViriSheet::CardInfo>();
  if (viable.empty()) {
    M::Log("SuggestionPicker", "no viable cards");
    return false;
  }
  const int count = static_cast<int>(viable.size());
  const int index = rng.Next(0, count);
  M::LogF("SuggestionPicker", "viable chosen: {0}/{1}", index, count);
  m_CardInterrogate = viable[static_cast<std::size_t>(index)];
  asked.push_back(Data::GameCardSet(m_CardInterrogate.CardId));
  return true;
}

}  // namespace Vesko::AI::SuggestionPicker
