/*
 * Builds a token's walk out of child steps run in parallel. The constructors reset the board view
 * and prepare the data: squares or world points, and for a walked square path the route and its
 * doors. OnStart hooks the mover's collision events, adds the agent move and the sound, and then
 * starts the children; during the walk each collision event of this token adds a fade of the other
 * one. FeedbackAgentMove ends when the mover stops, and OnEnd unhooks the events, ends the
 * children and restores the faded materials.
 */
#include "views/steps/board/FeedbackTokenMove.h"

#include <algorithm>
#include <memory>

#include "core/logging/M.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Time.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/audio/FeedbackChannelSteps.h"
#include "views/steps/board/BoardStepSupport.h"
#include "views/board/IBoardSceneView.h"
#include "views/board/PlayerView.h"

namespace Vesko::Feedback {

using M = QztLogger::M;
using View::NavMeshAgentMover;

namespace {

const char* Bool(bool value) { return value ? "true" : "false"; }

std::shared_ptr<Data::PlayerData> PlayerOf(const Logic::GameContext* gameContext, const std::string& playerId) {
  const Data::GameData* gameData = gameContext ? gameContext->GetGameData() : nullptr;
  return gameData ? gameData->GetPlayerById(playerId) : nullptr;
}

std::shared_ptr<GameBoard> BoardOf(const Logic::GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const DataStore::VeskoDataStore* dataStore = gameContext.GetDataStore();
  if (!gameData || !dataStore || !gameData->BoardId()) return nullptr;
  return dataStore->GetGameBoardById(*gameData->BoardId());
}

}  // namespace

// ---- FeedbackAgentMove -------------------------------------------------------

FeedbackTokenMove::FeedbackAgentMove::FeedbackAgentMove(std::string playerId, Logic::GameContext& gameContext,
                                                        View::IBoardSceneView* boardView, bool teleport,
                                                        bool explicitPath, ReachableSpaces reachablespaces,
                                                        std::vector<Utils::Coord> path,
                                                        std::vector<Engine::Vector3> pathPoints)
    : m_GameContext(&gameContext),
      m_BoardView(boardView),
      m_PlayerId(std::move(playerId)),
      m_Teleport(teleport),
      m_ExplicitPath(explicitPath),
      m_ReachableSpaces(std::move(reachablespaces)),
      m_Path(std::move(path)),
      m_PathPoints(std::move(pathPoints)) {}

void FeedbackTokenMove::FeedbackAgentMove::OnStart() {
  View::PlayerView* view = m_BoardView ? m_BoardView->GetPlayerView(m_PlayerId) : nullptr;
  NavMeshAgentMover* mover = view ? view->AgentMover() : nullptr;
  m_AgentMover = mover;
  const auto method = m_Teleport ? View::OffMeshLinkMoveMethod::Teleport : View::OffMeshLinkMoveMethod::Grid;
  M::Log(kLogChannel, std::string("m_ExplicitPath: ") + Bool(m_ExplicitPath) +
                          " methodToMove: " + (m_Teleport ? "Teleport" : "Grid"));
  const auto player = PlayerOf(m_GameContext, m_PlayerId);
  // A mover can only come from a board view, so passing this check also proves m_BoardView
  // non-null for the dereference in the square-path branch. When it fails, no move is started.
  if (!mover || !player) {
    M::LogError(kLogChannel, "No token or player to move for " + m_PlayerId);
    return;
  }
  if (m_ExplicitPath) {
    M::Log(kLogChannel, "explicit path move");
    mover->MoveTo(*player, *m_GameContext, m_PathPoints, m_Teleport);
  } else {
    M::Log(kLogChannel, "regular path move");
    mover->MoveTo(*player, *m_GameContext, m_Path, m_ReachableSpaces, *m_BoardView, method);
  }
}

// A missing mover counts as finished; otherwise the parent would wait on a walk that never
// started.
bool FeedbackTokenMove::FeedbackAgentMove::IsFinished() {
  const NavMeshAgentMover* mover = m_AgentMover.get();
  return !mover || !mover->Moving();
}

// ---- FeedbackTokenFade -------------------------------------------------------

int FeedbackTokenMove::FeedbackTokenFade::FadeVertical() {
  static const int id = Engine::Shader::PropertyToID(View::PlayerView::kFadeVerticalProperty);
  return id;
}

FeedbackTokenMove::FeedbackTokenFade::FeedbackTokenFade(std::shared_ptr<Engine::Material> tokenMaterial,
                                                        float fadeValue, float duration, bool forceValueAtEnd)
    : m_TokenMaterial(std::move(tokenMaterial)),
      m_FadeValue(fadeValue),
      m_Duration(duration),
      m_ForceValueAtEnd(forceValueAtEnd) {
  // A fade already at its target starts with its time used up, so IsFinished holds before the
  // first update. Without this, a fade to 1 on a fully shown token would drop to about 0 first,
  // since the start value is taken as 1 - m_FadeValue.
  if (m_TokenMaterial && m_TokenMaterial->GetFloat(FadeVertical()) == m_FadeValue) m_TimePassed = m_Duration;
}

void FeedbackTokenMove::FeedbackTokenFade::OnUpdate() {
  m_TimePassed += Engine::Time::deltaTime();
  // The time runs on before this check, so a fade without a material still finishes.
  if (!m_TokenMaterial) return;
  // A duration of 0 gives progress 1 instead of a division by zero. Fading to 0 over 0.3 s, 0.15 s
  // in: from is 1, progress is 0.5, and the value written is 1 + (0 - 1) * 0.5 = 0.5.
  const float progress = m_Duration > 0.0f ? std::clamp(m_TimePassed / m_Duration, 0.0f, 1.0f) : 1.0f;
  const float from = 1.0f - m_FadeValue;
  m_TokenMaterial->SetFloat(FadeVertical(), from + (m_FadeValue - from) * progress);
}

void FeedbackTokenMove::FeedbackTokenFade::OnEnd() {
  // An unforced fade that is ended early keeps its halfway value here; FeedbackTokenMove::OnEnd
  // brings it back to 1.
  if (m_ForceValueAtEnd && m_TokenMaterial) m_TokenMaterial->SetFloat(FadeVertical(), m_FadeValue);
}

// ---- FeedbackTokenMove -------------------------------------------------------

void FeedbackTokenMove::_Common(View::IBoardSceneView* boardView) {
  m_BoardView = boardView;
  // Happens while the step is being built, not when it starts, and before any position is asked of
  // the board view.
  if (m_BoardView) m_BoardView->Reset();
}

FeedbackTokenMove::FeedbackTokenMove(Logic::GameContext& gameContext, View::IBoardSceneView* boardView,
                                     std::string playerId, std::vector<Utils::Coord> path, bool teleport)
    : m_Teleport(teleport), m_Path(std::move(path)), m_PlayerId(std::move(playerId)), m_GameContext(&gameContext) {
  _Common(boardView);
  // A teleport leaves here without a token lookup or a door list; OnStart does the lookup for it
  // later.
  if (m_Teleport) return;
  _LookUpToken();
  NavMeshAgentMover* mover = m_AgentMover.get();
  const auto player = PlayerOf(m_GameContext, m_PlayerId);
  if (m_Path.empty() || !mover || !player || !m_BoardView) {
    M::LogError(kLogChannel, "Feedback token move: no path, token or player to prepare the walk of " + m_PlayerId);
    return;
  }
  const Utils::Coord destination = m_Path.back();
  const Engine::Vector3 worldPosition = m_BoardView->GetNavMeshWorldPos(destination);
  // The door squares read below come from this calculation, so it must run first. It gets both the
  // mesh point and the square of the destination.
  mover->PreCalculateAStarPath(gameContext, *player, worldPosition, destination, *m_BoardView,
                               _GetReachableSpacesFromPath(gameContext, m_Path));
  m_DoorCoords = mover->NextMoveDoorCoords();
}

FeedbackTokenMove::FeedbackTokenMove(Logic::GameContext& gameContext, View::IBoardSceneView* boardView,
                                     std::string playerId, std::vector<Engine::Vector3> pathPoints, bool teleport,
                                     bool useMovementSound)
    : m_Teleport(teleport), m_PlayerId(std::move(playerId)), m_GameContext(&gameContext) {
  _Common(boardView);
  M::Log(kLogChannel, std::string("Feedback token move. teleport: ") + Bool(teleport) +
                          " pathPoints: " + std::to_string(pathPoints.size()));
  _Init(std::move(pathPoints), useMovementSound);
}

FeedbackTokenMove::FeedbackTokenMove(Logic::GameContext& gameContext, View::IBoardSceneView* boardView,
                                     std::string playerId, const Engine::Vector3& position, bool teleport)
    : m_Teleport(teleport), m_PlayerId(std::move(playerId)), m_GameContext(&gameContext) {
  _Common(boardView);
  M::Log(kLogChannel,
         std::string("Feedback token move #1. teleport: ") + Bool(teleport) + " pathPoints: init with position only");
  // A single position is handled as a one-point explicit path, with the movement sound asked for;
  // OnStart still leaves the sound out for a teleport.
  _Init({position}, true);
}

FeedbackTokenMove::FeedbackTokenMove(Logic::GameContext& gameContext, View::IBoardSceneView* boardView,
                                     std::string playerId, Utils::Coord position, bool teleport)
    : m_Teleport(teleport), m_PlayerId(std::move(playerId)), m_GameContext(&gameContext) {
  _Common(boardView);
  // Without a board view the zero point is only a filler: FeedbackAgentMove then finds no mover
  // and does not walk to it.
  const Engine::Vector3 point = m_BoardView ? m_BoardView->GetNavMeshWorldPos(position) : Engine::Vector3(0.0f);
  M::Log(kLogChannel,
         std::string("Feedback token move #2. teleport: ") + Bool(teleport) + " pathPoints: init with position only");
  _Init({point}, true);
}

FeedbackTokenMove::~FeedbackTokenMove() = default;

void FeedbackTokenMove::_Init(std::vector<Engine::Vector3> pathPoints, bool useMovementSound) {
  m_PathPoints = std::move(pathPoints);
  // This flag makes FeedbackAgentMove use m_PathPoints; m_Path stays empty for these moves, so the
  // reachable squares fall back to the player's own.
  m_ExplicitPath = true;
  _LookUpToken();
  m_UseMovementSound = useMovementSound;
  M::Log(kLogChannel, "pathpoints init with count: " + std::to_string(m_PathPoints.size()));
}

void FeedbackTokenMove::_LookUpToken() {
  View::PlayerView* view = m_BoardView ? m_BoardView->GetPlayerView(m_PlayerId) : nullptr;
  m_PlayerView = view;
  m_AgentMover = view ? view->AgentMover() : nullptr;
}

// Chooses the squares handed to the mover: the player's own by default, or in a Variant game just
// the squares of the board's path between two rooms. For example, a path whose front lies in room
// A and whose back lies in room B gives the squares stored for A to B, each with the value 0, in
// place of the player's own.
FeedbackTokenMove::ReachableSpaces FeedbackTokenMove::_GetReachableSpacesFromPath(
    Logic::GameContext& gameContext, const std::vector<Utils::Coord>& path) const {
  const auto player = PlayerOf(&gameContext, m_PlayerId);
  ReachableSpaces own = player ? player->GetReachableSpaces() : ReachableSpaces();
  const Data::GameData* gameData = gameContext.GetGameData();
  const auto board = BoardOf(gameContext);
  // The order matters: gameData and board are tested for null before the last operand dereferences
  // them.
  if (!gameData || gameData->GameMode() != Data::EGameMode::Variant || m_Teleport || !board ||
      UsedSecretPassage(*board, m_PlayerId, *gameData))
    return own;
  // A Variant move goes from room to room along the board's path between
  // them; a point move, or a path that does not join two rooms, keeps the
  // player's own squares.
  if (path.empty()) return own;
  const GameBoard::Location* from = board->GetBoardLocation(path.front());
  const GameBoard::Location* to = board->GetBoardLocation(path.back());
  const auto roomPath = from && to ? board->GetPreCalculatedPath(from->Name, to->Name) : std::nullopt;
  if (!roomPath) return own;
  ReachableSpaces spaces;
  for (const Utils::Coord& square : *roomPath) spaces[square] = 0;
  return spaces;
}

void FeedbackTokenMove::OnStart() {
  // Looked up again because a teleport along squares has not done it yet, and the listeners below
  // need the mover.
  _LookUpToken();
  if (NavMeshAgentMover* mover = m_AgentMover.get()) {
    // The handlers capture this, so OnEnd must clear them. They are added before the children
    // start, so a collision raised as the walk begins is not missed.
    m_Listeners.Add(
        *mover, &NavMeshAgentMover::OnBeforeTokenCollision,
        [this](const std::string& id, const std::string& other) { _OnBeforeTokenCollision(id, other); });
    m_Listeners.Add(
        *mover, &NavMeshAgentMover::OnAfterTokenCollision,
        [this](const std::string& id, const std::string& other) { _OnAfterTokenCollision(id, other); });
  }
  Add(std::make_shared<FeedbackAgentMove>(m_PlayerId, *m_GameContext, m_BoardView, m_Teleport, m_ExplicitPath,
                                          _GetReachableSpacesFromPath(*m_GameContext, m_Path), m_Path,
                                          m_PathPoints));
  // A teleport gets neither the sound nor the channel change; a walk with sound gets both as one
  // nested parallel child, with AnimationSounds set to 0.
  if (!m_Teleport && m_UseMovementSound) {
    Add(std::make_shared<ParallelFeedback>(std::initializer_list<FeedbackPtr>{
        std::make_shared<FeedbackAudio>("SFX_TokenMovement", true),
        std::make_shared<FeedbackSetChannelLevel>(EVolumeChannel::AnimationSounds, 0.0f)}));
  }
  ParallelFeedback::OnStart();
}

std::shared_ptr<Engine::Material> FeedbackTokenMove::_MaterialOf(const std::string& playerId) const {
  View::PlayerView* other = m_BoardView ? m_BoardView->GetPlayerView(playerId) : nullptr;
  return other ? other->m_TokenMaterial : nullptr;
}

void FeedbackTokenMove::_OnBeforeTokenCollision(const std::string& playerId, const std::string& playerToCollide) {
  if (playerId != m_PlayerId) return;
  M::Log(kLogChannel, "enter collision with: " + playerToCollide);
  auto material = _MaterialOf(playerToCollide);
  // A token is listed once however often it is passed, and null is not listed, so OnEnd can write
  // to each entry without a test.
  if (material && std::find(m_FadedTokens.begin(), m_FadedTokens.end(), material) == m_FadedTokens.end())
    m_FadedTokens.push_back(material);
  Add(std::make_shared<FeedbackTokenFade>(std::move(material), 0.0f, TOKEN_FADE_DURATION, false));
}

// The return fade is forced: ended early, it writes 1 itself. The material stays in m_FadedTokens,
// where OnEnd writes the same 1 again.
void FeedbackTokenMove::_OnAfterTokenCollision(const std::string& playerId, const std::string& playerToCollide) {
  if (playerId != m_PlayerId) return;
  M::Log(kLogChannel, "leave collision with: " + playerToCollide);
  Add(std::make_shared<FeedbackTokenFade>(_MaterialOf(playerToCollide), 1.0f, TOKEN_FADE_DURATION, true));
}

void FeedbackTokenMove::OnEnd() {
  // Cleared first, so ending the children cannot raise a collision that adds a new fade.
  m_Listeners.Clear();
  const NavMeshAgentMover* mover = m_AgentMover.get();
  M::Log(kLogChannel, "END OF " + m_PlayerId + " TOKEN MOVE. agent moving: " + Bool(mover && mover->Moving()));
  // A walk cut short: the fades still running land (a fade back to full
  // writes its target), and every token it faded is shown in full (played
  // to its end, the walk has faded them all back already).
  ParallelFeedback::OnEnd();
  for (const auto& material : m_FadedTokens) material->SetFloat(FeedbackTokenFade::FadeVertical(), 1.0f);
  m_FadedTokens.clear();
}

}  // namespace Vesko::Feedback
