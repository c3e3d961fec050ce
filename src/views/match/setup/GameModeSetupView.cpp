#include "views/match/setup/GameModeSetupView.h"

#include "engine/ui/core/Canvas.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "views/match/FadeEffectView.h"

namespace Vesko::View {

namespace {

using SetupHandler = Events::Feedback::FeedbackEventDispatcher<>::Handler;

}  // namespace

int GameModeSetupView::SetupCanvasSortingOrder() { return FadeEffectView::FADE_EFFECT_CANVAS_SORT_ORDER + 2; }

void GameModeSetupView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  if (Engine::UI::Canvas* canvas = m_Canvas.get()) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SetupCanvasSortingOrder());
  }
  if (auto* registry = gameContext.GetEventDispatcher()) {
    auto& view = registry->ViewFeedbackDispatchers;
    view.GameSetupStartDispatcher.Subscribe(SetupHandler::Bind<&GameModeSetupView::OnGameSetupStart>(this));
    view.GameSetupEndDispatcher.Subscribe(SetupHandler::Bind<&GameModeSetupView::OnGameSetupEnd>(this));
    m_Subscribed = registry;
  }
}

void GameModeSetupView::Cleanup() {
  if (m_GameContext && m_Subscribed) {
    auto& view = m_Subscribed->ViewFeedbackDispatchers;
    view.GameSetupStartDispatcher.Unsubscribe(SetupHandler::Bind<&GameModeSetupView::OnGameSetupStart>(this));
    view.GameSetupEndDispatcher.Unsubscribe(SetupHandler::Bind<&GameModeSetupView::OnGameSetupEnd>(this));
  }
  m_Subscribed = nullptr;
  BaseView::Cleanup();
}

}  // namespace Vesko::View
