#pragma once
// The main screen's 3D board as the board-scene steps use it: the players'
// tokens, the navigation mesh's point of a square, the room objects and
// their secret-passage sound players. BoardView implements it. Header only:
// the presentation steps hold it without linking the views.

#include <optional>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Transform.h"
#include "game/utils/Coord.h"
#include "views/board/IBoardView.h"
#include "views/board/PlayerView.h"
#include "views/board/SecretPassageAnimationEvents.h"
#include "views/board/tokens/TokenHeading.h"

namespace Vesko::View {

class IBoardSceneView : public IBoardView {
public:
  using ESecretPassageAnimationEvent = SecretPassageAnimationEvents::ESecretPassageAnimationEvent;

  // The 3D token of the player; null when it has none.
  PlayerView* GetPlayerView(const std::string& playerId) override = 0;
  // Clears the tokens' highlights and the marked squares.
  virtual void Reset() = 0;
  // Shows (true) or hides the rooms' roofs.
  virtual void SetRoofState(bool /*state*/) {}
  // The point of the navigation mesh at the square's centre.
  virtual Engine::Vector3 GetNavMeshWorldPos(Utils::Coord coord) const = 0;
  // The square's own position (a board surface's square position); none
  // for a square without a view.
  virtual std::optional<Engine::Vector3> SquarePosition(Utils::Coord /*coord*/) const { return std::nullopt; }
  // The square a token put on that square faces; none: the token keeps its
  // heading (snapped to the board's axes).
  virtual std::optional<Utils::Coord> GetTileToLookAtStart(Utils::Coord /*tokenPosition*/) const {
    return std::nullopt;
  }
  // The room's object: "room_" and the room's name in lower case, under the
  // board's root; null when there is none.
  virtual Engine::Transform* GetRoomReference(const std::string& roomName) const = 0;
  // The room's passage sound player plays the room's open or close sound at
  // its next event of that kind; a room without one is logged.
  virtual void ArmSecretPassageAudioPlayer(const std::string& roomName, ESecretPassageAnimationEvent event) = 0;
};

inline void PlayerView::SetBoardPosition(Utils::Coord coord, IBoardView& boardView) {
  auto* board = dynamic_cast<IBoardSceneView*>(&boardView);
  Engine::Transform* token = transform();
  if (board == nullptr || token == nullptr) return;
  // A room's token-locator square gives its locator object's point, any
  // other square its own point on the navigation mesh.
  const Engine::Vector3 target = board->GetNavMeshWorldPos(coord);
  token->SetPosition(target);
  if (const std::optional<Utils::Coord> facing = board->GetTileToLookAtStart(coord)) {
    if (const std::optional<Engine::Vector3> lookAt = board->SquarePosition(*facing)) {
      const Engine::Vector3 flat(lookAt->x - target.x, 0.0f, lookAt->z - target.z);
      if (flat.x != 0.0f || flat.z != 0.0f) token->LookAt(*lookAt, Engine::Vector3(0.0f, 1.0f, 0.0f));
    }
  }
  token->SetEulerAngles(Engine::Vector3(0.0f, SnapTokenYaw(token->eulerAngles().y), 0.0f));
}

}  // namespace Vesko::View
