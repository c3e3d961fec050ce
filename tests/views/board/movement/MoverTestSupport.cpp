/*
 * Sets up a match on a built board and walks tokens across it frame by frame. The constructor
 * gives each seat a token whose mover writes its events into that token's own list. Place puts the
 * player's state one move ahead of the token, Move sends the mover after that state, and
 * RunUntilStill steps the global frame loop until the token rests. Place therefore has to come
 * before Move.
 */
#include "MoverTestSupport.h"

#include <algorithm>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/VeskoDataStore.h"
#include "views/board/PlayerView.h"

namespace MoverTesting {

int MoverToken::Count(const std::string& event) const {
  return static_cast<int>(std::count(events.begin(), events.end(), event));
}

Engine::Vector3 MoverToken::Position() const { return object->transform()->position(); }

MoverBoard::MoverBoard(const std::string& boardId, int seats) {
  const auto& content = BoardTesting::BuiltContent();
  board = content.GetGameBoardById(boardId);
  // An unknown board or a failed navigation build leaves navigation null and tokens empty. Callers
  // must check Valid() first, since Token() throws for a seat that does not exist.
  if (!board) return;
  navigation = Vesko::BoardNavigation::Build(*board);
  if (!navigation) return;
  view.LoadBoard(*board, navigation);
  gameData = std::make_shared<Vesko::Data::GameData>();
  gameData->ACTION_SetThemeId(boardId);
  gameData->ACTION_SetBoardId(boardId);
  std::vector<std::shared_ptr<Vesko::Data::PlayerData>> players;
  for (int seat = 0; seat < seats; ++seat) {
    const std::string id = "p" + std::to_string(seat + 1);
    players.push_back(std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id,
                                                                std::nullopt, std::nullopt));
  }
  gameData->ACTION_SetPlayers(players);
  // The content is only borrowed, so the deleter does nothing; a normal one would free an object
  // this class does not own.
  std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store(&content,
                                                                [](const Vesko::DataStore::VeskoDataStore*) {});
  context = std::make_unique<Vesko::Logic::GameContext>(gameData, store);
  context->SetGameView(&gameView);
  context->SetEventDispatcher(&registry);
  gameView.board = &view;
  for (const auto& player : players) {
    auto token = std::make_unique<MoverToken>();
    token->player = player;
    token->object = Engine::SceneObject::Create("token_" + player->PlayerId());
    token->agent = token->object->AddComponent<Engine::NavMeshAgent>();
    token->agent->SetSpeed(4.0f);
    token->view = token->object->AddComponent<Vesko::View::PlayerView>();
    token->view->m_PlayerData = player;
    token->mover = token->object->AddComponent<Vesko::NavMesh::NavMeshAgentMover>();
    token->mover->Init(navigation->Mesh(), player);
    token->view->SetAgentMover(token->mover);
    // The handlers keep the address of this list. It stays valid when the token is moved into the
    // vector below, because the token itself lives on the heap behind a unique_ptr.
    auto* events = &token->events;
    auto& mover = *token->mover;
    mover.OnNodeChanged.Add([events](const std::string&) { events->push_back("node"); });
    mover.OnNearOriginPoint.Add([events](const std::string&) { events->push_back("origin"); });
    mover.OnFinalStretch.Add([events](const std::string&, float) { events->push_back("stretch"); });
    mover.OnNearDoorFromInside.Add(
        [events](const std::string&, const std::string& card) { events->push_back("inside " + card); });
    mover.OnNearDoorFromOutside.Add(
        [events](const std::string&, const std::string& card) { events->push_back("outside " + card); });
    mover.OnNearDestination.Add([events](const std::string&) { events->push_back("near"); });
    mover.OnBeforeTokenCollision.Add(
        [events](const std::string&, const std::string& other) { events->push_back("before " + other); });
    mover.OnAfterTokenCollision.Add(
        [events](const std::string&, const std::string& other) { events->push_back("after " + other); });
    view.SetPlayerView(player->PlayerId(), token->view);
    tokens.push_back(std::move(token));
  }
}

MoverBoard::~MoverBoard() {
  // Runs before the members are destroyed, so the view, navigation and context still exist while
  // the token objects go.
  for (auto& token : tokens)
    if (token->object) Engine::DestroyImmediate(token->object);
}

void MoverBoard::Place(MoverToken& token, Coord from, Coord to) {
  // Two calls are needed so that the player's history holds from as the previous square and to as
  // the current one.
  token.player->ACTION_SetBoardPosition(from);
  token.player->ACTION_SetBoardPosition(to);
  token.object->transform()->SetPosition(view.GetNavMeshWorldPos(from));
  // Forgets earlier events, so that counts cover only the move that follows.
  token.Clear();
}

bool MoverBoard::Move(MoverToken& token, const Vesko::GameBoard::ReachableSpaces& reachable, int maxFrames,
                      float frameSeconds) {
  // The target is read from the player's state and not passed in, which is why the state must be
  // set beforehand.
  const Coord destination = token.player->BoardPosition();
  token.mover->PreCalculateAStarPath(*context, *token.player, view.GetNavMeshWorldPos(destination), destination,
                                     view, reachable);
  token.mover->MoveTo(*token.player, *context, std::vector<Coord>{destination}, reachable, view,
                      Vesko::View::OffMeshLinkMoveMethod::Grid);
  // Zero or more means the token came to rest within the limit; -1 becomes false.
  return RunUntilStill(token, maxFrames, frameSeconds) >= 0;
}

int MoverBoard::RunUntilStill(MoverToken& token, int maxFrames, float frameSeconds) {
  // The check comes before the step and the limit is included. With maxFrames 2, a token that
  // stops during the second step is seen on the third check and gives 2. One that is already still
  // gives 0 without a step.
  for (int frame = 0; frame <= maxFrames; ++frame) {
    if (!token.mover->Moving()) return frame;
    Engine::FrameLoop::Step(frameSeconds);
  }
  return -1;
}

}  // namespace MoverTesting
