/*
 * Places and fills the status banner when a show request arrives, and leaves visibility to the
 * steps it returns. Both show dispatchers lead to _OnShowTurnBanner, which sets the text, lets
 * ChangeMode pick the height, and returns a step only if the view is hidden. Init and Cleanup
 * bracket the subscriptions and the layout adjuster's own lifetime.
 */
#include "views/match/TurnStatusBannerView.h"

#include <memory>

#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/widgets/Banner.h"
#include "views/virisheet/ViriSheetModeLayoutAdjuster.h"

namespace Vesko::View {

// Copies the settings and references but not m_Subscribed, so a copy needs its own Init before
// requests reach it.
TurnStatusBannerView::TurnStatusBannerView(const TurnStatusBannerView& other)
    : Engine::Cloneable<TurnStatusBannerView, BaseView>(other),
      m_InfoBanner(other.m_InfoBanner),
      m_LayoutAdjuster(other.m_LayoutAdjuster),
      m_TopPosition(other.m_TopPosition),
      m_MiddlePosition(other.m_MiddlePosition),
      m_BottomPosition(other.m_BottomPosition),
      m_MiddleTopPosition(other.m_MiddleTopPosition),
      m_TopYYAnchor(other.m_TopYYAnchor),
      m_MiddleYYAnchor(other.m_MiddleYYAnchor),
      m_BottomYYAnchor(other.m_BottomYYAnchor),
      m_MiddleTopYYAnchor(other.m_MiddleTopYYAnchor) {}

void TurnStatusBannerView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  // Started before the dispatcher check, so the adjuster runs even without a registry. Cleanup
  // stops it outside its own m_Subscribed check for the same reason.
  if (ViriSheetModeLayoutAdjuster* adjuster = m_LayoutAdjuster.get()) adjuster->Init(gameContext);
  m_Subscribed = gameContext.GetEventDispatcher();
  if (!m_Subscribed) return;
  auto& views = m_Subscribed->ViewFeedbackDispatchers;
  // _OnShowTurnBanner is overloaded, so the subscriptions name two wrappers that each stand for
  // one signature. Cleanup must name the same ones.
  views.ShowTurnStatusBannerView.Subscribe<&TurnStatusBannerView::_OnShowAtBottom>(this);
  views.ShowTurnStatusBannerViewAtPosition.Subscribe<&TurnStatusBannerView::_OnShowAt>(this);
  views.HideTurnStatusBannerView.Subscribe<&TurnStatusBannerView::_OnHideTurnBanner>(this);
}

void TurnStatusBannerView::Cleanup() {
  if (m_Subscribed) {
    auto& views = m_Subscribed->ViewFeedbackDispatchers;
    views.ShowTurnStatusBannerView.Unsubscribe<&TurnStatusBannerView::_OnShowAtBottom>(this);
    views.ShowTurnStatusBannerViewAtPosition.Unsubscribe<&TurnStatusBannerView::_OnShowAt>(this);
    views.HideTurnStatusBannerView.Unsubscribe<&TurnStatusBannerView::_OnHideTurnBanner>(this);
    m_Subscribed = nullptr;
  }
  if (ViriSheetModeLayoutAdjuster* adjuster = m_LayoutAdjuster.get()) adjuster->Cleanup();
  BaseView::Cleanup();
}

Feedback::FeedbackPtr TurnStatusBannerView::_OnShowTurnBanner(std::string text, EPosition position) {
  // Text and height are set before the visibility check, so a hidden banner comes up with the new
  // content. One already visible at the bottom and asked for Top moves at once, and the call
  // returns null.
  if (UI::Banner* banner = m_InfoBanner.get()) banner->SetText(text);
  ChangeMode(position);
  if (Visible()) return nullptr;
  return std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true);
}

Feedback::FeedbackPtr TurnStatusBannerView::_OnHideTurnBanner() {
  return std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false);
}

void TurnStatusBannerView::ChangeMode(EPosition position) {
  UI::Banner* banner = m_InfoBanner.get();
  Engine::UI::RectTransform* rect = banner ? banner->BannerRectTransform() : nullptr;
  if (!rect) return;
  // The bottom values are the starting point, so Bottom needs no assignment in the switch. With
  // the default settings, Middle gives an anchored y of 666 with both vertical anchors at 0.
  float y = m_BottomPosition;
  Engine::Vector2 anchors = m_BottomYYAnchor;
  switch (position) {
    case EPosition::Top: y = m_TopPosition, anchors = m_TopYYAnchor; break;
    case EPosition::Middle: y = m_MiddlePosition, anchors = m_MiddleYYAnchor; break;
    case EPosition::MiddleTop: y = m_MiddleTopPosition, anchors = m_MiddleTopYYAnchor; break;
    case EPosition::Bottom: break;
  }
  rect->SetAnchoredPosition({0.0f, y});
  // The horizontal anchors are read back and kept; only the vertical ones change, and the anchored
  // x is set to 0.
  rect->SetAnchorMax({rect->anchorMax().x, anchors.x});
  rect->SetAnchorMin({rect->anchorMin().x, anchors.y});
}

}  // namespace Vesko::View
