/*
 * Builds a grid of cards against hands from templates, fills it from a player's sheet and keeps it
 * fitted to the content area. Init makes one column per seat plus a last one for the envelope, and
 * one row per card; Refresh then passes the sheet to the cells by those same indices. The toggles
 * pick the view type and repeat the last Refresh with the remembered game and player. Layout is
 * deferred: changes set m_LayoutDirty, and LateUpdate measures the header labels and places
 * everything when that flag is set or a header size has moved.
 */
#include "views/analysis/ViriSheetAnalysisView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Instantiate.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ai/AIViriSheet.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/analysis/AnalysisText.h"
#include "views/analysis/ClearList.h"
#include "views/analysis/ViriSheetAnalysisColumnHeaderView.h"
#include "views/analysis/ViriSheetAnalysisEntryView.h"
#include "views/analysis/ViriSheetAnalysisRowHeaderView.h"

namespace Vesko::View::Analysis {

using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::Toggle;

namespace {

// The place every made item has until the first layout.
constexpr float kInitialCellSize = 50.0f;
// Header sizes are stored only when they move by more than this.
constexpr float kSizeEpsilon = 0.0001f;

// Init hides the templates before copying them, so each copy is activated explicitly. A missing
// template or container gives null, and callers then leave the item out.
template <class T>
T* MakeCopy(T* templateItem, RectTransform* container) {
  if (templateItem == nullptr || container == nullptr) return nullptr;
  T* copy = Engine::Instantiate(templateItem, container->sceneObject());
  copy->sceneObject()->SetActive(true);
  return copy;
}

void Hide(Engine::Component* component) {
  if (component != nullptr) component->sceneObject()->SetActive(false);
}

// Headers that are gone or have no label are skipped; an empty list gives 0, which leaves just the
// padding as header size.
template <class Header>
float WidestLabel(const std::vector<Engine::Ref<Header>>& headers) {
  float widest = 0.0f;
  for (const auto& header : headers) {
    if (Header* view = header.get(); view != nullptr && view->Label() != nullptr)
      widest = std::max(widest, view->Label()->GetPreferredValues().x);
  }
  return widest;
}

}  // namespace

void ViriSheetAnalysisView::SetParts(const Parts& parts) {
  m_RectTransform = rectTransform();
  m_Content = parts.Content;
  m_RowHeaderContainer = parts.RowHeaderContainer;
  m_ColumnHeaderContainer = parts.ColumnHeaderContainer;
  m_EntriesContainer = parts.EntriesContainer;
  m_RowHeaderTemplate = parts.RowHeaderTemplate;
  m_ColumnHeaderTemplate = parts.ColumnHeaderTemplate;
  m_EntryTemplate = parts.EntryTemplate;
  m_HorizontalDivider = parts.HorizontalDivider;
  m_VerticalDivider = parts.VerticalDivider;
}

void ViriSheetAnalysisView::SetToggles(const std::vector<Toggle*>& toggles) {
  const bool listening = isActiveAndEnabled();
  // The listeners are matched to the toggles by position, so they must be removed before the list
  // is replaced.
  if (listening) OnDisable();
  m_Toggles.clear();
  // A toggle's position becomes its view type later, so the order of the list matters, and a null
  // toggle still takes up its place.
  for (Toggle* toggle : toggles) m_Toggles.emplace_back(toggle);
  if (listening) OnEnable();
}

ViriSheetAnalysisEntryView* ViriSheetAnalysisView::Entry(int column, int row) const {
  if (column < 0 || column >= static_cast<int>(m_Entries.size())) return nullptr;
  const auto& cells = m_Entries[static_cast<std::size_t>(column)];
  return row >= 0 && row < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(row)].get() : nullptr;
}

void ViriSheetAnalysisView::Init(const DataStore::VeskoDataStore* /*dataStore*/, const Data::GameData& game) {
  Hide(m_RowHeaderTemplate.get());
  Hide(m_ColumnHeaderTemplate.get());
  Hide(m_EntryTemplate.get());
  Hide(m_HorizontalDivider.get());
  Hide(m_VerticalDivider.get());
  // Init can run again for another game; without this the new items would be added to the old
  // ones.
  _Clear();
  // Only the address is kept, and a later toggle change reads through it, so the game must live as
  // long as this view may use it.
  m_CachedGame = &game;
  m_CardDeck = game.CardDeck();

  std::vector<std::string> columns;
  // An empty seat still gets a column, with a blank header, so that column numbers remain equal to
  // seat indices.
  for (const auto& seat : game.Players()) columns.push_back(seat ? seat->PlayerId() : std::string());
  // The envelope has to come last: _Refresh takes the final column for it.
  columns.emplace_back(kEnvelopeColumnLabel);
  for (std::size_t k = 0; k < columns.size(); ++k) {
    if (auto* header = MakeCopy(m_ColumnHeaderTemplate.get(), m_ColumnHeaderContainer.get())) {
      header->SetText(columns[k]);
      header->SetPosition(kInitialCellSize * static_cast<float>(k));
      header->SetSize(kInitialCellSize, kInitialCellSize, m_Padding);
      m_ColumnHeaders.emplace_back(header);
    }
    if (auto* divider = MakeCopy(m_VerticalDivider.get(), m_Content.get())) m_VerticalDividers.emplace_back(divider);
  }

  const int numCards = m_CardDeck ? m_CardDeck->NumCards() : 0;
  if (m_CardDeck) {
    for (const auto& category : m_CardDeck->Categories()) {
      for (int i = 0; i < category.Count; ++i) {
        // A category with offset 6 and count 6 covers cards 6 to 11. The first positions use the
        // card index, but _UpdateLayout goes by place in the list, so headers match their rows
        // only if categories come in offset order without gaps.
        const int cardIndex = category.Offset + i;
        if (auto* header = MakeCopy(m_RowHeaderTemplate.get(), m_RowHeaderContainer.get())) {
          header->SetText(CardName(*m_CardDeck, cardIndex));
          header->SetPosition(-kInitialCellSize * static_cast<float>(cardIndex));
          header->SetSize(kInitialCellSize, kInitialCellSize, m_Padding);
          m_RowHeaders.emplace_back(header);
        }
      }
      m_CategoryCounts.push_back(category.Count);
      if (auto* divider = MakeCopy(m_HorizontalDivider.get(), m_Content.get()))
        m_HorizontalDividers.emplace_back(divider);
    }
  }

  for (std::size_t c = 0; c < columns.size(); ++c) {
    auto& cells = m_Entries.emplace_back();
    for (int r = 0; r < numCards; ++r) {
      auto* cell = MakeCopy(m_EntryTemplate.get(), m_EntriesContainer.get());
      if (cell == nullptr) continue;
      cell->SetPosition(kInitialCellSize * static_cast<float>(c), -kInitialCellSize * static_cast<float>(r));
      cell->SetSize(kInitialCellSize, kInitialCellSize);
      cells.emplace_back(cell);
    }
  }
  // Set directly because _SetDirty does nothing while the view is disabled; the next layout then
  // replaces the provisional sizes.
  m_LayoutDirty = true;
}

void ViriSheetAnalysisView::Refresh(const Data::GameData* game, const std::string& playerId) {
  // Remembered even when nothing can be shown yet, so that a later toggle change works with the
  // latest game and player.
  m_CachedGame = game;
  m_PlayerId = playerId;
  if (game == nullptr || playerId.empty()) return;
  const Data::GameData::PlayerPtr player = game->GetPlayerById(playerId);
  const auto& deck = game->CardDeck();
  // When the player, sheet or deck is missing the cells are left as they were, not blanked.
  if (!player || !player->AIViriSheet() || !deck) return;
  _Refresh(*deck, *player->AIViriSheet());
}

void ViriSheetAnalysisView::_Refresh(const Data::GameCardDeck& deck, const AI::AIViriSheet& sheet) {
  if (m_Entries.empty()) return;
  // The envelope column is taken off first. With 7 columns and 6 players in the sheet this gives
  // 6; with only 5 players the sixth seat column is left untouched, so no hand is requested beyond
  // the sheet's players.
  const int seatColumns = std::min(static_cast<int>(m_Entries.size()) - 1, static_cast<int>(sheet.Players().size()));
  const int numCards = deck.NumCards();
  for (int c = 0; c < seatColumns; ++c) {
    for (int r = 0; r < numCards; ++r) {
      if (auto* cell = Entry(c, r)) cell->Refresh(m_AnalysisViewType, sheet, m_PlayerId, c, r);
    }
  }
  const int envelope = static_cast<int>(m_Entries.size()) - 1;
  for (int r = 0; r < numCards; ++r) {
    if (auto* cell = Entry(envelope, r)) cell->Refresh(m_AnalysisViewType, sheet, r);
  }
}

void ViriSheetAnalysisView::OnEnable() {
  m_ToggleListeners.clear();
  for (const auto& ref : m_Toggles) {
    Toggle* toggle = ref.get();
    // A missing toggle stores 0 to keep this list parallel to m_Toggles, which OnDisable relies
    // on.
    m_ToggleListeners.push_back(toggle == nullptr ? 0 : toggle->onValueChanged().Add(this, [this, toggle](bool on) {
      // Switching from one toggle to another can raise two events; only the one turning on counts.
      if (on) _OnActiveToggleChanged(toggle);
    }));
  }
  // Size changes that came while the view was disabled were ignored by _SetDirty, so a layout is
  // requested now.
  _SetDirty();
}

void ViriSheetAnalysisView::OnDisable() {
  // Both bounds are needed because the listener list is empty before the first OnEnable and after
  // each OnDisable.
  for (std::size_t i = 0; i < m_Toggles.size() && i < m_ToggleListeners.size(); ++i) {
    if (Toggle* toggle = m_Toggles[i].get()) toggle->onValueChanged().Remove(m_ToggleListeners[i]);
  }
  m_ToggleListeners.clear();
}

void ViriSheetAnalysisView::_OnActiveToggleChanged(Toggle* toggle) {
  for (std::size_t i = 0; i < m_Toggles.size(); ++i) {
    if (m_Toggles[i].get() != toggle) continue;
    // The toggle's position is cast straight to EViewType, so toggles must be given in the order
    // of its values.
    const auto viewType = static_cast<EViewType>(i);
    if (viewType == m_AnalysisViewType) return;
    m_AnalysisViewType = viewType;
    Refresh(m_CachedGame, m_PlayerId);
    return;
  }
}

void ViriSheetAnalysisView::OnRectTransformDimensionsChange() { _SetDirty(); }

void ViriSheetAnalysisView::_SetDirty() {
  if (!isActiveAndEnabled()) return;
  m_LayoutDirty = true;
  if (RectTransform* rect = rectTransform()) Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void ViriSheetAnalysisView::LateUpdate() { UpdateLayoutNow(); }

void ViriSheetAnalysisView::UpdateLayoutNow() {
  bool changed = false;
  // Column labels are turned upright, so their text width sets the strip's height: a widest label
  // of 80 with a padding of 5 gives 85.
  const float columnHeaderHeight = WidestLabel(m_ColumnHeaders) + m_Padding;
  if (std::fabs(columnHeaderHeight - m_ColumnHeaderHeight) > kSizeEpsilon) {
    m_ColumnHeaderHeight = columnHeaderHeight;
    changed = true;
  }
  const float rowHeaderWidth = WidestLabel(m_RowHeaders) + m_Padding;
  if (std::fabs(rowHeaderWidth - m_RowHeaderWidth) > kSizeEpsilon) {
    m_RowHeaderWidth = rowHeaderWidth;
    changed = true;
  }
  // The labels are measured on every call, so a changed header text is noticed without anyone
  // setting the flag, while tiny float differences cause no new layout.
  if (changed || m_LayoutDirty) _UpdateLayout();
}

void ViriSheetAnalysisView::_UpdateLayout() {
  RectTransform* content = m_Content.get();
  // Returning here leaves m_LayoutDirty as it is, so a pending layout is tried again next frame.
  // The checks for empty lists also prevent the divisions below from dividing by zero.
  if (content == nullptr || m_ColumnHeaders.empty() || m_RowHeaders.empty()) return;
  const Engine::Rect area = content->rect();
  // What the headers leave over is shared equally. An area of 800 by 600 with row headers 100
  // wide, column headers 60 high, 7 columns and 18 rows gives cells of 100 by 30.
  const float columnWidth = (area.width - m_RowHeaderWidth) / static_cast<float>(m_ColumnHeaders.size());
  const float rowHeight = (area.height - m_ColumnHeaderHeight) / static_cast<float>(m_RowHeaders.size());

  for (std::size_t k = 0; k < m_ColumnHeaders.size(); ++k) {
    if (auto* header = m_ColumnHeaders[k].get()) {
      header->SetPosition(static_cast<float>(k) * columnWidth);
      header->SetSize(columnWidth, m_ColumnHeaderHeight, m_Padding);
    }
  }
  for (std::size_t k = 0; k < m_RowHeaders.size(); ++k) {
    if (auto* header = m_RowHeaders[k].get()) {
      header->SetPosition(-static_cast<float>(k) * rowHeight);
      header->SetSize(m_RowHeaderWidth, rowHeight, m_Padding);
    }
  }
  const float gridWidth = area.width - m_RowHeaderWidth;
  const float gridHeight = area.height - m_ColumnHeaderHeight;
  if (RectTransform* rows = m_RowHeaderContainer.get()) {
    rows->SetAnchoredPosition(Vector2(0.0f, -m_ColumnHeaderHeight));
    rows->SetSizeDelta(Vector2(m_RowHeaderWidth, gridHeight));
  }
  if (RectTransform* columns = m_ColumnHeaderContainer.get()) {
    columns->SetAnchoredPosition(Vector2(m_RowHeaderWidth, 0.0f));
    columns->SetSizeDelta(Vector2(gridWidth, m_ColumnHeaderHeight));
  }
  if (RectTransform* cells = m_EntriesContainer.get()) {
    cells->SetAnchoredPosition(Vector2(m_RowHeaderWidth, -m_ColumnHeaderHeight));
    cells->SetSizeDelta(Vector2(gridWidth, gridHeight));
  }
  int cardsBefore = 0;
  for (std::size_t k = 0; k < m_HorizontalDividers.size(); ++k) {
    if (RectTransform* divider = m_HorizontalDividers[k].get()) {
      // Each divider sits above the first row of its category. With counts of 6, 6 and 9,
      // cardsBefore is 0, 6 and 12; at a row height of 30 under a header of 60, y is -60, -240 and
      // -420.
      divider->SetAnchoredPosition(Vector2(0.0f, -m_ColumnHeaderHeight - rowHeight * static_cast<float>(cardsBefore)));
      // Only the length is set; the thickness stays as the divider has it.
      divider->SetSizeDelta(Vector2(area.width, divider->sizeDelta().y));
    }
    if (k < m_CategoryCounts.size()) cardsBefore += m_CategoryCounts[k];
  }
  for (std::size_t k = 0; k < m_VerticalDividers.size(); ++k) {
    if (RectTransform* divider = m_VerticalDividers[k].get()) {
      // Divider k marks the left edge of column k, so the first one separates the row headers from
      // the grid.
      divider->SetAnchoredPosition(Vector2(m_RowHeaderWidth + static_cast<float>(k) * columnWidth, 0.0f));
      divider->SetSizeDelta(Vector2(divider->sizeDelta().x, area.height));
    }
  }
  for (std::size_t c = 0; c < m_Entries.size(); ++c) {
    for (std::size_t r = 0; r < m_Entries[c].size(); ++r) {
      if (auto* cell = m_Entries[c][r].get()) {
        cell->SetPosition(static_cast<float>(c) * columnWidth, -static_cast<float>(r) * rowHeight);
        // This also makes the cell refit its deduction indicators.
        cell->SetSize(columnWidth, rowHeight);
      }
    }
  }
  m_LayoutDirty = false;
}

void ViriSheetAnalysisView::_Clear() {
  ClearList(m_RowHeaders);
  ClearList(m_ColumnHeaders);
  ClearList(m_HorizontalDividers);
  ClearList(m_VerticalDividers);
  // Each column's cells are cleared before m_Entries drops the lists, since those lists are how
  // this view reaches the cells.
  for (auto& cells : m_Entries) ClearList(cells);
  m_Entries.clear();
  m_CategoryCounts.clear();
}

}  // namespace Vesko::View::Analysis
