#pragma once
// The turn-status banner of the in-game HUD: a status text (who is being
// waited for, who rolls) at one of four heights. A show sets text and
// height at once and adds a step only when the banner is hidden; a hide
// always adds one. Without a height the banner sits at the bottom. It
// moves aside with the viri sheet through its layout adjuster.

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/events/payloads/ETurnBannerPosition.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::UI {
class Banner;
}

namespace Vesko::View {

class ViriSheetModeLayoutAdjuster;

class TurnStatusBannerView : public Engine::Cloneable<TurnStatusBannerView, BaseView> {
public:
  using EPosition = ETurnBannerPosition;

  TurnStatusBannerView() = default;
  // A copy listens to nothing yet.
  TurnStatusBannerView(const TurnStatusBannerView& other);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  Feedback::FeedbackPtr _OnShowTurnBanner(std::string text) { return _OnShowTurnBanner(std::move(text), EPosition::Bottom); }
  Feedback::FeedbackPtr _OnShowTurnBanner(std::string text, EPosition position);
  Feedback::FeedbackPtr _OnHideTurnBanner();
  // The banner's anchored y and vertical anchors for that height.
  void ChangeMode(EPosition position);

  // Settings. Per height: the anchored y, and the vertical anchors with x
  // the anchor-maximum y and y the anchor-minimum y.
  Engine::Ref<UI::Banner> m_InfoBanner;
  Engine::Ref<ViriSheetModeLayoutAdjuster> m_LayoutAdjuster;
  float m_TopPosition = 0.0f;
  float m_MiddlePosition = 666.0f;
  float m_BottomPosition = 160.0f;
  float m_MiddleTopPosition = 1200.0f;
  Engine::Vector2 m_TopYYAnchor{0.0f, 0.0f};
  Engine::Vector2 m_MiddleYYAnchor{0.0f, 0.0f};
  Engine::Vector2 m_BottomYYAnchor{0.0f, 0.0f};
  Engine::Vector2 m_MiddleTopYYAnchor{0.0f, 0.0f};

private:
  Feedback::FeedbackPtr _OnShowAtBottom(std::string text) { return _OnShowTurnBanner(std::move(text)); }
  Feedback::FeedbackPtr _OnShowAt(std::string text, EPosition position) {
    return _OnShowTurnBanner(std::move(text), position);
  }

  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
};

}  // namespace Vesko::View
