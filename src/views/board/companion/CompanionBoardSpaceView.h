#pragma once
// One square of the companion's 2D board: an image whose sprite shows
// whether the square is lit, and a click on it raises OnPointerDown with
// the square's coordinate. The board view binds it (Bind) as the board
// loads.

#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/utils/Coord.h"

namespace Engine::UI {
class Image;
}
namespace Vesko {
class GameBoard;
}

namespace Vesko::View {

class CompanionBoardSpaceView : public Engine::Cloneable<CompanionBoardSpaceView>,
                                public Engine::UI::IPointerClickHandler {
public:
  CompanionBoardSpaceView() = default;
  // A copy keeps the square and its image; listeners stay with the original.
  CompanionBoardSpaceView(const CompanionBoardSpaceView& other);

  Engine::Event<Utils::Coord> OnPointerDown;

  void SetBoardSpaceId(Utils::Coord coord) { m_BoardSpaceId = coord; }
  Utils::Coord BoardSpaceId() const { return m_BoardSpaceId; }
  void SetRenderer(Engine::UI::Image* image);
  // The square's image: the one set, else the one on the same object.
  Engine::UI::Image* Renderer() const;
  void Bind(const GameBoard& board, Utils::Coord coord);
  const GameBoard* Board() const { return m_GameBoard; }

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

  std::string_view className() const override { return "CompanionBoardSpaceView"; }

private:
  Utils::Coord m_BoardSpaceId;
  Engine::Ref<Engine::UI::Image> m_Renderer;
  const GameBoard* m_GameBoard = nullptr;
};

}  // namespace Vesko::View
