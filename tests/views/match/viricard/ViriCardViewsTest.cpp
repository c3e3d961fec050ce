// The viri-card choice views: the card pick (shown only for a local human
// and a card category, clickable only in its state for a RevealChoice card,
// the confirmation raising the clicked card), the player pick (one
// selection, confirm only while interactable, leaving the state stops it at
// once) and the ready-to-continue button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/ViriCard.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/state/GameData.h"
#include "presentation/StepsTestSupport.h"
#include "support/TestSupport.h"
#include "tests/views/match/cardrow/CardRowTestSupport.h"
#include "tests/views/match/pickers/PickerTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"
#include "views/match/ConfirmReadyView.h"
#include "views/match/SuggestionCardViewInputHandler.h"
#include "views/match/pickers/PlayerOptionPickerView.h"
#include "views/match/pickers/PlayerOptionView.h"
#include "views/match/viricard/ViriCardPickCardView.h"
#include "views/match/viricard/ViriCardPickPlayerView.h"
#include "views/match/viricard/ViriCardReadyToContinueView.h"

namespace {

using namespace Vesko;
using CardRowTesting::RowRig;
using DataStore::ECardCategory;
using DataStore::EViriCardTarget;
using DataStore::EViriCardType;
using Engine::SceneObject;

// The RectTransform goes on before the object is handed back, so views and buttons put on it later
// find one in place.
SceneObject* UiObject(const char* name, SceneObject* parent) {
  SceneObject* object = SceneObject::Create(name, parent);
  object->AddComponent<Engine::UI::RectTransform>();
  return object;
}

// Holds what the choice views share: the rig with its match context, the confirm-ready view and a
// list of views to clean up. Derived fixtures call this SetUp first, because they read rig and
// confirmReady in their own.
class ViriCardViewsTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    // Two suspects, three weapons, four rooms: each category shows its own count.
    rig = std::make_unique<RowRig>(2, 3, 4);
    // The template is registered while the rig is new, ahead of any view that could ask for a
    // player option by this name.
    rig->templates->Add("PlayerOptionView", &PickerTesting::BuildPlayerOption);
    SceneObject* readyObject = UiObject("ConfirmReady", rig->screen);
    confirmReady = readyObject->AddComponent<View::ConfirmReadyView>();
    // The button is assigned before Init, an order the other views in these tests follow too, so
    // Init runs on a fully wired view.
    confirmReady->m_ConfirmReadyButton = UI::PopupView::Button("Ready", readyObject, "Ready", {0.0f, 0.0f});
    confirmReady->Init(rig->match.context);
  }
  void TearDown() override {
    // The views were initialised with the rig's context and sit under its screen, so they are
    // cleaned up while the rig still exists. Resetting the rig first would leave them cleaning up
    // against a destroyed context.
    for (View::BaseView* view : views) view->Cleanup();
    confirmReady->Cleanup();
    rig.reset();
    FrameTest::TearDown();
  }

  // Adds the view under the rig's screen and lists it for TearDown, but does not call Init. The
  // caller sets the view's fields first and then initialises it.
  template <class T>
  T* MakeView(const char* name) {
    SceneObject* object = UiObject(name, rig->screen);
    T* view = object->template AddComponent<T>();
    views.push_back(view);
    return view;
  }
  // Runs one feedback step to its end on a controller of its own. The ASSERT macros return from
  // this helper alone, so a failure here is recorded while the calling test goes on.
  void Play(Feedback::FeedbackPtr step) {
    ASSERT_NE(step, nullptr);
    Feedback::FeedbackController controller;
    controller.Add(std::move(step));
    ASSERT_TRUE(PlayToEnd(controller));
  }
  // Makes a fresh card with just its type set and stores it as the latest one. A test that needs
  // the card's words has to build the card itself.
  void DrawViriCard(EViriCardType type) {
    auto card = std::make_shared<DataStore::ViriCard>();
    card->Type = type;
    rig->match.gameData->ACTION_SetLatestViriCard(card);
  }
  Events::EventDispatcherRegistry& Registry() { return rig->registry; }

  std::unique_ptr<RowRig> rig;
  View::ConfirmReadyView* confirmReady = nullptr;
  // Plain pointers that own nothing. The confirm-ready view is not among them, which is why
  // TearDown cleans it up separately.
  std::vector<View::BaseView*> views;
};

class PickCardTest : public ViriCardViewsTest {
protected:
  void SetUp() override {
    ViriCardViewsTest::SetUp();
    view = MakeView<View::ViriCardPickCardView>("PickCard");
    // The view fills the rig's own layout, so rig->Count() and rig->Card() look at the very cards
    // the view shows.
    view->m_CardLayout = rig->layout;
    button = UI::PopupView::Button("Confirm", view->sceneObject(), "Confirm", {0.0f, 0.0f});
    view->m_ConfirmationButton = button;
    view->m_ConfirmReadyView = confirmReady;
    view->Init(rig->match.context);
    using Handler = Events::EventHandler<void, Data::GameCardId>;
    // Picks are recorded as raw id values in the order they arrive, so a test can check both which
    // card was raised and that nothing was raised twice.
    Registry().InputDispachers.ViriCardChosenDispatcher.Subscribe(
        Handler::FromCallable(this, &chosen, [this](Data::GameCardId card) { chosen.push_back(card.Value()); }));
  }
  // Sends the state event straight to the views without running a match: true for entering the
  // state, false for leaving it.
  void Enter(const std::string& playerId, bool entered) {
    Registry().StateDispatchers.ViriCardPickCardStateDispatcher.Dispatch(playerId, entered);
  }

  View::ViriCardPickCardView* view = nullptr;
  UI::VeskoButton* button = nullptr;
  std::vector<std::int64_t> chosen;
};

// The view is the same for all cases, so each shown case must hide it again before the next. A
// Weapon case, for example, shows 3 cards and has to be back at 0 before Location is expected to
// show 4.
TEST_F(PickCardTest, ShownOnlyForALocalHumanAndACardCategory) {
  struct Case {
    const char* seat;
    EViriCardTarget target;
    int cards;  // -1: no step
    const char* error;
  };
  const Case cases[] = {
      {"ada", EViriCardTarget::Suspect, 2, nullptr},
      {"ada", EViriCardTarget::Weapon, 3, nullptr},
      {"ada", EViriCardTarget::Location, 4, nullptr},
      {"ada", EViriCardTarget::Player, -1, "Unexpected category supplied: Player"},
      {"ada", EViriCardTarget::AllPlayers, -1, "Unexpected category supplied: AllPlayers"},
      {"bo", EViriCardTarget::Suspect, -1, nullptr},  // presented here as a remote seat
  };
  auto& show = Registry().ViewFeedbackDispatchers.ShowViriCardPickCardView;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.seat) + " " + std::to_string(static_cast<int>(c.target)));
    // A new capture per case makes the error count start from zero, so one case's error cannot be
    // counted in the next.
    Testing::LogCapture log;
    auto steps = show.Dispatch(c.seat, c.target);
    if (c.cards < 0) {
      // A refused request still returns a step, an empty one, so callers can play it without a
      // null check. An unsuitable category also logs one error, while a remote seat is refused
      // silently.
      EXPECT_EQ(steps->Count(), 0);
      EXPECT_FALSE(view->Visible());
      EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.error ? 1 : 0);
      if (c.error) {
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.error));
      }
      continue;
    }
    Play(steps);
    EXPECT_TRUE(view->Visible());
    EXPECT_EQ(rig->Count(), c.cards);
    Play(Registry().ViewFeedbackDispatchers.HideViriCardPickCardView.Dispatch());
    EXPECT_FALSE(view->Visible());
    EXPECT_EQ(rig->Count(), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  }
}

// The rows build on each other: the view keeps its state from one to the next. Row four turns it
// interactable for ada, row five leaves that alone because bo is remote, and row six ends it. The
// view is not shown at any point, so the answer here comes from the state event and the drawn
// card.
TEST_F(PickCardTest, InteractableOnlyInTheStateForARevealChoiceCard) {
  struct Step {
    int card;  // -1: none drawn, else EViriCardType
    const char* seat;
    bool entered;
    bool interactable;
  };
  const Step steps[] = {
      {-1, "ada", true, false},
      {static_cast<int>(EViriCardType::RevealSingle), "ada", true, false},
      {static_cast<int>(EViriCardType::RevealChoice), "bo", true, false},
      {static_cast<int>(EViriCardType::RevealChoice), "ada", true, true},
      {static_cast<int>(EViriCardType::RevealChoice), "bo", false, true},  // another seat changes nothing
      {static_cast<int>(EViriCardType::RevealChoice), "ada", false, false},
  };
  for (const Step& s : steps) {
    // With -1 nothing is drawn, so the first row runs without a latest card. Otherwise the card is
    // in place before the view hears of the state.
    if (s.card >= 0) DrawViriCard(static_cast<EViriCardType>(s.card));
    Enter(s.seat, s.entered);
    EXPECT_EQ(view->Interactable(), s.interactable) << s.card << " " << s.seat << " " << s.entered;
  }
}

TEST_F(PickCardTest, AClickedCardTurnsTheButtonOnAndTheConfirmationRaisesIt) {
  DrawViriCard(EViriCardType::RevealChoice);
  Play(Registry().ViewFeedbackDispatchers.ShowViriCardPickCardView.Dispatch("ada", EViriCardTarget::Weapon));
  Enter("ada", true);
  EXPECT_FALSE(button->sceneObject()->activeSelf());
  // Called directly because the button is still inactive; the view itself has to refuse a
  // confirmation without a clicked card.
  view->ConfirmCardPick();  // nothing clicked yet
  EXPECT_TRUE(chosen.empty());

  rig->Card(1)->InputHandler()->Click();
  EXPECT_TRUE(button->sceneObject()->activeSelf());
  EXPECT_TRUE(button->interactable());
  Frame();  // the view's own controller plays the confirm-ready view's opening
  EXPECT_TRUE(confirmReady->Visible());
  button->InvokeClick();
  EXPECT_EQ(chosen, std::vector<std::int64_t>{rig->Card(1)->GameCardId().Value()});

  Enter("ada", false);
  // Goes past the button again, so it is the view's own check of the state that keeps the list at
  // one entry.
  view->ConfirmCardPick();  // left the state: no second pick
  EXPECT_EQ(chosen.size(), 1u);

  Play(Registry().ViewFeedbackDispatchers.HideViriCardPickCardView.Dispatch());
  EXPECT_FALSE(button->sceneObject()->activeSelf());  // the reset hovers no card
}

// The row's prompt line comes once each time the row answers this device's
// player, with the drawn card's words.
TEST_F(PickCardTest, ThePromptComesOnceEachTimeTheRowAnswers) {
  // Counts lines that contain the text, not occurrences: each comparison adds 0 or 1, so a line
  // holding the text twice still counts once.
  const auto count = [](const Testing::LogCapture& capture, const std::string& text) {
    int n = 0;
    for (const auto& line : capture.Lines()) n += line.text.find(text) != std::string::npos;
    return n;
  };
  // The tag is 30 characters long. A line that starts with it must be longer than 31, which leaves
  // at least one character of words after the separator.
  const std::string prompt = "[VQA: PROMPT ViriCardPickCard]";
  // Capturing starts before the row is shown, so a prompt that came too early, during the showing,
  // would be counted as well.
  Testing::LogCapture capture;
  auto card = std::make_shared<DataStore::ViriCard>();
  card->Type = EViriCardType::RevealChoice;
  card->LocKey = "ViriCards/Text/ChooseWeapon";
  rig->match.gameData->ACTION_SetLatestViriCard(card);
  Play(Registry().ViewFeedbackDispatchers.ShowViriCardPickCardView.Dispatch("ada", EViriCardTarget::Weapon));
  Frame();
  EXPECT_EQ(count(capture, prompt), 0) << "shown but not yet in its state";
  Enter("ada", true);
  // Several frames pass in the state, so a prompt repeated on each frame would give 3 instead of
  // 1.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(count(capture, prompt), 1);
  // The drawn card's words follow the name (whatever the loaded texts make of them).
  for (const auto& line : capture.Lines())
    if (const auto at = line.text.find(prompt); at != std::string::npos)
      EXPECT_GT(line.text.size(), at + prompt.size() + 1) << line.text;
  // The row is not hidden in between; leaving and entering the state is enough for a second
  // prompt. The capture is still the same one, so the expected total is 2.
  Enter("ada", false);
  Frame();
  Enter("ada", true);
  Frame();
  EXPECT_EQ(count(capture, prompt), 2) << "a new showing of the row";
}

class PickPlayerTest : public ViriCardViewsTest {
protected:
  void SetUp() override {
    ViriCardViewsTest::SetUp();
    view = MakeView<View::ViriCardPickPlayerView>("PickPlayer");
    SceneObject* pickerObject = UiObject("Players", view->sceneObject());
    picker = pickerObject->AddComponent<View::PlayerOptionPickerView>();
    picker->SetContainer(pickerObject->transform());
    // The picker is a view with its own Init and is not made through MakeView, so this fixture
    // also has to clean it up.
    picker->Init(rig->match.context);
    button = UI::PopupView::Button("Confirm", view->sceneObject(), "Confirm", {0.0f, 0.0f});
    view->m_PlayerPicker = picker;
    view->m_ConfirmPickButton = button;
    view->Init(rig->match.context);
    using Handler = Events::EventHandler<void, std::string>;
    Registry().InputDispachers.ViriCardPlayerChosenDispatcher.Subscribe(
        Handler::FromCallable(this, &chosen, [this](std::string id) { chosen.push_back(id); }));
  }
  void TearDown() override {
    // Comes before the base TearDown, which destroys the rig whose context the picker was given.
    picker->Cleanup();
    ViriCardViewsTest::TearDown();
  }
  void Enter(const std::string& playerId, bool entered) {
    Registry().StateDispatchers.ViriCardPickPlayerStateDispatcher.Dispatch(playerId, entered);
  }
  // Writes one character per option in the picker's order, so "-x" says in one comparison that the
  // second of two is selected and the first is not. Without options it is empty.
  std::string Selection() const {
    std::string out;
    for (View::PlayerOptionView* option : picker->OptionViews()) out += option->IsSelected() ? "x" : "-";
    return out;
  }

  View::ViriCardPickPlayerView* view = nullptr;
  View::PlayerOptionPickerView* picker = nullptr;
  UI::VeskoButton* button = nullptr;
  std::vector<std::string> chosen;
};

TEST_F(PickPlayerTest, OneSelectionConfirmedOnlyWhileInTheState) {
  auto& show = Registry().ViewFeedbackDispatchers.ShowViriCardPickPlayerView;
  // The seat asked to pick decides, not the list: bo gets an empty step although ada is among the
  // options.
  EXPECT_EQ(show.Dispatch("bo", std::vector<std::string>{"ada", "bo"})->Count(), 0);

  Play(show.Dispatch("ada", std::vector<std::string>{"ada", "bo"}));
  ASSERT_EQ(picker->OptionViews().size(), 2u);
  EXPECT_TRUE(view->Visible());
  EXPECT_FALSE(button->sceneObject()->activeSelf());
  picker->OptionViews()[0]->Click();  // not in the state yet
  EXPECT_EQ(Selection(), "--");

  Enter("bo", true);  // a remote seat's state
  EXPECT_FALSE(view->Interactable());
  Enter("ada", true);
  EXPECT_TRUE(view->Interactable());
  EXPECT_TRUE(picker->Interactable());
  picker->OptionViews()[0]->Click();
  EXPECT_EQ(Selection(), "x-");
  // Clicking the second option also has to release the first, which turns "x-" into "-x".
  picker->OptionViews()[1]->Click();
  EXPECT_EQ(Selection(), "-x");
  EXPECT_TRUE(button->sceneObject()->activeSelf());
  button->InvokeClick();
  EXPECT_EQ(chosen, std::vector<std::string>{"bo"});

  Enter("ada", false);  // at once, before any step runs
  EXPECT_FALSE(picker->Interactable());
  EXPECT_FALSE(button->interactable());
  // Calls the handler itself, since the disabled button might already swallow a click; the pick
  // must be refused by the view too.
  view->_OnConfirmPickButtonPressed();
  EXPECT_EQ(chosen.size(), 1u);

  Play(Registry().ViewFeedbackDispatchers.HideViriCardPickPlayerView.Dispatch());
  EXPECT_FALSE(view->Visible());
  EXPECT_TRUE(picker->OptionViews().empty());
  EXPECT_EQ(view->SelectedPlayerOption(), nullptr);  // the option went with the reset
}

TEST_F(ViriCardViewsTest, ReadyToContinuePressableOnlyForALocalHumanInTheState) {
  auto* view = MakeView<View::ViriCardReadyToContinueView>("ReadyToContinue");
  UI::VeskoButton* button = UI::PopupView::Button("Continue", view->sceneObject(), "Continue", {0.0f, 0.0f});
  view->m_ConfirmReadyButton = button;
  view->m_ConfirmReadyView = confirmReady;
  view->Init(rig->match.context);
  // Ready looks pressable only once the seat looks at the consequences (the
  // view shows a moment before the seat gets there).
  EXPECT_FALSE(button->interactable());
  int presses = 0;
  using Handler = Events::EventHandler<void>;
  Registry().InputDispachers.ViriCardReadyToContinueSelectedDispatcher.Subscribe(
      Handler::FromCallable(this, &presses, [&presses] { ++presses; }));

  // Inside this test the name hides the fixture's list of views. MakeView has already put the view
  // into that list, so TearDown still cleans it up.
  auto& views = Registry().ViewFeedbackDispatchers;
  EXPECT_EQ(views.HideViriCardReadyToContinueView.Dispatch()->Count(), 0);  // nothing shown
  EXPECT_EQ(views.ShowViriCardReadyToContinueView.Dispatch("bo")->Count(), 0);
  Play(views.ShowViriCardReadyToContinueView.Dispatch("ada"));
  EXPECT_TRUE(view->Visible());
  EXPECT_TRUE(confirmReady->Visible());

  std::vector<std::string> trace;
  // The button is clicked on every pass, pressable or not, and the running total is written down.
  // Only ada's entry raises it, so the total goes 0, 1, 1.
  for (auto [seat, entered] : {std::pair{"bo", true}, std::pair{"ada", true}, std::pair{"ada", false}}) {
    Registry().StateDispatchers.ViewViriCardsConsequenceStateDispatcher.Dispatch(seat, entered);
    // Read before the click, so the trace shows the state the click met and not one it may have
    // caused.
    const bool pressable = button->interactable();
    button->InvokeClick();
    trace.push_back(std::string(seat) + (entered ? " in " : " out ") + std::to_string(presses) +
                    (pressable ? " pressable" : ""));
  }
  EXPECT_EQ(trace, (std::vector<std::string>{"bo in 0", "ada in 1 pressable", "ada out 1"}));

  Play(views.HideViriCardReadyToContinueView.Dispatch());
  EXPECT_FALSE(view->Visible());
  EXPECT_FALSE(confirmReady->Visible());
}

}  // namespace
