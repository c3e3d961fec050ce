/*
 * Draws one cell of the analysis grid: what is known about one card in a player's hand or in the
 * envelope. RefreshPlayer and RefreshSolution each work out a state and pass it to _UpdateState,
 * which sets the text, sprite and colour. For a player it also keeps one dot for each response
 * that could have been that card, coloured by the response's place in the hand's list. The dots
 * are clones of a hidden template, so Init should run before the first refresh.
 */
#include "views/analysis/ViriSheetAnalysisEntryDeductionView.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "views/analysis/ClearList.h"

namespace Vesko::View::Analysis {

using Data::GameCardId;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;

namespace {

// Also used as the row count when cells are sized, so the area is planned for 4 x 4 = 16 dots.
constexpr int kIndicatorColumns = 4;

// Cards are single bits: index 3 gives the value 8. Index 62 is the last that fits, as bit 63 is
// the sign bit of the signed value; anything outside 0 to 62 gives a default GameCardId.
GameCardId CardAt(int cardIndex) {
  return cardIndex >= 0 && cardIndex < 63 ? GameCardId(std::int64_t{1} << cardIndex) : GameCardId();
}

}  // namespace

// Indexed by the numeric value of EEntryState, so the order here must follow the enum.
const std::array<std::string, ViriSheetAnalysisEntryDeductionView::kStateCount>
    ViriSheetAnalysisEntryDeductionView::s_EntryStateText = {"", "", "", "INVALID"};

void ViriSheetAnalysisEntryDeductionView::SetParts(const Parts& parts) {
  m_RectTransform = parts.RectTransform;
  m_ResponseIndicatorContainer = parts.ResponseIndicatorContainer;
  m_ResponseIndicatorGridLayout = parts.ResponseIndicatorGridLayout;
  m_ResponseIndicator = parts.ResponseIndicator;
  m_Label = parts.Label;
  m_StateIndicator = parts.StateIndicator;
}

void ViriSheetAnalysisEntryDeductionView::Init() {
  if (Image* indicator = m_ResponseIndicator.get()) indicator->sceneObject()->SetActive(false);
}

std::vector<Image*> ViriSheetAnalysisEntryDeductionView::ResponseIndicators() const {
  std::vector<Image*> indicators;
  for (const auto& indicator : m_ResponseIndicators) {
    // Dots whose object is gone are left out, so the result can be shorter than
    // m_ResponseIndicators.
    if (Image* image = indicator.get()) indicators.push_back(image);
  }
  return indicators;
}

void ViriSheetAnalysisEntryDeductionView::RefreshPlayer(const AI::AIViriSheet::HandInfo& hand, int cardIndex) {
  // Switched on each time, since RefreshSolution hides the area on the same kind of cell.
  _ShowIndicatorArea(true);
  const GameCardId card = CardAt(cardIndex);
  const bool has = hand.Has(card);
  const bool lacks = hand.Lacks(card);
  // A card both held and ruled out is a contradiction in the sheet, so it is tested first and
  // shown as Invalid instead of as either answer.
  _UpdateState(has && lacks ? EEntryState::Invalid
               : has        ? EEntryState::Has
               : lacks      ? EEntryState::Lacks
                            : EEntryState::Unknown);

  std::vector<int> positions;
  for (std::size_t i = 0; i < hand.Responses.size(); ++i) {
    if (hand.Responses[i].Contains(card)) positions.push_back(static_cast<int>(i));
  }
  Image* indicatorTemplate = m_ResponseIndicator.get();
  Engine::UI::RectTransform* container = m_ResponseIndicatorContainer.get();
  // Dots are rebuilt only when their number changes. If the template or container is missing the
  // list stays empty, and the next refresh tries again.
  if (positions.size() != m_ResponseIndicators.size()) {
    ClearList(m_ResponseIndicators);
    if (indicatorTemplate != nullptr && container != nullptr) {
      for (std::size_t i = 0; i < positions.size(); ++i) {
        Image* indicator = Engine::Instantiate(indicatorTemplate, container->sceneObject());
        indicator->sceneObject()->SetActive(true);
        m_ResponseIndicators.emplace_back(indicator);
      }
    }
  }
  // Recoloured on every refresh, not only when the count changes: a
  // suggestion answered again moves to the end of the hand's list, and the
  // same number of dots then stands for other positions.
  const float answered = static_cast<float>(hand.Responses.size());
  // Of five responses, those at 1 and 3 are coloured at 1/5 = 0.2 and 3/5 = 0.6. With no responses
  // there are no positions either, so the division by zero is never reached. Both bounds are
  // needed because there can be fewer dots than positions.
  for (std::size_t i = 0; i < m_ResponseIndicators.size() && i < positions.size(); ++i) {
    if (Image* indicator = m_ResponseIndicators[i].get())
      indicator->SetColor(m_ResponseIndicatorGradient.Evaluate(static_cast<float>(positions[i]) / answered));
  }
  UpdateLayout();
}

void ViriSheetAnalysisEntryDeductionView::RefreshSolution(const AI::AIViriSheet& sheet, int cardIndex) {
  // The dots are hidden with their container, not destroyed.
  _ShowIndicatorArea(false);
  const GameCardId card = CardAt(cardIndex);
  const AI::AIViriSheet::HandInfo& envelope = sheet.Envelope();
  _UpdateState(envelope.Has(card)     ? EEntryState::Has
               : envelope.Lacks(card) ? EEntryState::Lacks
                                      : EEntryState::Unknown);
}

void ViriSheetAnalysisEntryDeductionView::UpdateLayout() {
  Engine::UI::RectTransform* container = m_ResponseIndicatorContainer.get();
  Engine::UI::GridLayoutGroup* grid = m_ResponseIndicatorGridLayout.get();
  if (container == nullptr || grid == nullptr) return;
  const Engine::Rect rect = container->rect();
  const float spacing = grid->spacing().x;
  const float gaps = static_cast<float>(kIndicatorColumns - 1) * spacing;
  // Cells are square, so the tighter direction decides. With 100 x 80 and a spacing of 4, the gaps
  // take 12, leaving 22 across and 17 down, so the size is 17. An area smaller than its gaps gives
  // 0 rather than a negative size.
  const float size =
      std::max(0.0f, std::min((rect.width - gaps) / kIndicatorColumns, (rect.height - gaps) / kIndicatorColumns));
  grid->SetCellSize(Vector2(size, size));
}

void ViriSheetAnalysisEntryDeductionView::_UpdateState(EEntryState state) {
  m_State = state;
  const auto index = static_cast<std::size_t>(state);
  if (Engine::UI::TextLabel* label = m_Label.get()) label->SetText(s_EntryStateText[index]);
  Image* image = m_StateIndicator.get();
  if (image == nullptr) return;
  // The sprite and colour lists may be shorter than the list of states, so each is checked on its
  // own. A state without a sprite hides the image, so the previous state's picture does not
  // remain.
  std::shared_ptr<Engine::Sprite> sprite = index < m_StateSprites.size() ? m_StateSprites[index] : nullptr;
  image->SetSprite(sprite);
  if (index < m_StateSpritesColours.size()) image->SetColor(m_StateSpritesColours[index]);
  image->sceneObject()->SetActive(sprite != nullptr);
}

void ViriSheetAnalysisEntryDeductionView::_ShowIndicatorArea(bool shown) {
  if (Engine::UI::RectTransform* container = m_ResponseIndicatorContainer.get())
    container->sceneObject()->SetActive(shown);
}

}  // namespace Vesko::View::Analysis
