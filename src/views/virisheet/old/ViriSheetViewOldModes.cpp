// The older sheet's modes: the per-mode layouts computed from the grid's
// lines, mode requests and the animated mode-change step.

#include <algorithm>
#include <cmath>

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/LocalInputEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/utils/UPlayers.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ViriSheetFeedbackSettings.h"
#include "presentation/steps/common/FeedbackAnchorSteps.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "views/steps/virisheet/FeedbackChangeBackgroundImageMode.h"
#include "views/steps/virisheet/FeedbackChangeViriSheetContentsPositionAndSize.h"
#include "views/steps/virisheet/FeedbackChangeViriSheetHeaderSize.h"
#include "views/steps/virisheet/FeedbackViriSheetChangeMode.h"
#include "views/virisheet/PlayerPortraitView.h"
#include "views/virisheet/ViriSheetOwnerView.h"
#include "views/virisheet/old/FeedbackMoveAnchoredPosition.h"
#include "views/virisheet/old/GridView.h"
#include "views/virisheet/old/GridViewLayoutCache.h"
#include "views/virisheet/old/ItemView.h"
#include "views/virisheet/old/ViriSheetViewOld.h"

namespace Vesko::View {

using Engine::Vector2;
using ViriSheet::CellPositionAndSize;
using ViriSheet::GridViewLayoutCache;

namespace {

// Reads the setting anew at each call, so a changed setting takes effect with the next mode change
// that is built, while steps already built keep the duration they were given.
float TransitionTime() {
  return Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Feedback::Settings::ViriSheetFeedbackSettings>()
      ->TimeToTransionBetweenStates;
}

// Accepts null because the authored parts may be absent in a scene; a missing part is skipped and
// the rest of the mode change still goes through.
void SetActive(Engine::SceneObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// Switches the whole scene object that carries the component, so the children go with it. It is a
// template so that buttons and views can be passed without a cast.
template <class T>
void SetActiveOf(T* component, bool active) {
  if (component != nullptr) component->sceneObject()->SetActive(active);
}

// Null comes back both for a null component and for one whose object has no RectTransform, so
// callers test the result once and cover both cases.
Engine::UI::RectTransform* RectOf(Engine::Component* component) {
  return component != nullptr ? component->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

}  // namespace

// Blends linearly from the mode's minimum to its maximum by the seat factor. Overview and Compare
// share the overview pair, and Hide uses one fixed size. With the default fields both Edit bounds
// are 600, so the result is 600 + 0 * f = 600 for any number of seats; the seat count starts to
// matter once the two bounds differ.
float ViriSheetViewOld::HeaderSize(EViriSheetMode mode, int seats) const {
  const float f = HeaderSizeFactor(seats);
  float low = m_MinOverviewHeaderSize, high = m_MaxOverviewHeaderSize;
  if (mode == EViriSheetMode::Edit) {
    low = m_MinEditHeaderSize;
    high = m_MaxEditHeaderSize;
  } else if (mode == EViriSheetMode::Hide) {
    low = high = m_HideHeaderSize;
  }
  return low + (high - low) * f;
}

// Null means that no layout has been computed for the mode yet. The map keeps ownership and a new
// calculation replaces the entry, so use the pointer at once and do not store it.
const ViriSheetModeLayout* ViriSheetViewOld::ModeLayout(EViriSheetMode mode) const {
  const auto it = m_ViriSheetLayoutModes.find(mode);
  return it != m_ViriSheetLayoutModes.end() ? it->second.get() : nullptr;
}

// The height is measured live and follows the band's anchors, so set the header anchor before
// calling anything that relies on this value.
float ViriSheetViewOld::_HeaderBandHeight() const {
  return m_PlayerPortraitContainer ? m_PlayerPortraitContainer->rect().height : 0.0f;
}

// Needs a dealt deck, since the row counts come from its categories. Edit and Overview are really
// computed; Hide and Compare then reuse Overview, which is why the duplication has to come last.
// CalculateModeLayout changes the current mode as it works and does not restore it, so a
// successful run leaves the sheet in Overview.
void ViriSheetViewOld::CalculateModesLayouts() {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const auto& deck = gameData ? gameData->CardDeck() : nullptr;
  if (!deck) {
    QztLogger::M::LogError(kLogChannel, "CalculateModesLayouts without a dealt deck: no layouts");
    return;
  }
  std::vector<int> counts;
  for (const auto& category : deck->Categories()) counts.push_back(category.Count);
  const int seats = gameData->GetNumPlayers(false);
  CalculateModeLayout(EViriSheetMode::Edit, seats, counts);
  CalculateModeLayout(EViriSheetMode::Overview, seats, counts);
  DuplicateModeLayoutToAnotherMode(EViriSheetMode::Overview, EViriSheetMode::Hide);
  DuplicateModeLayoutToAnotherMode(EViriSheetMode::Overview, EViriSheetMode::Compare);
}

// Both modes end up pointing at the same layout object, not at two copies. Computing the source
// mode again installs a new object under the source alone, so the duplication must be repeated or
// the clone keeps the old geometry.
void ViriSheetViewOld::DuplicateModeLayoutToAnotherMode(EViriSheetMode toDuplicate, EViriSheetMode cloneMode) {
  if (ViriSheet::GridView* grid = m_GridView.get()) grid->DuplicateGridViewLayoutForViriSheetMode(toDuplicate, cloneMode);
  const auto it = m_ViriSheetLayoutModes.find(toDuplicate);
  if (it != m_ViriSheetLayoutModes.end()) m_ViriSheetLayoutModes[cloneMode] = it->second;
}

// Puts the sheet's header and container into the mode, lets the grid compute its lines, then turns
// the lines into a rectangle for each category title, row and cell. The rectangles are only stored
// here; FEEDBACK_ChangeViriSheetContents applies them. When the grid view or its stage is missing,
// the mode's earlier layout, if there is one, stays in the map.
void ViriSheetViewOld::CalculateModeLayout(EViriSheetMode mode, int numPlayers, const std::vector<int>& itemsPerCategory) {
  ViriSheet::GridView* grid = m_GridView.get();
  if (grid == nullptr) {
    QztLogger::M::LogError(kLogChannel, "CalculateModeLayout without a grid view: no layout");
    return;
  }
  // Set before FEEDBACK_UpdateElements below, which takes the mode from this field and not from a
  // parameter.
  m_ViriSheetMode = mode;
  const float anchor = mode == EViriSheetMode::Edit ? m_HeaderYEditAnchor : m_HeaderYOverviewAnchor;
  FEEDBACK_ChangeHeaderAnchor(anchor);
  if (Engine::UI::RectTransform* band = m_PlayerPortraitContainer.get()) {
    // With a zero lower offset the band's bottom edge lies exactly on the anchor just set, where
    // the scroll area begins.
    band->SetOffsetMin(Vector2(0.0f, 0.0f));
  }
  const float headerSize = HeaderSize(mode, numPlayers);

  // Announced only while the cache holds no configuration for this mode, so computing a cached
  // mode again sends nothing.
  if (!GridViewLayoutCache::HasConfiguration(mode))
    if (LocalDataSystemLogic* notes = m_GameContext ? m_GameContext->GetLocalDataSystemLogic() : nullptr)
      notes->EventDispatchersRegistry().LocalInputEventDispatchers.ViriSheetModeChangeDispatcher.Dispatch(mode, true);
  // Resizes the item container for the mode before the grid is asked for its lines. The anchor has
  // to be in place by now, because the Overview height subtracts the live band height.
  FEEDBACK_UpdateElements();
  const auto stage = grid->CalculateGridViewViriSheetModeLayout(mode, numPlayers, itemsPerCategory, headerSize);
  // Points come in left and right pairs. Three blocks have two thick lines each, above and below
  // the title, and one more closes the last block: 7 lines, 14 points, which is 4 * 3 + 2. The
  // loops below index thick lines without further checks, up to 4 * 2 + 4 = 12.
  if (!stage || stage->ThickLines.size() < 4u * kCategories + 2u) {
    QztLogger::M::LogError(kLogChannel, "CalculateModeLayout: the grid has no stage for the mode");
    return;
  }
  const float headerWidth = stage->HeaderWidth;
  const float cell = stage->CellSize.x;
  const auto& thick = stage->ThickLines;
  const auto& thin = stage->NormalLines;
  const float k = grid->ThickLineThickness();
  const float s = grid->NormalLineThickness();
  // A thin line is centred on the column boundary, so the parts on either side give up half its
  // thickness each.
  const float h = s / 2.0f;

  auto layout = std::make_shared<ViriSheetModeLayout>();
  m_ViriSheetLayoutModes[mode] = layout;

  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const auto& deck = gameData ? gameData->CardDeck() : nullptr;
  std::size_t thinIndex = 0;  // horizontal thin lines, from the top
  for (int e = 0; e < kCategories; ++e) {
    const std::size_t base = 4u * static_cast<std::size_t>(e);
    // The block rectangle covers the title strip alone, from the block's top line to the line
    // under its title. The rows below are placed one by one.
    if (Engine::UI::RectTransform* block = _CategoryBlock(e)) {
      CellPositionAndSize blockPlace;
      blockPlace.Position = thick[base];
      blockPlace.Width = std::abs(thick[base + 1].x - thick[base].x);
      blockPlace.Height = std::abs(thick[base].y - thick[base + 2].y);
      layout->ChangesDoneToTransforms[block] = blockPlace;
    }
    std::vector<ItemView*> rows;
    for (std::size_t i = 0; i < m_ItemViews.size(); ++i) {
      ItemView* row = m_ItemViews[i].get();
      if (row == nullptr || !deck) continue;
      // Row i stands for the card whose id has bit i set, so m_ItemViews must stay in card order.
      // Null rows are skipped without shifting the ids of the others.
      const auto* category = deck->GetCategoryForCardId(Data::GameCardId(std::int64_t{1} << i));
      // A card without a known category falls into the last block together with the locations, so
      // its row still gets a place.
      const int block = !category                                                 ? 2
                        : category->Id == DataStore::ECardCategory::Suspect ? 0
                        : category->Id == DataStore::ECardCategory::Weapon  ? 1
                                                                             : 2;
      if (block == e) rows.push_back(row);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const bool first = r == 0;
      const bool last = r + 1 == rows.size();
      Vector2 upperLeft = thick[base + 2], upperRight = thick[base + 3];
      if (!first && 2 * (thinIndex - 1) + 1 < thin.size()) {
        upperLeft = thin[2 * (thinIndex - 1)];
        upperRight = thin[2 * (thinIndex - 1) + 1];
      }
      Vector2 lowerLeft = thick[base + 4];
      if (!last && 2 * thinIndex < thin.size()) lowerLeft = thin[2 * thinIndex];
      if (!last) ++thinIndex;
      // A thick line takes half its thickness from the row it borders, while a thin line is
      // charged in full to the row below it. That is why a row above a thin line has no bottom
      // inset.
      const float topInset = first ? k / 2.0f : s;
      const float bottomInset = last ? k / 2.0f : 0.0f;
      CellPositionAndSize place;
      place.Position = Vector2(upperLeft.x, upperLeft.y - topInset);
      place.Width = std::abs(upperRight.x - upperLeft.x);
      // Here y falls towards the bottom. For a middle row between y -100 and -150 with s = 2, the
      // top is at -102 and the height is 50 - 2 = 48. For a first row with k = 6, the top is at
      // -103 and the height is 50 - 3 = 47.
      place.Height = (upperLeft.y - (lowerLeft.y + bottomInset)) - topInset;
      if (Engine::UI::RectTransform* rect = RectOf(rows[r])) layout->ChangesDoneToTransforms[rect] = place;
      // Each row overwrites this value, so the last one placed decides. The header transition adds
      // it to the cell offsets, which are relative to the row, to line the portraits up with the
      // columns.
      layout->ItemViewXPosition = place.Position.x;

      CellPositionAndSize header;
      header.Width = headerWidth - h;
      header.Height = place.Height;
      std::vector<CellPositionAndSize> cells;
      // One cell per seat other than the owner, so two cells for three players.
      for (int i = 0; i < numPlayers - 1; ++i) {
        CellPositionAndSize c;
        // With a header width of 600, a cell size of 100 and s = 2, the header is 599 wide, cell 0
        // runs from 601 to 699 and cell 1 starts at 701, which leaves a gap of 2 for each line.
        c.Position = Vector2(headerWidth + h + static_cast<float>(i) * cell, 0.0f);
        c.Width = cell - s;
        c.Height = place.Height;
        cells.push_back(c);
      }
      layout->ChangesDoneToItemViewContents[rows[r]] = {header, std::move(cells)};
    }
  }
}

// [SECTION] Requests

void ViriSheetViewOld::ChangeModeManually(EViriSheetMode newMode) {
  // The listeners fill this step through the reference before it is queued; without listeners it
  // stays empty and the mode does not change. m_ViriSheetMode is not touched here but in
  // FEEDBACK_SetMode.
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  OnManualModeChangeRequested.Invoke(newMode, *parallel);
  if (m_InternalFeedbackController) m_InternalFeedbackController->Add(parallel);
  // Only the local owner's sheet reports the change as local input. The second argument stays true
  // until setup has finished, that is until Hide or Compare has been set once.
  if (_IsLocalOwner())
    if (LocalDataSystemLogic* notes = m_GameContext ? m_GameContext->GetLocalDataSystemLogic() : nullptr)
      notes->EventDispatchersRegistry().LocalInputEventDispatchers.ViriSheetModeChangeDispatcher.Dispatch(newMode,
                                                                                                         !m_SetupFinished);
}

// Edit goes to Overview, and any other mode goes to Edit.
void ViriSheetViewOld::OnZoomButtonPressed() {
  ChangeModeManually(m_ViriSheetMode == EViriSheetMode::Edit ? EViriSheetMode::Overview : EViriSheetMode::Edit);
}

// Opening leads to Overview and never straight to Edit; closing works from any mode other than
// Hide.
void ViriSheetViewOld::OnOpenCloseButtonPressed() {
  ChangeModeManually(m_ViriSheetMode == EViriSheetMode::Hide ? EViriSheetMode::Overview : EViriSheetMode::Hide);
}

// Ignored unless the sheet's owner passes the human feedback check, so sheets of other seats stay
// in their mode.
void ViriSheetViewOld::ChangeModeToCompare() {
  if (m_GameContext && U::IsHumanFeedbackType(*m_GameContext, m_ViriSheetOwnerId)) ChangeModeManually(EViriSheetMode::Compare);
}

void ViriSheetViewOld::ChangeModeToHide() {
  if (m_GameContext && U::IsHumanFeedbackType(*m_GameContext, m_ViriSheetOwnerId)) ChangeModeManually(EViriSheetMode::Hide);
}

// Has the same parameters as the OnManualModeChangeRequested event, so it can serve as its
// listener and add this sheet's transition to the step being built.
void ViriSheetViewOld::ConstructManualChangeModeFeedback(EViriSheetMode newMode, Feedback::ParallelFeedback& toPlay) {
  toPlay.Add(ConstructChangeModeFeedback(newMode));
}

// [SECTION] The mode-change step

void ViriSheetViewOld::_SetButtonAnchorX(Engine::UI::Button* button, float x, float duration,
                                         Feedback::ParallelFeedback& parallel) {
  Engine::UI::RectTransform* rect = RectOf(button);
  if (rect == nullptr) return;
  // The start anchors are read when the step is built, not when it plays. Both ends get the same
  // x, while the y anchors keep their values.
  const Vector2 min = rect->anchorMin(), max = rect->anchorMax();
  parallel.Add(std::make_shared<Feedback::Common::FeedbackChangeAnchors>(rect, max, Vector2(x, max.y), min,
                                                                         Vector2(x, min.y), duration));
}

Feedback::FeedbackPtr ViriSheetViewOld::ConstructChangeModeFeedback(EViriSheetMode newMode) {
  // The old mode is also fixed at build time, and the branches below depend on it. Build the step
  // when the sheet is in the mode it will really leave.
  const EViriSheetMode oldMode = m_ViriSheetMode;
  const float t = TransitionTime();
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  parallel->Add(std::make_shared<Feedback::FeedbackViriSheetChangeMode>(static_cast<IViriSheetViewOld*>(this), newMode));

  // Undoes the slide made when hiding. The background jumps back in zero time while the whole
  // sheet slides in; m_OwnerRect gets its place back from the header transition further down.
  if (oldMode == EViriSheetMode::Hide && newMode != EViriSheetMode::Hide) {
    if (auto* own = GetComponent<Engine::UI::RectTransform>())
      parallel->Add(std::make_shared<ViriSheet::FeedbackMoveAnchoredPosition>(std::vector{own}, Vector2(0.0f), kSlideTime));
    if (Engine::UI::RectTransform* background = m_BackgroundImage.get())
      parallel->Add(std::make_shared<ViriSheet::FeedbackMoveAnchoredPosition>(std::vector{background}, Vector2(0.0f), 0.0f));
  }

  // Edit and Compare share one pair of button anchors, Overview and Hide the other. Going from
  // Overview to Edit moves the open/close button from -0.166 to -0.053 and the zoom button from
  // -0.11 to -0.022.
  const bool narrowButtons = newMode == EViriSheetMode::Edit || newMode == EViriSheetMode::Compare;
  _SetButtonAnchorX(m_OpenCloseButton.get(), narrowButtons ? kEditOpenCloseAnchorX : kOverviewOpenCloseAnchorX, t, *parallel);
  _SetButtonAnchorX(m_ZoomButton.get(), narrowButtons ? kEditZoomAnchorX : kOverviewZoomAnchorX, t, *parallel);
  if (Engine::UI::RectTransform* open = RectOf(m_OpenCloseButton.get()))
    parallel->Add(std::make_shared<ViriSheet::FeedbackMoveAnchoredPosition>(
        std::vector{open}, Vector2(newMode == EViriSheetMode::Hide ? kHiddenOpenCloseX : 0.0f, 0.0f), t));

  if (newMode != EViriSheetMode::Hide) {
    Logic::ITimeProvider* clock = m_GameContext ? m_GameContext->GetTimeProvider() : nullptr;
    parallel->Add(std::make_shared<Feedback::FeedbackChangeViriSheetContentsPositionAndSize>(
        static_cast<IViriSheetViewOld*>(this), oldMode, newMode, clock));
    const float anchor = newMode == EViriSheetMode::Edit ? m_HeaderYEditAnchor : m_HeaderYOverviewAnchor;
    // Coming out of Hide, the header is placed at once, during building, and not animated. The
    // anchor goes first because the transition reads the band height it produces. Overview is
    // passed for both states since Hide shares its layout, and t = 1 sets the final values
    // directly.
    if (oldMode == EViriSheetMode::Hide) {
      FEEDBACK_ChangeHeaderAnchor(anchor);
      FEEDBACK_ChangeHeaderForStateTransition(EViriSheetMode::Overview, EViriSheetMode::Overview, 1.0f);
    } else {
      // Starting from the band's present anchor avoids a jump if it is not exactly at the old
      // mode's value. Without a band, start and target are equal and nothing moves.
      const float current = m_PlayerPortraitContainer ? m_PlayerPortraitContainer->anchorMin().y : anchor;
      parallel->Add(std::make_shared<Feedback::FeedbackChangeViriSheetHeaderSize>(static_cast<IViriSheetViewOld*>(this),
                                                                                  current, anchor, t));
    }
    if (Engine::UI::RectTransform* background = m_BackgroundImage.get()) {
      // Edit passes the stored image height and keeps the width the background has now; the other
      // open modes pass the stored width with a zero height.
      if (newMode == EViriSheetMode::Edit)
        parallel->Add(std::make_shared<Feedback::FeedbackChangeBackgroundImageMode>(
            background, Vector2(0.0f, 1.0f), Vector2(m_BackgroundAnchorMaxX, 1.0f),
            Vector2(background->sizeDelta().x, m_BackgroundImageHeight), t));
      else
        parallel->Add(std::make_shared<Feedback::FeedbackChangeBackgroundImageMode>(
            background, Vector2(0.0f, -m_BackgroundAnchorMinY), Vector2(0.0f, 1.0f), Vector2(m_BackgroundImageWidth, 0.0f), t));
    }
  } else if (oldMode != EViriSheetMode::Hide) {
    // The slide waits for 0.2 + 0.7 = 0.9 of the transition time, so the other changes are nearly
    // done before the sheet leaves. For t = 0.5 it starts at 0.45 and ends at 0.65. Hide to Hide
    // enters neither branch and slides nothing.
    auto sequence = std::make_shared<Feedback::SequentialFeedback>();
    sequence->Add(std::make_shared<Feedback::FeedbackWait>(0.2f * t));
    sequence->Add(std::make_shared<Feedback::FeedbackWait>(0.7f * t));
    std::vector<Engine::UI::RectTransform*> slid;
    if (m_BackgroundImage) slid.push_back(m_BackgroundImage.get());
    if (m_OwnerRect) slid.push_back(m_OwnerRect.get());
    // The shift shrinks the image width by the anchor share and adds the margin. With a right
    // anchor of 1 it is just 60; with 0.75 and a width of 1000 it is -250 + 60 = -190.
    const float x = (m_BackgroundAnchorMaxX - 1.0f) * m_BackgroundImageWidth + kHideSlideMargin;
    sequence->Add(std::make_shared<ViriSheet::FeedbackMoveAnchoredPosition>(std::move(slid), Vector2(x, 0.0f), kSlideTime));
    parallel->Add(sequence);
  }
  return parallel;
}

// The mode is stored first because both the listeners and FEEDBACK_UpdateElements may read it.
// Listeners run before the buttons and containers are updated, so they still find those in the old
// state.
void ViriSheetViewOld::FEEDBACK_SetMode(EViriSheetMode mode) {
  m_ViriSheetMode = mode;
  // Nothing in this method clears the flag again, so later changes to Edit or Overview leave it
  // true.
  if (mode == EViriSheetMode::Hide || mode == EViriSheetMode::Compare) m_SetupFinished = true;
  if (Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr)
    registry->InputDispachers.ViriSheetModeChangeDispatcher.Dispatch(mode);
  FEEDBACK_UpdateElements();
}

// Brings visibility, symbols and container size in line with m_ViriSheetMode. It can be repeated
// freely, except that each call closes the number sub-menu.
void ViriSheetViewOld::FEEDBACK_UpdateElements() {
  const EViriSheetMode mode = m_ViriSheetMode;
  SetActive(m_SubmenuContainer.get(), false);
  const auto setSymbol = [](Engine::UI::Image* image, const std::shared_ptr<Engine::Sprite>& sprite) {
    // A symbol that was not supplied leaves the image with the sprite it already shows.
    if (image != nullptr && sprite) image->SetSprite(sprite);
  };
  const float contentWidth = m_ContentRect ? m_ContentRect->rect().width : 0.0f;
  // The layout's viri-sheet column when the sheet is in an in-game layout,
  // else the sheet's own rectangle.
  const Engine::UI::RectTransform* column = m_LayoutViriSheetContainer ? m_LayoutViriSheetContainer.get()
                                                                        : GetComponent<Engine::UI::RectTransform>();
  const float containerHeight = column != nullptr ? column->rect().height : 0.0f;
  switch (mode) {
    case EViriSheetMode::Hide:
      SetActiveOf(m_ZoomButton.get(), false);
      SetActive(m_SideBar.get(), false);
      setSymbol(m_OpenCloseSymbol.get(), m_OpenSymbol);
      break;
    case EViriSheetMode::Edit:
      SetActiveOf(m_ZoomButton.get(), true);
      SetActive(m_SideBar.get(), true);
      setSymbol(m_ZoomButtonSymbol.get(), m_ZoomOut);
      setSymbol(m_OpenCloseSymbol.get(), m_CloseSymbol);
      SetActiveOf(m_ViriSheetOwnerView.get(), true);
      // Edit has a fixed content height regardless of the screen, so the rows are tall enough to
      // tap and the list scrolls.
      if (m_ItemContainer) m_ItemContainer->SetSizeDelta(Vector2(contentWidth, kEditContentHeight));
      break;
    case EViriSheetMode::Overview:
      SetActiveOf(m_ZoomButton.get(), true);
      SetActive(m_SideBar.get(), false);
      setSymbol(m_ZoomButtonSymbol.get(), m_ZoomIn);
      setSymbol(m_OpenCloseSymbol.get(), m_CloseSymbol);
      SetActiveOf(m_ViriSheetOwnerView.get(), true);
      // Overview fits the column under the header: a column of 1000 with a band of 90 leaves 910.
      if (m_ItemContainer) m_ItemContainer->SetSizeDelta(Vector2(contentWidth, containerHeight - _HeaderBandHeight()));
      break;
    case EViriSheetMode::Compare:
      SetActiveOf(m_ZoomButton.get(), false);
      // Compare removes both buttons, so leaving it takes a call such as ChangeModeToHide.
      SetActiveOf(m_OpenCloseButton.get(), false);
      SetActive(m_SideBar.get(), false);
      SetActiveOf(m_ViriSheetOwnerView.get(), true);
      if (m_ItemContainer) m_ItemContainer->SetSizeDelta(Vector2(contentWidth, containerHeight - _HeaderBandHeight()));
      break;
    case EViriSheetMode::None: break;
  }
}

// Moves the band's lower edge and the scroll area's upper edge together, so that they keep meeting
// at one height. The horizontal anchors are kept.
void ViriSheetViewOld::FEEDBACK_ChangeHeaderAnchor(float newAnchor) {
  if (Engine::UI::RectTransform* band = m_PlayerPortraitContainer.get())
    band->SetAnchorMin(Vector2(band->anchorMin().x, newAnchor));
  if (Engine::UI::RectTransform* scroll = m_ScrollViewRect.get())
    scroll->SetAnchorMax(Vector2(scroll->anchorMax().x, newAnchor));
}

// Places everything from the two stored layouts and never from current positions, so a call
// depends on t alone and can be repeated for each frame. Between modes that share a layout object,
// such as Hide and Overview, the parts stay where they are.
void ViriSheetViewOld::FEEDBACK_ChangeViriSheetContents(EViriSheetMode oldMode, EViriSheetMode newMode, float t) {
  const ViriSheetModeLayout* from = ModeLayout(oldMode);
  const ViriSheetModeLayout* to = ModeLayout(newMode);
  if (from == nullptr || to == nullptr) {
    QztLogger::M::LogErrorF(kLogChannel, "No layout for a mode change from {0} to {1}: compute the layouts first",
                 static_cast<int>(oldMode), static_cast<int>(newMode));
    return;
  }
  for (const auto& [rect, place] : from->ChangesDoneToTransforms) {
    const auto target = to->ChangesDoneToTransforms.find(rect);
    // A part known to only one of the layouts has no start or no target, so it is left alone.
    if (target == to->ChangesDoneToTransforms.end()) continue;
    const CellPositionAndSize now = CellPositionAndSize::Lerp(place, target->second, t);
    rect->SetAnchoredPosition(now.Position);
    rect->SetSizeDelta(Vector2(now.Width, now.Height));
  }
  FEEDBACK_ChangeHeaderForStateTransition(oldMode, newMode, t);
  for (const auto& [row, contents] : from->ChangesDoneToItemViewContents) {
    const auto target = to->ChangesDoneToItemViewContents.find(row);
    if (target == to->ChangesDoneToItemViewContents.end()) continue;
    std::vector<CellPositionAndSize> cells;
    for (std::size_t i = 0; i < contents.second.size() && i < target->second.second.size(); ++i)
      cells.push_back(CellPositionAndSize::Lerp(contents.second[i], target->second.second[i], t));
    row->FEEDBACK_ChangeContentSizeAndPosition(CellPositionAndSize::Lerp(contents.first, target->second.first, t), cells);
  }
  // Both cache entries are checked before they are dereferenced. Going from a height of 3600 to
  // 900, t = 0.5 gives 2250; the clamp keeps an overshooting t from passing either end.
  if (m_ItemContainer && GridViewLayoutCache::HasConfiguration(oldMode) && GridViewLayoutCache::HasConfiguration(newMode)) {
    const Vector2 a = GridViewLayoutCache::GetConfiguration(oldMode)->FinalContainerSize;
    const Vector2 b = GridViewLayoutCache::GetConfiguration(newMode)->FinalContainerSize;
    m_ItemContainer->SetSizeDelta(a + (b - a) * std::clamp(t, 0.0f, 1.0f));
  }
}

void ViriSheetViewOld::FEEDBACK_ChangeHeaderForStateTransition(EViriSheetMode oldState, EViriSheetMode newState, float t) {
  const ViriSheetModeLayout* from = ModeLayout(oldState);
  const ViriSheetModeLayout* to = ModeLayout(newState);
  if (from == nullptr || to == nullptr || m_ItemViews.empty()) return;
  ItemView* firstRow = nullptr;
  // One row can stand for all, because header width and cell offsets are computed alike for every
  // row. If every reference is dead, firstRow ends as null, the lookups find nothing and the
  // method returns.
  for (const auto& ref : m_ItemViews)
    if ((firstRow = ref.get()) != nullptr) break;
  const auto a = from->ChangesDoneToItemViewContents.find(firstRow);
  const auto b = to->ChangesDoneToItemViewContents.find(firstRow);
  if (a == from->ChangesDoneToItemViewContents.end() || b == to->ChangesDoneToItemViewContents.end()) return;
  const CellPositionAndSize header = CellPositionAndSize::Lerp(a->second.first, b->second.first, t);
  const float c = std::clamp(t, 0.0f, 1.0f);
  // Turns offsets inside a row into offsets along the header: with a row x of 20 and a cell at
  // 601, the portrait goes to 621.
  const float x = from->ItemViewXPosition + (to->ItemViewXPosition - from->ItemViewXPosition) * c;
  const float band = _HeaderBandHeight();
  if (Engine::UI::RectTransform* owner = m_OwnerRect.get()) {
    owner->SetAnchoredPosition(Vector2(header.Position.x + x, header.Position.y));
    owner->SetSizeDelta(Vector2(header.Width, band));
  }
  for (std::size_t i = 0; i < m_PortraitOrder.size(); ++i) {
    PlayerPortraitView* portrait = m_PortraitOrder[i].get();
    // Portrait i belongs to cell i, so m_PortraitOrder must follow the column order. Portraits
    // beyond the stored cells keep their place.
    if (portrait == nullptr || i >= a->second.second.size() || i >= b->second.second.size()) continue;
    const CellPositionAndSize cell = CellPositionAndSize::Lerp(a->second.second[i], b->second.second[i], t);
    // The width follows the column, but the height comes from the header band and not from the
    // row.
    portrait->FEEDBACK_ChangePositionAndSize(Vector2(x + cell.Position.x, cell.Position.y), Vector2(cell.Width, band));
  }
}

}  // namespace Vesko::View
