#pragma once
// A room's outline on the companion's 2D board: a click picks the square
// the phone's owner would stand on in that room (his own token spot when
// he already stands in it, else the room's first free spot) and raises
// OnRoomClicked with it. Without a room, a board or a match it raises
// nothing.

#include <optional>
#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/board/GameBoard.h"
#include "game/utils/Coord.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class RoomInputHandler : public Engine::Cloneable<RoomInputHandler>, public Engine::UI::IPointerClickHandler {
public:
  RoomInputHandler() = default;
  // A copy is not bound and has no listeners.
  RoomInputHandler(const RoomInputHandler& other) : Cloneable(other) {}

  Engine::Event<Utils::Coord> OnRoomClicked;

  void Init(Logic::GameContext& context, const GameBoard& board, const GameBoard::Location* location);
  const GameBoard::Location* Location() const { return m_Location; }

  // The square a click picks; none without a room, board, match or owner.
  std::optional<Utils::Coord> PickedSquare() const;
  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

  std::string_view className() const override { return "RoomInputHandler"; }

private:
  const GameBoard::Location* m_Location = nullptr;
  const GameBoard* m_GameBoard = nullptr;
  Logic::GameContext* m_GameContext = nullptr;
};

}  // namespace Vesko::View
