// The match screen's views past the HUD, as the in-game canvas holds them:
// each once, in its container, hidden until a step shows it, and found and
// initialised by the match presenter, so a real match reaches the pickers,
// the hand, the key questions, the viri-card views, the settings button,
// the drawing of the first player and the final scores.

#include "views/base/IngameMatchViewsTemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "views/match/ConfirmReadyView.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/cardrow/HorizontalCardLayout.h"
#include "views/match/pickers/PlayerOptionPickerView.h"
#include "views/match/pickers/PlayerOptionView.h"
#include "views/match/pickers/PlayerOptionViewTemplate.h"
#include "views/match/pickers/SuggestionCardOptionPickerView.h"
#include "views/match/pickers/SuggestionCategoryOptionPickerView.h"
#include "views/match/viricard/ViriCardView.h"
#include "views/support/ViewTemplateSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/utils/UPlayersTestSupport.h"
#include "game/feedback/FeedbackController.h"
#include "presentation/StepsTestSupport.h"
#include "support/TestSupport.h"
#include "views/base/ButtonShortcut.h"
#include "views/base/IngameCanvasTemplate.h"
#include "views/base/IngameViewTemplates.h"
#include "views/layout/IngameLayout.h"
#include "views/match/FadeEffectView.h"
#include "views/match/SettingsView.h"
#include "views/match/hand/PlayerHandView.h"
#include "views/match/keyquestion/FollowUpCallToActionView.h"
#include "views/match/keyquestion/FollowUpCoinsTransferBannerView.h"
#include "views/match/keyquestion/PickFollowUpQuestionPlayerView.h"
#include "views/match/keyquestion/PickFollowUpQuestionView.h"
#include "views/match/keyquestion/PickReadyOrFollowUpView.h"
#include "views/match/pickers/PickAccusationView.h"
#include "views/match/pickers/PickSuggestionView.h"
#include "views/match/playerorder/PlayerOrderDeterminationView.h"
#include "views/match/presenter/GameView.h"
#include "views/match/presenter/GameViewTemplate.h"
#include "views/match/score/GameScoreView.h"
#include "views/match/setup/GameModeSetupView.h"
#include "views/match/viricard/ViriCardDrawnView.h"
#include "views/match/viricard/ViriCardPickCardView.h"
#include "views/match/viricard/ViriCardPickPlayerView.h"
#include "views/match/viricard/ViriCardReadyToContinueView.h"
#include "game/local/LocalDataSystemLogic.h"

namespace {

using namespace Vesko;
using Engine::SceneObject;

enum class EPlace { Header, Left, Root };

// One placed view type: its name, its place and how to find it.
struct Placed {
  const char* name;
  EPlace place;
  // The views of exactly that type (a subclass is not its base).
  std::function<std::vector<View::BaseView*>()> all;
  // The presenter's lookup of exactly that type.
  std::function<View::BaseView*(View::GameView&)> lookUp;
};

template <class T>
Placed Entry(const char* name, EPlace place) {
  return {name, place,
          [] {
            std::vector<View::BaseView*> found;
            for (T* view : Engine::FindObjectsOfType<T>(true))
              if (typeid(*view) == typeid(T)) found.push_back(view);
            return found;
          },
          [](View::GameView& presenter) -> View::BaseView* {
            return presenter.GetView<T>([](T* view) { return typeid(*view) == typeid(T); });
          }};
}

const std::vector<Placed>& Views() {
  static const std::vector<Placed> views = {
      Entry<View::SettingsView>("settings", EPlace::Header),
      Entry<View::PlayerHandView>("hand", EPlace::Left),
      Entry<View::PickSuggestionView>("suggestion picker", EPlace::Left),
      Entry<View::PickAccusationView>("accusation picker", EPlace::Left),
      Entry<View::PickFollowUpQuestionView>("key question", EPlace::Left),
      Entry<View::PickFollowUpQuestionPlayerView>("key question's player", EPlace::Left),
      Entry<View::PickReadyOrFollowUpView>("ready or ask", EPlace::Left),
      Entry<View::FollowUpCallToActionView>("key question's call", EPlace::Left),
      Entry<View::FollowUpCoinsTransferBannerView>("key transfer", EPlace::Left),
      Entry<View::ViriCardPickCardView>("viri-card card pick", EPlace::Left),
      Entry<View::ViriCardPickPlayerView>("viri-card player pick", EPlace::Left),
      Entry<View::ViriCardReadyToContinueView>("viri-card ready", EPlace::Left),
      Entry<View::PlayerOrderDeterminationView>("first player", EPlace::Root),
      Entry<View::ViriCardDrawnView>("drawn viri card", EPlace::Root),
      Entry<View::GameScoreView>("final scores", EPlace::Root),
  };
  return views;
}

bool IsUnder(const Engine::Component* view, const SceneObject* container) {
  for (Engine::Transform* t = view ? view->transform() : nullptr; t; t = t->parent())
    if (t->sceneObject() == container) return true;
  return false;
}

class IngameMatchViewsTemplateTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    Engine::TemplateRegistry::ResetForTests();
    View::IngameViewTemplates::Register();
    Engine::Screen::SetHeadlessSize(1920, 1080);
    match.context.SetEventDispatcher(&registry);
    match.context.SetLocalDataSystemLogic(&notes);
    match.context.SetFeedbackController(&queue);
  }
  void TearDown() override {
    Engine::TemplateRegistry::ResetForTests();
    Engine::Screen::ResetForTests();
    FrameTest::TearDown();
  }

  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "", "Ada"},
                                {"bo", Data::EPlayerType::Human, "", "Bo"},
                                {"cy", Data::EPlayerType::Human, "", "Cy"}},
                               "ada"};
  Events::EventDispatcherRegistry registry;
  LocalDataSystemLogic notes{nullptr, &registry};
  Feedback::FeedbackController queue;
};

TEST_F(IngameMatchViewsTemplateTest, EachViewSitsOnceInItsPlaceAndStartsHidden) {
  Testing::LogCapture log;
  SceneObject* canvas = Engine::TemplateRegistry::Instantiate(View::IngameCanvasTemplate::kTemplateName);
  ASSERT_NE(canvas, nullptr);
  auto* layout = canvas->GetComponentInChildren<View::IngameLayout>(true);
  ASSERT_NE(layout, nullptr);
  const SceneObject* places[] = {layout->m_HeaderContainer->sceneObject(), layout->LeftContainer()->sceneObject(),
                                 canvas};
  for (const Placed& placed : Views()) {
    SCOPED_TRACE(placed.name);
    const auto found = placed.all();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(IsUnder(found[0], places[static_cast<int>(placed.place)]));
    EXPECT_FALSE(found[0]->sceneObject()->activeInHierarchy());
    // Its own object is what showing it switches on: every parent is on.
    EXPECT_TRUE(found[0]->transform()->parent()->sceneObject()->activeInHierarchy());
  }
  // The colour fade draws over every layer.
  Engine::Transform* root = canvas->transform();
  EXPECT_NE(root->GetChild(root->childCount() - 1)->sceneObject()->GetComponent<View::FadeEffectView>(), nullptr);
  Engine::Object::DestroyImmediate(canvas);
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
}

// On the match screen nothing drawn over the column (the turn views, the
// sheet lifted by the game set-up, the fade, the full-screen layers) takes
// the clicks meant for a reply's cards: the hand sorts above them on a
// canvas with its own raycaster. And every turn button a person presses
// also answers a key or a gamepad button.
TEST_F(IngameMatchViewsTemplateTest, TheHandSortsAboveEveryLayerAndTheTurnButtonsHaveShortcuts) {
  SceneObject* canvas = Engine::TemplateRegistry::Instantiate(View::IngameCanvasTemplate::kTemplateName);
  ASSERT_NE(canvas, nullptr);
  auto* hand = canvas->GetComponentInChildren<View::PlayerHandView>(true);
  ASSERT_NE(hand, nullptr);
  const auto* own = hand->sceneObject()->GetComponent<Engine::UI::Canvas>();
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->overrideSorting());
  EXPECT_NE(hand->sceneObject()->GetComponent<Engine::UI::GraphicRaycaster>(), nullptr);
  for (const Engine::UI::Canvas* other : canvas->GetComponentsInChildren<Engine::UI::Canvas>(true)) {
    if (other == own) continue;
    EXPECT_LT(other->overrideSorting() ? other->sortingOrder() : 0, own->sortingOrder()) << other->sceneObject()->name();
  }
  EXPECT_GT(own->sortingOrder(), View::FadeEffectView::FADE_EFFECT_CANVAS_SORT_ORDER);
  EXPECT_GT(own->sortingOrder(), View::GameModeSetupView::SetupCanvasSortingOrder());

  const auto shortcutOf = [](const UI::VeskoButton* button) {
    return button ? button->sceneObject()->GetComponent<View::ButtonShortcut>() : nullptr;
  };
  struct Case {
    const char* button;
    const UI::VeskoButton* found;
    const char* prompt;
  };
  const auto* ready = canvas->GetComponentInChildren<View::ConfirmReadyView>(true);
  const auto* readyOrAsk = canvas->GetComponentInChildren<View::PickReadyOrFollowUpView>(true);
  const auto* score = canvas->GetComponentInChildren<View::GameScoreView>(true);
  ASSERT_TRUE(ready && readyOrAsk && score);
  const std::vector<Case> cases = {
      {"confirm ready", ready->m_ConfirmReadyButton.get(), "ConfirmReady"},
      {"key question's ready", readyOrAsk->ConfirmReadyButton(), "KeyQuestion"},
      {"key question's ask", readyOrAsk->FollowUpQuestionButton(), "KeyQuestionAsk"},
      {"back to the main menu", score->MainMenuButton(), "GameScore"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const View::ButtonShortcut* shortcut = shortcutOf(c.found);
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->Button(), c.found) << "the copy presses its own button";
    EXPECT_FALSE(shortcut->Actions().empty());
    EXPECT_EQ(shortcut->PromptName(), c.prompt);
  }
  Engine::Object::DestroyImmediate(canvas);
}

// The presenter's Init finds every view of the loaded scenes: each placed
// one is initialised with the match and answered by its lookup; Cleanup
// leaves each without its match.
TEST_F(IngameMatchViewsTemplateTest, ThePresenterFindsAndInitialisesEachPlacedView) {
  Testing::LogCapture log;
  SceneObject* made = Engine::TemplateRegistry::Instantiate(View::GameViewTemplate::kTemplateName);
  ASSERT_NE(made, nullptr);
  auto* presenter = made->GetComponent<View::GameView>();
  ASSERT_NE(presenter, nullptr);
  match.context.SetGameView(presenter);
  presenter->SetContext(match.context);
  Engine::FrameLoop::Step(0.0f);
  presenter->Init();
  for (const Placed& placed : Views()) {
    SCOPED_TRACE(placed.name);
    View::BaseView* view = placed.lookUp(*presenter);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GameContext(), &match.context);
    EXPECT_FALSE(view->Visible());
  }
  presenter->Cleanup();
  for (const Placed& placed : Views()) {
    SCOPED_TRACE(placed.name);
    for (View::BaseView* view : placed.all()) EXPECT_EQ(view->GameContext(), nullptr);
  }
  match.context.SetGameView(nullptr);
  Engine::Object::DestroyImmediate(made);
  // (The bare match has no board or dice; only the views are asked here.)
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Failed to find prefab"), std::string::npos) << line.text;
}

// After a viri card's consequences the player sees one Ready, the one that
// answers: the turn's confirm-ready view stays hidden.
TEST_F(IngameMatchViewsTemplateTest, TheViriCardsReadyToContinueIsTheOnlyReadyShown) {
  Testing::LogCapture log;
  SceneObject* made = Engine::TemplateRegistry::Instantiate(View::GameViewTemplate::kTemplateName);
  ASSERT_NE(made, nullptr);
  auto* presenter = made->GetComponent<View::GameView>();
  match.gameLogic.SetPlayerLogicType("ada", Logic::EPlayerLogicType::Human);
  match.context.SetGameView(presenter);
  presenter->SetContext(match.context);
  Engine::FrameLoop::Step(0.0f);
  presenter->Init();
  queue.Add(registry.ViewFeedbackDispatchers.ShowViriCardReadyToContinueView.Dispatch("ada"));
  ASSERT_TRUE(PlayToEnd(queue));
  const auto* readyToContinue = made->GetComponentInChildren<View::ViriCardReadyToContinueView>(true);
  const auto* confirmReady = made->GetComponentInChildren<View::ConfirmReadyView>(true);
  ASSERT_NE(readyToContinue, nullptr);
  ASSERT_NE(confirmReady, nullptr);
  EXPECT_TRUE(readyToContinue->Visible());
  EXPECT_FALSE(confirmReady->Visible());
  presenter->Cleanup();
  match.context.SetGameView(nullptr);
  Engine::Object::DestroyImmediate(made);
}

// A viri card's seat choice lists the other seats as options made from the
// player option's template, under the picker's row, each naming its seat.
TEST_F(IngameMatchViewsTemplateTest, TheViriCardSeatChoiceMakesAnOptionPerSeatFromItsTemplate) {
  Testing::LogCapture log;
  Testing::ViewTemplates templates;
  templates.Add(View::PlayerOptionViewTemplate::kTemplateName, &View::PlayerOptionViewTemplate::Build);
  SceneObject* canvas = Engine::TemplateRegistry::Instantiate(View::IngameCanvasTemplate::kTemplateName);
  ASSERT_NE(canvas, nullptr);
  auto* choice = canvas->GetComponentInChildren<View::ViriCardPickPlayerView>(true);
  ASSERT_NE(choice, nullptr);
  View::PlayerOptionPickerView* picker = choice->m_PlayerPicker.get();
  ASSERT_NE(picker, nullptr);
  picker->Init(match.context);
  picker->FEEDBACK_SetupView({"bo", "cy"});
  ASSERT_EQ(picker->OptionViews().size(), 2u);
  std::vector<std::string> names;
  for (View::PlayerOptionView* option : picker->OptionViews()) {
    EXPECT_TRUE(IsUnder(option, picker->sceneObject()));
    auto* label = option->sceneObject()->GetComponentInChildren<Engine::UI::TextLabel>(true);
    ASSERT_NE(label, nullptr);
    names.push_back(label->text());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Bo", "Cy"}));
  picker->FEEDBACK_ResetView();
  picker->Cleanup();
  Engine::Object::DestroyImmediate(canvas);
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
}

}  // namespace
