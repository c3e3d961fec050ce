/*
 * Works out the lines and the square cell size of a mode's grid, keeps them in GridViewLayoutCache
 * and feeds the two line renderers. Laying out a mode sets the line thicknesses but draws nothing;
 * points arrive through FEEDBACK_TransitionGridLineBetweenModes, which needs the stages of both
 * modes cached beforehand. Mode changes come from the sheet's manual event or the change-mode
 * dispatcher, and both end in BuildChangeModeFeedback. Init hooks up the two sources and Cleanup
 * releases them.
 */
#include "views/virisheet/old/GridView.h"

#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UILineRenderer.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/logic/GameContext.h"
#include "views/steps/virisheet/FeedbackChangeGridLayout.h"
#include "ui/utils/UScene.h"
#include "views/virisheet/old/GridViewLayoutCache.h"
#include "views/virisheet/old/ViriSheetViewOld.h"

namespace Vesko::View::ViriSheet {

using Engine::Vector2;

float GridView::ThickLineThickness() const { return m_ThickLineRenderer ? m_ThickLineRenderer->thickness() : 0.0f; }

float GridView::NormalLineThickness() const {
  return m_NormalLineRenderer ? m_NormalLineRenderer->thickness() : 0.0f;
}

void GridView::Init(ViriSheetViewOld& viriSheetView, Logic::GameContext& gameContext) {
  viriSheetView.OnManualModeChangeRequested.Add(this, &GridView::ChangeGridStage);
  m_ViriSheetView = &viriSheetView;
  m_GameContext = &gameContext;
  // The flag keeps a second Init from subscribing again and tells Cleanup whether there is a
  // subscription to undo.
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher(); registry != nullptr && !m_Subscribed) {
    registry->ViewFeedbackDispatchers.ViriSheetChangeModeDispatcher.Subscribe<&GridView::BuildChangeModeFeedback>(this);
    m_Subscribed = true;
  }
  if (m_ThickLineRenderer) m_ThickLineRenderer->SetPoints({});
  if (m_NormalLineRenderer) m_NormalLineRenderer->SetPoints({});
}

void GridView::Cleanup() {
  // The registry is fetched again through the stored context, so the context must still exist when
  // this runs.
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  if (registry != nullptr && m_Subscribed)
    registry->ViewFeedbackDispatchers.ViriSheetChangeModeDispatcher.Unsubscribe<&GridView::BuildChangeModeFeedback>(this);
  m_Subscribed = false;
  if (ViriSheetViewOld* view = m_ViriSheetView.get()) view->OnManualModeChangeRequested.Remove(this, &GridView::ChangeGridStage);
}

float GridView::_PixelSize() const {
  const Engine::UI::Canvas* canvas = GetComponentInParent<Engine::UI::Canvas>(true);
  // A nested canvas gives way to its root. A scale factor of 2 makes a pixel 0.5 units; no canvas,
  // or a factor of zero or less, gives 1.
  if (canvas != nullptr && canvas->rootCanvas() != nullptr) canvas = canvas->rootCanvas();
  const float factor = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
  return factor > 0.0f ? 1.0f / factor : 1.0f;
}

std::shared_ptr<GridStage> GridView::CalculateGridViewViriSheetModeLayout(EViriSheetMode mode, int numberOfPlayers,
                                                                         const std::vector<int>& cardsPerCategory,
                                                                         float headerSize) {
  // The mode alone is the key: new player or card counts take effect only after the entry is
  // removed or replaced.
  if (!GridViewLayoutCache::HasConfiguration(mode))
    GridViewLayoutCache::AddOrUpdateConfiguration(mode, CalculateGridLines(mode, numberOfPlayers, cardsPerCategory, headerSize));
  std::shared_ptr<GridStage> stage = GridViewLayoutCache::GetConfiguration(mode);
  if (stage) {
    // Set for cached stages too, as the renderers may still hold another mode's thickness.
    if (m_ThickLineRenderer) m_ThickLineRenderer->SetThickness(stage->ThickLinesThickness);
    if (m_NormalLineRenderer) m_NormalLineRenderer->SetThickness(stage->ThinLinesThickness);
  }
  return stage;
}

std::shared_ptr<GridStage> GridView::CalculateGridLines(EViriSheetMode mode, int numberOfPlayers,
                                                        const std::vector<int>& cardsPerCategory,
                                                        float headerColumnSize) {
  auto stage = std::make_shared<GridStage>();
  const auto* own = GetComponent<Engine::UI::RectTransform>();
  const Engine::Rect ownRect = own != nullptr ? own->rect() : Engine::Rect();
  const bool overview = mode == EViriSheetMode::Overview;
  const float left = overview ? m_OffsetLeftOverview : m_OffsetLeftEdit;
  const float right = overview ? m_OffsetRightOverview : m_OffsetRightEdit;
  float available = ownRect.width - left - right;
  float height = ownRect.height;
  const float space = m_CategorySpaceOverview;
  const int categories = static_cast<int>(cardsPerCategory.size());

  const float k = _PixelSize();
  const float thin = k * m_ThinLineThickness;
  const float thick = k * m_ThickLineThickness;

  // A sheet of one seat has no other columns: its cells take the height.
  const int columns = numberOfPlayers - 1;
  // The seats' columns share the width left beside the header; the 21 rows share the height left
  // by the category bands and one thick line. With 600 available, a 200 header and 5 players,
  // cellW is 400 / 4 = 100. With height 1083, three bands of 10 and thick 3, cellH is 1050 / 21 =
  // 50.
  const float cellW = columns > 0 ? (available - headerColumnSize) / static_cast<float>(columns) : 0.0f;
  const float cellH = (height - space * static_cast<float>(categories) - thick) / static_cast<float>(kRows);
  float cell = 0.0f;
  // The smaller side wins so that square cells fit both ways, and the other dimension gives up its
  // slack. In the example cell is 50 and available falls by 50 * 4 to 400.
  if (columns > 0 && cellW < cellH) {
    cell = cellW;
    height -= static_cast<float>(kRows) * (cellH - cellW);
  } else {
    cell = cellH;
    if (columns > 0) available -= (cellW - cellH) * static_cast<float>(columns);
  }
  // Edit adds the horizontal lines' own thickness. The constants match 21 rows in three
  // categories: 21 - 3 = 18 thin lines and 2 * 3 + 1 = 7 thick ones.
  const float finalHeight =
      mode == EViriSheetMode::Edit
          ? height + static_cast<float>(kThinHorizontalLines) * thin + static_cast<float>(kThickHorizontalLines) * thick
          : height;

  Vector2 origin(ownRect.xMin() + left, ownRect.yMax());
  if (const Engine::UI::RectTransform* container = m_GridContainer.get(); container != nullptr && own != nullptr) {
    const auto corners = container->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    const Engine::Vector3 local = own->InverseTransformPoint(corners[1]);
    origin = Vector2(local.x + left, local.y);
  }
  origin = U::AdjustWorldPointToPixelCoordinate(origin, k);
  origin.y -= thick / 2.0f;
  const float x0 = origin.x;
  const float y0 = origin.y;

  // y runs downward. Each category gets a thick line above and below its band, then thin lines
  // between its rows: 6 cards step down 6 cells but add 5 lines. The thick line after the loop
  // closes the grid.
  float y = y0;
  for (int i = 0; i < categories; ++i) {
    stage->ThickLines.push_back({x0, y});
    stage->ThickLines.push_back({x0 + available + thin / 2.0f, y});
    y -= space;
    stage->ThickLines.push_back({x0, y});
    stage->ThickLines.push_back({x0 + available + thin / 2.0f, y});
    y -= cell;
    for (int row = 0; row < cardsPerCategory[static_cast<std::size_t>(i)] - 1; ++row) {
      stage->NormalLines.push_back({x0, y});
      stage->NormalLines.push_back({x0 + available, y});
      y -= cell;
    }
  }
  stage->ThickLines.push_back({x0, y});
  stage->ThickLines.push_back({x0 + available, y});

  // The vertical lines need a second pass because they are cut at each band. y first skips the
  // previous category's rows, so it stands at the top of this one's.
  y = y0;
  for (int i = 0; i < categories; ++i) {
    y -= space;
    if (i > 0) y -= cell * static_cast<float>(cardsPerCategory[static_cast<std::size_t>(i - 1)]);
    const float bottom = y - cell * static_cast<float>(cardsPerCategory[static_cast<std::size_t>(i)]);
    // One line more than there are columns: 5 players give 5 lines around 4 columns.
    for (int j = 0; j < numberOfPlayers; ++j) {
      const float x = x0 + headerColumnSize + static_cast<float>(j) * cell;
      stage->NormalLines.push_back({x, y});
      stage->NormalLines.push_back({x, bottom});
    }
  }

  stage->HeaderWidth = headerColumnSize;
  stage->CellSize = Vector2(cell, cell);
  stage->FinalContainerSize = Vector2(available, finalHeight);
  stage->ThickLinesThickness = thick;
  stage->ThinLinesThickness = thin;
  return stage;
}

void GridView::DuplicateGridViewLayoutForViriSheetMode(EViriSheetMode sourceMode, EViriSheetMode targetMode) {
  // Both modes end up sharing one GridStage object, not a copy, so an edit through one shows in
  // the other.
  if (!GridViewLayoutCache::HasConfiguration(sourceMode)) return;
  GridViewLayoutCache::AddOrUpdateConfiguration(targetMode, GridViewLayoutCache::GetConfiguration(sourceMode));
}

void GridView::ChangeGridStage(EViriSheetMode mode, Feedback::ParallelFeedback& toPlay) {
  toPlay.Add(BuildChangeModeFeedback(mode));
}

Feedback::FeedbackPtr GridView::BuildChangeModeFeedback(EViriSheetMode newMode) {
  // The old mode is read while building, so this has to run before the sheet reports the new one.
  // Without a sheet, old and new are equal.
  const EViriSheetMode oldMode = m_ViriSheetView ? m_ViriSheetView->ViriSheetMode() : newMode;
  return std::make_shared<Feedback::FeedbackChangeGridLayout>(this, oldMode, newMode,
                                                              m_GameContext ? m_GameContext->GetTimeProvider() : nullptr);
}

void GridView::FEEDBACK_TransitionGridLineBetweenModes(EViriSheetMode oldMode, EViriSheetMode newMode, float t) {
  if (!GridViewLayoutCache::HasConfiguration(oldMode) || !GridViewLayoutCache::HasConfiguration(newMode)) {
    // Logs which one is missing.
    GridViewLayoutCache::GetConfiguration(oldMode);
    GridViewLayoutCache::GetConfiguration(newMode);
    return;
  }
  const std::shared_ptr<GridStage> from = GridViewLayoutCache::GetConfiguration(oldMode);
  const std::shared_ptr<GridStage> to = GridViewLayoutCache::GetConfiguration(newMode);
  const float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  // Points are paired by index; for the same players and cards, modes differ in coordinates but
  // not in the number or order of points. The result keeps the old stage's count, and points with
  // no partner stay put. At t = 0.25 a point going from 10 to 30 is at 15.
  const auto blend = [c](const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    std::vector<Vector2> out(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) out[i] = i < b.size() ? a[i] + c * (b[i] - a[i]) : a[i];
    return out;
  };
  if (m_ThickLineRenderer) m_ThickLineRenderer->SetPoints(blend(from->ThickLines, to->ThickLines));
  if (m_NormalLineRenderer) m_NormalLineRenderer->SetPoints(blend(from->NormalLines, to->NormalLines));
}

}  // namespace Vesko::View::ViriSheet
