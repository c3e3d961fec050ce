/*
 * Fades the vignette images by changing only their alpha, while the view itself stays visible.
 * Init clears the images and subscribes; each request then returns a fade step or null. The edge
 * requests pass through _OnSetVignetteEffect, which checks and updates m_EdgeState, whereas the
 * full vignette goes straight to _Fade. The two colours are shared by Init and every fade.
 */
#include "views/match/VignetteEffectView.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "presentation/steps/common/FeedbackFadeColor.h"

namespace Vesko::View {

// Both edges start as not shown, in line with the clear images that Init leaves on a new view.
VignetteEffectView::VignetteEffectView()
    : COLOR_VISIBLE(1.0f, 1.0f, 1.0f, 1.0f),
      COLOR_INVISIBLE(1.0f, 1.0f, 1.0f, 0.0f),
      m_EdgeState{{EEdge::Top, false}, {EEdge::Bottom, false}} {}

// The images and the shade carry over, but the edge states start again at false and m_Subscribed
// stays null, so the copy does not inherit what its source was showing.
VignetteEffectView::VignetteEffectView(const VignetteEffectView& other)
    : Cloneable(other),
      m_VignetteTop(other.m_VignetteTop),
      m_VignetteBottom(other.m_VignetteBottom),
      m_VignetteFull(other.m_VignetteFull),
      COLOR_VISIBLE(other.COLOR_VISIBLE),
      COLOR_INVISIBLE(other.COLOR_INVISIBLE),
      m_EdgeState{{EEdge::Top, false}, {EEdge::Bottom, false}} {}

void VignetteEffectView::SetParts(Engine::UI::Image* top, Engine::UI::Image* bottom, Engine::UI::Image* full) {
  m_VignetteTop = top;
  m_VignetteBottom = bottom;
  m_VignetteFull = full;
}

// Both colours share the same red, green and blue, so a fade changes the alpha alone and the tint
// does not shift on the way. Images already on screen are not recoloured here; the new shade
// reaches them at the next Init or fade.
void VignetteEffectView::SetShadeColor(const Engine::Color& shade) {
  COLOR_VISIBLE = Engine::Color(shade.r, shade.g, shade.b, 1.0f);
  COLOR_INVISIBLE = Engine::Color(shade.r, shade.g, shade.b, 0.0f);
}

void VignetteEffectView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  SetVisible(true);
  for (Engine::UI::Image* image : {m_VignetteTop.get(), m_VignetteBottom.get(), m_VignetteFull.get()}) {
    if (!image) continue;
    // The objects are made active because showing and hiding is done by alpha alone; an image on
    // an inactive object would stay unseen through its fades.
    image->sceneObject()->SetActive(true);
    image->SetColor(COLOR_INVISIBLE);
  }
  m_Subscribed = gameContext.GetEventDispatcher();
  if (!m_Subscribed) return;
  auto& views = m_Subscribed->ViewFeedbackDispatchers;
  views.SetVignetteEffect.Subscribe<&VignetteEffectView::_OnSetVignetteEffect>(this);
  // Show and slide-in share one handler, as do hide and slide-out. If a show is followed by a
  // slide-in, the first returns a fade and the second finds the edge already set and returns null.
  views.ShowPlayerOrderViewDispatcher.Subscribe<&VignetteEffectView::_ShowTopVignette>(this);
  views.SlideInPlayerOrderViewDispatcher.Subscribe<&VignetteEffectView::_ShowTopVignette>(this);
  views.HidePlayerOrderViewDispatcher.Subscribe<&VignetteEffectView::_HideTopVignette>(this);
  views.SlideOutPlayerOrderViewDispatcher.Subscribe<&VignetteEffectView::_HideTopVignette>(this);
  // Either picker raises the bottom edge, but no picker event subscribed here lowers it: that
  // takes HideConfirmReadyViewDispatcher or a SetVignetteEffect request.
  views.StartPickSuggestionViewDispatcher.Subscribe<&VignetteEffectView::_ShowBottomVignette>(this);
  views.StartPickAccusationViewDispatcher.Subscribe<&VignetteEffectView::_ShowBottomVignette>(this);
  views.SetFullVignetteEffect.Subscribe<&VignetteEffectView::_OnSetFullVignetteEffect>(this);
  views.HideConfirmReadyViewDispatcher.Subscribe<&VignetteEffectView::_HideBottomVignette>(this);
}

void VignetteEffectView::Cleanup() {
  // These calls mirror the ones in Init, so a subscription added there needs its counterpart here,
  // or the dispatcher keeps a handler bound to a view that has been cleaned up.
  if (m_Subscribed) {
    auto& views = m_Subscribed->ViewFeedbackDispatchers;
    views.SetVignetteEffect.Unsubscribe<&VignetteEffectView::_OnSetVignetteEffect>(this);
    views.ShowPlayerOrderViewDispatcher.Unsubscribe<&VignetteEffectView::_ShowTopVignette>(this);
    views.SlideInPlayerOrderViewDispatcher.Unsubscribe<&VignetteEffectView::_ShowTopVignette>(this);
    views.HidePlayerOrderViewDispatcher.Unsubscribe<&VignetteEffectView::_HideTopVignette>(this);
    views.SlideOutPlayerOrderViewDispatcher.Unsubscribe<&VignetteEffectView::_HideTopVignette>(this);
    views.StartPickSuggestionViewDispatcher.Unsubscribe<&VignetteEffectView::_ShowBottomVignette>(this);
    views.StartPickAccusationViewDispatcher.Unsubscribe<&VignetteEffectView::_ShowBottomVignette>(this);
    views.SetFullVignetteEffect.Unsubscribe<&VignetteEffectView::_OnSetFullVignetteEffect>(this);
    views.HideConfirmReadyViewDispatcher.Unsubscribe<&VignetteEffectView::_HideBottomVignette>(this);
    m_Subscribed = nullptr;
  }
  BaseView::Cleanup();
}

bool VignetteEffectView::EdgeState(EEdge edge) const {
  // Uses find because the method is const and operator[] could insert; an edge without an entry
  // reads as not shown.
  const auto it = m_EdgeState.find(edge);
  return it != m_EdgeState.end() && it->second;
}

Feedback::FeedbackPtr VignetteEffectView::_OnSetVignetteEffect(EEdge edge, bool state) {
  Engine::UI::Image* image = nullptr;
  if (edge == EEdge::Top)
    image = m_VignetteTop.get();
  else if (edge == EEdge::Bottom)
    image = m_VignetteBottom.get();
  else
    return nullptr;
  // Other edges have returned by now, so operator[] touches only the Top and Bottom entries made
  // in the constructors.
  if (m_EdgeState[edge] == state) return nullptr;
  // The state is recorded when the request is made, not when the fade ends. For Top, true returns
  // a fade, true again returns null, and false returns the fade back, even if the first is still
  // running.
  m_EdgeState[edge] = state;
  return _Fade(image, state, kEdgeFadeDuration);
}

Feedback::FeedbackPtr VignetteEffectView::_OnSetFullVignetteEffect(bool state, float duration) {
  return _Fade(m_VignetteFull.get(), state, duration);
}

Feedback::FeedbackPtr VignetteEffectView::_Fade(Engine::UI::Image* image, bool state, float duration) const {
  // The starting colour comes from the requested direction, not from the image's present colour:
  // true runs alpha from 0 to 1, false from 1 to 0. A repeated true for the full vignette
  // therefore starts from clear again.
  return std::make_shared<Feedback::Common::FeedbackFadeColor>(image, state ? COLOR_INVISIBLE : COLOR_VISIBLE,
                                                                state ? COLOR_VISIBLE : COLOR_INVISIBLE, duration);
}

}  // namespace Vesko::View
