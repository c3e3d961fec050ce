#pragma once
// A game score screen of one device for the score view's tests: the view
// over a code-built tree (banner, score container, the two buttons and an
// entry template kept outside the container), its own dispatchers and a
// recorder of the events its buttons raise.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameCardSet.h"
#include "ui/controls/VeskoButton.h"
#include "ui/widgets/PlayerAvatar.h"
#include "views/match/IAccusationOutcomeBanner.h"
#include "views/match/score/GameScoreView.h"
#include "views/match/score/PlayerAvatarScoreView.h"

namespace ScoreTesting {

// A deck of the content's first two cards of each category; Card(c, k) is
// card k of category c (suspect, weapon, room); the solution is the first
// of each. Null deck when the content has too few cards.
struct TwoOfEachDeck {
  explicit TwoOfEachDeck(const Vesko::DataStore::VeskoDataStore& content) {
    using Vesko::DataStore::ECardCategory;
    const ECardCategory categories[] = {ECardCategory::Suspect, ECardCategory::Weapon, ECardCategory::Room};
    for (int c = 0; c < 3; ++c) {
      const auto cards = content.GetCategoryCards(categories[c]);
      if (cards.size() < 2) return;
      ids[c] = {cards[0]->UniqueId, cards[1]->UniqueId};
    }
    deck = Vesko::Data::GameCardDeck::CreateFromIds(ids[0], ids[1], ids[2]);
  }
  Vesko::Data::GameCardSet Card(int category, int k) const {
    return Vesko::Data::GameCardSet(deck->GetGameCardIdForCardId(ids[category][k]));
  }
  Vesko::Data::GameCardSet Solution() const { return Card(0, 0) | Card(1, 0) | Card(2, 0); }

  std::vector<std::string> ids[3];
  std::shared_ptr<Vesko::Data::GameCardDeck> deck;
};

// A component, as the view holds the banner of its own tree.
class FakeBanner : public Engine::Cloneable<FakeBanner>, public Vesko::View::IAccusationOutcomeBanner {
public:
  void SetText(const std::string& value) override { text = value; }
  void SetAccusationOutcome(bool) override {}
  void SetColor(const Engine::Color&) override {}
  void SetPlayerIcon(std::shared_ptr<Engine::Sprite>) override { ++iconsSet; }
  void SetPlayerIconVisibility(bool visible) override { iconVisible = visible; }
  Engine::UI::CanvasGroup* GetCanvasGroup() const override { return nullptr; }
  Engine::UI::RectTransform* GetBannerRectTransform() const override { return nullptr; }

  std::string text;
  bool iconVisible = false;
  int iconsSet = 0;
};

// What the buttons raised: "compare input", "main menu input", "compare state".
struct EventLog {
  void CompareInput() { lines.push_back("compare input"); }
  void MainMenuInput() { lines.push_back("main menu input"); }
  void CompareState() { lines.push_back("compare state"); }
  std::vector<std::string> lines;
};

inline Engine::UI::RectTransform* Rect(Engine::SceneObject* parent, const std::string& name,
                                       Engine::Vector2 size = {100.0f, 40.0f}) {
  auto* object = Engine::SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<Engine::UI::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

struct ScoreScreen {
  // parent: where the screen goes (a canvas); none: a root of its own.
  ScoreScreen(Vesko::Logic::GameContext& gameContext, const std::string& name, Engine::SceneObject* parent = nullptr)
      : context(gameContext) {
    context.SetEventDispatcher(&registry);
    root = Engine::SceneObject::Create(name, parent);
    root->AddComponent<Engine::UI::RectTransform>();
    container = Rect(root, "Scores", {800.0f, 300.0f});
    compare = Rect(root, "Compare")->sceneObject()->AddComponent<Vesko::UI::VeskoButton>();
    mainMenu = Rect(root, "MainMenu")->sceneObject()->AddComponent<Vesko::UI::VeskoButton>();

    // The entry template, off and outside the container.
    Engine::SceneObject* entryObject = Rect(root, "Entry", {180.0f, 260.0f})->sceneObject();
    parts.scaler = Rect(entryObject, "Scaler", {180.0f, 260.0f});
    parts.scalerLayout = parts.scaler->sceneObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    parts.playerPortrait =
        Rect(parts.scaler->sceneObject(), "Portrait", {150.0f, 150.0f})->sceneObject()->AddComponent<Engine::UI::Image>();
    parts.playerName =
        Rect(parts.scaler->sceneObject(), "Name")->sceneObject()->AddComponent<Engine::UI::TextLabel>();
    parts.playerScore =
        Rect(parts.scaler->sceneObject(), "Score")->sceneObject()->AddComponent<Engine::UI::TextLabel>();
    parts.award = Rect(parts.scaler->sceneObject(), "Award", {40.0f, 40.0f})->sceneObject();
    Engine::SceneObject* avatarObject = Rect(parts.scaler->sceneObject(), "Avatar", {80.0f, 80.0f})->sceneObject();
    parts.playerAvatar = avatarObject->AddComponent<Vesko::UI::PlayerAvatar>();
    parts.playerAvatar->SetAvatarImage(avatarObject->AddComponent<Engine::UI::Image>());
    entry = entryObject->AddComponent<Vesko::View::PlayerAvatarScoreView>();
    entry->SetParts(parts);
    entryObject->SetActive(false);

    view = root->AddComponent<Vesko::View::GameScoreView>();
    banner = root->AddComponent<FakeBanner>();
    view->SetParts({banner, container, compare, mainMenu, entry});
    registry.InputDispachers.GoToViriSheetComparison.Subscribe<&EventLog::CompareInput>(&events);
    registry.InputDispachers.GoToMainMenuPicked.Subscribe<&EventLog::MainMenuInput>(&events);
    registry.StateDispatchers.GoToCompareViriSheet.Subscribe<&EventLog::CompareState>(&events);
    view->Init(context);
  }
  ~ScoreScreen() {
    registry.InputDispachers.GoToViriSheetComparison.Unsubscribe<&EventLog::CompareInput>(&events);
    registry.InputDispachers.GoToMainMenuPicked.Unsubscribe<&EventLog::MainMenuInput>(&events);
    registry.StateDispatchers.GoToCompareViriSheet.Unsubscribe<&EventLog::CompareState>(&events);
    if (view && view->GameContext()) view->Cleanup();
    if (context.GetEventDispatcher() == &registry) context.SetEventDispatcher(nullptr);
    Engine::DestroyImmediate(root);
  }
  ScoreScreen(const ScoreScreen&) = delete;
  ScoreScreen& operator=(const ScoreScreen&) = delete;

  // The entries under the container, in order.
  std::vector<Vesko::View::PlayerAvatarScoreView*> Entries() const {
    std::vector<Vesko::View::PlayerAvatarScoreView*> entries;
    for (int i = 0; i < container->sceneObject()->childCount(); ++i) {
      Engine::SceneObject* child = container->sceneObject()->GetChild(i);
      if (child->IsMarkedForDestroy()) continue;
      if (auto* made = child->GetComponent<Vesko::View::PlayerAvatarScoreView>()) entries.push_back(made);
    }
    return entries;
  }
  std::vector<std::string> EntryNames() const {
    std::vector<std::string> names;
    for (auto* made : Entries()) names.push_back(made->PlayerName());
    return names;
  }

  Vesko::Logic::GameContext& context;
  Vesko::Events::EventDispatcherRegistry registry;
  FakeBanner* banner = nullptr;
  EventLog events;
  Engine::SceneObject* root = nullptr;
  Engine::UI::RectTransform* container = nullptr;
  Vesko::UI::VeskoButton* compare = nullptr;
  Vesko::UI::VeskoButton* mainMenu = nullptr;
  Vesko::View::PlayerAvatarScoreView* entry = nullptr;
  // The template's parts.
  Vesko::View::PlayerAvatarScoreView::Parts parts;
  Vesko::View::GameScoreView* view = nullptr;
};

}  // namespace ScoreTesting
