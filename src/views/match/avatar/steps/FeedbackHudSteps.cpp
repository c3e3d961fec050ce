/*
 * Drives the views around the avatar frames from the feedback queue: the turn-order highlight, the
 * accusation banner and the viri card's reveal. The reveal uses the view's event as a meeting
 * point: the waiting step subscribes when it starts, and the signalling step raises the event when
 * it ends. The wait therefore has to start before the signal ends. Views are looked up at the
 * moment of use, since they may go while a step is queued.
 */
#include "views/match/avatar/steps/FeedbackHudSteps.h"

#include "core/logging/M.h"
#include "views/match/IAccusationOutcomeBanner.h"
#include "views/match/playerorder/IPlayerOrderView.h"
#include "views/match/viricard/IViriCardDrawnView.h"

namespace Vesko::Feedback {

FeedbackChangePulsingPlayerOrderHighlightState::FeedbackChangePulsingPlayerOrderHighlightState(
    View::IPlayerOrderView* playerOrderView, std::string activePlayer, bool newState)
    : m_PlayerOrderView(playerOrderView), m_ActivePlayer(std::move(activePlayer)), m_NewState(newState) {}

void FeedbackChangePulsingPlayerOrderHighlightState::OnEnd() {
  if (View::IPlayerOrderView* view = m_PlayerOrderView.get())
    view->FEEDBACK_SetAvatarFrameHighlightState(m_ActivePlayer, m_NewState);
}

FeedbackAccusationOutcomeViewSetup::FeedbackAccusationOutcomeViewSetup(View::IAccusationOutcomeBanner* banner,
                                                                       bool outcome, std::string text)
    : m_Banner(banner), m_Outcome(outcome), m_Text(std::move(text)) {
  // A banner that is no Engine::Object is kept as a plain pointer, which does not notice the
  // banner's end. A null banner also comes through here and leaves the pointer null, so OnStart
  // does nothing.
  if (dynamic_cast<Engine::Object*>(banner) == nullptr) m_PlainBanner = banner;
}

View::IAccusationOutcomeBanner* FeedbackAccusationOutcomeViewSetup::_Banner() const {
  return m_PlainBanner ? m_PlainBanner : m_Banner.get();
}

void FeedbackAccusationOutcomeViewSetup::OnStart() {
  View::IAccusationOutcomeBanner* banner = _Banner();
  if (banner == nullptr) return;
  banner->SetText(m_Text);
  banner->SetAccusationOutcome(m_Outcome);
  banner->SetColor(m_Outcome ? kCorrectColor : kWrongColor);
}

// The duration is handed to FeedbackWait, which does the timing; the banner is only kept.
FeedbackAccusationOutcomeViewBannerTime::FeedbackAccusationOutcomeViewBannerTime(View::IAccusationOutcomeBanner* banner)
    : FeedbackWait(kDuration), m_Banner(banner) {}

FeedbackSignalViriCardReveal::FeedbackSignalViriCardReveal(View::IViriCardDrawnView* view) : m_View(view) {}

void FeedbackSignalViriCardReveal::OnEnd() {
  View::IViriCardDrawnView* view = m_View.get();
  if (view == nullptr || view->OnViriCardRevealed().Empty()) return;
  view->OnViriCardRevealed().Invoke();
}

FeedbackWaitForViriCardReveal::FeedbackWaitForViriCardReveal(View::IViriCardDrawnView* view) : m_View(view) {}

// A step may be destroyed without having ended, and its listener captures this; it must not stay
// subscribed.
FeedbackWaitForViriCardReveal::~FeedbackWaitForViriCardReveal() { _Unsubscribe(); }

void FeedbackWaitForViriCardReveal::OnStart() {
  View::IViriCardDrawnView* view = m_View.get();
  if (view == nullptr) {
    QztLogger::M::LogWarning(kLogChannel, "No drawn viri card view to wait for; going on");
    m_Finished = true;
    return;
  }
  // The listener only sets the flag; unsubscribing waits for OnEnd, so the event's listeners are
  // not changed while it is being raised.
  m_Listener = view->OnViriCardRevealed().Add([this] { m_Finished = true; });
}

void FeedbackWaitForViriCardReveal::OnUpdate() {
  // The flag is tested first: a view that goes after its reveal is no cause for a warning.
  if (!m_Finished && !m_View) {
    QztLogger::M::LogWarning(kLogChannel, "The drawn viri card view is gone before its reveal; going on");
    m_Finished = true;
  }
}

void FeedbackWaitForViriCardReveal::OnEnd() { _Unsubscribe(); }

void FeedbackWaitForViriCardReveal::_Unsubscribe() {
  // Zero means not subscribed. Resetting it lets the destructor call this again after OnEnd
  // without effect.
  if (m_Listener == 0) return;
  if (View::IViriCardDrawnView* view = m_View.get()) view->OnViriCardRevealed().Remove(m_Listener);
  m_Listener = 0;
}

}  // namespace Vesko::Feedback
