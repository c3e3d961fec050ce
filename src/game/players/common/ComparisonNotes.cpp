/*
 * Builds the notes a seat contributes to the comparison and registers them as an action. Both
 * builders return null when the data they need is missing, and SendComparisonNotes turns a null
 * into a logged error, so a caller can pass a builder's result straight on.
 */
#include "game/players/common/ComparisonNotes.h"

#include <algorithm>

#include "core/logging/M.h"
#include "game/actions/ActionSetViriSheetDataForComparison.h"
#include "game/ai/AIViriSheet.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/UNotes.h"

namespace Vesko::Logic {

namespace {
constexpr const char* kChannel = "ComparisonNotes";
}

std::shared_ptr<Data::ViriSheetNotes> MergedComparisonNotes(const GameContext& gameContext,
                                                            const std::string& playerId) {
  const Data::GameData* game = gameContext.GetGameData();
  const LocalGameData* local = gameContext.GetLocalGameData();
  if (!game || !local) {
    QztLogger::M::LogError(kChannel, "No game or local data to merge the notes of " + playerId);
    return nullptr;
  }
  return U::MergeManualAndAutoNotes(*game, *local, playerId);
}

// Converts the seat's knowledge sheet into notes, then lays the seat's assisted notes, if it has
// them, over the result cell by cell.
std::shared_ptr<Data::ViriSheetNotes> ComputerComparisonNotes(const GameContext& gameContext,
                                                              const std::string& playerId) {
  const Data::GameData* game = gameContext.GetGameData();
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  auto seat = game ? game->GetPlayerById(playerId) : nullptr;
  if (!seat || !store || !seat->AIViriSheet()) {
    QztLogger::M::LogError(kChannel, "No knowledge sheet to convert for " + playerId);
    return nullptr;
  }
  auto notes = U::ConvertToViriSheetNotes(*seat->AIViriSheet(), *game, *store);
  const auto& assisted = seat->AssistedViriSheetNotes();
  if (!notes || !assisted) return notes;
  // Held by reference, so the writes below land in the notes that are returned.
  auto& hands = notes->Hands();
  const auto& overlay = assisted->Hands();
  // Hands and cells both stop at the shorter side, which keeps the indexes in range: 5 converted
  // hands against 4 assisted ones change hands 0 to 3 at most and leave the fifth as converted.
  const std::size_t numHands = std::min(hands.size(), overlay.size());
  for (std::size_t h = 0; h < numHands; ++h) {
    const int numCells = std::min(hands[h].NumCells(), overlay[h].NumCells());
    for (int c = 0; c < numCells; ++c) {
      const auto cell = overlay[h].GetCell(c);
      // A raw value of 0 counts as no entry and keeps the converted cell; another value replaces
      // it, so the assisted notes win where both have an entry.
      if (cell.RawValue() != 0) hands[h].SetCell(c, cell);
    }
  }
  return notes;
}

void SendComparisonNotes(GameContext& gameContext, const std::string& playerId,
                         std::shared_ptr<Data::ViriSheetNotes> notes) {
  // Stops before the action is made, so that a comparison action without notes is not registered.
  if (!notes) {
    QztLogger::M::LogError(kChannel, "No notes to compare for " + playerId);
    return;
  }
  RegisterSeatAction(gameContext,
                     std::make_shared<Action::PostGameAnalysis::ActionSetViriSheetDataForComparison>(playerId, std::move(notes)),
                     kChannel);
}

}  // namespace Vesko::Logic
