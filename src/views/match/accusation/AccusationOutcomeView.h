#pragma once
// The banner that tells the outcome of an accusation: green for a correct
// one, red for a wrong one, with the accuser's icon on every device but the
// accuser's. It fades in over ShowDuration while it widens from
// BannerCloseWidth to BannerOpenWidth over half of that, and fades and
// narrows back over HideDuration (AccusationOutcomeFeedbackSettings).

#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"
#include "views/match/IAccusationOutcomeBanner.h"

namespace Vesko::View {

class IAccusationOutcomeBanner;

class AccusationOutcomeView : public Engine::Cloneable<AccusationOutcomeView, BaseView> {
public:
  static constexpr const char* kLogChannel = "AccusationOutcomeView";
  // Where the accuser's icon is loaded.
  static constexpr const char* kIconContextTag = "ingame";

  AccusationOutcomeView() = default;
  AccusationOutcomeView(const AccusationOutcomeView& other) = default;

  // The banner; not owned (a widget of the view's tree).
  void SetParts(IAccusationOutcomeBanner* banner) { m_AccusationOutcomeBanner = banner; }
  IAccusationOutcomeBanner* Banner() const { return m_AccusationOutcomeBanner.get(); }

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  // The banner is filled (icon, text, indicator, colour) when the handler
  // runs, which is when the dispatch step starts, the moment the returned
  // sequence begins.
  Feedback::FeedbackPtr _ShowAccusationOutcome(bool outcome, const std::string& text);
  Feedback::FeedbackPtr _HideAccusationOutcome();

private:
  Engine::Ref<IAccusationOutcomeBanner> m_AccusationOutcomeBanner;
};

}  // namespace Vesko::View
