/*
 * Prepares a themed background picture at the start of a local-play match and reveals it when the
 * dispatcher asks. The sprite is put into the image at Init, so the later step only has to make
 * the view visible. Nothing here hides it again.
 */
#include "views/match/localplay/LocalPlayPostGameAnalysisBackgroundView.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/ResourceManager.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/core/Image.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackCall.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"

namespace Vesko::View {

void LocalPlayPostGameAnalysisBackgroundView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  const Data::GameData* gameData = gameContext.GetGameData();
  // Returning here leaves m_Subscribed null, which is what makes Cleanup skip the unsubscribing in
  // other game types.
  if (gameData == nullptr || gameData->GameType() != Data::EGameType::LocalPlay) return;
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  if (gameData->ThemeId() && store != nullptr && Qzt::ResourceSystem::ResourceSystem::IsInitialized()) {
    if (const auto theme = store->GetThemeById(*gameData->ThemeId())) {
      // The theme is looked up by its id as written; only the bundle name is lower-cased, so an id
      // of "Manor" would give "manor_frontend". The lambda takes unsigned char because
      // std::tolower is undefined for negative values other than EOF.
      std::string bundle = *gameData->ThemeId();
      std::transform(bundle.begin(), bundle.end(), bundle.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      auto sprite = ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(
          *theme, bundle + "_frontend", std::string(kContextTag), std::vector<std::string>{"FrontendBackground", "Blurred"});
      if (Engine::UI::Image* image = m_Background.get()) image->SetSprite(std::move(sprite));
    }
  }
  // This stands outside the theme block, so a match without a theme or store still reacts to the
  // show request, with the image left as it was.
  m_Subscribed = gameContext.GetEventDispatcher();
  if (m_Subscribed != nullptr)
    m_Subscribed->ViewFeedbackDispatchers.ShowScoreSpectatorBackgroundDispatcher
        .Subscribe<&LocalPlayPostGameAnalysisBackgroundView::_OnShowBackground>(this);
}

void LocalPlayPostGameAnalysisBackgroundView::SetBackground(Engine::UI::Image* image) { m_Background = image; }

void LocalPlayPostGameAnalysisBackgroundView::Cleanup() {
  if (m_Subscribed != nullptr)
    m_Subscribed->ViewFeedbackDispatchers.ShowScoreSpectatorBackgroundDispatcher
        .Unsubscribe<&LocalPlayPostGameAnalysisBackgroundView::_OnShowBackground>(this);
  m_Subscribed = nullptr;
  BaseView::Cleanup();
}

Feedback::FeedbackPtr LocalPlayPostGameAnalysisBackgroundView::_OnShowBackground() {
  // A weak handle keeps the queued step harmless if the view is destroyed before it runs.
  Engine::Ref<LocalPlayPostGameAnalysisBackgroundView> self(this);
  return std::make_shared<Feedback::FeedbackCall>([self] {
    if (LocalPlayPostGameAnalysisBackgroundView* live = self.get()) live->SetVisible(true);
  });
}

}  // namespace Vesko::View
