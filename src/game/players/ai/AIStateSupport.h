#pragma once
// What every computer seat state does the same way: draw a thinking time,
// count it down with the match clock, make a decision generator, find the
// seat and the components of its strategy. (Registering the decision is
// RegisterSeatAction, shared with the human seats.)
//
// Two sources of randomness stay apart: thinking times and other draws that
// only this device makes come from the engine's shared generator; every
// decision a component takes draws from a generator made for it with an
// engine seed, so that seeding the engine reproduces a whole match.

#include <memory>
#include <string>

#include "game/utils/SeededRandom.h"

namespace Vesko::Data {
class GameData;
class PlayerData;
}  // namespace Vesko::Data
namespace Vesko::AI {
class AIViriSheet;
class ISuggestionPicker;
class IResponsePicker;
class ILocationPicker;
class IAccusationAnalysis;
class IViriCardPicker;
}  // namespace Vesko::AI

namespace Vesko::Logic {

class GameContext;

namespace AIStates {

// The pickers of a seat's strategy; a member is null when the strategy has
// none, and the state then takes the simplest legal choice (logged).
struct SeatComponents {
  AI::ISuggestionPicker* SuggestionPicker = nullptr;
  const AI::IResponsePicker* ResponsePicker = nullptr;
  const AI::ILocationPicker* LocationPicker = nullptr;
  const AI::IAccusationAnalysis* AccusationAnalysis = nullptr;
  // Never null: every strategy reveals through the standard picker.
  const AI::IViriCardPicker* ViriCardPicker = nullptr;
};

// Seconds; 0 in a simulated match.
float DrawThinkingTime(const std::string& key, const GameContext& gameContext);
// Takes the frame's delta time off the timer; true once it is at or below 0.
bool CountDown(float& thinkingTime, const GameContext& gameContext);
// A decision generator seeded with a draw of the engine's shared generator
// in [INT32_MIN, INT32_MAX).
Utils::SeededRandom MakeEngineSeededRandom();

// Null (logged on channel) when the match has no such seat.
std::shared_ptr<Data::PlayerData> GetSeat(const GameContext& gameContext, const std::string& playerId,
                                          const char* channel);
// Null (logged on channel) when the seat has no knowledge sheet.
AI::AIViriSheet* GetViriSheet(const Data::PlayerData& seat, const char* channel);
SeatComponents GetSeatComponents(const GameContext& gameContext, const std::string& playerId);
// Brings the seat's sheet up to date with its own strategy.
void EvaluateSheet(const GameContext& gameContext, const Data::PlayerData& seat);

}  // namespace AIStates
}  // namespace Vesko::Logic
