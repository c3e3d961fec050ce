/*
 * Ties a set-up view to the start and end of the set-up and picks the avatar frames its cards or
 * tokens fly to. Init stores the registry it subscribed to in m_Subscribed; derived views read
 * that field right after calling it, to add their own handlers. Cleanup removes the two handlers
 * and sets the field to null, so a derived Cleanup has to unsubscribe its own handlers before it
 * calls this one.
 */
#include "views/match/setup/GameModeSetupView.h"

#include "engine/ui/core/Canvas.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/playerorder/PlayerOrderView.h"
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

// A non-empty given list is used whole, with a dead reference kept as null so that the later
// frames keep their index. Otherwise the strip is asked seat by seat. A seat without player data
// adds no entry, and VariantGameModeSetupView makes no token for it either, so tokens and frames
// still pair by index.
std::vector<AvatarFrameView*> GameModeSetupView::_AvatarFrames(
    const std::vector<Engine::Ref<AvatarFrameView>>& given) const {
  std::vector<AvatarFrameView*> frames;
  for (const auto& ref : given) frames.push_back(ref.get());
  const PlayerOrderView* strip = m_PlayerOrderView.get();
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!given.empty() || !strip || !gameData) return frames;
  for (int i = 0; i < gameData->GetNumPlayers(true); ++i)
    if (const auto player = gameData->GetPlayerByIndex(i)) frames.push_back(strip->FrameOf(player->PlayerId()));
  return frames;
}

}  // namespace Vesko::View
