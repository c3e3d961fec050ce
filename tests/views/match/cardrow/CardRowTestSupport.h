#pragma once
// A card row in a small match: seats "ada" (this device's human) and "bo",
// a deck over the built content with the asked number of cards per category,
// the match's dispatcher registry, and a screen rectangle holding the
// layout's own rectangle. Cards come from the card widget's code-built
// template.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/host/EAppType.h"
#include "game/host/IGameView.h"
#include "game/logic/EPlayerLogicType.h"
#include "game/host/IPresentationServices.h"
#include "game/state/GameCardDeck.h"
#include "game/utils/UPlayersTestSupport.h"
#include "views/match/cardrow/HorizontalCardLayout.h"
#include "views/support/ViewTemplateSupport.h"
#include "views/support/RecordingSounds.h"

namespace CardRowTesting {

// Only the sounds are listened to.
using SilentServices = Testing::RecordingSounds;

// A presenter of that app type and nothing else.
class AppTypeGameView : public Vesko::View::IGameView {
public:
  explicit AppTypeGameView(Vesko::Host::EAppType appType) : m_AppType(appType) {}
  Vesko::Host::EAppType GetAppType() const override { return m_AppType; }
  std::shared_ptr<Vesko::Feedback::IFeedback> OnLobbyCloseFeedback(Vesko::Logic::GameContext&) override {
    return nullptr;
  }

private:
  Vesko::Host::EAppType m_AppType;
};

struct RowRig {
  // Cards per category (suspects, weapons, rooms); the screen and the
  // layout's own width.
  RowRig(int suspects, int weapons, int rooms, float screenWidth = 1600.0f, float layoutWidth = 1600.0f)
      : services(std::make_shared<SilentServices>()), templates(std::make_unique<Testing::ViewTemplates>()) {
    using Vesko::DataStore::ECardCategory;
    Vesko::Feedback::IPresentationServices::Install(services);
    templates->AddCardWidget();
    const auto* dataStore = match.context.GetDataStore();
    auto ids = [&](ECardCategory category, int count) {
      std::vector<std::string> out;
      for (const auto& card : dataStore->GetCategoryCards(category)) {
        if (static_cast<int>(out.size()) == count) break;
        out.push_back(card->UniqueId);
      }
      EXPECT_EQ(static_cast<int>(out.size()), count);
      return out;
    };
    deck = Vesko::Data::GameCardDeck::CreateFromIds(ids(ECardCategory::Suspect, suspects),
                                                    ids(ECardCategory::Weapon, weapons), ids(ECardCategory::Room, rooms));
    match.gameData->ACTION_SetCardDeck(deck);
    match.gameLogic.SetPlayerLogicType("ada", Vesko::Logic::EPlayerLogicType::Human);
    match.gameLogic.SetPlayerLogicType("bo", Vesko::Logic::EPlayerLogicType::Remote);
    match.context.SetEventDispatcher(&registry);
    match.context.SetGameView(&gameView);

    screen = Engine::SceneObject::Create("Screen");
    screenRect = screen->AddComponent<Engine::UI::RectTransform>();
    screenRect->SetSizeDelta({screenWidth, 900.0f});
    Engine::SceneObject* row = Engine::SceneObject::Create("CardRow", screen);
    rowRect = row->AddComponent<Engine::UI::RectTransform>();
    rowRect->SetSizeDelta({layoutWidth, 400.0f});
    layout = row->AddComponent<Vesko::View::HorizontalCardLayout>();
    layout->Init(match.context);
    layout->OnNewCardHovered.Add([this](Vesko::View::SuggestionCardView* card) {
      hovered.push_back(card ? static_cast<int>(card->GameCardId().Value()) : 0);
    });
  }
  ~RowRig() {
    if (screen) Engine::DestroyImmediate(screen);
    templates.reset();
    Vesko::Feedback::IPresentationServices::Install(nullptr);
  }

  // The card of the row with that list index.
  Vesko::View::SuggestionCardView* Card(int index) const {
    return layout->SpawnedCards()[static_cast<std::size_t>(index)].get();
  }
  Engine::UI::RectTransform* Rect(int index) const { return Card(index)->GetTransform(); }
  int Count() const { return static_cast<int>(layout->SpawnedCards().size()); }
  Vesko::Data::GameCardId Id(Vesko::DataStore::ECardCategory category, int index) const {
    std::vector<int> indices;
    deck->GetCategory(category)->CardSet.UnpackIndicesInto(indices);
    return Vesko::Data::GameCardId(std::int64_t{1} << indices[static_cast<std::size_t>(index)]);
  }

  UPlayersTesting::Match match{{{"ada", Vesko::Data::EPlayerType::Human, "", "Ada"},
                                {"bo", Vesko::Data::EPlayerType::Human, "", "Bo"}},
                               "ada"};
  std::shared_ptr<SilentServices> services;
  std::unique_ptr<Testing::ViewTemplates> templates;
  Vesko::Events::EventDispatcherRegistry registry;
  AppTypeGameView gameView{Vesko::Host::EAppType::CompanionApp};
  std::shared_ptr<Vesko::Data::GameCardDeck> deck;
  Engine::SceneObject* screen = nullptr;
  Engine::UI::RectTransform* screenRect = nullptr;
  Engine::UI::RectTransform* rowRect = nullptr;
  Vesko::View::HorizontalCardLayout* layout = nullptr;
  // OnNewCardHovered in order: the card's id value, 0 for null.
  std::vector<int> hovered;
};

}  // namespace CardRowTesting
