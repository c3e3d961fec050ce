/*
 * Keeps the per-target list of asked cards inside the player's own data and answers questions
 * about it: callers fetch the list, filter a target's cards against it, and compare a draw with
 * the threshold.
 */
#include "game/ai/components/KeyQuestionMemory.h"

#include <algorithm>

#include "core/logging/M.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::AI::SuggestionPicker {

// Returns a reference into the player's record, so a card appended by the caller is remembered.
std::vector<Data::GameCardSet>& AskedCards(Data::PlayerData& player, const std::string& targetId, bool logCreation) {
  auto& combos = player.GetPlayerAndCardCombos();
  auto it = combos.find(targetId);
  if (it == combos.end()) {
    if (logCreation) {
      QztLogger::M::Log("ScoreBasedPicker", player.PlayerId() + " init playerCardCombos for key: " + targetId);
    }
    it = combos.emplace(targetId, std::vector<Data::GameCardSet>()).first;
  }
  return it->second;
}

// Compares whole sets, so only an entry holding exactly this one card matches.
bool WasAsked(const std::vector<Data::GameCardSet>& asked, Data::GameCardId card) {
  return std::find(asked.begin(), asked.end(), Data::GameCardSet(card)) != asked.end();
}

// A reduction of 0.3 gives 0.7 for a target with coins; an unknown target counts as having none
// and gives 1.
float AskThreshold(const Data::GameData& game, const std::string& targetId, float reduceProbIfTargetHasCoins) {
  const auto target = game.GetPlayerById(targetId);
  const bool targetHasCoins = target && target->NumCoins() >= 1;
  return targetHasCoins ? 1.0f - reduceProbIfTargetHasCoins : 1.0f;
}

std::vector<AIViriSheet::CardInfo> UnaskedCards(const std::vector<AIViriSheet::CardInfo>& cards,
                                                const std::vector<Data::GameCardSet>& asked) {
  std::vector<AIViriSheet::CardInfo> viable;
  for (const AIViriSheet::CardInfo& card : cards) {
    if (!WasAsked(asked, card.CardId)) viable.push_back(card);
  }
  return viable;
}

}  // namespace Vesko::AI::SuggestionPicker
