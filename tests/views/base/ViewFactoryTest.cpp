// The view base, the per-class view factory and the root of the in-game UI.

#include "views/base/ViewFactory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/settings/ScreenController.h"
#include "support/StubResourceLoadHandler.h"
#include "core/resources/ResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "support/TestSupport.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/base/BaseView.h"
#include "views/base/GameViewFactory.h"
#include "views/base/UIRootView.h"
#include "views/layout/IIngameLayout.h"

namespace {

using Vesko::View::BaseView;
using Vesko::View::ViewFactory;

// A view that records the virtual calls the base makes, and its clean-ups.
class CardView : public Engine::Cloneable<CardView, BaseView> {
public:
  // Kept in call order, because the tests compare the whole list and not just its contents.
  std::vector<std::string> calls;
  // A counter rather than a flag, so that a second clean-up of the same view shows as 2.
  int cleanups = 0;
  void SetViewActiveState(bool state) override {
    // Recorded before the call is passed on. The base must still run, since the tests also read
    // the state it keeps, such as Visible and the object's active flag.
    calls.push_back(state ? "active" : "inactive");
    BaseView::SetViewActiveState(state);
  }
  void SetInteractable(bool interactable) override {
    calls.push_back(interactable ? "interactable" : "not interactable");
    BaseView::SetInteractable(interactable);
  }
  void Cleanup() override {
    ++cleanups;
    BaseView::Cleanup();
  }
};
// Being a CardView too, it would satisfy a lookup that accepts derived classes. That makes it the
// trap for a search that does not compare exact types.
class SolutionCardView : public Engine::Cloneable<SolutionCardView, CardView> {};
// No template is ever made for this class, so looking it up has to fail.
class MissingView : public Engine::Cloneable<MissingView, BaseView> {};

// Serves its templates for any path, counting the searches; throws on demand.
class TemplateHandler : public Testing::StubResourceLoadHandler {
public:
  AssetList assets;
  std::string lastPath, lastCollection, lastTag;
  int searches = 0;
  bool fail = false;

  // Single loads: the presenter's template by path.
  std::map<std::string, std::shared_ptr<Engine::Asset>> byPath;

  // Gives null both for an unknown path and for an asset of the wrong type. The tag is noted
  // either way.
  std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path, const std::string&, const std::string& tag,
                                           const Engine::AssetType& type) override {
    lastTag = tag;
    const auto it = byPath.find(path);
    return it != byPath.end() && type.Matches(*it->second) ? it->second : nullptr;
  }
  std::optional<AssetList> LoadAllAssetsAtPath(const std::string& path, const std::string& collection,
                                               const std::string& tag, const Engine::AssetType& type) override {
    // Counted before the throw below, so a search that fails is still a search.
    ++searches;
    lastPath = path;
    lastCollection = collection;
    lastTag = tag;
    if (fail) throw std::runtime_error("the bundle is damaged");
    // When nothing fits, the result is an empty list and not an absent one.
    AssetList matching;
    for (const auto& a : assets)
      if (type.Matches(*a)) matching.push_back(a);
    return matching;
  }
};

// Builds a template asset whose root carries a T. The name does two jobs: it is the registry key
// of the builder, and the JSON description refers to the builder by it. Two templates in one test
// therefore need different names.
template <class T>
std::shared_ptr<Engine::Asset> MakeTemplate(const std::string& name) {
  // The name is captured by value because the registry keeps the builder after this call has
  // returned.
  Engine::TemplateRegistry::Register(name, [name] {
    Engine::SceneObject* root = Engine::SceneObject::Create(name);
    root->AddComponent<Engine::UI::RectTransform>();
    root->AddComponent<T>();
    return root;
  });
  std::string error;
  auto description = Engine::TemplateAsset::Parse(R"({"builder": ")" + name + R"("})", name, error);
  EXPECT_NE(description, nullptr) << error;
  auto asset = Engine::TemplateAsset::Create(description, error);
  EXPECT_NE(asset, nullptr) << error;
  return asset;
}

// Gives each test an empty view cache, a handler serving two card templates and a parent object to
// put views under.
class ViewFactoryTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    // The factory's cache is static, so templates found, or noted as missing, by an earlier test
    // would otherwise still answer here.
    ViewFactory::Cleanup();
    handler = std::make_shared<TemplateHandler>();
    // The derived class's template first: the base class must not take it.
    handler->assets = {MakeTemplate<SolutionCardView>("SolutionCardTemplate"), MakeTemplate<CardView>("CardTemplate")};
    Qzt::ResourceSystem::ResourceSystem::Init(handler);
    parent = Engine::SceneObject::Create("Parent");
  }
  void TearDown() override {
    ViewFactory::Cleanup();
    // The fixture holds the handler beyond the reset of the resource system, so its templates are
    // let go by hand.
    handler->assets.clear();
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Engine::FrameLoop::ResetForTests();
  }

  std::shared_ptr<TemplateHandler> handler;
  Engine::SceneObject* parent = nullptr;
  // Views keep the address of this context and not a copy, as the first test checks, so it has to
  // outlive their use of it.
  Vesko::Logic::GameContext context;
};

TEST_F(ViewFactoryTest, EachClassGetsExactlyItsOwnTemplateInitialisedUnderTheParent) {
  CardView* card = ViewFactory::CreateView<CardView>(context, parent->transform());
  SolutionCardView* solution = ViewFactory::CreateView<SolutionCardView>(context, parent->transform());
  ASSERT_NE(card, nullptr);
  ASSERT_NE(solution, nullptr);
  // The pointer's type proves nothing here, since a SolutionCardView would also fit a CardView
  // pointer. Only typeid of the object shows which template was taken.
  EXPECT_EQ(typeid(*card), typeid(CardView));
  EXPECT_EQ(typeid(*solution), typeid(SolutionCardView));
  EXPECT_EQ(handler->lastPath, "Views/Ingame");
  EXPECT_EQ(handler->lastCollection, "ingame");
  EXPECT_EQ(handler->lastTag, "ingame");
  for (CardView* view : {static_cast<CardView*>(card), static_cast<CardView*>(solution)}) {
    EXPECT_EQ(view->transform()->parent(), parent->transform());
    EXPECT_EQ(view->GameContext(), &context);
    EXPECT_NE(view->RectTransform(), nullptr);
    EXPECT_FALSE(view->Visible());
    EXPECT_FALSE(view->Interactable());
    EXPECT_FALSE(view->sceneObject()->activeSelf());
    // The exact list pins both the order and the number of calls: creation switches the view off
    // once, then makes it not interactable once, and does nothing more through these two methods.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"inactive", "not interactable"}));
  }
  // Found once per class: a second view costs no search.
  const int searches = handler->searches;
  // A different object from the same cached template: the cache holds templates, not views.
  EXPECT_NE(ViewFactory::CreateView<CardView>(context, parent->transform()), card);
  EXPECT_EQ(handler->searches, searches);
}

TEST_F(ViewFactoryTest, AClassWithoutTemplateIsLoggedOnceAndSearchedAgainOnlyAfterCleanup) {
  Testing::LogCapture log;
  // The miss is remembered like a hit. The first call makes one search and one error, the second
  // leaves both at 1, and after Cleanup the next call brings both to 2.
  EXPECT_EQ(ViewFactory::CreateView<MissingView>(context, parent->transform()), nullptr);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to find prefab for type MissingView"));
  EXPECT_EQ(handler->searches, 1);
  EXPECT_EQ(ViewFactory::CreateView<MissingView>(context, parent->transform()), nullptr);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_EQ(handler->searches, 1);

  ViewFactory::Cleanup();
  EXPECT_EQ(ViewFactory::CreateView<MissingView>(context, parent->transform()), nullptr);
  EXPECT_EQ(handler->searches, 2);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
  // A template that turned up by the next match is found then.
  ViewFactory::Cleanup();
  EXPECT_NE(ViewFactory::CreateView<CardView>(context, parent->transform()), nullptr);
}

TEST_F(ViewFactoryTest, AFailingSearchIsLoggedWithTheClassAndCountsAsNoTemplate) {
  handler->fail = true;
  Testing::LogCapture log;
  EXPECT_EQ(ViewFactory::CreateView<CardView>(context, parent->transform()), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Exception when loading prefab for factory view type: "));
  // The message is matched in two pieces, which leaves open what stands between the prefix and the
  // class name.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "CardView - the bundle is damaged"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to find prefab for type CardView"));
  // The handler would now serve the template, so the null that follows can only come from the
  // remembered failure.
  handler->fail = false;
  EXPECT_EQ(ViewFactory::CreateView<CardView>(context, parent->transform()), nullptr);  // cached until Cleanup
}

TEST_F(ViewFactoryTest, DisposingCleansTheViewUpOnceAndDestroysIt) {
  CardView* card = ViewFactory::CreateView<CardView>(context, parent->transform());
  ASSERT_NE(card, nullptr);
  // Switched on first, so that the false values read after disposal are a change and not the state
  // the view was created in.
  card->SetVisible(true);
  card->SetInteractable(true);
  EXPECT_TRUE(card->sceneObject()->activeSelf());
  ViewFactory::DisposeView(card);
  // The view can still be read here because disposal only marks its object for destruction; the
  // memory goes at the end of the frame. After the Step below, card must not be touched.
  EXPECT_EQ(card->cleanups, 1);
  EXPECT_FALSE(card->Visible());
  EXPECT_FALSE(card->Interactable());
  EXPECT_EQ(card->GameContext(), nullptr);
  EXPECT_EQ(card->RectTransform(), nullptr);
  EXPECT_TRUE(card->sceneObject()->IsMarkedForDestroy());
  ViewFactory::DisposeView(card);  // already on its way out
  EXPECT_EQ(card->cleanups, 1);
  ViewFactory::DisposeView(nullptr);
  Engine::FrameLoop::Step(0.016f);  // the end of the frame takes it
  EXPECT_EQ(parent->transform()->childCount(), 0);
}

// The view steps reach a made view through the interface they hold it by.
TEST_F(ViewFactoryTest, TheViewStepsShowAndDisposeAMadeViewAndThenIgnoreIt) {
  CardView* card = ViewFactory::CreateView<CardView>(context, parent->transform());
  ASSERT_NE(card, nullptr);
  // Takes the view by pointer when the step is made, but acts on it only in OnStart. The same step
  // can thus be run again after the view is gone.
  Vesko::Feedback::Common::FeedbackViewSetVisible show(card, true);
  show.OnStart();
  EXPECT_TRUE(card->Visible());
  EXPECT_TRUE(card->sceneObject()->activeSelf());
  Vesko::Feedback::Common::FeedbackViewDispose dispose(card);
  dispose.OnStart();
  EXPECT_EQ(card->cleanups, 1);
  EXPECT_TRUE(card->sceneObject()->IsMarkedForDestroy());
  Engine::FrameLoop::Step(0.016f);
  EXPECT_EQ(parent->transform()->childCount(), 0);
  Vesko::Feedback::Common::FeedbackViewDispose again(nullptr);
  again.OnStart();  // a view already gone is ignored
  // This step was made with the card, which the frame above has destroyed. Running it again checks
  // that it notices this and does not reach for the dead view.
  show.OnStart();
}

// A presenter as the game controller makes it.
class Presenter : public Engine::Cloneable<Presenter>, public Vesko::View::IGameView {
public:
  Vesko::Host::EAppType GetAppType() const override { return Vesko::Host::EAppType::MainBinary; }
  std::shared_ptr<Vesko::Feedback::IFeedback> OnLobbyCloseFeedback(Vesko::Logic::GameContext&) override {
    return nullptr;
  }
};

TEST_F(ViewFactoryTest, DestroyingThePresenterForgetsTheViewTemplates) {
  // These two are loaded singly by path, unlike the card templates, which come from the search
  // over all assets.
  handler->byPath["Views/Ingame/GameView"] = MakeTemplate<Presenter>("GameView");
  handler->byPath["Views/Ingame/Empty"] = MakeTemplate<Engine::UI::RectTransform>("Empty");
  Vesko::View::GameViewFactory presenters;
  Testing::LogCapture log;
  // The template loads, but nothing on it implements the presenter interface, so the result is
  // null with an error of its own.
  EXPECT_EQ(presenters.CreateGameView("Views/Ingame/Empty", "ingame"), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "carries no match presenter"));
  EXPECT_EQ(presenters.CreateGameView("Views/Ingame/Missing", "ingame"), nullptr);
  Vesko::View::IGameView* presenter = presenters.CreateGameView("Views/Ingame/GameView", "ingame");
  ASSERT_NE(presenter, nullptr);
  EXPECT_EQ(handler->lastTag, "ingame");
  // A cast from the interface across to the component class, needed to reach the scene object,
  // which the interface type does not offer here.
  auto* component = dynamic_cast<Presenter*>(presenter);
  ASSERT_NE(component, nullptr);
  EXPECT_NE(component->sceneObject(), nullptr);

  // Puts the card's template into the cache, so that the next lookup would cost no search if the
  // cache survived the presenter.
  ASSERT_NE(ViewFactory::CreateView<CardView>(context, component->transform()), nullptr);
  const int searches = handler->searches;
  presenters.DestroyGameView(presenter);
  EXPECT_TRUE(component->sceneObject()->IsMarkedForDestroy());
  // Made under the other parent, because the presenter's object is already marked for destruction.
  ASSERT_NE(ViewFactory::CreateView<CardView>(context, parent->transform()), nullptr);
  EXPECT_EQ(handler->searches, searches + 1);  // looked up again for the next match
}

// The in-game layout, counting its set-ups.
class FakeLayout : public Engine::Component, public Vesko::View::IIngameLayout {
public:
  // Init and Cleanup are counted apart, so the test can tell that the root view passes each on
  // exactly once. The anchor methods only satisfy the interface.
  int inits = 0, cleanups = 0;
  void Init(Vesko::Logic::GameContext&) override { ++inits; }
  void Cleanup() override { ++cleanups; }
  float GetViriSheetContainerAnchor() const override { return 0.0f; }
  float GetOverviewViriSheetAnchor() const override { return -1.0f; }
  float GetEditViriSheetAnchor() const override { return -1.0f; }
  void SetViriSheetAnchor(float) override {}
  void SetTopAnchors(float, float) override {}
};

TEST(UIRootViewTest, TheScalerFollowsTheScreensMatchValueUntilCleanup) {
  // This test has no fixture, so it resets the frame loop itself, here and at its end.
  Engine::FrameLoop::ResetForTests();
  auto* screen = Engine::SceneObject::Create("Screen")->AddComponent<Vesko::ScreenController>();
  Engine::SceneObject* root = Engine::SceneObject::Create("InGameUI");
  root->AddComponent<Engine::UI::RectTransform>();
  root->AddComponent<Engine::UI::Canvas>();
  auto* scaler = root->AddComponent<Engine::UI::CanvasScaler>();
  auto* layout = root->AddComponent<FakeLayout>();
  auto* view = root->AddComponent<Vesko::View::UIRootView>();
  // The three parts are handed over before Init, which reads the screen's value, writes it to the
  // scaler and sets up the layout.
  view->SetScreenController(screen);
  view->SetInGameUICanvasScaler(scaler);
  view->SetInGameLayout(layout);
  // A starting value of the test's own, which Init has to overwrite with the screen's.
  scaler->SetMatchWidthOrHeight(0.25f);

  Vesko::Logic::GameContext context;
  view->Init(context);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), screen->CanvasScalerScreenMatchValue());
  EXPECT_EQ(layout->inits, 1);
  ASSERT_NE(view->Canvas(), nullptr);
  EXPECT_EQ(view->Canvas()->renderMode(), Engine::UI::RenderMode::ScreenSpaceCamera);
  // Init must also have subscribed to the event: 0.7 reaches the scaler without another call on
  // the view.
  screen->CanvasScalerScreenMatchModeValueChangedEvent.Invoke(0.7f);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.7f);

  view->Cleanup();
  EXPECT_EQ(layout->cleanups, 1);
  EXPECT_EQ(view->Canvas(), nullptr);
  // Cleanup must have ended the subscription. The event now sends 0.2, yet the scaler stays at the
  // 0.7 it got before.
  screen->CanvasScalerScreenMatchModeValueChangedEvent.Invoke(0.2f);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.7f);
  Engine::FrameLoop::ResetForTests();
}

}  // namespace
