/*
 * Colours a player's column header and keeps its row of markers in step with m_CurrentOwnership.
 * That count is the border in the row: markers below it are lit, the rest dim.
 * SetNumberOfCardsKnown redraws the whole row, while the two one-step FEEDBACK methods move the
 * border by one and touch a single marker. Marker access goes through _Marker, so an index outside
 * the row or an empty handle is skipped. The markers' own lighting, by image alpha, is defined
 * here too.
 */
#include "views/virisheet/PlayerPortraitView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/logic/GameContext.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayers.h"
#include "ui/utils/UScene.h"
#include "views/virisheet/ViriSheetPlayerHandCounterView.h"

namespace Vesko::View {

void ViriSheetPlayerHandCounterView::ActivateSignaller() {
  if (Engine::UI::Image* image = m_IndicatorImage.get()) U::SetAlpha(*image, kLitAlpha);
}

void ViriSheetPlayerHandCounterView::DeactivateSignaller() {
  if (Engine::UI::Image* image = m_IndicatorImage.get()) U::SetAlpha(*image, kDimAlpha);
}

// Reads the lit or dim state back from the image itself; 0 is also the answer when there is no
// image.
float ViriSheetPlayerHandCounterView::Alpha() const {
  const Engine::UI::Image* image = m_IndicatorImage.get();
  return image ? image->color().a : 0.0f;
}

ViriSheetPlayerHandCounterView* PlayerPortraitView::_Marker(int index) const {
  if (index < 0 || index >= static_cast<int>(m_OwnershipSignallers.size())) return nullptr;
  return m_OwnershipSignallers[static_cast<std::size_t>(index)].get();
}

void PlayerPortraitView::Init(Logic::GameContext& gameContext, const Data::PlayerData& player) {
  if (Engine::UI::Image* background = m_PortraitBG.get())
    background->SetColor(U::GetPlayerColorForPlayerId(gameContext, player.PlayerId()));
  const int handSize = player.CardHand().GetNumCards();
  for (int i = 0; i < static_cast<int>(m_OwnershipSignallers.size()); ++i) {
    ViriSheetPlayerHandCounterView* marker = _Marker(i);
    if (!marker) continue;
    // With six markers and a hand of four, markers 0 to 3 are active and 4 and 5 are off.
    marker->sceneObject()->SetActive(i < handSize);
    marker->Init();
  }
  // The row closes up over the markers the hand leaves out at once, not at
  // the next drawn frame.
  if (Engine::UI::RectTransform* row = m_CardMarkerContainer.get())
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  m_PlayerId = player.PlayerId();
}

void PlayerPortraitView::Layout(const Engine::Vector2& position, const Engine::Vector2& size) {
  auto* rect = GetComponent<Engine::UI::RectTransform>();
  if (!rect) return;
  rect->SetAnchoredPosition({position.x + size.x / 2.0f, position.y});
  // The scale is uniform, so the height follows: a header 300 wide over a column of 150 gets 0.5.
  // A zero width would divide by zero and leaves the scale alone.
  const float width = rect->sizeDelta().x;
  if (width > 0.0f) {
    const float s = size.x / width;
    rect->SetLocalScale(Engine::Vector3(s, s, s));
  }
}

void PlayerPortraitView::SetNumberOfCardsKnown(int n) {
  m_CurrentOwnership = n;
  for (int i = 0; i < static_cast<int>(m_OwnershipSignallers.size()); ++i) {
    if (ViriSheetPlayerHandCounterView* marker = _Marker(i)) {
      if (i < n) marker->ActivateSignaller();
      else marker->DeactivateSignaller();
    }
  }
}

// The count is also the index of the next dim marker, so it is used before it grows: at 2, marker
// 2 lights and the count becomes 3. It grows even past the last marker, so that later reductions
// match.
void PlayerPortraitView::FEEDBACK_IncreaseNumberOfCardsInHand() {
  if (ViriSheetPlayerHandCounterView* marker = _Marker(m_CurrentOwnership)) marker->ActivateSignaller();
  ++m_CurrentOwnership;
}

void PlayerPortraitView::FEEDBACK_ReduceNumberOfCardsInHand() {
  if (m_CurrentOwnership <= 0) return;
  // Lowered first, because the last lit marker sits one below the count: from 3, marker 2 is
  // dimmed.
  --m_CurrentOwnership;
  if (ViriSheetPlayerHandCounterView* marker = _Marker(m_CurrentOwnership)) marker->DeactivateSignaller();
}

// Moves the portrait inside the header; the header's own rectangle is Layout's.
void PlayerPortraitView::FEEDBACK_ChangePositionAndSize(const Engine::Vector2& anchoredPosition,
                                                        const Engine::Vector2& size) {
  if (Engine::UI::RectTransform* portrait = m_PortraitRect.get()) {
    portrait->SetAnchoredPosition(anchoredPosition);
    portrait->SetSizeDelta(size);
  }
}

}  // namespace Vesko::View
