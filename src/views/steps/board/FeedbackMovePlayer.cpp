/*
 * Turns one player's move into a sequence of animation, sound, door and fade steps. The
 * constructors only store a builder; OnStart runs it, so rooms and squares are read from the game
 * data at that moment. _BuildMoveFeedback creates the movement container, lets _RegularMove or
 * _SecretPassageMove fill it, and then queues what follows the walk. Those two write to two
 * places: Add queues a step ahead of the container, while adding to the container runs it beside
 * the walk. That works only because the container itself is queued after they return.
 */
#include "views/steps/board/FeedbackMovePlayer.h"

#include "core/logging/M.h"
#include "game/content/Room.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "views/steps/board/BoardStepSupport.h"
#include "views/steps/board/FeedbackBaseTokenAnim.h"
#include "views/steps/board/FeedbackDelayedTokenAnim.h"
#include "views/steps/board/FeedbackTokenMove.h"
#include "views/steps/board/FeedbackTokenMovementAudio.h"
#include "views/steps/board/FeedbackTokenSteps.h"
#include "views/board/IBoardSceneView.h"
#include "views/board/PlayerView.h"

namespace Vesko::Feedback {

using M = QztLogger::M;
using EAgentMoverEvent = View::NavMeshAgentMover::EAGENTMOVEREVENTS;

View::IBoardSceneView* FeedbackMovePlayer::_BoardViewOf(Logic::GameContext& gameContext) {
  View::IGameView* gameView = gameContext.GetGameView();
  // A null board view passes through the cast as null, so one check by the caller covers both a
  // missing view and one of another kind.
  return gameView ? dynamic_cast<View::IBoardSceneView*>(gameView->GetBoardView()) : nullptr;
}

FeedbackMovePlayer::FeedbackMovePlayer(Logic::GameContext& gameContext, std::string playerId,
                                       std::vector<Utils::Coord> path, bool teleport, bool useFade)
    : m_GameContext(&gameContext), m_BoardView(_BoardViewOf(gameContext)) {
  // The arguments are captured by value because they are used only when the step starts. The
  // builder also captures this, so the step must not be copied or moved to another address before
  // then.
  m_CreateMoveFeedback = [this, playerId = std::move(playerId), path = std::move(path), teleport, useFade] {
    auto move = std::make_shared<FeedbackTokenMove>(*m_GameContext, m_BoardView, playerId, path, teleport);
    _BuildMoveFeedback(*m_GameContext, playerId, std::move(move), useFade);
  };
}

FeedbackMovePlayer::FeedbackMovePlayer(Logic::GameContext& gameContext, std::string playerId,
                                       std::vector<Engine::Vector3> pathPoints, bool teleport, bool useFade,
                                       bool useSound)
    : m_GameContext(&gameContext), m_BoardView(_BoardViewOf(gameContext)) {
  m_CreateMoveFeedback = [this, playerId = std::move(playerId), pathPoints = std::move(pathPoints), teleport, useFade,
                          useSound] {
    // Only this overload hands a sound choice to the walk. It does not affect the sounds queued in
    // _RegularMove and _SecretPassageMove.
    auto move =
        std::make_shared<FeedbackTokenMove>(*m_GameContext, m_BoardView, playerId, pathPoints, teleport, useSound);
    _BuildMoveFeedback(*m_GameContext, playerId, std::move(move), useFade);
  };
}

FeedbackMovePlayer::FeedbackMovePlayer(Logic::GameContext& gameContext, std::string playerId,
                                       const Engine::Vector3& position, bool teleport, bool useFade)
    : m_GameContext(&gameContext), m_BoardView(_BoardViewOf(gameContext)) {
  m_CreateMoveFeedback = [this, playerId = std::move(playerId), position, teleport, useFade] {
    auto move = std::make_shared<FeedbackTokenMove>(*m_GameContext, m_BoardView, playerId, position, teleport);
    _BuildMoveFeedback(*m_GameContext, playerId, std::move(move), useFade);
  };
}

FeedbackMovePlayer::FeedbackMovePlayer(Logic::GameContext& gameContext, std::string playerId, Utils::Coord position,
                                       bool teleport, bool useFade)
    : m_GameContext(&gameContext), m_BoardView(_BoardViewOf(gameContext)) {
  m_CreateMoveFeedback = [this, playerId = std::move(playerId), position, teleport, useFade] {
    auto move = std::make_shared<FeedbackTokenMove>(*m_GameContext, m_BoardView, playerId, position, teleport);
    _BuildMoveFeedback(*m_GameContext, playerId, std::move(move), useFade);
  };
}

void FeedbackMovePlayer::OnStart() {
  if (m_CreateMoveFeedback) {
    // Built once: the content is the game data's at this moment.
    auto build = std::move(m_CreateMoveFeedback);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly. A second
    // start then skips the building and does not queue the steps twice.
    m_CreateMoveFeedback = nullptr;
    build();
    // Copied before the base class starts the sequence, so Content() lists the steps as built,
    // whatever the queue does while running.
    for (const auto& entry : m_FeedbackQueue) m_Content.push_back(entry->Feedback());
  }
  // Must come after the build, which is what fills the queue this runs.
  SequentialFeedback::OnStart();
}

bool FeedbackMovePlayer::_PlaysDoorAnimation(const GameBoard::Location& room, std::string* uniqueId) const {
  // The room id is the card id's part after the theme id and "_".
  const std::string& cardId = room.CardId;
  // Splits at the first underscore only: "a_b_c" gives room id "b_c", and an id without an
  // underscore is used whole.
  const std::size_t split = cardId.find('_');
  const std::string roomId = split == std::string::npos ? cardId : cardId.substr(split + 1);
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const DataStore::VeskoDataStore* dataStore = m_GameContext->GetDataStore();
  const auto record = gameData && dataStore && gameData->ThemeId() ? dataStore->GetRoom(*gameData->ThemeId(), roomId)
                                                                   : nullptr;
  // Written whether or not the room animates its door, as the caller needs the name for opening
  // the door too. Without a record the full card id stands in for it.
  if (uniqueId) *uniqueId = record ? record->UniqueId : cardId;
  return record && record->PlayDoorAnimation;
}

void FeedbackMovePlayer::_BuildMoveFeedback(Logic::GameContext& gameContext, const std::string& playerId,
                                            std::shared_ptr<FeedbackTokenMove> moveFeedback, bool useFade) {
  View::PlayerView* playerView = m_BoardView ? m_BoardView->GetPlayerView(playerId) : nullptr;
  m_PlayerView = playerView;
  m_UseFade = useFade;
  const Data::GameData* gameData = gameContext.GetGameData();
  const auto player = gameData ? gameData->GetPlayerById(playerId) : nullptr;
  if (!m_BoardView || !playerView || !player) {
    M::LogError(kLogChannel, "No board, token or player to show the move of " + playerId);
    // Nothing has been queued yet, so the sequence stays empty and MovementContainer() stays null.
    return;
  }
  const DataStore::VeskoDataStore* dataStore = gameContext.GetDataStore();
  const auto board = dataStore && gameData->BoardId() ? dataStore->GetGameBoardById(*gameData->BoardId()) : nullptr;
  if (!board) M::LogError(kLogChannel, "No board model for the move of " + playerId + ": shown as corridor squares");
  // Null means a square outside any room, and a missing board model makes both null. The rest of
  // the build reads these two pointers as "leaves a room" and "enters a room".
  const GameBoard::Location* prevLoc = board ? board->GetBoardLocation(player->PreviousBoardPosition()) : nullptr;
  const GameBoard::Location* nowLoc = board ? board->GetBoardLocation(player->BoardPosition()) : nullptr;

  // The test for null keeps a move between two corridor squares, where both are null, from being
  // taken for one within a room. This is the only place where useFade matters: without it, a move
  // inside a room is built like any other, walk included.
  if (prevLoc && prevLoc == nowLoc && useFade) {
    Add(MakeBlackScreenFade(gameContext, kRoomFadeSeconds));
    return;
  }

  m_ParallelFeedback = std::make_shared<ParallelFeedback>();
  // Added first, ahead of the steps that follow the mover this walk drives.
  m_ParallelFeedback->Add(moveFeedback);
  const bool usedSecretPassage = board && UsedSecretPassage(*board, playerId, *gameData);
  if (usedSecretPassage) {
    _SecretPassageMove(prevLoc, nowLoc, *moveFeedback);
  } else {
    _RegularMove(prevLoc, nowLoc, *moveFeedback);
  }
  // Queued only now, so that the opening animation and sound added by the calls above come before
  // the walk.
  Add(m_ParallelFeedback);
  // Follows the whole container, so the screen goes dark once the walk and the steps beside it are
  // done.
  if (nowLoc && !usedSecretPassage) Add(MakeBlackScreenFade(gameContext, kRoomFadeSeconds));
  const auto& doors = moveFeedback->DoorCoords();
  // Moving from one room to another releases the same door list twice, once for each room.
  if (nowLoc && doors) _AddDoorsReleased(*doors);
  if (prevLoc && doors) _AddDoorsReleased(*doors);
}

void FeedbackMovePlayer::_AddDoorsReleased(const std::vector<Utils::Coord>& doors) {
  View::PlayerView* playerView = m_PlayerView.get();
  // Queued even without dispatchers, so the collider is turned off again in that case too.
  Add(std::make_shared<FeedbackChangePlayerTokenColliderStatus>(playerView, false));
  Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher();
  if (!registry) return;
  auto& view = registry->ViewFeedbackDispatchers;
  Add(MakeFeedbackDispatchEvent(view.ChangeRoomDoorAnimationTriggerState, doors, playerView, false));
  Add(MakeFeedbackDispatchEvent(view.ResetDoorAnimationTriggerState, doors));
}

void FeedbackMovePlayer::_RegularMove(const GameBoard::Location* prevLoc, const GameBoard::Location* nowLoc,
                                      FeedbackTokenMove& moveFeedback) {
  // The container then holds only the walk, but the caller still queues the fade for a teleport
  // into a room.
  if (moveFeedback.IsTeleport()) return;
  View::PlayerView* playerView = m_PlayerView.get();
  Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher();
  const auto& doors = moveFeedback.DoorCoords();
  ParallelFeedback& container = *m_ParallelFeedback;
  // Dereferences the door list, so it may be called only after doors has been checked.
  auto armDoors = [&] {
    container.Add(std::make_shared<FeedbackChangePlayerTokenColliderStatus>(playerView, true));
    if (registry)
      container.Add(MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.ChangeRoomDoorAnimationTriggerState,
                                              *doors, playerView, true));
  };
  if (prevLoc) {
    if (doors) armDoors();
    std::string roomUniqueId;
    // Called even where no door animation plays, because it also fills in the unique id used just
    // below. The -0.1 lets the walk begin 0.1 s before Token_Door ends: a 1.0 s animation holds
    // the sequence for 0.9 s.
    if (_PlaysDoorAnimation(*prevLoc, &roomUniqueId))
      Add(std::make_shared<FeedbackSimpleTokenAnim>(playerView, "Token_Door", -0.1f));
    if (doors && registry)
      container.Add(MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.ImmediatelyOpenDoor, *doors,
                                              roomUniqueId));
    container.Add(std::make_shared<FeedbackAudio>("SFX_TokenStart"));
    // Waits beside the walk and blends into the travel state when the token nears the door from
    // inside. It gives up if the mover stops first.
    container.Add(std::make_shared<FeedbackDelayedTokenAnim>(playerView, "Token_Travel",
                                                             EAgentMoverEvent::NEAR_INSIDE_DOOR, 0.2f, 0.0f));
  } else {
    // There is no door to wait for in a corridor, so the start animation and its sound form one
    // group ahead of the walk. With -0.3, a 1.0 s Token_Start counts as 0.7 s.
    Add(std::make_shared<ParallelFeedback>(
        std::initializer_list<FeedbackPtr>{std::make_shared<FeedbackSimpleTokenAnim>(playerView, "Token_Start", -0.3f),
                                           std::make_shared<FeedbackAudio>("SFX_TokenStart")}));
  }
  // From room to room this is the second arming, matching the two releases queued after the walk.
  if (nowLoc && doors) armDoors();
  container.Add(std::make_shared<FeedbackTokenMovementAudio>(playerView));
  container.Add(std::make_shared<FeedbackAudio>("SFX_TokenMovementStart"));
  container.Add(
      std::make_shared<FeedbackDelayedTokenAnim>(playerView, "Token_Stop", EAgentMoverEvent::NEAR_DESTINATION, 0.2f, 0.0f));
}

// Needs m_ParallelFeedback to be set already. No doors are armed or opened here, and no
// Token_Travel is queued, since that waits for the token to near a door.
void FeedbackMovePlayer::_SecretPassageMove(const GameBoard::Location* prevLoc, const GameBoard::Location* /*nowLoc*/,
                                            FeedbackTokenMove& moveFeedback) {
  if (moveFeedback.IsTeleport()) return;
  View::PlayerView* playerView = m_PlayerView.get();
  auto start = std::make_shared<ParallelFeedback>();
  // The id is not needed, as no door is opened by name, so null is passed. If the room has no door
  // animation, the group holds just the sound.
  if (prevLoc && _PlaysDoorAnimation(*prevLoc, nullptr))
    start->Add(std::make_shared<FeedbackSimpleTokenAnim>(playerView, "Token_Door", -0.1f));
  start->Add(std::make_shared<FeedbackAudio>("SFX_TokenStart"));
  Add(start);
  m_ParallelFeedback->Add(std::make_shared<FeedbackTokenMovementAudio>(playerView));
  m_ParallelFeedback->Add(
      std::make_shared<FeedbackDelayedTokenAnim>(playerView, "Token_Stop", EAgentMoverEvent::NEAR_DESTINATION, 0.2f, 0.0f));
}

}  // namespace Vesko::Feedback
