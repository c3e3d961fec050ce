/*
 * Turns note bits into visible symbols and builds the steps that switch or fade the cell's
 * highlights. Init stores the owner, player and card the collision check looks up later, and
 * SetColours stores the colours the highlight steps aim for, so both belong before the rest.
 * Single changes enter through ChangePlayerNotes, which filters manual ones, and end in
 * _ChangeDisplayedNotes; saved notes go through LoadViriSheetNotes, which has no such filter. Both
 * paths leave the resulting set in m_DisplayedNotes. The highlight methods change nothing
 * themselves: they return steps for the caller to run.
 */
#include "views/virisheet/ItemPlayerHypothesisView.h"

#include <algorithm>
#include <bit>
#include <type_traits>

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"
#include "game/state/ViriSheetNotesManager.h"
#include "game/utils/UNotes.h"
#include "presentation/steps/common/FeedbackLT.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "views/steps/virisheet/FeedbackViriSheetUpdateCell.h"
#include "ui/utils/UScene.h"

namespace Vesko::View {

using Data::EViriSheetNote;
using Data::ToBits;

namespace {

// Takes null so that callers can pass an empty handle's pointer straight in; a cell without that
// object just shows nothing for it.
void SetObjectActive(Engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetImage(Engine::UI::Image* image, bool active, float alpha) {
  if (!image) return;
  image->sceneObject()->SetActive(active);
  U::SetAlpha(*image, alpha);
}

// The step starts after the wait, so a tween made at its start reads the image as it is then, not
// as it was when the sequence was built.
std::shared_ptr<Feedback::IFeedback> Delayed(float delay, Feedback::FeedbackPtr step) {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackWait>(delay));
  sequence->Add(std::move(step));
  return sequence;
}

// A waiting tween step on the image, made when the step starts (none once
// the image is gone): Glidex::Color to a colour, Glidex::Alpha to an alpha.
template <class Target>
Feedback::FeedbackPtr ImageTween(Engine::UI::Image* image, Target to, float duration) {
  // The lambda runs later, perhaps after the image has been destroyed, so it holds the handle and
  // asks it again instead of keeping the raw pointer.
  Engine::Ref<Engine::UI::Image> target(image);
  return std::make_shared<Feedback::FeedbackLT>(
      [target, to, duration]() -> Engine::Tween::GlidexDescr* {
        Engine::UI::Image* i = target.get();
        if (!i) return nullptr;
        // The branch is picked at compile time: a Color target must not reach the Alpha call, nor
        // a float the Color call, or the template would not build.
        if constexpr (std::is_same_v<Target, Engine::Color>) return &Engine::Tween::Glidex::Color(i, to, duration);
        else return &Engine::Tween::Glidex::Alpha(i, to, duration);
      },
      true);
}

}  // namespace

Engine::Event<ItemPlayerHypothesisView*, const ViriSheetPlayerHypothesisChange&>&
ItemPlayerHypothesisView::ViriSheetPlayerHypothesisChangeRequested() {
  // One event shared by all cells, built on the first call; listeners tell the cells apart by the
  // pointer and the change passed along.
  static Engine::Event<ItemPlayerHypothesisView*, const ViriSheetPlayerHypothesisChange&> event;
  return event;
}

void ItemPlayerHypothesisView::Init(Logic::GameContext& gameContext, const std::string& ownerId, int cardIndex,
                                    const std::string& playerId) {
  // Kept as a plain pointer and read again by each collision check, so the context must outlive
  // the cell's use of it.
  m_GameContext = &gameContext;
  m_ViriSheetOwnerId = ownerId;
  m_ItemIndex = cardIndex;
  m_PlayerItCorrespondsTo = playerId;
  SetObjectActive(m_PrimaryNotesRepresentation.get() ? m_PrimaryNotesRepresentation->sceneObject() : nullptr, false);
  SetObjectActive(m_Hesitant.get() ? m_Hesitant->sceneObject() : nullptr, false);
  SetObjectActive(m_Eye.get(), false);
  for (const auto& number : m_Numbers) SetObjectActive(number.get(), false);
  if (Engine::UI::Image* highlight = m_Highlight.get()) U::SetAlpha(*highlight, 0.0f);
  if (Engine::UI::Image* extra = m_HighlightExtra.get()) U::SetAlpha(*extra, 0.0f);
}

void ItemPlayerHypothesisView::Layout(const Engine::Vector2& position, const Engine::Vector2& size, float padding) {
  auto* rect = GetComponent<Engine::UI::RectTransform>();
  if (!rect) return;
  // The anchored position is the cell's centre: half the width to the right of the corner and half
  // the height below it, as y points up.
  rect->SetAnchoredPosition({position.x + size.x / 2.0f, position.y - size.y / 2.0f});
  rect->SetSizeDelta(m_ReferenceSize);
  const float rw = m_ReferenceSize.x;
  const float rh = m_ReferenceSize.y;
  // The tighter direction decides, so the symbols keep their proportions. With the 189 by 172
  // reference, a 209 by 364 cell and padding 10, the ratios are 189/189 = 1 and 344/172 = 2, so s
  // is 1.
  const float s = std::min((size.x - 2.0f * padding) / rw, (size.y - 2.0f * padding) / rh);
  rect->SetLocalScale(Engine::Vector3(s, s, s));
  // The highlight scale below divides by s, so a cell whose size is used up by its padding stops
  // here.
  if (s == 0.0f) return;
  // Undoes the uniform scale for the highlights, which must cover the padding too. In the 209 by
  // 364 example this gives about 1.106 and 2.116, and 189 * 1.106 is the full width of 209 again.
  const Engine::Vector3 fill((size.x / rw) / s, (size.y / rh) / s, s);
  for (Engine::UI::Image* image : {m_Highlight.get(), m_HighlightExtra.get()})
    if (image) image->transform()->SetLocalScale(fill);
}

// The images take the RGB, while the stored colours keep their alpha as well, since the highlight
// steps fade up to it. The secondary highlight colour is the extra one.
void ItemPlayerHypothesisView::SetColours(const Engine::Color& highlight, const Engine::Color& extra) {
  if (Engine::UI::Image* image = m_Highlight.get()) U::SetRGB(*image, highlight);
  if (Engine::UI::Image* image = m_HighlightExtra.get()) U::SetRGB(*image, extra);
  m_HighlightColour = highlight;
  m_HighlightColourSecondary = extra;
  m_HighlightExtraColour = extra;
}

// Anything missing on the way to the hand (context, game data, data store, owner, assisted notes)
// counts as no collision, so a manual note then goes through.
bool ItemPlayerHypothesisView::_CollidesWithAutomaticNotes(EViriSheetNote note) const {
  if (!m_GameContext || !m_GameContext->GetGameData() || !m_GameContext->GetDataStore()) return false;
  const auto owner = m_GameContext->GetGameData()->GetPlayerById(m_ViriSheetOwnerId);
  const auto& assisted = owner ? owner->AssistedViriSheetNotes() : nullptr;
  const Data::ViriSheetNotes::HandInfo* hand = assisted ? assisted->GetPlayerHandInfo(m_PlayerItCorrespondsTo) : nullptr;
  if (!hand) return false;
  return Data::ViriSheetNotesManager::CheckForCollisions(*m_GameContext->GetDataStore(), hand->GetCell(m_ItemIndex),
                                                         note);
}

void ItemPlayerHypothesisView::ChangePlayerNotes(EViriSheetNote note, bool enable, bool automatic) {
  // Applies to switching off as well as on: a colliding manual change returns before any symbol or
  // m_DisplayedNotes is touched.
  if (!automatic && _CollidesWithAutomaticNotes(note)) return;
  _ChangeDisplayedNotes(note, enable, automatic);
}

// Handles one kind of note per call, tested in the order primary, hesitant, eye, number. The
// primary branch does its own bookkeeping and returns, because its notes replace one another while
// the others add up.
void ItemPlayerHypothesisView::_ChangeDisplayedNotes(EViriSheetNote note, bool enable, bool automatic) {
  const std::uint32_t bits = ToBits(note);
  const float alpha = enable ? 1.0f : 0.0f;
  std::uint32_t displayed = ToBits(m_DisplayedNotes);
  if ((bits & ToBits(EViriSheetNote::PrimaryNotesMask)) != 0) {
    Engine::UI::Image* primary = m_PrimaryNotesRepresentation.get();
    SetImage(primary, enable, alpha);
    if (enable) {
      if (primary && m_HypothesisAtlas) primary->SetSprite(U::LoadViriSheetNoteSymbolFromAtlas(*m_HypothesisAtlas, note, automatic));
      // Must follow SetImage, which has just set the alpha to 1 for an enabled note.
      if (primary && automatic) U::SetAlpha(*primary, kAutomaticAlpha);
      // Clears the whole primary group before adding the new bit: with a tick and a number
      // displayed, enabling a cross leaves the cross and the number.
      displayed = (displayed & ~ToBits(EViriSheetNote::PrimaryNotesMask)) | bits;
    } else {
      displayed &= ~bits;
    }
    m_DisplayedNotes = static_cast<EViriSheetNote>(displayed);
    return;
  }
  if ((bits & ToBits(EViriSheetNote::HesitantMask)) != 0) {
    Engine::UI::Image* hesitant = m_Hesitant.get();
    if (hesitant && m_HypothesisAtlas) hesitant->SetSprite(U::LoadViriSheetNoteSymbolFromAtlas(*m_HypothesisAtlas, note));
    SetImage(hesitant, enable, alpha);
  } else if ((bits & ToBits(EViriSheetNote::Eye)) != 0) {
    SetObjectActive(m_Eye.get(), enable);
  } else {
    const std::uint32_t shifted = bits >> 7;
    // The numbers start one bit above 128. For 256, shifted is 2, its bit width 2 and the index 0;
    // for 1024, shifted is 8, the width 4 and the index 2. A result of -1 switches no object.
    const int i = shifted == 0 ? -1 : std::bit_width(shifted) - 1 - 1;
    if (i >= 0 && i < static_cast<int>(m_Numbers.size())) SetObjectActive(m_Numbers[i].get(), enable);
  }
  displayed = enable ? (displayed | bits) : (displayed & ~bits);
  m_DisplayedNotes = static_cast<EViriSheetNote>(displayed);
}

// The order matters: where both sets hold a primary note, the manual one is drawn last and so sets
// the sprite and full opacity. The union is stored here because BulkInsertPlayerNotes does not
// record what it shows. Nothing is switched off, so symbols already showing stay unless Init has
// cleared them.
void ItemPlayerHypothesisView::LoadViriSheetNotes(Utils::BitSet32 automaticNotes, Utils::BitSet32 manualNotes) {
  BulkInsertPlayerNotes(automaticNotes, true);
  BulkInsertPlayerNotes(manualNotes, false);
  m_DisplayedNotes = static_cast<EViriSheetNote>(automaticNotes.RawValue() | manualNotes.RawValue());
}

void ItemPlayerHypothesisView::BulkInsertPlayerNotes(Utils::BitSet32 notes, bool automatic) {
  const std::uint32_t bits = notes.RawValue();
  const std::uint32_t primaryBits = bits & ToBits(EViriSheetNote::PrimaryNotesMask);
  if (primaryBits != 0) {
    Engine::UI::Image* primary = m_PrimaryNotesRepresentation.get();
    // Half opacity applies to automatic primary notes; a hesitant note below gets full alpha
    // whichever set it comes from.
    SetImage(primary, true, automatic ? kAutomaticAlpha : 1.0f);
    if (primary && m_HypothesisAtlas)
      primary->SetSprite(
          U::LoadViriSheetNoteSymbolFromAtlas(*m_HypothesisAtlas, static_cast<EViriSheetNote>(primaryBits), automatic));
  }
  const std::uint32_t hesitantBits = bits & ToBits(EViriSheetNote::HesitantMask);
  if (hesitantBits != 0) {
    Engine::UI::Image* hesitant = m_Hesitant.get();
    SetImage(hesitant, true, 1.0f);
    if (hesitant && m_HypothesisAtlas)
      hesitant->SetSprite(U::LoadViriSheetNoteSymbolFromAtlas(*m_HypothesisAtlas, static_cast<EViriSheetNote>(hesitantBits)));
  }
  if ((bits & ToBits(EViriSheetNote::Eye)) != 0) SetObjectActive(m_Eye.get(), true);
  if (bits >= 128u) {
    // Unlike a single change, several numbers can come at once: 1280 is 256 + 1024 and switches on
    // objects 0 and 2. The size test allows for a template with fewer than seven.
    for (int i = 0; i < 7 && i < static_cast<int>(m_Numbers.size()); ++i)
      if ((bits & (128u << (i + 1))) != 0) SetObjectActive(m_Numbers[i].get(), true);
  }
}

Feedback::FeedbackPtr ItemPlayerHypothesisView::Feedback_UpdateCell(EViriSheetNote note, bool enable, bool automatic) {
  return std::make_shared<Feedback::FeedbackViriSheetUpdateCell>(this, note, enable, automatic);
}

Feedback::FeedbackPtr ItemPlayerHypothesisView::SetCellHighlightState(bool state) {
  return std::make_shared<Feedback::FeedbackScenodeChangeState>(m_CellHighlight.get(), state);
}

Feedback::FeedbackPtr ItemPlayerHypothesisView::SetRowHighlightState(bool state) {
  return std::make_shared<Feedback::FeedbackScenodeChangeState>(m_ColumnHighlight.get(), state);
}

// The target is fixed when the step is built, so a later SetColours does not alter it. Switching
// off ignores secondaryColour and fades to the first colour at alpha 0.
Feedback::FeedbackPtr ItemPlayerHypothesisView::CreateFeedback_Highlight(bool highlight, bool secondaryColour,
                                                                        float duration, float delay) {
  Engine::Color target = highlight && secondaryColour ? m_HighlightColourSecondary : m_HighlightColour;
  if (!highlight) target.a = 0.0f;
  return Delayed(delay, ImageTween(m_Highlight.get(), target, duration));
}

// Tweens alpha alone, up to the stored colour's own value: an extra colour with alpha 0.6 fades to
// 0.6, not to 1.
Feedback::FeedbackPtr ItemPlayerHypothesisView::CreateFeedback_HighlightExtra(bool on, float duration, float delay) {
  return Delayed(delay, ImageTween(m_HighlightExtra.get(), on ? m_HighlightExtraColour.a : 0.0f, duration));
}

// What shows is judged now, not when the step runs, so a highlight still waiting in an unplayed
// step is not counted. Callers must expect null.
Feedback::FeedbackPtr ItemPlayerHypothesisView::CreateFeedback_ClearHighlight(float duration, float delay) {
  Engine::UI::Image* highlight = m_Highlight.get();
  Engine::UI::Image* extra = m_HighlightExtra.get();
  const bool highlightShows = highlight && highlight->color().a > 0.0f;
  const bool extraShows = extra && extra->color().a > 0.0f;
  if (!highlightShows && !extraShows) return nullptr;
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  if (highlightShows) {
    Engine::Color clear = m_HighlightColour;
    clear.a = 0.0f;
    parallel->Add(Delayed(delay, ImageTween(highlight, clear, duration)));
  }
  if (extraShows) parallel->Add(Delayed(delay, ImageTween(extra, 0.0f, duration)));
  return parallel;
}

void ItemPlayerHypothesisView::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) { Click(); }

// The cell's own listeners hear of the tap first. Its player and card are read after they return,
// so a listener must not destroy the cell from OnCellClicked.
void ItemPlayerHypothesisView::Click() {
  OnCellClicked.Invoke(this);
  ViriSheetPlayerHypothesisChangeRequested().Invoke(this, {m_PlayerItCorrespondsTo, m_ItemIndex});
}

Engine::UI::RectTransform* ItemPlayerHypothesisView::Hightlight() const {
  const Engine::UI::Image* image = m_Highlight.get();
  return image ? image->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

void ItemPlayerHypothesisView::SetHypothesisAtlas(std::shared_ptr<Engine::SpriteSheet> atlas) {
  m_HypothesisAtlas = std::move(atlas);
  // A null atlas is still stored: later note changes then switch the symbols without giving them
  // new sprites.
  if (!m_HypothesisAtlas) return;
  // A symbol found shows in its own colours.
  const auto show = [](Engine::SceneObject* object, std::shared_ptr<Engine::Sprite> sprite) {
    Engine::UI::Image* image = object ? object->GetComponent<Engine::UI::Image>() : nullptr;
    // A symbol the atlas lacks leaves the authored image and its colour as they were.
    if (!image || !sprite) return;
    image->SetSprite(std::move(sprite));
    image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  };
  // The eye in its hand-written form where the atlas draws two.
  auto eye = U::LoadViriSheetNoteSymbolFromAtlas(*m_HypothesisAtlas, EViriSheetNote::Eye, false);
  show(m_Eye.get(), eye ? eye : U::LoadViriSheetNoteSymbolFromAtlas(*m_HypothesisAtlas, EViriSheetNote::Eye));
  // The vector counts from 0 and the symbols from 1, so m_Numbers[0] gets the symbol for 1.
  for (std::size_t i = 0; i < m_Numbers.size(); ++i)
    show(m_Numbers[i].get(), U::LoadViriSheetNumberSymbolFromAtlas(*m_HypothesisAtlas, static_cast<int>(i) + 1, false));
}

}  // namespace Vesko::View
