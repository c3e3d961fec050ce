/*
 * Shows one card's row header and builds the animations for it. Setup fills in name, owner marker
 * and strike-through for a card index, and Layout fits the header to its cell and works out how
 * long the full strike-through is. That long line serves both owned cards and automatic crosses,
 * and its length is kept as a progress from 0 to 1 so that layout and animation can run in any
 * overlap. Presses only raise an event; the marks change through ChangeDisplayedNotes.
 */
#include "views/virisheet/ViriSheetRowHeader.h"

#include <algorithm>
#include <exception>

#include "core/logging/M.h"
#include "engine/localization/Localizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/Card.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackLT.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "views/steps/virisheet/FeedbackDisableTickOnHeader.h"
#include "views/steps/virisheet/FeedbackViriSheetUpdateRowHeader.h"
#include "ui/utils/UScene.h"
#include "ui/widgets/NonDeformingSliceableImage.h"
#include "vocabulary/AudioFiles.h"

namespace Vesko::View {

using Data::EViriSheetNote;

namespace {

void SetAlphaOf(Engine::UI::Graphic* graphic, float alpha) {
  if (graphic) U::SetAlpha(*graphic, alpha);
}

void SetWidth(Engine::UI::RectTransform* rect, float width) {
  if (rect) rect->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, width);
}

float WidthOf(const Engine::UI::RectTransform* rect) { return rect ? rect->rect().width : 0.0f; }

Engine::UI::RectTransform* RectOf(Engine::Component* component) {
  return component ? component->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

// Characters, not bytes: a UTF-8 lead byte starts each.
int CharacterCount(const std::string& text) {
  // Counts bytes that aren't UTF-8 continuation bytes (binary 10xxxxxx). An accented e stored as
  // C3 A9 counts once, as A9 masked with C0 gives 80. The mask also works where char is signed.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string ReplaceBreaks(std::string text) {
  const std::string br = "<br>";
  // The search resumes just past the inserted space, so each break is handled once and several in
  // one name are all replaced.
  for (std::size_t at = text.find(br); at != std::string::npos; at = text.find(br, at + 1)) text.replace(at, br.size(), " ");
  return text;
}

}  // namespace

ViriSheetRowHeader::~ViriSheetRowHeader() {
  // The language event outlives the header and would otherwise call into a destroyed object.
  Engine::Localization::Localizer::LanguageChanged().Remove(this, &ViriSheetRowHeader::_OnLocalize);
}

void ViriSheetRowHeader::SetColour(const Engine::Color& highlightColour) {
  // The full colour is kept because its alpha is the target CreateFeedback_Highlight fades to,
  // while the image itself starts at alpha 0.
  m_HighlightColour = highlightColour;
  if (Engine::UI::Image* highlight = m_Highlight.get()) {
    highlight->SetColor(highlightColour);
    U::SetAlpha(*highlight, 0.0f);
  }
}

void ViriSheetRowHeader::SetCircleSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
  if (Engine::UI::Image* circle = m_Circle.get(); circle && sprite) circle->SetSprite(sprite);
}

// Scales the header uniformly by the tighter of the two ratios so text and marks aren't distorted,
// then stretches only the highlight to fill the cell. For a 490 by 165 reference in a 245 by 165
// cell, sx is 0.5, sy is 1 and s is 0.5; the highlight gets 1 by 2 on top of that and so covers
// 245 by 165.
void ViriSheetRowHeader::Layout(const Engine::Vector2& position, const Engine::Vector2& size,
                                const Engine::Vector2& rowEnd) {
  auto* rect = GetComponent<Engine::UI::RectTransform>();
  if (!rect) return;
  // The position given is the cell's top-left corner and y grows upwards, so half the height is
  // taken off to reach the vertical middle.
  rect->SetAnchoredPosition({position.x, position.y - size.y / 2.0f});
  // Restored before measuring, so the ratios below start from the same size on each call.
  rect->SetSizeDelta(m_ReferenceSize);
  const Engine::Rect own = rect->rect();
  if (own.width <= 0.0f || own.height <= 0.0f) return;
  const float sx = size.x / own.width;
  const float sy = size.y / own.height;
  const float s = std::min(sx, sy);
  rect->SetLocalScale(Engine::Vector3(s, s, s));
  // Both the highlight and the strike-through width divide by s.
  if (s <= 0.0f) return;
  if (Engine::UI::Image* highlight = m_Highlight.get())
    highlight->transform()->SetLocalScale(Engine::Vector3(sx / s, sy / s, s));
  if (UI::NonDeformingSliceableImage* strike = m_StrikethroughFull.get(); strike && strike->enabled()) {
    Engine::UI::RectTransform* strikeRect = RectOf(strike);
    const float x = strikeRect ? strikeRect->anchoredPosition().x : 0.0f;
    // The line is drawn inside the scaled header, so the row end is divided by s to get local
    // units. With a row end of 1000, s of 0.5 and x of 20 this gives 2000 - 30 = 1970.
    m_StrikethroughFullWidth = rowEnd.x / s - 1.5f * x;
    // Multiplying by the progress keeps a line that is hidden or half drawn at its stage when the
    // layout runs again.
    SetWidth(strikeRect, m_StrikethroughProgress * m_StrikethroughFullWidth);
  }
}

void ViriSheetRowHeader::Setup(Logic::GameContext& gameContext, const Data::PlayerData& owner, int cardIndex,
                               bool isLoadGame) {
  // A card's id is a single bit, so index 5 becomes 32; the 64-bit one keeps the shift valid
  // beyond index 31.
  const Data::GameCardId cardId(std::int64_t{1} << cardIndex);
  const bool owned = owner.CardHand().Contains(cardId);
  const Data::GameData* gameData = gameContext.GetGameData();
  const DataStore::VeskoDataStore* dataStore = gameContext.GetDataStore();
  // Cleared first so that a failed lookup leaves empty keys, which _OnLocalize skips, and not
  // those of an earlier card.
  m_LocKey.clear();
  m_LocKeyAbbreviated.clear();
  if (gameData && gameData->CardDeck() && dataStore) {
    try {
      if (const auto card = gameData->CardDeck()->GetCardByGameCardId(*dataStore, cardId)) {
        m_LocKey = card->LocKey;
        m_LocKeyAbbreviated = card->LocKeyAbbreviated;
      }
    } catch (const std::exception& error) {
      // A failed lookup costs only the name; the owner marker and marks below are still set up.
      QztLogger::M::LogErrorF(kLogChannel, "No card {0} in the match's deck: {1}", cardIndex, error.what());
    }
  }
  _OnLocalize();
  // Added once however often the header is set up.
  Engine::Localization::Localizer::LanguageChanged().Add(this, &ViriSheetRowHeader::_OnLocalize);
  if (Engine::UI::Image* bg = m_OwnerImageBg.get()) {
    bg->SetColor(U::GetPlayerColorForPlayerId(gameContext, owner.PlayerId()));
    bg->sceneObject()->SetActive(owned);
  }
  if (Engine::UI::Image* fg = m_OwnerImageFg.get()) fg->sceneObject()->SetActive(owned);
  SetAlphaOf(m_StrikethroughFull.get(), 0.0f);
  SetAlphaOf(m_StrikethroughShort.get(), 0.0f);
  SetAlphaOf(m_Circle.get(), 0.0f);
  SetAlphaOf(m_Highlight.get(), 0.0f);
  m_CardIndex = cardIndex;
  // A card the owner doesn't hold keeps the long line at full length but transparent, so an
  // automatic cross only has to raise its alpha.
  m_StrikethroughProgress = 1.0f;
  // An owned card's line is opaque at once and hidden by its width alone: progress 0 in a new
  // game, 1 in a loaded one. CreateFeedback_CardOwned later grows both marker and line from 0 to
  // 1.
  if (owned) {
    const float scale = isLoadGame ? 1.0f : 0.0f;
    if (Engine::UI::RectTransform* container = m_OwnerContainer.get())
      container->SetLocalScale(Engine::Vector3(scale, scale, scale));
    m_StrikethroughProgress = scale;
    SetAlphaOf(m_StrikethroughFull.get(), 1.0f);
    Engine::UI::RectTransform* strikeRect = RectOf(m_StrikethroughFull.get());
    SetWidth(strikeRect, m_StrikethroughProgress * WidthOf(strikeRect));
  }
}

void ViriSheetRowHeader::_OnLocalize() {
  Engine::UI::TextLabel* label = m_HeaderLabel.get();
  if (!label || m_LocKey.empty()) return;
  std::string text = ReplaceBreaks(U::GetLocalization(m_LocKey));
  // Measured after the breaks became spaces, so a break counts as one character. Ten characters
  // still fit, eleven switch to the short name, and without a short key the long name stays.
  if (CharacterCount(text) > kMaxFullNameLength && !m_LocKeyAbbreviated.empty())
    text = ReplaceBreaks(U::GetLocalization(m_LocKeyAbbreviated));
  label->SetText(text);
}

// Runs for each tween value. It relies on Layout having set the full width, which is 0 until then,
// and stores t so that a Layout during the animation keeps the line's current length.
void ViriSheetRowHeader::_AnimateStrikethrough(float t) {
  m_StrikethroughProgress = t;
  SetWidth(RectOf(m_StrikethroughFull.get()), t * m_StrikethroughFullWidth);
}

Feedback::FeedbackPtr ViriSheetRowHeader::Feedback_UpdateRowHeader(EViriSheetNote newNote, bool enable, bool automatic) {
  return std::make_shared<Feedback::FeedbackViriSheetUpdateRowHeader>(this, newNote, enable, automatic);
}

Feedback::FeedbackPtr ViriSheetRowHeader::Feedback_DisableTickOnHeader() {
  return std::make_shared<Feedback::FeedbackDisableTickOnHeader>(this);
}

// Plays the marker's growth in the first third of the duration, then the strike-through with its
// sound in the other two thirds. A duration of 3 gives about 1 and 2.
Feedback::FeedbackPtr ViriSheetRowHeader::CreateFeedback_CardOwned(float duration) {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  Engine::Ref<Engine::UI::RectTransform> container = m_OwnerContainer;
  sequence->Add(std::make_shared<Feedback::FeedbackLT>(
      [container, duration]() -> Engine::Tween::GlidexDescr* {
        // The lambda reads the reference when it is run, not when the sequence is built, and gives
        // no tween if the marker is gone by then.
        Engine::UI::RectTransform* rect = container.get();
        if (!rect) return nullptr;
        return &Engine::Tween::Glidex::Scale(rect->sceneObject(), Engine::Vector3(1.0f, 1.0f, 1.0f), duration * 0.333f)
                    .SetEase(Engine::Tween::EGlidexEase::EaseInCubic);
      },
      true));
  auto strike = std::make_shared<Feedback::ParallelFeedback>();
  strike->Add(std::make_shared<Feedback::FeedbackAudio>(Audio::AudioFiles::SFX_GAME_SETUP_STRIKETHROUGH));
  Engine::Ref<UI::NonDeformingSliceableImage> line = m_StrikethroughFull;
  // Held as a reference instead of a plain this, because the value callback runs repeatedly after
  // this method has returned and has to check that the header still exists.
  Engine::Ref<ViriSheetRowHeader> self(this);
  strike->Add(std::make_shared<Feedback::FeedbackLT>(
      [line, self, duration]() -> Engine::Tween::GlidexDescr* {
        UI::NonDeformingSliceableImage* image = line.get();
        if (!image || !self.get()) return nullptr;
        return &Engine::Tween::Glidex::Value(
                    image->sceneObject(),
                    [self](float v) {
                      if (ViriSheetRowHeader* header = self.get()) header->_AnimateStrikethrough(v);
                    },
                    0.0f, 1.0f, duration * 0.666f)
                    .SetEase(Engine::Tween::EGlidexEase::EaseInCubic);
      },
      true));
  sequence->Add(strike);
  return sequence;
}

Feedback::FeedbackPtr ViriSheetRowHeader::CreateFeedback_Highlight(bool highlight, float duration, float delay) {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackWait>(delay));
  Engine::Ref<Engine::UI::Image> image = m_Highlight;
  // Fixed when the feedback is built, so SetColour has to come first; a later colour change
  // doesn't reach a feedback already made.
  const float to = highlight ? m_HighlightColour.a : 0.0f;
  sequence->Add(std::make_shared<Feedback::FeedbackLT>(
      [image, to, duration]() -> Engine::Tween::GlidexDescr* {
        Engine::UI::Image* i = image.get();
        return i ? &Engine::Tween::Glidex::Alpha(i, to, duration) : nullptr;
      },
      true));
  return sequence;
}

Feedback::FeedbackPtr ViriSheetRowHeader::CreateFeedback_ClearHighlight(float duration, float delay) {
  return CreateFeedback_Highlight(false, duration, delay);
}

void ViriSheetRowHeader::ChangeDisplayedNotes(EViriSheetNote newNote, bool automatic) {
  // Automatic notes stick: once one has been applied, manual calls return here and the flag can't
  // go back to false. After an automatic Cross, a manual None leaves the long line showing.
  if (m_IsAutomatic && !automatic) return;
  m_IsAutomatic = automatic;
  // All three marks go transparent first, so at most the one chosen below is visible.
  SetAlphaOf(m_StrikethroughFull.get(), 0.0f);
  SetAlphaOf(m_StrikethroughShort.get(), 0.0f);
  SetAlphaOf(m_Circle.get(), 0.0f);
  switch (newNote) {
    case EViriSheetNote::Tick:
      SetAlphaOf(m_Circle.get(), 1.0f);
      m_DisplayedNote = EViriSheetNote::Tick;
      break;
    case EViriSheetNote::Cross:
      // The line tells the source of the cross: the long one for automatic notes, the short one
      // for manual ones.
      if (automatic) SetAlphaOf(m_StrikethroughFull.get(), 1.0f);
      else SetAlphaOf(m_StrikethroughShort.get(), 1.0f);
      m_DisplayedNote = EViriSheetNote::Cross;
      break;
    default:
      m_DisplayedNote = EViriSheetNote::None;
      break;
  }
}

void ViriSheetRowHeader::LoadViriSheetNotes(Utils::BitSet32 automaticNotes, Utils::BitSet32 manualNotes) {
  // An empty automatic set must be skipped, because passing it on would set the automatic flag and
  // block the manual note that follows. When there is one, the manual call below has no effect.
  if (automaticNotes.RawValue() != 0) ChangeDisplayedNotes(static_cast<EViriSheetNote>(automaticNotes.RawValue()), true);
  ChangeDisplayedNotes(static_cast<EViriSheetNote>(manualNotes.RawValue()), false);
}

// Finds the displayed note in the cycle and takes the one after it. With Cross shown, i is 1 and
// the next is Tick; if ticks are disabled, (1 + 2) % 3 skips on to None. A note outside the cycle
// leaves i at -1 and so starts again at None.
EViriSheetNote ViriSheetRowHeader::NextNote() const {
  int i = -1;
  for (int k = 0; k < 3; ++k)
    if (s_CycleOrder[k] == m_DisplayedNote) i = k;
  EViriSheetNote next = s_CycleOrder[(i + 1) % 3];
  if (next == EViriSheetNote::Tick && m_TickDisabled) next = s_CycleOrder[(i + 2) % 3];
  return next;
}

void ViriSheetRowHeader::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) { Click(); }

void ViriSheetRowHeader::Click() {
  // The header doesn't change its own mark here; listeners get the wanted note and card index. The
  // event is raised even while an automatic note shows, as manual notes are only filtered in
  // ChangeDisplayedNotes.
  OnRowHeaderPressed.Invoke(this, ViriSheetItemHypothesisChange{Data::ViriSheetNotes::EnvelopeId, NextNote(), m_CardIndex});
}

}  // namespace Vesko::View
