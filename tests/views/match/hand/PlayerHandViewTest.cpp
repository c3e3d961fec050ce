// The hand view and its steps: opened for a reply (the request cards
// highlighted and clickable only while the seat's reply state is entered,
// the others darkened, no close button) and for browsing (on the notes
// system's own container, with the close button, ignored while that
// container runs), closed again into the viri sheet's hand icon; the
// flights traced frame by frame; widgets reused in order, empty containers
// off, the hovered card drawn on top; the viri-card pick state's rule; and
// steps that outlive their view.

#include "views/match/hand/PlayerHandView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HandViewTestSupport.h"
#include "engine/math/Quat.h"
#include "engine/math/Vectors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/ViriCard.h"
#include "game/events/LocalEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/state/GameData.h"
#include "game/utils/UPlayers.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/widgets/Banner.h"
#include "ui/controls/VeskoButton.h"
#include "support/TestSupport.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/match/SuggestionCardViewInputHandler.h"
#include "views/match/hand/PlayerHandViewTemplate.h"
#include "views/match/hand/steps/FeedbackHandViewHideHand.h"
#include "views/match/hand/steps/FeedbackHandViewInstantSteps.h"
#include "views/match/hand/steps/FeedbackHandViewShowHand.h"
#include "views/virisheet/ViriSheetOwnerHandIndicator.h"

namespace {

using namespace Vesko;
using View::EInteractableStyle;
using View::PlayerHandView;
using View::PlayerHandViewTemplate;
using View::SuggestionCardView;
using Strings = std::vector<std::string>;

constexpr float kFrame = 0.05f;

class PlayerHandViewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    stage = Engine::SceneObject::Create("Stage");
    stage->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
    hand = std::make_unique<HandTesting::HandMatch>(stage);
    view = hand->view;
    using Handler = Events::EventHandler<void, Data::GameCardId>;
    clicks.Subscribe(Handler::FromCallable(this, &picked, [this](Data::GameCardId card) { picked.push_back(card); }));
  }
  void TearDown() override {
    hand.reset();
    Engine::SceneObject::DestroyImmediate(stage);
    FrameTest::TearDown();
  }

  SuggestionCardView* Card(std::size_t i) const { return view->SuggestionCardViews().at(i).get(); }
  float BannerWidth() const { return view->BackgroundBanner()->BannerRectTransform()->rect().width; }
  bool CloseShown() const { return view->CloseButton()->sceneObject()->activeSelf(); }
  bool Clickable(std::size_t i) const { return Card(i)->Interactable(); }

  // What can be seen now, one entry per element, for the change log.
  std::map<std::string, std::string> Looks() const {
    std::map<std::string, std::string> looks;
    looks["view"] = view->Visible() ? "shown" : "hidden";
    looks["icon"] = hand->indicator->sceneObject()->activeSelf() ? "on" : "off";
    looks["close"] = CloseShown() ? "on" : "off";
    const float width = BannerWidth();
    looks["banner"] = width < 0.5f ? "0" : std::fabs(width - 1.2f * PlayerHandViewTemplate::kWidth) < 0.5f ? "full" : "";
    for (std::size_t i = 0; i < view->SuggestionCardViews().size(); ++i) {
      SuggestionCardView* card = Card(i);
      if (!card) continue;
      const Engine::Transform* t = card->sceneObject()->transform();
      const Engine::Vector3 icon =
          t->parent()->InverseTransformPoint(hand->indicator->sceneObject()->transform()->position());
      auto at = [&](const Engine::Vector3& point, float scale, bool front) {
        return Engine::Vectors::Distance(t->localPosition(), point) < 0.5f &&
               std::fabs(t->localScale().x - scale) < 1e-3f && card->IsFrontFacing() == front;
      };
      const std::string name = "card" + std::to_string(i);
      looks[name] = card->Visible() ? "shown" : "hidden";
      // Where a shown card is: in its place face up, or on the icon, small and face down.
      looks[name + " at"] = !card->Visible()                        ? ""
                            : at(Engine::Vector3(0.0f), 1.0f, true) ? "place"
                            : at(icon, 0.15f, false)                ? "icon"
                                                                    : "";
      looks[name + " click"] = card->Interactable() ? "clickable" : "";
    }
    return looks;
  }
  // Frames until the step is done (the notes system ticked too), with every
  // change of the looks as "<time> <element> <look>" (blank looks leave
  // nothing) and every sound.
  Strings Trace(Feedback::FeedbackPtr step, bool onNotes = false) {
    Strings trace;
    Feedback::FeedbackController controller;
    if (step) controller.Add(std::move(step));
    std::map<std::string, std::string> last = Looks();
    std::size_t sounds = hand->services->sounds.size();
    for (int frame = 1; frame <= 200; ++frame) {
      Frame(kFrame);
      if (onNotes)
        hand->UpdateNotes();
      else
        controller.OnUpdate();
      char time[16];
      std::snprintf(time, sizeof time, "%.2f", frame * kFrame);
      for (const auto& [element, look] : Looks())
        if (last[element] != look && !look.empty()) trace.push_back(std::string(time) + " " + element + " " + look);
      last = Looks();
      for (; sounds < hand->services->sounds.size(); ++sounds)
        trace.push_back(std::string(time) + " sound " + hand->services->sounds[sounds]);
      const bool done = onNotes ? !hand->notes.IsAsyncFeedbackRunning() : controller.IsFinished();
      if (done) return trace;
    }
    ADD_FAILURE() << "the step did not end";
    return trace;
  }
  Feedback::FeedbackPtr ShowForReply(Data::GameCardSet request, const std::string& player = "ada") {
    return hand->registry.ViewFeedbackDispatchers.ShowPlayerHandViewForReplyDispatcher.Dispatch(player, request,
                                                                                                &clicks);
  }
  Feedback::FeedbackPtr Hide() { return hand->registry.ViewFeedbackDispatchers.HidePlayerHandView.Dispatch(); }
  void EnterReply(bool entered) {
    hand->registry.StateDispatchers.PickSuggestionReplyStateDispatcher.Dispatch(std::string("ada"), entered);
  }
  void Toggle() {
    hand->notes.EventDispatchersRegistry().LocalInputEventDispatchers.ShowPlayerHandDispatcher.Dispatch(
        std::string("ada"));
  }
  Data::GameCardSet Request(std::initializer_list<std::size_t> indices) const {
    Data::GameCardSet set;
    for (std::size_t i : indices) set = set.Add(hand->hand.at(i));
    return set;
  }

  Engine::SceneObject* stage = nullptr;
  std::unique_ptr<HandTesting::HandMatch> hand;
  PlayerHandView* view = nullptr;
  Events::Input::InputEventDispatcher<Data::GameCardId> clicks;
  std::vector<Data::GameCardId> picked;
};

TEST_F(PlayerHandViewTest, OpenedForAReplyTheCardsFlyOutStaggeredAndOnlyTheRequestIsClickableInTheState) {
  const Strings opening = Trace(ShowForReply(Request({1, 3})));
  // Frames of 0.05 s; a wait ends on the first update after its time is
  // used up, so the flights start on the frames just after 0, 0.15, 0.30
  // and 0.45 s from the first.
  const Strings expected = {
      // The set-up makes the widgets (hidden, in their places); the show
      // narrows the banner, switches the icon off, shows the view and plays
      // its sound once.
      "0.05 banner 0", "0.05 card0 hidden", "0.05 card1 hidden", "0.05 card2 hidden", "0.05 card3 hidden",
      "0.05 icon off", "0.05 view shown", "0.05 sound SFX_CardsTurn",
      // Each card leaves the icon in turn, the fourth 0.45 s after the first.
      "0.10 card0 shown", "0.30 card1 shown", "0.45 card2 shown",
      // The banner reaches 1.2 x the view's width after 0.5 s.
      "0.55 banner full", "0.55 card3 shown",
      // Each flight takes 1 s and lands the card face up in its place.
      "1.10 card0 at place", "1.30 card1 at place", "1.45 card2 at place", "1.55 card3 at place"};
  EXPECT_EQ(opening, expected);
  EXPECT_FALSE(CloseShown()) << "no close button for a reply";
  EXPECT_EQ(std::count(hand->services->sounds.begin(), hand->services->sounds.end(), "SFX_CardsTurn"), 1);

  // Styles: the request highlighted, the rest darkened; the banner in ada's colour.
  const std::vector<EInteractableStyle> styles = {
      EInteractableStyle::DarkenNonInteractable, EInteractableStyle::HighlightInteractable,
      EInteractableStyle::DarkenNonInteractable, EInteractableStyle::HighlightInteractable};
  for (std::size_t i = 0; i < styles.size(); ++i) EXPECT_EQ(Card(i)->InteractableStyle(), styles[i]) << i;
  EXPECT_EQ(view->BackgroundBanner()->sceneObject()->GetComponent<Engine::UI::Image>()->color(),
            U::GetPlayerColorForPlayerId(hand->match.context, "ada"));
  // The colour tints a picture (the kit's plate, or a band fading out at its
  // ends): never a flat slab over the lower part of the screen.
  EXPECT_NE(view->BackgroundBanner()->sceneObject()->GetComponent<Engine::UI::Image>()->sprite(), nullptr);

  // Clickable only while the reply state is entered, and only the request.
  struct Case {
    const char* when;
    std::function<void()> act;
    std::vector<bool> clickable;
  };
  const std::vector<Case> cases = {
      {"before the state", [] {}, {false, false, false, false}},
      {"state entered", [&] { EnterReply(true); }, {false, true, false, true}},
      {"another seat's state left", [&] {
         hand->registry.StateDispatchers.PickSuggestionReplyStateDispatcher.Dispatch(std::string("bo"), false);
       }, {false, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    c.act();
    for (std::size_t i = 0; i < c.clickable.size(); ++i) EXPECT_EQ(Clickable(i), c.clickable[i]) << i;
  }
  Card(0)->InputHandler()->Click();
  Card(3)->InputHandler()->Click();
  EXPECT_EQ(picked, std::vector<Data::GameCardId>{hand->hand[3]}) << "a darkened card cannot be shown";

  // The hovered request card is drawn above the others and goes back.
  Engine::Transform* container = Card(1)->sceneObject()->transform()->parent();
  Card(1)->InputHandler()->OnSuggestionCardHovered.Invoke(Card(1), true);
  EXPECT_EQ(container->GetSiblingIndex(), PlayerHandViewTemplate::kContainers - 1);
  Card(1)->InputHandler()->OnSuggestionCardHovered.Invoke(Card(1), false);
  EXPECT_EQ(container->GetSiblingIndex(), 1);
  Card(0)->InputHandler()->OnSuggestionCardHovered.Invoke(Card(0), true);
  EXPECT_EQ(Card(0)->sceneObject()->transform()->parent()->GetSiblingIndex(), 0) << "not for a darkened card";

  EnterReply(false);
  EXPECT_FALSE(Clickable(1) || Clickable(3));

  // Closing: back into the icon, then the widgets are disposed.
  const Strings closing = Trace(Hide());
  // The banner narrows over 0.35 s, the cards fly back over 0.5 s face
  // down and small; then the icon is on again and everything hidden.
  const Strings expectedClosing = {"0.40 banner 0",     "0.55 card0 at icon", "0.55 card1 at icon",
                                   "0.55 card2 at icon", "0.55 card3 at icon", "0.60 card0 hidden",
                                   "0.60 card1 hidden",  "0.60 card2 hidden",  "0.60 card3 hidden",
                                   "0.60 icon on",       "0.60 view hidden"};
  EXPECT_EQ(closing, expectedClosing);
  EXPECT_FALSE(view->Visible());
  EXPECT_TRUE(hand->indicator->sceneObject()->activeSelf());
  EXPECT_TRUE(view->SuggestionCardViews().empty());
  EXPECT_EQ(std::count(hand->services->sounds.begin(), hand->services->sounds.end(), "SFX_CardsTurn"), 1)
      << "the hide plays no sound";
}

// The cards of a hand stand side by side, centred, without covering each
// other's names while they fit in the row, and spread over the row when they
// do not.
TEST(PlayerHandLayoutTest, CardsStandSideBySideCentredAndSpreadOnlyWhenShortOfRoom) {
  const float card = View::SuggestionCardViewTemplate::kWidth;
  for (int count = 1; count <= PlayerHandViewTemplate::kContainers; ++count) {
    SCOPED_TRACE(count);
    const std::vector<float> centres = PlayerHandViewTemplate::CardCentres(count, card);
    ASSERT_EQ(static_cast<int>(centres.size()), count);
    EXPECT_NEAR(centres.front(), -centres.back(), 1e-3f) << "centred";
    const float pitch = count > 1 ? centres[1] - centres[0] : card + PlayerHandViewTemplate::kGap;
    const bool fits = count * card + (count - 1) * PlayerHandViewTemplate::kGap <= PlayerHandViewTemplate::kWidth;
    if (fits)
      EXPECT_FLOAT_EQ(pitch, card + PlayerHandViewTemplate::kGap);
    else
      EXPECT_LE(centres.back() + card / 2.0f, PlayerHandViewTemplate::kWidth / 2.0f + 1e-3f) << "inside the row";
  }
  // The hands of three to six seats fit.
  for (int count = 3; count <= 6; ++count)
    EXPECT_GE(PlayerHandViewTemplate::CardCentres(count, card)[1] - PlayerHandViewTemplate::CardCentres(count, card)[0],
              card)
        << count;
  EXPECT_TRUE(PlayerHandViewTemplate::CardCentres(0, card).empty());
}

// A reply says who asks and what to do, its cards stand apart, and the keys
// and the gamepad walk the cards that may be shown and show the focused one;
// the prompt line is written once the hand is shown and answers.
TEST_F(PlayerHandViewTest, AReplyNamesWhatToDoLaysItsCardsApartAndAnswersTheKeys) {
  Testing::LogCapture log;
  const auto promptLines = [&log] {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text.find("[VQA: PROMPT Reply] ") != std::string::npos;
    return n;
  };
  Trace(ShowForReply(Request({1, 3})));
  const std::string words = view->PromptText();
  EXPECT_FALSE(words.empty());
  const auto* label = view->BackgroundBanner()->sceneObject()->GetComponentInChildren<Engine::UI::TextLabel>(true);
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->text().empty()) << "the words are on the band";
  EXPECT_EQ(promptLines(), 0) << "not before the reply state";

  // The four cards: centred, a card's width and more apart.
  std::vector<float> xs;
  for (std::size_t i = 0; i < 4; ++i)
    xs.push_back(dynamic_cast<Engine::UI::RectTransform*>(Card(i)->sceneObject()->transform()->parent())
                     ->anchoredPosition()
                     .x);
  EXPECT_NEAR(xs.front(), -xs.back(), 1e-3f);
  for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], View::SuggestionCardViewTemplate::kWidth);

  EnterReply(true);
  EXPECT_EQ(promptLines(), 1);
  view->PressFocused();
  EXPECT_TRUE(picked.empty()) << "two cards to choose from and none focused";
  view->MoveFocus(1);
  EXPECT_EQ(view->FocusedCard(), 0);
  view->MoveFocus(1);
  view->MoveFocus(1);
  EXPECT_EQ(view->FocusedCard(), 1) << "only the two requested cards are walked";
  view->MoveFocus(-1);
  view->PressFocused();
  EXPECT_EQ(picked, std::vector<Data::GameCardId>{hand->hand[1]});

  EnterReply(false);
  EnterReply(true);
  EXPECT_EQ(promptLines(), 2) << "once each time it answers again";
  EnterReply(false);
  Trace(Hide());

  // Browsing shows no words.
  Toggle();
  Trace(nullptr, true);
  EXPECT_TRUE(view->PromptText().empty());
  EXPECT_EQ(promptLines(), 2);
}

TEST_F(PlayerHandViewTest, BrowsingTogglesOnTheNotesContainerWithTheCloseButtonAndIgnoresTogglesWhileItRuns) {
  Toggle();
  EXPECT_TRUE(hand->notes.IsAsyncFeedbackRunning()) << "played on the notes system's own container";
  Toggle();  // while the opening runs: ignored
  const Strings opening = Trace(nullptr, true);
  const Strings expected = {
      "0.05 banner 0", "0.05 card0 hidden", "0.05 card1 hidden", "0.05 card2 hidden", "0.05 card3 hidden",
      "0.05 icon off", "0.05 view shown", "0.05 sound SFX_CardsTurn",
      "0.10 card0 shown", "0.30 card1 shown", "0.45 card2 shown", "0.55 banner full", "0.55 card3 shown",
      "1.10 card0 at place", "1.30 card1 at place", "1.45 card2 at place", "1.55 card3 at place",
      // Browsing: the close button comes last, and no card is clickable.
      "1.65 close on"};
  EXPECT_EQ(opening, expected);
  EXPECT_EQ(view->SuggestionCardViews().size(), 4u) << "the second toggle built nothing";
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Card(i)->InteractableStyle(), EInteractableStyle::None) << i;
    EXPECT_EQ(Card(i)->EventDispatcher(), nullptr) << i;
  }
  EnterReply(true);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(Clickable(i)) << "nothing is requested while browsing";
  EnterReply(false);

  // The close button closes it the same way (the hide, then the clean-up).
  view->CloseButton()->InvokeClick();
  const Strings closing = Trace(nullptr, true);
  const Strings expectedClosing = {"0.05 close off",     "0.40 banner 0",     "0.55 card0 at icon",
                                   "0.55 card1 at icon", "0.55 card2 at icon", "0.55 card3 at icon",
                                   "0.60 card0 hidden",  "0.60 card1 hidden",  "0.60 card2 hidden",
                                   "0.60 card3 hidden",  "0.60 icon on",       "0.60 view hidden"};
  EXPECT_EQ(closing, expectedClosing);
  EXPECT_TRUE(view->SuggestionCardViews().empty());
  Toggle();
  EXPECT_TRUE(hand->notes.IsAsyncFeedbackRunning()) << "a toggle once closed opens it again";
}

TEST_F(PlayerHandViewTest, ASetUpReusesTheWidgetsInOrderAndLeavesEmptyContainersOff) {
  Feedback::FeedbackHandViewSetup first(view, "ada", Request({0}), &clicks);
  first.OnStart();
  ASSERT_EQ(view->SuggestionCardViews().size(), 4u);
  std::vector<SuggestionCardView*> made;
  for (std::size_t i = 0; i < 4; ++i) {
    made.push_back(Card(i));
    EXPECT_EQ(Card(i)->sceneObject()->transform()->parent(), view->CardContainers()[i].get()) << i;
    EXPECT_EQ(Card(i)->GameCardId(), hand->hand[i]) << "in ascending card order";
  }
  std::vector<bool> active;
  for (const auto& container : view->CardContainers()) active.push_back(container->sceneObject()->activeSelf());
  std::vector<bool> expected(PlayerHandViewTemplate::kContainers, false);
  for (std::size_t i = 0; i < 4; ++i) expected[i] = true;
  EXPECT_EQ(active, expected);

  // Again with the widgets still there: the same ones, set up anew.
  Card(2)->sceneObject()->transform()->SetLocalPosition(Engine::Vector3(40.0f, 5.0f, 0.0f));
  Feedback::FeedbackHandViewSetup second(view, "ada", Data::GameCardSet(), nullptr);
  second.OnStart();
  ASSERT_EQ(view->SuggestionCardViews().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Card(i), made[i]) << i;
    EXPECT_EQ(Card(i)->EventDispatcher(), nullptr) << i;
  }
  EXPECT_EQ(Card(2)->sceneObject()->transform()->localPosition(), Engine::Vector3(0.0f)) << "back in its place";
  EXPECT_EQ(Card(0)->InteractableStyle(), EInteractableStyle::None) << "browsing: the widget's own look";

  // A smaller hand: the surplus widgets go and their containers are off.
  hand->match.Player("ada").ACTION_SetCardHand(Data::GameCardSet().Add(hand->hand[0]).Add(hand->hand[1]));
  Feedback::FeedbackHandViewSetup third(view, "ada", Data::GameCardSet(), nullptr);
  third.OnStart();
  ASSERT_EQ(view->SuggestionCardViews().size(), 2u);
  EXPECT_EQ(Card(1), made[1]);
  EXPECT_TRUE(made[2]->sceneObject()->IsMarkedForDestroy());
  EXPECT_TRUE(view->CardContainers()[1]->sceneObject()->activeSelf());
  EXPECT_FALSE(view->CardContainers()[2]->sceneObject()->activeSelf());
}

TEST_F(PlayerHandViewTest, TheViriCardPickStateMakesTheHandClickableOnlyForASingleRevealNotAimedAtAPlayer) {
  Feedback::FeedbackHandViewSetup setup(view, "ada", Request({0}), &clicks);
  setup.OnStart();
  struct Case {
    DataStore::EViriCardType type;
    DataStore::EViriCardTarget target;
    std::string seat;
    bool clickable;
  };
  using DataStore::EViriCardTarget;
  using DataStore::EViriCardType;
  const std::vector<Case> cases = {
      {EViriCardType::RevealSingle, EViriCardTarget::Suspect, "ada", true},
      {EViriCardType::RevealSingle, EViriCardTarget::AllPlayers, "ada", true},
      {EViriCardType::RevealSingle, EViriCardTarget::Player, "ada", false},
      {EViriCardType::RevealChoice, EViriCardTarget::Suspect, "ada", false},
      {EViriCardType::LocationChoice, EViriCardTarget::Location, "ada", false},
      {EViriCardType::RevealSingle, EViriCardTarget::Suspect, "bo", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + std::to_string(static_cast<int>(c.target)) + " " +
                 c.seat);
    view->SetInteractable(false);
    auto card = std::make_shared<DataStore::ViriCard>();
    card->Type = c.type;
    card->Target = c.target;
    hand->match.gameData->ACTION_SetLatestViriCard(card);
    hand->registry.StateDispatchers.ViriCardPickCardStateDispatcher.Dispatch(c.seat, true);
    EXPECT_EQ(Clickable(0), c.clickable);
  }
  // No viri card drawn: nothing changes.
  view->SetInteractable(false);
  hand->match.gameData->ACTION_SetLatestViriCard(nullptr);
  hand->registry.StateDispatchers.ViriCardPickCardStateDispatcher.Dispatch(std::string("ada"), true);
  EXPECT_FALSE(Clickable(0));
}

TEST_F(PlayerHandViewTest, AReplyForASeatNotPresentedHereBuildsNothingAndStepsOutliveTheirView) {
  EXPECT_EQ(view->_OnShowPlayerHandForSuggestionReply("bo", Request({0}), &clicks), nullptr);
  EXPECT_EQ(view->_OnShowPlayerHandForViriCardsReply("bo", "", Request({0}), &clicks), nullptr);
  EXPECT_TRUE(view->SuggestionCardViews().empty());

  auto setup = std::make_shared<Feedback::FeedbackHandViewSetup>(view, "ada", Request({0}), &clicks);
  auto cleanup = std::make_shared<Feedback::FeedbackHandViewCleanup>(view);
  hand->view->Cleanup();
  Engine::SceneObject::DestroyImmediate(hand->root);
  hand->root = nullptr;
  hand->view = nullptr;
  setup->OnStart();
  cleanup->OnStart();
  SUCCEED() << "both did nothing";
}

// The flights follow a quadratic curve whose control point lies 500 to the
// left of the start (out of the icon) or to the right of the origin (back
// in): with P the icon in the card's parent space, a card at curve
// parameter t is at P (1 - t^2) - 1000 (1 - t) t on the way out and at
// P t^2 + 1000 (1 - t) t on the way back, along x; along y the control
// point adds nothing, which gives t.
TEST_F(PlayerHandViewTest, TheFlightsCurveAroundTheirControlPoint) {
  Feedback::FeedbackController controller;
  controller.Add(ShowForReply(Request({0})));
  // A handle, not a pointer: the hide disposes of the card widgets.
  Engine::Ref<SuggestionCardView> card;
  Engine::Vector3 icon;
  int checked = 0;
  auto expectOnCurve = [&](bool out) {
    const Engine::Vector3 p = card->sceneObject()->transform()->localPosition();
    const float t = out ? std::sqrt(1.0f - p.y / icon.y) : std::sqrt(p.y / icon.y);
    if (t < 0.1f || t > 0.9f) return;
    const float x = out ? icon.x * (1.0f - t * t) - 1000.0f * (1.0f - t) * t : icon.x * t * t + 1000.0f * (1.0f - t) * t;
    EXPECT_NEAR(p.x, x, 0.5f) << "t " << t;
    ++checked;
  };
  for (int i = 0; i < 60; ++i) {
    Frame(kFrame);
    controller.OnUpdate();
    if (!card && !view->SuggestionCardViews().empty()) {
      card = Card(0);
      icon = card->sceneObject()->transform()->parent()->InverseTransformPoint(
          hand->indicator->sceneObject()->transform()->position());
      ASSERT_LT(icon.y, -1.0f) << "the icon lies below the cards";
    }
    if (card && card->Visible()) expectOnCurve(true);
    if (controller.IsFinished()) break;
  }
  EXPECT_GE(checked, 5);
  checked = 0;
  controller.Add(Hide());
  for (int i = 0; i < 60; ++i) {
    Frame(kFrame);
    controller.OnUpdate();
    if (card && card->Visible()) expectOnCurve(false);
    if (controller.IsFinished()) break;
  }
  EXPECT_GE(checked, 3);
}

// The show places the cards it finds when it is built on the icon (small)
// and flies the cards it finds when it starts; the hide narrows the banner
// from the width it had when it was built.
TEST_F(PlayerHandViewTest, TheStepsReadTheHandAndTheBannerWhenTheyAreBuilt) {
  Feedback::FeedbackHandViewSetup setup(view, "ada", Data::GameCardSet(), nullptr);
  setup.OnStart();
  Feedback::FeedbackController controller;
  controller.Add(std::make_shared<Feedback::FeedbackHandViewShowHand>(view, hand->indicator, false));
  Frame(kFrame);
  controller.OnUpdate();
  const Engine::Transform* card = Card(3)->sceneObject()->transform();
  EXPECT_LT(Engine::Vectors::Distance(card->position(), hand->indicator->sceneObject()->transform()->position()), 0.5f);
  EXPECT_NEAR(card->localScale().x, 0.15f, 1e-4f);
  ASSERT_TRUE(PlayToEnd(controller));
  EXPECT_NEAR(BannerWidth(), 1.2f * PlayerHandViewTemplate::kWidth, 0.5f);

  auto hide = std::make_shared<Feedback::FeedbackHandViewHideHand>(view, hand->indicator);
  view->BackgroundBanner()->BannerRectTransform()->SetSizeWithCurrentAnchors(
      Engine::UI::RectTransform::Axis::Horizontal, 100.0f);
  controller.Add(hide);
  Frame(kFrame);
  controller.OnUpdate();
  Frame(kFrame);
  controller.OnUpdate();
  EXPECT_GT(BannerWidth(), 1000.0f) << "narrowing from the width at build";
  ASSERT_TRUE(PlayToEnd(controller));
  EXPECT_LT(BannerWidth(), 0.5f);
}

}  // namespace
