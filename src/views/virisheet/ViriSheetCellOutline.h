#pragma once
// A rectangular line just outside one viri-sheet cell: the sheet keeps one
// around the cell being edited and a pool more that steps put around cells
// to point at them. It fades in and out; a fade never turns back, so a Show
// that interrupts a Hide continues from the alpha reached.

#include <array>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"

namespace Engine::UI {
class Image;
class UILineRenderer;
}  // namespace Engine::UI

namespace Vesko::View {

class ItemPlayerHypothesisView;

class ViriSheetCellOutline : public Engine::Cloneable<ViriSheetCellOutline, Engine::Component> {
public:
  static constexpr float kFadeTime = 0.15f;
  // The unit corners, clockwise from the top left (y up).
  static constexpr std::array<Engine::Vector2, 4> POINTS{
      Engine::Vector2{0.0f, 0.0f}, Engine::Vector2{1.0f, 0.0f}, Engine::Vector2{1.0f, -1.0f},
      Engine::Vector2{0.0f, -1.0f}};

  ItemPlayerHypothesisView* CellView() const;
  float LineThickness() const;
  void SetLineThickness(float thickness);
  void SetOutlineColour(const Engine::Color& colour);
  float AnimationProgress() const { return m_AnimationProgress; }

  // Takes the cell and fills the mask.
  void Init(ItemPlayerHypothesisView* cell);
  // Forgets the cell and switches the outline off (back into its pool).
  void Clear();
  // Fades in from the alpha reached; fades out, then switches off (nothing
  // when already off).
  void Show();
  void Hide();
  // Switch the object on or off at the step's end, without a fade.
  Feedback::FeedbackPtr CreateFeedback_Show(float duration, float delay);
  Feedback::FeedbackPtr CreateFeedback_Hide(float duration, float delay);
  // Around the cell with that top-left corner and size (content
  // coordinates, y up): the line covers a band of the line's thickness just
  // outside the cell, its closing corner mitred like the others.
  void Layout(const Engine::Vector2& position, const Engine::Vector2& size);

  // Authored on the outline's template.
  Engine::Ref<Engine::UI::UILineRenderer> m_LineRenderer;
  Engine::Ref<Engine::UI::Image> m_Mask;

private:
  void _Animate(bool showing, float value);

  float m_AnimationProgress = 0.0f;
  Engine::Ref<ItemPlayerHypothesisView> m_CellView;
};

// Makes the line's point list exactly count long, keeping the points it
// has and adding zero points.
void EnsurePointsArraySize(Engine::UI::UILineRenderer& line, std::size_t count);

}  // namespace Vesko::View
