/*
 * Hands the board's squares, theme and view to the door triggers and passage sound players found
 * under the board root. Init first collects the corridor squares, because each trigger gets its
 * own copy of that list for its discovery. Cleanup reaches the triggers only, through a fresh
 * search of the same root.
 */
#include "views/board/doors/BoardDoors.h"

#include <vector>

#include "core/logging/M.h"
#include "engine/scene/Transform.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "views/board/BoardView.h"
#include "views/board/doors/DoorAnimationTrigger.h"
#include "views/board/doors/SecretPassageAudioPlayer.h"

namespace Vesko::View {

void BoardDoors::Init(Engine::Transform& boardRoot, Logic::GameContext& gameContext, const GameBoard& board,
                      BoardView& boardView) {
  std::vector<const BoardSpaceView*> corridor;
  for (const auto& space : board.GetBoard()->Spaces) {
    // A square that belongs to a location is not corridor; one without a view is left out as well.
    if (board.GetBoardLocation(space.Id)) continue;
    if (const BoardSpaceView* view = boardView.FindBoardSpaceView(space.Id)) corridor.push_back(view);
  }
  for (DoorAnimationTrigger* trigger : boardRoot.GetComponentsInChildren<DoorAnimationTrigger>(true))
    trigger->Init(gameContext, corridor);

  const Data::GameData* game = gameContext.GetGameData();
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  const std::string themeId = game && game->ThemeId() ? *game->ThemeId() : std::string();
  for (SecretPassageAudioPlayer* player : boardRoot.GetComponentsInChildren<SecretPassageAudioPlayer>(true)) {
    // Checked inside the loop, so missing content is logged once, and only if a player exists; the
    // doors are set up by then.
    if (!store) {
      QztLogger::M::LogError(SecretPassageAudioPlayer::kLogChannel, "no content for the passage sounds");
      break;
    }
    player->Init(themeId, *store);
    if (!player->RoomName().empty()) boardView.SetSecretPassageAudioPlayer(player->RoomName(), player);
  }
}

void BoardDoors::Cleanup(Engine::Transform& boardRoot, Logic::GameContext& gameContext) {
  for (DoorAnimationTrigger* trigger : boardRoot.GetComponentsInChildren<DoorAnimationTrigger>(true))
    trigger->Cleanup(gameContext);
}

}  // namespace Vesko::View
