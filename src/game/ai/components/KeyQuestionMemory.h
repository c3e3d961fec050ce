#pragma once
// The seat's record of which cards it already chose to ask which player
// about (PlayerData's player-and-card combos), shared by the pickers that
// choose key questions: a seat never asks the same player about the same
// card twice in a match.

#include <string>
#include <vector>

#include "game/ai/AIViriSheet.h"

namespace Vesko::Data {
class GameData;
class PlayerData;
}  // namespace Vesko::Data

namespace Vesko::AI::SuggestionPicker {

// The seat's asked list for the target, created empty on first use.
std::vector<Data::GameCardSet>& AskedCards(Data::PlayerData& player, const std::string& targetId, bool logCreation);

bool WasAsked(const std::vector<Data::GameCardSet>& asked, Data::GameCardId card);

// The draw below which the seat asks the target: lowered by
// reduceProbIfTargetHasCoins while the target has a coin to answer with.
float AskThreshold(const Data::GameData& game, const std::string& targetId, float reduceProbIfTargetHasCoins);

// The target's cards not asked yet, in order.
std::vector<AIViriSheet::CardInfo> UnaskedCards(const std::vector<AIViriSheet::CardInfo>& cards,
                                                const std::vector<Data::GameCardSet>& asked);

}  // namespace Vesko::AI::SuggestionPicker
