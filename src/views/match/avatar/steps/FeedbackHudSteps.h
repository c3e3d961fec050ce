#pragma once
// Steps of the HUD around the avatar frames: the turn-order strip's pulsing
// selection highlight, the accusation outcome banner (set-up, and its show
// and hide, which take their time and leave the banner as it is), and the
// hand-shake between the drawn viri card's turn and the steps waiting for
// it: one branch of a parallel group waits (FeedbackWaitForViriCardReveal),
// the other turns the card and then signals (FeedbackSignalViriCardReveal),
// so the waiting branch goes on exactly when the card has turned. A signal
// raised before the wait began is not seen by it. The steps hold their view
// weakly and do nothing once it is gone.

#include <string>

#include "engine/math/Color.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "presentation/steps/common/FeedbackWait.h"

namespace Vesko::View {
class IAccusationOutcomeBanner;
class IPlayerOrderView;
class IViriCardDrawnView;
}  // namespace Vesko::View

namespace Vesko::Feedback {

// End: FEEDBACK_SetAvatarFrameHighlightState(activePlayer, newState).
class FeedbackChangePulsingPlayerOrderHighlightState : public Feedback {
public:
  FeedbackChangePulsingPlayerOrderHighlightState(View::IPlayerOrderView* playerOrderView, std::string activePlayer,
                                                 bool newState);
  void OnEnd() override;

private:
  Engine::Ref<View::IPlayerOrderView> m_PlayerOrderView;
  std::string m_ActivePlayer;
  bool m_NewState;
};

// Start: the text, the correct or incorrect mark, and the colour: green
// (0, 1, 0, 1) for a correct accusation, red (1, 0, 0, 1) otherwise.
class FeedbackAccusationOutcomeViewSetup : public Feedback {
public:
  static constexpr Engine::Color kCorrectColor{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr Engine::Color kWrongColor{1.0f, 0.0f, 0.0f, 1.0f};

  // A banner that is a scene component is held weakly; any other banner
  // belongs to a view that outlives its steps.
  FeedbackAccusationOutcomeViewSetup(View::IAccusationOutcomeBanner* banner, bool outcome, std::string text);
  void OnStart() override;

private:
  View::IAccusationOutcomeBanner* _Banner() const;

  View::IAccusationOutcomeBanner* m_PlainBanner = nullptr;
  Engine::Ref<View::IAccusationOutcomeBanner> m_Banner;
  bool m_Outcome;
  std::string m_Text;
};

// The banner's show and hide: each lasts kDuration and changes nothing.
class FeedbackAccusationOutcomeViewBannerTime : public FeedbackWait {
public:
  static constexpr float kDuration = 0.35f;

protected:
  explicit FeedbackAccusationOutcomeViewBannerTime(View::IAccusationOutcomeBanner* banner);

private:
  Engine::Ref<View::IAccusationOutcomeBanner> m_Banner;
};

class FeedbackAccusationOutcomeViewShowBanner : public FeedbackAccusationOutcomeViewBannerTime {
public:
  explicit FeedbackAccusationOutcomeViewShowBanner(View::IAccusationOutcomeBanner* banner)
      : FeedbackAccusationOutcomeViewBannerTime(banner) {}
};

class FeedbackAccusationOutcomeViewHideBanner : public FeedbackAccusationOutcomeViewBannerTime {
public:
  explicit FeedbackAccusationOutcomeViewHideBanner(View::IAccusationOutcomeBanner* banner)
      : FeedbackAccusationOutcomeViewBannerTime(banner) {}
};

// End: raises the view's OnViriCardRevealed when it has listeners.
class FeedbackSignalViriCardReveal : public Feedback {
public:
  explicit FeedbackSignalViriCardReveal(View::IViriCardDrawnView* view);
  void OnEnd() override;

private:
  Engine::Ref<View::IViriCardDrawnView> m_View;
};

// Start: listens to the view's OnViriCardRevealed; finished once it was
// raised; end: stops listening, however the step ended. A view that is gone
// can never signal: the step then finishes (logged) instead of holding the
// queue for ever.
class FeedbackWaitForViriCardReveal : public IFeedback {
public:
  static constexpr const char* kLogChannel = "FeedbackWaitForViriCardReveal";

  explicit FeedbackWaitForViriCardReveal(View::IViriCardDrawnView* view);
  ~FeedbackWaitForViriCardReveal() override;

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Finished; }

private:
  void _Unsubscribe();

  Engine::Ref<View::IViriCardDrawnView> m_View;
  Engine::ListenerId m_Listener = 0;
  bool m_Finished = false;
};

}  // namespace Vesko::Feedback
