/*
 * Builds the whole presence of a match as child steps in the constructor. Theme, mode, room name
 * and seat count are read from the match at that moment and stored in the children, so later
 * changes do not reach them. Only the publishing itself waits until the children start.
 */
#include "presentation/steps/platform/FeedbackSetGameRichPresence.h"

#include <memory>
#include <string>

#include "core/logging/M.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/players/PlayerLogic.h"
#include "game/state/GameData.h"
#include "presentation/steps/platform/FeedbackRichPresenceSteps.h"

namespace Vesko::Feedback {

namespace {

// Any mode without a case of its own is shown as "Classic", so a new mode needs a case here to get
// its own text.
std::string ModeText(Data::EGameMode mode) {
  switch (mode) {
    case Data::EGameMode::Variant: return "Varnell";
    case Data::EGameMode::ViriCards: return "Viri Cards";
    default: return "Classic";
  }
}

// A match without a theme gives an empty text silently, while a theme id the content does not know
// is also logged. In both cases the parameter is still set, with the empty text.
std::string CrimeScene(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore) {
  if (!gameData.ThemeId()) return {};
  const auto theme = dataStore.GetThemeById(*gameData.ThemeId());
  if (!theme) {
    QztLogger::M::LogError("RichPresence", "No theme " + *gameData.ThemeId() + " for the crime scene");
    return {};
  }
  return theme->DisplayName;
}

// Counts the seats whose logic is of the Remote type; empty slots are skipped. With four seats of
// which two are remote it returns 2, and the group is published with size 3.
int RemoteSeats(const Logic::GameLogic* gameLogic) {
  if (!gameLogic) return 0;
  int remote = 0;
  for (int i = 0; i < gameLogic->GetPlayerLogicCount(); ++i) {
    const Logic::PlayerLogic* logic = gameLogic->GetPlayerLogic(i);
    if (logic && logic->LogicType() == Logic::EPlayerLogicType::Remote) ++remote;
  }
  return remote;
}

}  // namespace

FeedbackSetGameRichPresence::FeedbackSetGameRichPresence(const Logic::GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const auto& dataStore = gameContext.GetDataStorePtr();
  // Both are needed by the children below, so without them the step stays without children and
  // publishes nothing.
  if (!gameData || !dataStore) {
    QztLogger::M::LogError("RichPresence", "No match to publish the presence of");
    return;
  }
  // Has to come first: added after the setters, it would wipe what they had just set.
  Add(std::make_shared<FeedbackClearRichPresence>());
  Add(std::make_shared<FeedbackSetRichPresenceParameter>(*dataStore, DataStore::EStatusParameter::CRIME_SCENE,
                                                         CrimeScene(*gameData, *dataStore)));
  Add(std::make_shared<FeedbackSetRichPresenceParameter>(*dataStore, DataStore::EStatusParameter::GAME_MODE,
                                                         ModeText(gameData->GameMode())));
  Add(std::make_shared<FeedbackSetRichPresenceStatus>(dataStore, DataStore::EStatus::InGame));
  // A friends' match without a room name still publishes its group, under an empty name.
  if (gameData->GameType() == Data::EGameType::PlayWithFriends)
    Add(std::make_shared<FeedbackSetRichPresenceGroup>(gameData->RoomName().value_or(std::string()),
                                                       1 + RemoteSeats(gameContext.GetGameLogic())));
}

}  // namespace Vesko::Feedback
