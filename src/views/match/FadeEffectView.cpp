/*
 * Keeps a full-screen overlay ready and answers fade requests with steps that change it. Init
 * sorts the canvas, finds the canvas group and image, clears the opacity and then subscribes. Each
 * request builds a FeedbackCameraFade on that group and image, so colour and opacity carry over
 * from one fade to the next.
 */
#include "views/match/FadeEffectView.h"

#include <memory>

#include "core/logging/M.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "views/match/FeedbackCameraFade.h"

namespace Vesko::View {

void FadeEffectView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  if (Engine::UI::Canvas* canvas = m_Canvas.get()) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(FADE_EFFECT_CANVAS_SORT_ORDER);
  } else {
    QztLogger::M::LogError(kChannel, "The fade overlay has no canvas to sort");
  }
  m_CanvasGroup = GetComponent<Engine::UI::CanvasGroup>();
  m_Image = GetComponentInChildren<Engine::UI::Image>(true);
  if (!m_CanvasGroup) QztLogger::M::LogError(kChannel, "The fade overlay has no canvas group; fades change nothing");
  if (!m_Image) QztLogger::M::LogError(kChannel, "The fade overlay has no image; fades keep no colour");
  // Cleared before the view is made visible, so that an overlay authored opaque doesn't cover the
  // screen.
  if (Engine::UI::CanvasGroup* group = m_CanvasGroup.get()) group->SetAlpha(0.0f);
  SetVisible(true);
  m_Subscribed = gameContext.GetEventDispatcher();
  if (!m_Subscribed) {
    QztLogger::M::LogError(kChannel, "No dispatchers to listen to for fades");
    return;
  }
  auto& view = m_Subscribed->ViewFeedbackDispatchers;
  view.EnableFadeScreenDispatcher.Subscribe<&FadeEffectView::_OnFadeEvent>(this);
  view.DisableFadeScreenDispatcher.Subscribe<&FadeEffectView::_OnDisableFadeEvent>(this);
}

void FadeEffectView::Cleanup() {
  // Only the subscriptions go: the overlay keeps its opacity and stays shown.
  if (m_Subscribed) {
    auto& view = m_Subscribed->ViewFeedbackDispatchers;
    view.EnableFadeScreenDispatcher.Unsubscribe<&FadeEffectView::_OnFadeEvent>(this);
    view.DisableFadeScreenDispatcher.Unsubscribe<&FadeEffectView::_OnDisableFadeEvent>(this);
    m_Subscribed = nullptr;
  }
  m_GameContext = nullptr;
}

Feedback::FeedbackPtr FadeEffectView::_OnFadeEvent(Engine::Color color, float duration) {
  // Either pointer may be null: without a group the step still takes its duration but changes no
  // opacity.
  return std::make_shared<FeedbackCameraFade>(true, color, duration, m_CanvasGroup.get(), m_Image.get());
}

Feedback::FeedbackPtr FadeEffectView::_OnDisableFadeEvent(float duration) {
  Engine::UI::Image* image = m_Image.get();
  // The step's constructor always writes its colour to the image, so passing the current one back
  // keeps the overlay from changing colour as it fades away. The opaque black is only a filler,
  // since without an image no colour is written.
  const Engine::Color color = image ? image->color() : Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
  return std::make_shared<FeedbackCameraFade>(false, color, duration, m_CanvasGroup.get(), image);
}

}  // namespace Vesko::View
