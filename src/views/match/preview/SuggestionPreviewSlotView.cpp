/*
 * Shows one category as a two-sided slot: a placeholder on one side and a ring of card widgets
 * that take turns on the other, swapped by rotating them about the vertical axis.
 * m_CurrentCardView names the widget that faces the viewer, and -1 means the placeholder does.
 * Setup places a side at once, while FEEDBACK_UpdateCard builds a flip whose last step moves that
 * index on. Selection is a separate routine that blends pivot and scale and can be reversed
 * midway, and the pulse is a scale fed in from outside. Clicks go out through the callback given
 * to Setup, so Init and Setup come before any input.
 */
#include "views/match/preview/SuggestionPreviewSlotView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/logging/M.h"
#include "engine/async/Routine.h"
#include "engine/math/Quat.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/FeedbackUtils.h"
#include "game/feedback/SequentialFeedback.h"
#include "presentation/steps/common/FeedbackLT.h"
#include "ui/widgets/UISounds.h"
#include "ui/widgets/VeskoInputIndicatorIcon.h"
#include "views/match/SuggestionCardView.h"

namespace Vesko::View {

namespace {

constexpr float kFacing = 0.0f;
// Degrees about the vertical axis. A side turned this far shows nothing: the placeholder is
// switched off and Init disables the cards' backs.
constexpr float kTurnedAway = 180.0f;

// The end of a flip: the widget that turned in becomes the slot's current one.
class FeedbackFlipDone : public Feedback::Feedback {
public:
  explicit FeedbackFlipDone(std::function<void()> done) : m_Done(std::move(done)) {}
  // Placed last in a flip's sequence, so it runs after the turn has ended.
  void OnEnd() override {
    if (m_Done) m_Done();
  }

private:
  std::function<void()> m_Done;
};

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

// Only the settings and part references are taken over. The callback, the current card, the lock
// and any running selection belong to the original, so the copy needs its own Init and Setup.
SuggestionPreviewSlotView::SuggestionPreviewSlotView(const SuggestionPreviewSlotView& other)
    : Cloneable(other),
      m_SelectionDuration(other.m_SelectionDuration),
      m_ScaleFactor(other.m_ScaleFactor),
      m_PivotY(other.m_PivotY),
      m_EasingMode(other.m_EasingMode),
      m_SlotPlaceholder(other.m_SlotPlaceholder),
      m_CardViews(other.m_CardViews),
      m_RTransform(other.m_RTransform),
      m_Hover(other.m_Hover),
      m_NavigateToIndicator(other.m_NavigateToIndicator) {}

void SuggestionPreviewSlotView::SetParts(Engine::UI::Image* placeholder,
                                         const std::vector<SuggestionCardView*>& cardViews,
                                         Engine::UI::RectTransform* pulseTransform, Engine::SceneObject* hover,
                                         UI::VeskoInputIndicatorIcon* navigateToIndicator) {
  m_SlotPlaceholder = placeholder;
  m_CardViews.clear();
  // Null cards are dropped, so widget indices run without gaps over the cards that were given.
  for (SuggestionCardView* card : cardViews)
    if (card) m_CardViews.emplace_back(card);
  m_RTransform = pulseTransform;
  m_Hover = hover;
  m_NavigateToIndicator = navigateToIndicator;
}

void SuggestionPreviewSlotView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  for (const auto& ref : m_CardViews) {
    SuggestionCardView* card = ref.get();
    if (!card) continue;
    // A card that already has a context was initialised elsewhere and is not initialised twice.
    if (!card->GameContext()) card->Init(gameContext);
    card->SetVisible(true);
    card->SetInputEnabled(false);
    // The placeholder is the slot's other side: a widget turned away shows
    // nothing rather than a card back over it.
    if (Engine::UI::Image* back = card->Back()) back->SetEnabled(false);
  }
  if (auto* hover = m_Hover.get()) hover->SetActive(false);
  // The routine is stopped before the state is reset, otherwise its next frame would write the old
  // pivot and scale back. The timer must be 0 too, as SetSelected reads a positive one as a blend
  // to reverse.
  if (m_SelectionRoutine) StopRoutine(m_SelectionRoutine);
  m_SelectionRoutine = {};
  m_Selected = false;
  m_SelectionTimer = 0.0f;
  _ApplySelection(kUnselectedPivotY, 1.0f);
}

void SuggestionPreviewSlotView::Cleanup() {
  if (m_SelectionRoutine) StopRoutine(m_SelectionRoutine);
  m_SelectionRoutine = {};
  // Dropped so that a late click cannot call into the owner.
  m_Callback = nullptr;
  for (const auto& ref : m_CardViews)
    if (SuggestionCardView* card = ref.get(); card && card->GameContext()) card->Cleanup();
  BaseView::Cleanup();
}

void SuggestionPreviewSlotView::Setup(int categoryIndex, const DataStore::VeskoDataStore& dataStore,
                                      const Data::GameCardDeck& deck, Data::GameCardId card,
                                      const std::string& cardBackId, SlotCallback callback) {
  m_Callback = std::move(callback);
  m_CategoryIndex = categoryIndex;
  // The widgets are views of their own: make sure one that was hidden since
  // (its own initialisation) shows again.
  for (const auto& ref : m_CardViews)
    if (SuggestionCardView* widget = ref.get(); widget && !widget->Visible()) widget->SetVisible(true);
  // The card is used for the room slot alone, which shows it at once, without a flip, and takes no
  // clicks. In other categories the slot starts with its placeholder, and a card comes in through
  // FEEDBACK_UpdateCard.
  if (categoryIndex == kRoomSlotIndex && card != Data::GameCardId::NONE) {
    m_Locked = true;
    SetPulseState(false);
    if (!m_CardViews.empty()) {
      _UpdateForCardView(0, dataStore, deck, card, cardBackId);
      return;
    }
    // Without a widget the room slot stays locked and falls through to the placeholder.
    QztLogger::M::LogError(kLogChannel, "The room slot has no card widget to show its card on");
  }
  _UpdateViewEmpty();
}

// Walks the ring of widgets so that a flip can prepare one that is out of sight. With two widgets
// the results are 0 from the placeholder (-1), then 1, then 0 again; -1 comes back when there are
// none.
int SuggestionPreviewSlotView::_NextCardView() const {
  const int count = CardViewCount();
  if (count == 0) return -1;
  return m_CurrentCardView < 0 ? 0 : (m_CurrentCardView + 1) % count;
}

void SuggestionPreviewSlotView::_UpdateForCardView(int index, const DataStore::VeskoDataStore& dataStore,
                                                   const Data::GameCardDeck& deck, Data::GameCardId card,
                                                   const std::string& cardBackId) {
  if (m_CurrentCardView < 0) _TurnPlaceholder(kTurnedAway);
  m_CurrentCardView = index;
  if (SuggestionCardView* widget = CardViewAt(index)) widget->Setup(dataStore, deck, card, cardBackId);
  _TurnCardView(index, kFacing);
  // Needs at least one widget, which Setup checks, or the remainder would divide by zero. With a
  // single widget next equals index, and turning it away would hide the card just shown.
  const int next = (index + 1) % CardViewCount();
  if (next != index) _TurnCardView(next, kTurnedAway);
  _TurnPlaceholder(kTurnedAway);
}

void SuggestionPreviewSlotView::_UpdateViewEmpty() {
  // With -1 the next flip starts from the placeholder and brings in widget 0.
  m_CurrentCardView = -1;
  for (int i = 0; i < CardViewCount(); ++i) _TurnCardView(i, kTurnedAway);
  _TurnPlaceholder(kFacing);
}

void SuggestionPreviewSlotView::_TurnCardView(int index, float degrees) {
  SuggestionCardView* widget = CardViewAt(index);
  if (!widget) return;
  widget->sceneObject()->transform()->SetLocalRotation(Engine::Quat::Euler(0.0f, degrees, 0.0f));
  // The rotation changes only the transform, so the widget is told to update its facing after each
  // turn.
  widget->UpdateFacing();
}

void SuggestionPreviewSlotView::_TurnPlaceholder(float degrees) {
  Engine::UI::Image* placeholder = m_SlotPlaceholder.get();
  if (!placeholder) return;
  placeholder->sceneObject()->transform()->SetLocalRotation(Engine::Quat::Euler(0.0f, degrees, 0.0f));
  // The placeholder has no back: it is drawn only while it faces the viewer.
  const float turn = std::fmod(std::fabs(degrees), 360.0f);
  // The sign is dropped and full turns are removed first: 60 and -60 draw it, 180 hides it, and
  // 300 or 420 (which becomes 60) draw it again. Edge-on, at 90 or 270, it still counts as facing.
  placeholder->SetEnabled(turn <= 90.0f || turn >= 270.0f);
}

Feedback::FeedbackPtr SuggestionPreviewSlotView::FEEDBACK_UpdateCard(const DataStore::VeskoDataStore& dataStore,
                                                                     const Data::GameCardDeck& deck,
                                                                     Data::GameCardId card,
                                                                     const std::string& cardBackId) {
  const int next = _NextCardView();
  if (next < 0) {
    QztLogger::M::LogError(kLogChannel, "A preview slot needs a card widget to flip a card in");
    return nullptr;
  }
  SuggestionCardView* nextWidget = CardViewAt(next);
  // Done while the flip is being built, so the new card is ready before the turn starts.
  if (nextWidget) nextWidget->Setup(dataStore, deck, card, cardBackId);

  // Both indices are fixed here, while m_CurrentCardView moves on only when the flip ends. Build
  // the next flip after this one has finished, or it will start from the same widget.
  const int front = m_CurrentCardView;
  Engine::Ref<SuggestionPreviewSlotView> self(this);
  auto flip = std::make_shared<Feedback::SequentialFeedback>();
  flip->Add(std::make_shared<Feedback::FeedbackLT>(
      [self, front, next]() -> Engine::Tween::GlidexDescr* {
        SuggestionPreviewSlotView* slot = self.get();
        if (!slot) return nullptr;
        // The tween is created when its step asks for it, not here with the sequence; if the slot
        // is gone by then, the step gets null.
        return &Engine::Tween::Glidex::Value(
                    slot->sceneObject(),
                    [self, front, next](float angle) {
                      SuggestionPreviewSlotView* s = self.get();
                      if (!s) return;
                      // The outgoing side is the placeholder when no card was showing. It turns
                      // from 0 to 180 while the incoming widget runs half a turn ahead, from 180
                      // to 360: at 60 they stand at 60 and 240, at 90 both are edge-on, and at the
                      // end the new card faces the viewer.
                      if (front < 0)
                        s->_TurnPlaceholder(angle);
                      else
                        s->_TurnCardView(front, angle);
                      s->_TurnCardView(next, angle + kTurnedAway);
                    },
                    0.0f, kTurnedAway, kFlipDuration)
                    .SetEase(Engine::Tween::EGlidexEase::EaseOutCubic);
      },
      true));
  flip->Add(std::make_shared<FeedbackFlipDone>([self, next] {
    if (SuggestionPreviewSlotView* slot = self.get()) slot->m_CurrentCardView = next;
  }));
  return flip;
}

// Blends towards the raised or the resting look. An unchanged state returns at once, so repeated
// calls do not restart a running blend.
void SuggestionPreviewSlotView::SetSelected(bool selected, bool instant) {
  if (m_Selected == selected) return;
  m_Selected = selected;
  const float oldTimer = m_SelectionTimer;
  if (m_SelectionRoutine) StopRoutine(m_SelectionRoutine);
  m_SelectionRoutine = {};
  const float toPivot = selected ? m_PivotY : kUnselectedPivotY;
  const float toScale = selected ? m_ScaleFactor : 1.0f;
  // A slot that is not active takes its final look directly instead of starting a routine.
  if (instant || !isActiveAndEnabled()) {
    // Nothing left to reverse from.
    m_SelectionTimer = 0.0f;
    _ApplySelection(toPivot, toScale);
    return;
  }
  // Reverses a blend midway by starting the opposite one with the remaining time already spent.
  // With a duration of 0.3 and 0.1 elapsed, the way back starts at 0.2, two thirds through, which
  // under linear easing is the look the slot has now. After a finished blend the timer is 0 and
  // the full duration runs.
  m_SelectionTimer = oldTimer > 0.0f ? m_SelectionDuration - oldTimer : 0.0f;
  const float fromPivot = selected ? kUnselectedPivotY : m_PivotY;
  const float fromScale = selected ? 1.0f : m_ScaleFactor;
  m_SelectionRoutine = StartRoutine(_RunSelection(fromPivot, toPivot, fromScale, toScale));
}

Engine::Routine SuggestionPreviewSlotView::_RunSelection(float fromPivotY, float toPivotY, float fromScale,
                                                         float toScale) {
  const auto ease = Feedback::FeedbackUtils::GetEasingFunction(m_EasingMode);
  while (true) {
    const float duration = m_SelectionDuration > 0.0f ? m_SelectionDuration : 0.0f;
    // A duration of zero or less gives progress 1 on the first pass and avoids the division. The
    // clamp also catches a timer below 0 or beyond the duration, which a reversal in the last
    // frame can produce.
    const float progress = duration > 0.0f ? Clamp01(m_SelectionTimer / duration) : 1.0f;
    // Clamped again, so an easing curve that overshoots cannot carry pivot or scale past the end
    // values.
    const float eased = Clamp01(ease(progress));
    _ApplySelection(fromPivotY + (toPivotY - fromPivotY) * eased, fromScale + (toScale - fromScale) * eased);
    m_SelectionTimer += Engine::Time::deltaTime();
    co_await Engine::WaitForEndOfFrame{};
    // Tests the progress from before the wait, so the look at progress 1 stays for a frame before
    // the routine ends.
    if (progress >= 1.0f) break;
  }
  // Sets the exact end values, whatever the curve returns at 1.
  _ApplySelection(toPivotY, toScale);
  m_SelectionRoutine = {};
  // Back to 0, so the next SetSelected starts a fresh blend and not a reversal.
  m_SelectionTimer = 0.0f;
}

// The slot is raised through its pivot, leaving its position untouched; the horizontal pivot stays
// centred.
void SuggestionPreviewSlotView::_ApplySelection(float pivotY, float scale) {
  Engine::UI::RectTransform* rect = RectTransform();
  if (!rect) rect = sceneObject() ? sceneObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
  if (!rect) return;
  rect->SetPivot({0.5f, pivotY});
  rect->SetLocalScale(Engine::Vector3(scale));
}

bool SuggestionPreviewSlotView::SelectionRunning() const {
  return m_SelectionRoutine && Engine::RoutineScheduler::IsRunning(m_SelectionRoutine);
}

void SuggestionPreviewSlotView::SetPulseState(bool pulsing) {
  const bool next = pulsing && !m_Locked;
  // A slot that stops pulsing returns to scale 1 here, because ChangePulseStep ignores it from now
  // on and it would stay frozen at, say, 1.05.
  if (m_Pulsing && !next)
    if (auto* rect = m_RTransform.get()) rect->SetLocalScale(Engine::Vector3(1.0f));
  m_Pulsing = next;
}

// Called for all slots of the preview on each tween update; the flag filters out the locked and
// the selected ones.
void SuggestionPreviewSlotView::ChangePulseStep(float scale) {
  if (!m_Pulsing) return;
  if (auto* rect = m_RTransform.get()) rect->SetLocalScale(Engine::Vector3(scale));
}

void SuggestionPreviewSlotView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  for (const auto& ref : m_CardViews)
    if (SuggestionCardView* card = ref.get()) card->ShowInteractable(interactable);
  // The selected slot is raised instead: it breathes again once another
  // slot is selected.
  SetPulseState(!m_Locked && !m_Selected);
}

void SuggestionPreviewSlotView::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) { Click(); }
void SuggestionPreviewSlotView::OnPointerEnter(Engine::UI::PointerEventData& /*eventData*/) { Hover(true); }
void SuggestionPreviewSlotView::OnPointerExit(Engine::UI::PointerEventData& /*eventData*/) { Hover(false); }

void SuggestionPreviewSlotView::Click() {
  // A locked or inactive slot gives neither sound nor callback. The selected slot still reports
  // its click, and the receiver decides what a repeat means.
  if (m_Locked || !Interactable()) return;
  UI::PlayUISound(kClickSound);
  if (m_Callback) m_Callback(m_CategoryIndex);
}

void SuggestionPreviewSlotView::Hover(bool entered) {
  if (m_Locked || !Interactable()) return;
  if (auto* hover = m_Hover.get()) hover->SetActive(entered);
}

SuggestionCardView* SuggestionPreviewSlotView::CardViewAt(int index) const {
  // Accepts -1, the value for no current card, and answers null for it.
  if (index < 0 || index >= CardViewCount()) return nullptr;
  return m_CardViews[static_cast<std::size_t>(index)].get();
}
Engine::UI::Image* SuggestionPreviewSlotView::Placeholder() const { return m_SlotPlaceholder.get(); }
Engine::UI::RectTransform* SuggestionPreviewSlotView::PulseTransform() const { return m_RTransform.get(); }
Engine::SceneObject* SuggestionPreviewSlotView::HoverObject() const { return m_Hover.get(); }
UI::VeskoInputIndicatorIcon* SuggestionPreviewSlotView::NavigateToIcon() const {
  return m_NavigateToIndicator.get();
}

}  // namespace Vesko::View
