// The key-question views: the call-to-action banner (height, texts and the
// description line per viewer, the opening's timing, the closing once the
// target is picked), the card pick (highlights that follow the pick and
// the target, category changes), the unused target-pick button and the
// ready-or-ask buttons (when the ask
// button is enabled, what each press raises and queues).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/localization/Localizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/HighlightCellArgs.h"
#include "game/feedback/FeedbackController.h"
#include "presentation/StepsTestSupport.h"
#include "tests/views/match/cardrow/CardRowTestSupport.h"
#include "tests/views/match/keyquestion/KeyQuestionTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"
#include "views/base/ViewFactory.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/SuggestionCardViewInputHandler.h"
#include "views/match/categoryoption/ISuggestionCategoryOptionView.h"
#include "views/match/keyquestion/FollowUpCallToActionView.h"
#include "views/match/keyquestion/PickFollowUpQuestionPlayerView.h"
#include "views/match/keyquestion/PickFollowUpQuestionView.h"
#include "views/match/keyquestion/PickReadyOrFollowUpView.h"
#include "views/match/pickers/SuggestionCategoryOptionPickerView.h"

namespace {

using namespace Vesko;
using CardRowTesting::RowRig;
using DataStore::ECardCategory;
using Engine::SceneObject;

// Drives the key-question views through the match's event dispatchers and checks what they show,
// queue and raise. The rig supplies the match context, the dispatcher registry, the card row and
// the screen; each test or fixture hangs its view there, runs Init with that context and lists the
// view for clean-up. A step returned by a dispatch does nothing until it is played, so tests run
// it to the end on a controller of their own. Steps that a button press queues land on the match's
// queue instead, and subscribed handlers write what was raised as short strings that are compared
// in order.
class FakeCategoryOption : public Engine::Cloneable<FakeCategoryOption, View::BaseView>,
                           public View::ISuggestionCategoryOptionView {
public:
  // The sprite is dropped, since these tests look only at which category was set up and whether it
  // is marked.
  void Setup(ECardCategory value, std::shared_ptr<Engine::Sprite>) override { category = value; }
  void SetSelected(bool value) override { selected = value; }
  void SetHighlightState(bool, bool) override {}
  ECardCategory Category() const override { return category; }
  View::BaseView* AsView() override { return this; }

  ECardCategory category = ECardCategory::Count;
  bool selected = false;
};

// Gives every test object a RectTransform before other components are added. A null parent is
// allowed and is used for the option template, which belongs to no screen.
SceneObject* UiObject(const char* name, SceneObject* parent) {
  SceneObject* object = SceneObject::Create(name, parent);
  object->AddComponent<Engine::UI::RectTransform>();
  return object;
}

// Base for the banner, the target-pick button and, by derivation, the card-pick and ready-or-ask
// fixtures. A test must add each view it initialises to the views list, because TearDown cleans
// only what it finds there.
class KeyQuestionViewsTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The texts are installed before any view is built, so labels can resolve to strings such as
    // "Key question". They sit in a static localizer, which TearDown has to reset.
    KeyQuestionTesting::InstallTexts();
    // The three numbers are the cards per category: 2 suspects, 3 weapons and 4 rooms. Being
    // different, they let a test tell from the row's card count alone which category is showing.
    rig = std::make_unique<RowRig>(2, 3, 4);
    // The context is given the address of the fixture's own queue, so a test can see that a press
    // has queued something before choosing to play it.
    rig->match.context.SetFeedbackController(&matchQueue);
  }
  void TearDown() override {
    // Views are cleaned while the context and registry they were initialised with still exist;
    // resetting the rig first would take those away from under them.
    for (View::BaseView* view : views) view->Cleanup();
    rig.reset();
    // The creator is installed statically and would outlive this test, so it is cleared even for
    // tests that never set one.
    View::ISuggestionCategoryOptionView::InstallCreator(nullptr);
    Engine::Localization::Localizer::Reset();
    FrameTest::TearDown();
  }
  void Play(Feedback::FeedbackPtr step) {
    // A failed ASSERT returns from this helper only. The calling test carries on, with the failure
    // recorded.
    ASSERT_NE(step, nullptr);
    // A fresh controller keeps the played step apart from the match's queue, whose contents some
    // tests check separately.
    Feedback::FeedbackController controller;
    controller.Add(std::move(step));
    ASSERT_TRUE(PlayToEnd(controller));
  }
  Events::EventDispatcherRegistry& Registry() { return rig->registry; }

  // Held by pointer so that SetUp can build it after the texts and TearDown can destroy it at a
  // chosen moment, before the localizer is reset.
  std::unique_ptr<RowRig> rig;
  Feedback::FeedbackController matchQueue;
  std::vector<View::BaseView*> views;
};

// [SECTION] Call to action

TEST_F(KeyQuestionViewsTest, TheAskerSeesTheInvitationAndDescriptionOnTheDefaultBanner) {
  KeyQuestionTesting::CallToActionTree tree = KeyQuestionTesting::BuildCallToAction(rig->screen);
  views.push_back(tree.view);
  tree.view->Init(rig->match.context);
  struct Case {
    bool asker;
    float height;
    const char* title;
    bool description;
  };
  // The asker gets the low banner, 220, with the description; another viewer gets 480 and no
  // description. Both cases run on the same view, so the second also shows that nothing of the
  // first is left over.
  const Case cases[] = {{true, 220.0f, "Ask a key question", true}, {false, 480.0f, "Key question", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asker);
    // Height, title and description are checked before the step is played: the dispatch itself
    // lays the banner out, and the step only opens it and fades the texts in.
    auto steps = Registry().ViewFeedbackDispatchers.BeginFollowUpFlow.Dispatch(c.asker);
    ASSERT_EQ(steps->Count(), 1);
    EXPECT_EQ(tree.banner->height, c.height);
    EXPECT_EQ(tree.title->text(), c.title);
    EXPECT_EQ(tree.text->sceneObject()->activeSelf(), c.description);
    // The description text is filled in for both viewers. For the one who is not asking only its
    // object is switched off.
    EXPECT_EQ(tree.text->text(), "Spend <sprite=0> to ask one player about one card");
    // The title must start clear. In the second case this relies on the closing of the first
    // having brought the alpha back to 0.
    EXPECT_EQ(tree.title->color().a, 0.0f);
    Play(steps);
    EXPECT_TRUE(tree.view->Visible());
    EXPECT_EQ(tree.title->color().a, 1.0f);
    Play(Registry().ViewFeedbackDispatchers.HideFollowUpCallToAction.Dispatch());
    EXPECT_FALSE(tree.view->Visible());
    EXPECT_EQ(tree.title->color().a, 0.0f);
  }
  // The easing's number is taken from the enum, so the expected strings survive a reordering of
  // its values.
  const std::string easeInQuart = std::to_string(static_cast<int>(Feedback::EEasing::EaseInQuart));
  // Two viewers, each with one opening and one closing, make four calls. Duration and easing are
  // the same for both viewers and both directions; std::to_string writes 0.5 with six decimals.
  EXPECT_EQ(tree.banner->calls, (std::vector<std::string>{"open 0.500000 " + easeInQuart, "close 0.500000 " + easeInQuart,
                                                          "open 0.500000 " + easeInQuart,
                                                          "close 0.500000 " + easeInQuart}));
}

// Frames of 0.05 s, frame 0 being the one whose update starts the steps:
// the banner opens over 0.5 s with ease-in quart ((t / 0.5)^4, open at
// frame 10); the labels stay clear through the 0.15 s wait and then fade in
// over 0.2 s, four frames. The hand-over from the wait to the fades costs
// the step framework's frames (the sequence starts the next step in the
// update after the wait ends, and a tween counts from the frame after its
// start), so the fade's first change shows at frame 6.
TEST_F(KeyQuestionViewsTest, TheBannerOpensFirstAndTheTextFollows) {
  KeyQuestionTesting::CallToActionTree tree = KeyQuestionTesting::BuildCallToAction(rig->screen);
  views.push_back(tree.view);
  tree.view->Init(rig->match.context);
  Feedback::FeedbackController controller;
  controller.Add(Registry().ViewFeedbackDispatchers.BeginFollowUpFlow.Dispatch(true));
  // With 0.05 s frames a 0.2 s fade gains 0.25 a frame: 0.25 at frame 6, 0.5 at 7, 0.75 at 8 and 1
  // at 9. The two frames after that check that the alpha stays there.
  const std::vector<float> expectedAlpha = {0, 0, 0, 0, 0, 0, 0.25f, 0.5f, 0.75f, 1, 1, 1};
  for (int frame = 0; frame < 12; ++frame) {
    SCOPED_TRACE(frame);
    // Time moves first and the controller is updated after it, one frame at a time, because
    // playing to the end would hide the values in between.
    Frame(0.05f);
    controller.OnUpdate();
    EXPECT_NEAR(tree.title->color().a, expectedAlpha[frame], 1e-3f);
    EXPECT_NEAR(tree.text->color().a, expectedAlpha[frame], 1e-3f);
    // At frame 5 the expected scale is 0.5 to the fourth power, 0.0625. The min holds the frame at
    // 10, so frames 10 and 11 both expect a fully open banner, 1.
    EXPECT_NEAR(tree.banner->transform()->localScale().y, std::pow(std::min(frame, 10) / 10.0f, 4.0f), 1e-3f);
  }
  EXPECT_TRUE(controller.IsFinished());
}

// A quick load skips the steps: the banner still ends open with its texts
// shown, and closed with them cleared, as when played.
TEST_F(KeyQuestionViewsTest, SkippedOpeningAndClosingEndAsPlayedOnes) {
  KeyQuestionTesting::CallToActionTree tree = KeyQuestionTesting::BuildCallToAction(rig->screen);
  views.push_back(tree.view);
  tree.view->Init(rig->match.context);
  Feedback::FeedbackController skipping;
  // The mode stays on for the controller's life, so the closing added further down is skipped as
  // well.
  skipping.SetSkipMode(true);
  // Reads the live view on every call, as the tree is captured by reference. Visibility prints as
  // 1 or 0, followed by the alpha of title and description and the banner's vertical scale.
  auto state = [&tree] {
    return std::to_string(tree.view->Visible()) + " " + std::to_string(tree.title->color().a) + " " +
           std::to_string(tree.text->color().a) + " " + std::to_string(tree.banner->transform()->localScale().y);
  };
  skipping.Add(Registry().ViewFeedbackDispatchers.BeginFollowUpFlow.Dispatch(true));
  // One update has to be enough. No frame time passes here, so an opening that still waited or
  // tweened would leave the controller unfinished.
  skipping.OnUpdate();
  ASSERT_TRUE(skipping.IsFinished());
  EXPECT_EQ(state(), "1 1.000000 1.000000 1.000000");
  skipping.Add(Registry().ViewFeedbackDispatchers.HideFollowUpCallToAction.Dispatch());
  skipping.OnUpdate();
  ASSERT_TRUE(skipping.IsFinished());
  EXPECT_EQ(state(), "0 0.000000 0.000000 0.000000");
}

TEST_F(KeyQuestionViewsTest, PickingTheTargetClosesTheBannerAtOnceOnlyWhileShown) {
  KeyQuestionTesting::CallToActionTree tree = KeyQuestionTesting::BuildCallToAction(rig->screen);
  views.push_back(tree.view);
  tree.view->Init(rig->match.context);
  auto& picked = Registry().InputDispachers.FollowUpQuestionPlayerPickedDispatcher;
  picked.Dispatch("bo");  // nothing shown: nothing queued to close a later showing
  EXPECT_TRUE(tree.view->OwnFeedback().IsFinished());
  EXPECT_TRUE(tree.banner->calls.empty());

  // Played to the end, so the banner is fully open when the target is picked and the pick has
  // something to close.
  Play(Registry().ViewFeedbackDispatchers.BeginFollowUpFlow.Dispatch(true));
  picked.Dispatch("bo");
  // The closing is not returned by the dispatch but runs on the view's own feedback, so frames are
  // needed to drive it. The limit of ten ends the loop if the banner never closes, and the check
  // below then fails.
  for (int i = 0; i < 10 && tree.view->Visible(); ++i) Frame();
  EXPECT_FALSE(tree.view->Visible());
  // One opening and one closing. A call left over from the first pick, made while nothing was
  // shown, would raise the count to three.
  EXPECT_EQ(tree.banner->calls.size(), 2u);
  EXPECT_EQ(tree.banner->transform()->localScale().y, 0.0f);
}

// [SECTION] Card pick

class PickFollowUpQuestionTest : public KeyQuestionViewsTest {
protected:
  // Adds the category picker and the card-pick view to the base rig and subscribes recorders for
  // the three things they raise. All recorders write to one list, so tests can check the order
  // across different dispatchers.
  void SetUp() override {
    KeyQuestionViewsTest::SetUp();
    // Template and creator have to be in place before the picker builds its options, because the
    // creator makes each option as a FakeCategoryOption view.
    rig->templates->Add("FakeCategoryOption", [] {
      SceneObject* object = UiObject("FakeCategoryOption", nullptr);
      object->AddComponent<FakeCategoryOption>();
      return object;
    });
    View::ISuggestionCategoryOptionView::InstallCreator([](Logic::GameContext& context, Engine::Transform* parent) {
      return View::ViewFactory::CreateView<FakeCategoryOption>(context, parent);
    });
    SceneObject* object = UiObject("PickFollowUpQuestion", rig->screen);
    SceneObject* pickerObject = UiObject("Categories", object);
    categories = pickerObject->AddComponent<View::SuggestionCategoryOptionPickerView>();
    categories->SetContainer(pickerObject->transform());
    categories->Init(rig->match.context);
    view = object->AddComponent<View::PickFollowUpQuestionView>();
    // The row layout and the category picker are assigned before Init, so that Init finds them
    // set.
    view->m_HorizontalCardLayout = rig->layout;
    view->m_CategoryOptionPickerView = categories;
    view->Init(rig->match.context);
    views.push_back(view);
    views.push_back(categories);

    using PickedHandler = Events::EventHandler<void, std::string, Data::GameCardSet>;
    Registry().InputDispachers.FollowUpQuestionPickedDispatcher.Subscribe(PickedHandler::FromCallable(
        this, &events, [this](std::string player, Data::GameCardSet set) {
          events.push_back("picked " + player + " " + Name(set.Value()));
        }));
    using CategoryHandler = Events::EventHandler<void, ECardCategory>;
    Registry().InputDispachers.FollowUpCategoryChosen.Subscribe(CategoryHandler::FromCallable(
        this, &categories, [this](ECardCategory category) {
          events.push_back("category " + std::to_string(static_cast<int>(category)));
        }));
    using HighlightHandler = Events::EventHandler<Feedback::FeedbackPtr, View::HighlightCellArgs>;
    Registry().ViewFeedbackDispatchers.ViriSheetHighlightCellDispatcher.Subscribe(HighlightHandler::FromCallable(
        this, &view, [this](View::HighlightCellArgs args) -> Feedback::FeedbackPtr {
          // A trace reads like "on bo s0 0.05": state, player column, card and duration. Four
          // characters are kept of the duration, so 0.050000 becomes 0.05.
          events.push_back(std::string(args.NewState ? "on " : "off ") + args.PlayerColumnToHighlight + " " +
                           Name(args.CardId) + " " + std::to_string(args.Duration).substr(0, 4));
          // The recorder has nothing to animate, so it hands back no step.
          return nullptr;
        }));
  }
  // The card's place in the row ("s0", "w2"...), for readable traces.
  std::string Name(std::int64_t value) const {
    // The letters are indexed by the category's number: 0 gives s, 1 gives w and 2 gives r. The
    // order must match that of ECardCategory.
    const char* letters = "swr";
    for (int c = 0; c < 3; ++c) {
      const auto category = static_cast<ECardCategory>(c);
      for (int k = 0; k < rig->deck->GetCategory(category)->Count; ++k)
        if (rig->Id(category, k).Value() == value) return letters[c] + std::to_string(k);
    }
    // A value that matches no single card of the deck, such as an empty set or a set of several
    // cards, ends up here.
    return "?";
  }
  // Returns the events since the last call and empties the list, so each expectation covers just
  // the action before it.
  std::vector<std::string> Take() {
    Frame();  // the view's own container plays what was added
    return std::exchange(events, {});
  }

  View::PickFollowUpQuestionView* view = nullptr;
  View::SuggestionCategoryOptionPickerView* categories = nullptr;
  std::vector<std::string> events;
};

TEST_F(PickFollowUpQuestionTest, TheHighlightFollowsThePickAndTheTarget) {
  auto& target = Registry().InputDispachers.FollowUpQuestionPlayerPickedDispatcher;
  // Naming a target is what starts the card pick. No card is chosen yet, so there is nothing to
  // raise or highlight.
  target.Dispatch("bo");
  EXPECT_TRUE(view->Interactable());
  EXPECT_TRUE(Take().empty());
  for (int i = 0; i < 20; ++i) Frame();  // the row flies in
  EXPECT_TRUE(view->Visible());
  ASSERT_EQ(rig->Count(), 2);  // the deck's first category
  ASSERT_EQ(categories->OptionViews().size(), 3u);
  // The row already shows suspects, yet no category option counts as selected until one is chosen.
  EXPECT_EQ(categories->CurrentSelectedIndex(), -1);

  rig->Card(1)->InputHandler()->Click();
  // The card's name is read from the row rather than assumed, so the test does not depend on how
  // the layout orders its cards.
  const std::string card = Name(rig->Card(1)->GameCardId().Value());
  // The pick is raised before the highlight is switched on, and it carries the target chosen
  // earlier.
  EXPECT_EQ(Take(), (std::vector<std::string>{"picked bo " + card, "on bo " + card + " 0.05"}));

  target.Dispatch("ada");  // a second target: the highlight moves
  // The pick is raised again for the new target, then the old column is switched off before the
  // new one comes on. The card itself does not change.
  EXPECT_EQ(Take(), (std::vector<std::string>{"picked ada " + card, "off bo " + card + " 0.05",
                                              "on ada " + card + " 0.05"}));
  EXPECT_EQ(view->TargetPlayerId(), "ada");

  // Hovering no card drops the pick. Only the highlight's end is seen; no empty pick is raised.
  rig->layout->OnNewCardHovered.Invoke(nullptr);  // off every card
  EXPECT_EQ(Take(), (std::vector<std::string>{"off ada " + card + " 0.05"}));
  EXPECT_TRUE(view->FollowUpPicked().Empty());
}

TEST_F(PickFollowUpQuestionTest, ACategoryChangeSwitchesTheRowOnceAndClearsThePick) {
  Registry().InputDispachers.FollowUpQuestionPlayerPickedDispatcher.Dispatch("bo");
  for (int i = 0; i < 20; ++i) Frame();
  rig->Card(0)->InputHandler()->Click();
  const std::string card = Name(rig->Card(0)->GameCardId().Value());
  // Throws away the events of the click, so that the next expectation holds those of the category
  // change alone.
  Take();

  categories->FEEDBACK_SelectCategory(2);  // rooms
  // The category is raised first and the old card's highlight goes after it. Clearing the pick
  // raises no further pick.
  EXPECT_EQ(Take(), (std::vector<std::string>{"category 2", "off bo " + card + " 0.05"}));
  EXPECT_EQ(view->CurrentCategoryIndex(), 2);
  EXPECT_EQ(rig->Count(), 4);
  EXPECT_TRUE(view->FollowUpPicked().Empty());
  EXPECT_TRUE(static_cast<FakeCategoryOption*>(categories->OptionViews()[2])->selected);

  categories->FEEDBACK_SelectCategory(2);  // the same again: nothing
  EXPECT_TRUE(Take().empty());
  categories->FEEDBACK_SelectCategory(1);
  // There is no "off" line this time, since the earlier change had already cleared the pick.
  EXPECT_EQ(Take(), (std::vector<std::string>{"category 1"}));
  EXPECT_FALSE(static_cast<FakeCategoryOption*>(categories->OptionViews()[2])->selected);
  EXPECT_EQ(rig->Count(), 3);

  // Hiding also empties the row and removes the category options, so a later showing has to build
  // both again.
  Play(Registry().ViewFeedbackDispatchers.HidePickFollowUpQuestionView.Dispatch());
  EXPECT_FALSE(view->Visible());
  EXPECT_FALSE(view->Interactable());
  EXPECT_EQ(rig->Count(), 0);
  EXPECT_TRUE(categories->OptionViews().empty());
}

// The target-pick button view is left unsubscribed (the target is picked on
// the turn-order strip); its button raises only while interactable with a frame.
TEST_F(KeyQuestionViewsTest, TheTargetPickButtonNeedsAFrameAndInteractability) {
  SceneObject* object = UiObject("PickFollowUpQuestionPlayer", rig->screen);
  auto* view = object->AddComponent<View::PickFollowUpQuestionPlayerView>();
  UI::VeskoButton* button = UI::PopupView::Button("Confirm", object, "Confirm", {0.0f, 0.0f});
  view->m_ConfirmPickButton = button;
  view->Init(rig->match.context);
  views.push_back(view);
  // The frame stands for player bo; the id raised at the end of the test comes from it.
  auto* frame = UiObject("Frame", rig->screen)->AddComponent<View::AvatarFrameView>();
  frame->Init(rig->match.context);
  frame->Setup(rig->match.gameData->GetPlayerById("bo"));
  views.push_back(frame);
  std::vector<std::string> picked;
  using Handler = Events::EventHandler<void, std::string>;
  Registry().InputDispachers.FollowUpQuestionPlayerPickedDispatcher.Subscribe(
      Handler::FromCallable(this, &picked, [&picked](std::string id) { picked.push_back(id); }));

  // The view does not answer this dispatcher, so no step comes back.
  EXPECT_EQ(Registry().ViewFeedbackDispatchers.ShowPickFollowUpQuestionView.Dispatch("ada", "bo")->Count(), 0);
  view->SetInteractable(true);
  // The handler is called directly, which tests its own guards rather than the button's. Here the
  // view is interactable but has no frame; in the second call it has a frame but is not
  // interactable.
  view->_OnConfirmPickButtonPressed();  // no frame selected
  view->SetSelectedPlayerOption(frame);
  view->SetInteractable(false);
  view->_OnConfirmPickButtonPressed();
  EXPECT_TRUE(picked.empty());
  view->SetInteractable(true);
  view->SetVisible(true);  // a hidden view's button takes no click
  // This time the press goes through the button, which also shows that Init connected it to the
  // handler. The single "bo" proves that neither blocked press was kept for later.
  button->InvokeClick();
  EXPECT_EQ(picked, std::vector<std::string>{"bo"});
}

// [SECTION] Ready or ask

class ReadyOrAskTest : public KeyQuestionViewsTest {
protected:
  // Wires two real buttons to the view and records both choices in one list, so their order can be
  // compared.
  void SetUp() override {
    KeyQuestionViewsTest::SetUp();
    SceneObject* object = UiObject("PickReadyOrFollowUp", rig->screen);
    view = object->AddComponent<View::PickReadyOrFollowUpView>();
    view->m_ConfirmReadyButton = UI::PopupView::Button("Ready", object, "Ready", {-200.0f, 0.0f});
    view->m_FollowUpQuestionButton = UI::PopupView::Button("Ask", object, "Ask", {200.0f, 0.0f});
    view->Init(rig->match.context);
    views.push_back(view);
    using Handler = Events::EventHandler<void>;
    Registry().InputDispachers.ConfirmReadySelectedDispatcher.Subscribe(
        Handler::FromCallable(this, &raised, [this] { raised.push_back("ready"); }));
    using AskHandler = Events::EventHandler<void, std::string, Data::GameCardSet>;
    Registry().InputDispachers.FollowUpQuestionConfirmedDispatcher.Subscribe(AskHandler::FromCallable(
        this, &view, [this](std::string player, Data::GameCardSet set) {
          // The quotes make an empty player visible in the trace as ''.
          raised.push_back("ask '" + player + "' " + std::to_string(set.Value()));
        }));
  }
  bool AskEnabled() const { return view->FollowUpQuestionButton()->interactable(); }

  View::PickReadyOrFollowUpView* view = nullptr;
  std::vector<std::string> raised;
};

TEST_F(ReadyOrAskTest, TheAskButtonNeedsATargetAndCardsAndIsVoidedByACategoryChange) {
  EXPECT_EQ(view->FollowUpQuestionButton()->GetText(), "Ask <sprite index=0>");
  // Inside this test the name means the dispatchers and hides the fixture's list of views to
  // clean.
  auto& views = Registry().ViewFeedbackDispatchers;
  // The view answers only for ada's seat; a showing meant for bo produces no step.
  EXPECT_EQ(views.ShowPickReadyOrFollowUpView.Dispatch("bo")->Count(), 0);
  EXPECT_EQ(views.HidePickReadyOrFollowUpView.Dispatch()->Count(), 0);  // already hidden
  Play(views.ShowPickReadyOrFollowUpView.Dispatch("ada"));
  EXPECT_TRUE(view->Visible());
  // Neither button answers before the seat enters the state.
  EXPECT_FALSE(view->ConfirmReadyButton()->interactable());
  // The flag tells entering the state from leaving it. From here on the ask button depends on the
  // question alone.
  Registry().StateDispatchers.PickReadyOrFollowUpStateDispatcher.Dispatch("ada", true);

  const Data::GameCardSet card(rig->Id(ECardCategory::Weapon, 1));
  auto& input = Registry().InputDispachers;
  struct Step {
    const char* what;
    std::function<void()> act;
    bool askEnabled;
  };
  // The rows build on each other, each starting from what the one before left, so their order
  // matters. A question with both a player and cards enables the button; a category change, a new
  // showing or leaving the state takes that away. Once the state is left, even a complete question
  // does not enable it.
  const std::vector<Step> steps = {
      {"shown", [] {}, false},
      {"no player", [&] { input.FollowUpQuestionPickedDispatcher.Dispatch("", card); }, false},
      {"no cards", [&] { input.FollowUpQuestionPickedDispatcher.Dispatch("bo", Data::GameCardSet()); }, false},
      {"question", [&] { input.FollowUpQuestionPickedDispatcher.Dispatch("bo", card); }, true},
      {"category", [&] { input.FollowUpCategoryChosen.Dispatch(ECardCategory::Room); }, false},
      {"question again", [&] { input.FollowUpQuestionPickedDispatcher.Dispatch("bo", card); }, true},
      {"shown again", [&] { Play(views.ShowPickReadyOrFollowUpView.Dispatch("ada")); }, false},
      {"question once more", [&] { input.FollowUpQuestionPickedDispatcher.Dispatch("bo", card); }, true},
      {"state left", [&] { Registry().StateDispatchers.PickReadyOrFollowUpStateDispatcher.Dispatch("ada", false); }, false},
      {"question out of the state", [&] { input.FollowUpQuestionPickedDispatcher.Dispatch("bo", card); }, false},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(AskEnabled(), s.askEnabled) << s.what;
  }
  Play(views.HidePickReadyOrFollowUpView.Dispatch());
  EXPECT_FALSE(view->Visible());
}

TEST_F(ReadyOrAskTest, EachPressHidesTheTutorialStepFirstThenRaisesItsChoice) {
  Play(Registry().ViewFeedbackDispatchers.ShowPickReadyOrFollowUpView.Dispatch("ada"));
  // Another player entering the state leaves this seat's buttons off; only ada's own entry enables
  // them.
  Registry().StateDispatchers.PickReadyOrFollowUpStateDispatcher.Dispatch("bo", true);
  EXPECT_FALSE(view->ConfirmReadyButton()->interactable());
  Registry().StateDispatchers.PickReadyOrFollowUpStateDispatcher.Dispatch("ada", true);
  EXPECT_TRUE(view->ConfirmReadyButton()->interactable());

  std::vector<std::string> order;
  using HideHandler = Events::EventHandler<Feedback::FeedbackPtr, EFTUEStep>;
  // Records the tutorial step that is hidden, which only happens when the queued feedback is
  // played.
  Registry().ViewFeedbackDispatchers.FTUEHideDispatcher.Subscribe(
      HideHandler::FromCallable(this, &order, [&order](EFTUEStep step) -> Feedback::FeedbackPtr {
        order.push_back("hide " + std::to_string(static_cast<int>(step)));
        return nullptr;
      }));

  const Data::GameCardSet card(rig->Id(ECardCategory::Suspect, 0));
  // This enables the ask button but does not set whom the question goes to. The press takes its
  // player from the separate target dispatcher, so the first ask is raised with an empty one
  // although "bo" is passed here.
  Registry().InputDispachers.FollowUpQuestionPickedDispatcher.Dispatch("bo", card);
  view->FollowUpQuestionButton()->InvokeClick();  // no target picked yet: an empty one
  Registry().InputDispachers.FollowUpQuestionPlayerPickedDispatcher.Dispatch("bo");
  view->FollowUpQuestionButton()->InvokeClick();
  view->ConfirmReadyButton()->InvokeClick();
  // All three choices are raised during the presses themselves, before the match's queue has been
  // played.
  EXPECT_EQ(raised, (std::vector<std::string>{"ask '' " + std::to_string(card.Value()),
                                              "ask 'bo' " + std::to_string(card.Value()), "ready"}));
  EXPECT_TRUE(order.empty());  // queued on the match's queue, not dispatched at once
  ASSERT_TRUE(PlayToEnd(matchQueue));
  const std::string keyQuestion = std::to_string(static_cast<int>(EFTUEStep::VARNELL_KEY_QUESTION));
  // Three presses queue three hides of the same step, one each, whichever button was used.
  EXPECT_EQ(order, (std::vector<std::string>{"hide " + keyQuestion, "hide " + keyQuestion, "hide " + keyQuestion}));

  Registry().StateDispatchers.PickReadyOrFollowUpStateDispatcher.Dispatch("ada", false);
  EXPECT_FALSE(view->ConfirmReadyButton()->interactable());
}

}  // namespace
