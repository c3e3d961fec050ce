/*
 * Turns a click into OnPointerDown with the stored coordinate, and finds the image to draw the
 * square with.
 */
#include "views/board/companion/CompanionBoardSpaceView.h"

#include "engine/ui/core/Image.h"

namespace Vesko::View {

// The board pointer is not copied, so a copy has no Board() until Bind.
CompanionBoardSpaceView::CompanionBoardSpaceView(const CompanionBoardSpaceView& other)
    : Cloneable(other), m_BoardSpaceId(other.m_BoardSpaceId), m_Renderer(other.m_Renderer) {}

void CompanionBoardSpaceView::SetRenderer(Engine::UI::Image* image) { m_Renderer = image; }

Engine::UI::Image* CompanionBoardSpaceView::Renderer() const {
  if (Engine::UI::Image* image = m_Renderer.get()) return image;
  return GetComponent<Engine::UI::Image>();
}

void CompanionBoardSpaceView::Bind(const GameBoard& board, Utils::Coord coord) {
  // Only the address is kept: the board must outlive its use here.
  m_GameBoard = &board;
  m_BoardSpaceId = coord;
}

void CompanionBoardSpaceView::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) {
  OnPointerDown.Invoke(m_BoardSpaceId);
}

}  // namespace Vesko::View
