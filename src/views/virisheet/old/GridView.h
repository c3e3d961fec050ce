#pragma once
// The older viri sheet's grid: thick lines between the card categories and
// thin ones between rows and columns, drawn by two line graphics as separate
// segments. One geometry (GridStage) per mode is computed once for the
// process (GridViewLayoutCache); a mode change moves every line point from
// the old mode's stage to the new one's.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/feedback/IFeedback.h"
#include "views/virisheet/IGridView.h"
#include "views/virisheet/old/GridStage.h"

namespace Engine::UI {
class RectTransform;
class UILineRenderer;
}  // namespace Engine::UI
namespace Vesko::Feedback {
class ParallelFeedback;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {
class ViriSheetViewOld;
}

namespace Vesko::View::ViriSheet {

class GridView : public Engine::Cloneable<GridView>, public IGridView {
public:
  // Rows of a sheet of 21 cards: the cell height divides the height by it
  // whatever the card counts.
  static constexpr int kRows = 21;
  static constexpr int kThinHorizontalLines = 18;
  static constexpr int kThickHorizontalLines = 7;

  float ThickLineThickness() const;
  float NormalLineThickness() const;

  void Init(ViriSheetViewOld& viriSheetView, Logic::GameContext& gameContext);
  void Cleanup();

  // The cached stage of the mode, computed on the first request; later
  // requests return it whatever their arguments. Sets the line thicknesses.
  std::shared_ptr<GridStage> CalculateGridViewViriSheetModeLayout(EViriSheetMode mode, int numberOfPlayers,
                                                                  const std::vector<int>& cardsPerCategory,
                                                                  float headerSize);
  std::shared_ptr<GridStage> CalculateGridLines(EViriSheetMode mode, int numberOfPlayers,
                                                const std::vector<int>& cardsPerCategory, float headerColumnSize);
  void DuplicateGridViewLayoutForViriSheetMode(EViriSheetMode sourceMode, EViriSheetMode targetMode);

  void ChangeGridStage(EViriSheetMode mode, Feedback::ParallelFeedback& toPlay);
  Feedback::FeedbackPtr BuildChangeModeFeedback(EViriSheetMode newMode);
  void FEEDBACK_TransitionGridLineBetweenModes(EViriSheetMode oldMode, EViriSheetMode newMode, float t) override;

  // Authored parts and values.
  Engine::Ref<Engine::UI::RectTransform> m_GridContainer;
  Engine::Ref<Engine::UI::UILineRenderer> m_ThickLineRenderer;
  Engine::Ref<Engine::UI::UILineRenderer> m_NormalLineRenderer;
  float m_OffsetLeftOverview = 45.0f;
  float m_OffsetRightOverview = 20.0f;
  float m_OffsetLeftEdit = 45.0f;
  float m_OffsetRightEdit = 20.0f;
  float m_CategorySpaceOverview = 10.0f;
  float m_ThinLineThickness = 1.0f;
  float m_ThickLineThickness = 3.0f;

  std::string_view className() const override { return "GridView"; }

private:
  // 1 / the root canvas's scale factor: one screen pixel in canvas units.
  float _PixelSize() const;

  Engine::Ref<ViriSheetViewOld> m_ViriSheetView;
  Logic::GameContext* m_GameContext = nullptr;
  bool m_Subscribed = false;
};

}  // namespace Vesko::View::ViriSheet
