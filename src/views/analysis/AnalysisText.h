#pragma once
// Number texts of the analysis views.

#include <string>

namespace Vesko::Data {
class GameCardDeck;
}

namespace Vesko::View::Analysis {

// At most maxDecimals decimals, trailing zeros dropped ("0.5", "1", "0.33").
std::string FormatNumber(double value, int maxDecimals);
// The shortest text that reads back as the same float ("0.33333334").
std::string NumberText(float value);
// The content card id at a deck position; "#<position>" outside the deck.
std::string CardName(const Data::GameCardDeck& deck, int cardIndex);

}  // namespace Vesko::View::Analysis
