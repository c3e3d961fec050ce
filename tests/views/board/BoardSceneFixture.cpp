/*
 * Builds a board scene in code from a board model, puts a board view on it and can light one
 * player's possible moves. The view is loaded first, because the squares, rooms, token spots and
 * camera are all placed from the positions its square views report. The finished pieces travel in
 * a BoardScene, while the remaining roots are found again by name when the view is bound. The
 * boxes share one cube mesh, which is set at the start of each build. A test builds the scene,
 * binds the view, then shows a move choice.
 */
#include "BoardSceneFixture.h"

#include <algorithm>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/geometry/Primitives.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/GameBoard.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/board/BoardPhysics.h"
#include "views/board/BoardSpaceObject.h"
#include "views/board/BoardView.h"
#include "views/board/tokens/BoardRoomHighlight.h"

namespace BoardSceneTesting {

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Vesko::Utils::Coord;

// The cube of this scene's pictures (made again for each scene: a mesh
// keeps what the last renderer uploaded).
std::shared_ptr<Engine::Mesh> g_Cube;

// A flat box: a collider of that size and, for pictures, a mesh.
SceneObject* Slab(const char* name, SceneObject* parent, const Vector3& centre, const Vector3& size, int layer,
                  const Engine::Color* colour) {
  // The size goes in as local scale and the collider keeps its defaults, so a slab has its stated
  // size only under an unscaled parent, as all parents in this scene are.
  SceneObject* object = SceneObject::Create(name, parent);
  object->SetLayer(layer);
  // Without a colour the slab gets no mesh or material but still its collider, so it can be hit in
  // scenes that draw nothing.
  if (colour) {
    auto material = Engine::Material::Create("Unlit/Color");
    material->SetColor(*colour);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(g_Cube);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
  }
  object->transform()->SetPosition(centre);
  object->transform()->SetLocalScale(size);
  object->AddComponent<Engine::BoxCollider>();
  return object;
}

}  // namespace

BoardScene BuildDrawnBoardScene(const Vesko::GameBoard& board, const BoardSceneOptions& options) {
  // Must run before the NameToLayer call below, since this is what names the "WalkPath" layer.
  Vesko::View::BoardPhysics::Install();
  // The null is never handed to a mesh filter: colours are passed to Slab under the same option,
  // and Slab reads the cube only when it has a colour.
  g_Cube = options.meshes ? Engine::Primitives::Cube() : nullptr;
  const int walkPath = Engine::LayerMask::NameToLayer(Vesko::View::BoardView::kWalkPathLayer);
  BoardScene scene;
  SceneObject* viewObject = SceneObject::Create("BoardView");
  scene.view = viewObject->AddComponent<Vesko::View::BoardView>();
  scene.view->LoadBoard(board, nullptr);

  // The corners start inverted, so the first square sets both. The upper one needs lowest(),
  // because min() of a float is a tiny positive number and would hide negative coordinates.
  Vector3 low(std::numeric_limits<float>::max());
  Vector3 high(std::numeric_limits<float>::lowest());
  for (const auto& space : board.GetBoard()->Spaces) {
    const Vector3 p = scene.view->GetBoardSpaceView(space.Id).GetPosition();
    low = glm::min(low, p);
    high = glm::max(high, p);
  }

  // Squares a little above the floor, the rooms' highlights on it.
  scene.boardData = SceneObject::Create("BoardData");
  for (const auto& space : board.GetBoard()->Spaces) {
    const Vector3 p = scene.view->GetBoardSpaceView(space.Id).GetPosition();
    // The box is 0.05 thick and centred 0.1 up, so it spans 0.075 to 0.125 above the square's
    // position and clears the room slabs, which reach only 0.01 above theirs.
    SceneObject* square = Slab("Square", scene.boardData, p + Vector3(0.0f, 0.1f, 0.0f), Vector3(0.86f, 0.05f, 0.86f),
                               walkPath, options.meshes ? &kCorridorColour : nullptr);
    square->AddComponent<Vesko::View::BoardSpaceObject>()->m_BoardSpaceId = space.Id;
  }

  scene.boardRoot = SceneObject::Create(Vesko::View::BoardView::kBoardRootName);
  SceneObject* rooms = SceneObject::Create("Rooms", scene.boardRoot);
  // The highlights, labels, tokens and passage locators are roots of their own, outside the board
  // root. BindBoardView looks them up by exactly these names, so a name changed here must change
  // there too.
  SceneObject* highlights = SceneObject::Create("RoomsHighlights");
  SceneObject* labels = SceneObject::Create("LabelLocators");
  SceneObject* tokens = SceneObject::Create("TokenLocators");
  SceneObject::Create("SecretPassageLocators");
  scene.grid = SceneObject::Create("GridOverlay");
  scene.grid->SetActive(false);
  for (const Vesko::GameBoard::Location* room : board.Locations()) {
    Vector3 roomLow(std::numeric_limits<float>::max());
    Vector3 roomHigh(std::numeric_limits<float>::lowest());
    for (Coord coord : room->Spaces) {
      const Vector3 p = scene.view->GetBoardSpaceView(coord).GetPosition();
      roomLow = glm::min(roomLow, p);
      roomHigh = glm::max(roomHigh, p);
    }
    const Vector3 centre = (roomLow + roomHigh) * 0.5f;
    // Positions are square centres, so their extent falls half a square short on each side. Adding
    // one in x and z covers whole squares: centres from x 2 to 4 give a width of 3.
    const Vector3 size = roomHigh - roomLow + Vector3(1.0f, 0.0f, 1.0f);
    // Only the room object's name is lower-cased, so "WineCellar" becomes "room_winecellar"; the
    // highlight, label and token entries keep the room's name as it is.
    SceneObject* roomObject = SceneObject::Create(
        "room_" +
            [&] {
              std::string lower = room->Name;
              std::transform(lower.begin(), lower.end(), lower.begin(),
                             [](unsigned char c) { return std::tolower(c); });
              return lower;
            }(),
        rooms);
    SceneObject::Create("Roof_Removable", roomObject);
    SceneObject::Create("Victim", roomObject)->transform()->SetPosition(centre);

    SceneObject* entry = SceneObject::Create(room->Name, highlights);
    // Both slabs of a room share centre and size and start inactive, so the rooms stay plain until
    // one is switched on.
    Slab("Darken", entry, centre, Vector3(size.x, 0.02f, size.z), 0, options.meshes ? &kDarkenColour : nullptr)
        ->SetActive(false);
    SceneObject* lit = Slab("Highlight", entry, centre, Vector3(size.x, 0.02f, size.z), 0,
                            options.meshes ? &kHighlightColour : nullptr);
    lit->AddComponent<Vesko::BoardRoomHighlight>();
    lit->SetActive(false);
    SceneObject::Create("Hover", entry)->SetActive(false);
    SceneObject::Create(room->Name, labels);

    SceneObject* spots = SceneObject::Create(room->Name, tokens);
    const std::vector<Coord>& locators = board.GetTokenRoomLocators(*room);
    for (std::size_t k = 0; k < locators.size(); ++k) {
      // Spots follow the order of the model's locators, each shifted 0.1 in x and z from its
      // square's centre.
      SceneObject* spot = SceneObject::Create("Spot", spots);
      spot->transform()->SetPosition(scene.view->GetBoardSpaceView(locators[k]).GetPosition() +
                                     Vector3(0.1f, 0.0f, 0.1f));
    }
  }
  // Outside the rooms: a darkening only, under the whole board.
  SceneObject* exterior = SceneObject::Create(Vesko::View::BoardView::kExteriorName, highlights);
  const Vector3 middle = (low + high) * 0.5f;
  // On a flat board this slab spans 0.06 to 0.04 below the middle, so it lies under the room slabs
  // and never shares a plane with them.
  Slab("Darken", exterior, middle - Vector3(0.0f, 0.05f, 0.0f), high - low + Vector3(1.0f, 0.02f, 1.0f), 0,
       options.meshes ? &kDarkenColour : nullptr)
      ->SetActive(false);

  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->transform()->SetPosition(middle + Vector3(0.0f, options.cameraHeight, 0.0f));
  // Screen right is +x, screen up +z: the board as drawn, row 0 on top.
  cameraObject->transform()->LookAt(middle, Vector3(0.0f, 0.0f, 1.0f));
  scene.camera = cameraObject->AddComponent<Engine::Camera>();
  scene.camera->SetFieldOfView(40.0f);
  scene.camera->SetBackgroundColor(Engine::Color(0.05f, 0.05f, 0.08f, 1.0f));
  return scene;
}

// Needs a scene whose view, board data and camera exist. A root that isn't found is passed on as
// null.
void BindBoardView(BoardScene& scene) {
  const auto transformOf = [](const char* name) {
    SceneObject* object = SceneObject::Find(name);
    return object ? object->transform() : nullptr;
  };
  scene.view->SetBoardObjects(nullptr, transformOf("TokenLocators"), transformOf("LabelLocators"),
                              transformOf("SecretPassageLocators"), transformOf("RoomsHighlights"), scene.grid);
  scene.view->BindBoardData(scene.boardData->transform());
  scene.view->BindBoardScene();
  scene.view->SetMainCamera(scene.camera);
}

MoveChoice ShowMoveChoice(Vesko::View::BoardView& view, const Vesko::GameBoard& board, Vesko::Data::EGameMode mode,
                          Coord at, int allowance, bool withRoll) {
  MoveChoice choice;
  choice.game = std::make_shared<Vesko::Data::GameData>();
  choice.game->ACTION_SetGameMode(mode);
  choice.player = std::make_shared<Vesko::Data::PlayerData>("p1", Vesko::Data::EPlayerType::Human, "p1", "p1",
                                                            std::nullopt, std::nullopt);
  // Position and allowance are set before the player joins the game and before the view is
  // initialised, so the view starts from the finished state.
  choice.player->ACTION_SetBoardPosition(at);
  choice.player->ACTION_SetAllowedSpacesToMove(allowance);
  choice.game->ACTION_SetPlayers({choice.player});
  choice.context = std::make_unique<Vesko::Logic::GameContext>(choice.game, nullptr);
  view.Init(*choice.context);
  // The map is worked out in either case but passed on only with a roll. It is local, so the view
  // may use the pointer only during the call below.
  const Vesko::GameBoard::ReachableSpaces reachable = board.GetReachableSpaces(mode, {}, at, allowance, {at}, false);
  view.HighlightReachablePositions(*choice.player, withRoll ? &reachable : nullptr);
  return choice;
}

Engine::Vector2 ScreenPointOf(const BoardScene& scene, const Engine::Vector3& world) {
  const Vector3 screen = scene.camera->WorldToScreenPoint(world);
  return Engine::Vector2(screen.x, screen.y);
}

}  // namespace BoardSceneTesting
