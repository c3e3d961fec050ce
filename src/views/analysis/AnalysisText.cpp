/*
 * Turns numbers and deck positions into short display text. The functions keep no state, and
 * NumberText takes its spellings of NaN and the infinities from FormatNumber.
 */
#include "views/analysis/AnalysisText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "game/state/GameCardDeck.h"

namespace Vesko::View::Analysis {

std::string FormatNumber(double value, int maxDecimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", maxDecimals < 0 ? 0 : maxDecimals, value);
  std::string text = buffer;
  // Only text with a decimal point is trimmed, or 100 would shrink to 1; 2.50 becomes 2.5 and 3.00
  // becomes 3.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A value that rounds to zero from below reads as zero, not "-0".
  if (text == "-0") text = "0";
  return text;
}

std::string NumberText(float value) {
  if (!std::isfinite(value)) return FormatNumber(value, 0);
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating null, so result.ptr marks the end.
  return std::string(buffer, result.ptr);
}

std::string CardName(const Data::GameCardDeck& deck, int cardIndex) {
  if (cardIndex < 0 || cardIndex >= deck.NumCards()) return "#" + std::to_string(cardIndex);
  // A card's id is a single bit: position 3 gives 8.
  return deck.GetCardIdByGameCardId(Data::GameCardId(std::int64_t{1} << cardIndex));
}

}  // namespace Vesko::View::Analysis
