/*
 * Gives the computer seat states their shared steps: a thinking time is drawn once and counted
 * down pass by pass, while the seat, its sheet and its strategy's pickers are looked up for the
 * decision. The seat and sheet lookups log and return null on failure, so the calling state has to
 * check them.
 */
#include "game/players/ai/AIStateSupport.h"

#include <climits>
#include <memory>

#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "game/ai/AIStrategy.h"
#include "game/ai/AIStrategyManager.h"
#include "game/ai/AIViriSheet.h"
#include "game/ai/components/AIDecisionComponents.h"
#include "game/ai/components/ViriCardPicker.h"
#include "game/logic/GameContext.h"
#include "game/logic/ITimeProvider.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

using QztLogger::M;

namespace Vesko::Logic::AIStates {

namespace {

constexpr const char* kLogChannel = "AIStates";

// The pointers are borrowed: the strategy keeps ownership and must outlive the returned
// components.
SeatComponents ComponentsOf(const AI::AIStrategy& strategy) {
  SeatComponents components;
  components.SuggestionPicker = strategy.SuggestionPicker.get();
  components.ResponsePicker = strategy.ResponsePicker.get();
  components.LocationPicker = strategy.LocationPicker.get();
  components.AccusationAnalysis = strategy.AccusationAnalysis.get();
  components.ViriCardPicker = strategy.ViriCardPicker.get();
  return components;
}

// Built on first use and shared by all seats, so its address can be handed out freely.
const AI::IViriCardPicker& StandardViriCardPicker() {
  static const AI::ViriCardPicker picker;
  return picker;
}

}  // namespace

float DrawThinkingTime(const std::string& key, const GameContext& gameContext) {
  return AI::AIStrategyManager::GetRandomThinkingTime(key, gameContext);
}

// Without a clock the timer stands still. With 0.25 s left and frames of 0.1 s, the third call
// returns true.
bool CountDown(float& thinkingTime, const GameContext& gameContext) {
  if (const ITimeProvider* clock = gameContext.GetTimeProvider()) thinkingTime -= clock->GetDeltaTime();
  return thinkingTime <= 0.0f;
}

// Each call advances the engine's shared generator, so adding or moving one shifts the later draws
// of a seeded match.
Utils::SeededRandom MakeEngineSeededRandom() { return Utils::SeededRandom(Engine::Random::Range(INT_MIN, INT_MAX)); }

std::shared_ptr<Data::PlayerData> GetSeat(const GameContext& gameContext, const std::string& playerId,
                                          const char* channel) {
  const Data::GameData* game = gameContext.GetGameData();
  auto seat = game ? game->GetPlayerById(playerId) : nullptr;
  if (!seat) M::LogError(channel, "no seat " + playerId + " in the match");
  return seat;
}

AI::AIViriSheet* GetViriSheet(const Data::PlayerData& seat, const char* channel) {
  AI::AIViriSheet* sheet = seat.AIViriSheet().get();
  if (!sheet) M::LogError(channel, "seat " + seat.PlayerId() + " has no viri sheet");
  return sheet;
}

SeatComponents GetSeatComponents(const GameContext& gameContext, const std::string& playerId) {
  SeatComponents components;
  if (const Data::GameData* game = gameContext.GetGameData()) {
    if (auto strategy = AI::AIStrategyManager::GetAIStrategyOfPlayer(*game, playerId))
      components = ComponentsOf(*strategy);
    else
      M::LogError(kLogChannel, "seat " + playerId + " has no loaded strategy");
  }
  // Also covers a match without game data and a seat without a strategy; the other pickers then
  // stay null.
  if (!components.ViriCardPicker) components.ViriCardPicker = &StandardViriCardPicker();
  return components;
}

void EvaluateSheet(const GameContext& gameContext, const Data::PlayerData& seat) {
  const Data::GameData* game = gameContext.GetGameData();
  // Unlike the lookups above, a missing match or sheet is passed over without a log entry.
  if (game && seat.AIViriSheet()) AI::AIViriSheet::Evaluate(*game, *seat.AIViriSheet(), seat.AIStrat());
}

}  // namespace Vesko::Logic::AIStates
