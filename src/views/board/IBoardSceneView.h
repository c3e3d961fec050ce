#pragma once
// The main screen's 3D board as the board-scene steps use it: the players'
// tokens, the navigation mesh's point of a square, the room objects and
// their secret-passage sound players. BoardView implements it. Header only:
// the presentation steps hold it without linking the views.

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Transform.h"
#include "game/utils/Coord.h"
#include "views/board/IBoardView.h"
#include "views/board/PlayerView.h"
#include "views/board/SecretPassageAnimationEvents.h"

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
  token->SetPosition(board->GetNavMeshWorldPos(coord));
}

}  // namespace Vesko::View
