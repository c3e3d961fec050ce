// The drawn viri card: where it rests for each kind of card and drawer, the
// drawer's interaction view shown only after another device's reveal-choice
// card has turned, the travel up and back around a hand view with three
// seats and none with four, and the no-ownership banner per screen.

#include "views/match/viricard/ViriCardDrawnView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../engine/localization/LocalizationTestSupport.h"
#include "engine/localization/Localizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/ViriCard.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IPresentationServices.h"
#include "game/state/GameData.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "views/steps/BoardSceneFakes.h"
#include "views/match/viricard/ViriCardView.h"
#include "views/match/viricard/ViriCardViewTemplate.h"
#include "views/support/DispatchTrace.h"
#include "views/support/RecordingSounds.h"
#include "views/support/ViewTemplateSupport.h"

namespace {

using namespace Vesko;
using DataStore::EViriCardTarget;
using DataStore::EViriCardType;
using View::ViriCardDrawnView;
using Strings = std::vector<std::string>;

// The number of seats differs between tests, so each test body starts with Make(seats); until then
// match and view are null and the helpers cannot be used. Draw then changes the game data, and
// Play runs the feedback that a dispatcher returns.
class DrawnCard : public StepsTesting::FrameTest {
protected:
  // Takes at most 4 seats, the length of ids. It returns void because the ASSERT_ macros require
  // that.
  void Make(int seats) {
    FrameTest::SetUp();
    std::vector<UPlayersTesting::Seat> list;
    const char* ids[] = {"ada", "bo", "cy", "dee"};
    for (int i = 0; i < seats; ++i) list.push_back({ids[i], Data::EPlayerType::Human, "", ids[i]});
    match = std::make_unique<UPlayersTesting::Match>(list, "ada");
    match->context.SetEventDispatcher(&registry);
    match->context.SetGameView(&gameView);
    std::vector<std::int32_t> order;
    // Play order is the identity (0, 1, 2, ...), so a player's index is also their place in the
    // order. Draw relies on this when it passes a player index as the play order index.
    for (int i = 0; i < seats; ++i) order.push_back(i);
    ASSERT_TRUE(match->gameData->ACTION_SetPlayOrder(order));

    // The localizer is static and shared between tests, so state left by an earlier one is cleared
    // first.
    Engine::Localization::Localizer::Reset();
    Engine::Localization::Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
    Feedback::IPresentationServices::Install(sounds);
    // Has to be registered before the maker is called below, because the maker builds the card
    // from this template.
    templates.Add(View::ViriCardViewTemplate::kTemplateName, &View::ViriCardViewTemplate::Build);

    Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta(Engine::Vector2(1920.0f, 1080.0f));
    Engine::SceneObject* self = Engine::SceneObject::Create("DrawnCard", canvas);
    self->AddComponent<Engine::UI::RectTransform>();
    view = self->AddComponent<ViriCardDrawnView>();
    Engine::SceneObject* left = Engine::SceneObject::Create("Left", self);
    auto* leftRect = left->AddComponent<Engine::UI::RectTransform>();
    auto* card = dynamic_cast<View::ViriCardView*>(maker.CreateViriCardView(match->context, leftRect));
    ASSERT_NE(card, nullptr);
    noOwnership = Engine::SceneObject::Create("NoOwnership", self);
    callToAction = Engine::SceneObject::Create("CallToAction", self);
    // The third and fifth parts are left null in these tests. The two plain objects are kept in
    // the fixture so that a test can read and set their active flags.
    view->SetParts(card, leftRect, nullptr, noOwnership, nullptr, callToAction);
    view->Init(match->context);
  }
  void TearDown() override {
    // The view is null if Make stopped before creating it. Cleanup comes first, while the services
    // and the scene are still there.
    if (view) view->Cleanup();
    Feedback::IPresentationServices::Install(nullptr);
    FrameTest::TearDown();
  }
  // Only sets the latest card and makes the drawer the current player; nothing is animated until a
  // test dispatches feedback.
  void Draw(EViriCardType type, EViriCardTarget target, const std::string& drawer) {
    auto card = std::make_shared<DataStore::ViriCard>();
    card->Type = type;
    card->Target = target;
    match->gameData->ACTION_SetLatestViriCard(card);
    ASSERT_TRUE(match->gameData->ACTION_SetCurrentPlayOrderIndex(match->gameData->GetPlayerIndexForId(drawer)));
  }
  // The result tells whether there was anything to play, so EXPECT_FALSE(Play(...)) states that an
  // event causes no animation. A step that does not finish within maxFrames fails through the
  // EXPECT, yet still returns true.
  bool Play(const std::shared_ptr<Feedback::ParallelFeedback>& step, int maxFrames = 200) {
    if (step->Empty()) return false;
    queue.Add(step);
    EXPECT_TRUE(PlayToEnd(queue, maxFrames));
    return true;
  }
  // The position of the side that travels, not of the card, which ends at (0, 0) inside it.
  Engine::Vector2 Left() const { return view->LeftPosition()->anchoredPosition(); }

  // The registry and game view are declared before match, so they are destroyed after it; its
  // context holds pointers to both.
  Events::EventDispatcherRegistry registry;
  BoardSceneFakes::FakeGameView gameView;
  std::unique_ptr<UPlayersTesting::Match> match;
  std::shared_ptr<Testing::RecordingSounds> sounds = std::make_shared<Testing::RecordingSounds>();
  Testing::ViewTemplates templates;
  View::ViriCardViewMaker maker;
  ViriCardDrawnView* view = nullptr;
  Engine::SceneObject* noOwnership = nullptr;
  Engine::SceneObject* callToAction = nullptr;
  Feedback::FeedbackController queue;
};

TEST_F(DrawnCard, RestsByItsKindAndDrawerAndAnotherDevicesRevealWaitsForTheFlip) {
  Make(4);
  struct Case {
    EViriCardType type;
    EViriCardTarget target;
    const char* drawer;
    Engine::Vector2 rest;
    bool revealShown;
  };
  // Only the first row has a reveal choice of a category drawn on another device. Rows two and
  // three each change one thing, the drawer to ada or the target to Player, and either alone moves
  // the rest to (225, 0) and drops the interaction view.
  const Case cases[] = {
      {EViriCardType::RevealChoice, EViriCardTarget::Weapon, "bo", {450.0f, 660.0f}, true},
      {EViriCardType::RevealChoice, EViriCardTarget::Weapon, "ada", {225.0f, 0.0f}, false},
      {EViriCardType::RevealChoice, EViriCardTarget::Player, "bo", {225.0f, 0.0f}, false},
      {EViriCardType::RevealSingle, EViriCardTarget::Suspect, "bo", {225.0f, 0.0f}, false},
      {EViriCardType::LocationChoice, EViriCardTarget::AllPlayers, "cy", {225.0f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawer + std::string(" ") + std::to_string(static_cast<int>(c.type)) + "/" +
                 std::to_string(static_cast<int>(c.target)));
    Draw(c.type, c.target, c.drawer);
    // Checked before anything is dispatched: the resting place follows from the card and the
    // current player, not from a finished animation.
    EXPECT_EQ(view->GetCardPosition(), c.rest);
    // One recorder serves all the rows, so the earlier row's sounds are dropped before the exact
    // comparison below.
    sounds->sounds.clear();
    PresenterTesting::DispatchTrace trace(registry);
    // Notes the card's face ahead of each traced dispatch, which ties the flip to the order of
    // events. For the first row the list reads face down, face up, then the interaction view's
    // dispatch, so the card had turned before that view was asked for.
    trace.beforeEntry = [&] { trace.Note(view->DrawnCard()->IsFrontFacing() ? "face up" : "face down"); };
    ASSERT_TRUE(Play(registry.ViewFeedbackDispatchers.ShowViriCardDrawn.Dispatch(std::string(c.drawer))));
    Strings expected{"face down"};
    if (c.revealShown) expected.insert(expected.end(), {"face up", std::string("ShowActivePlayerInteractionViewDispatcher(") + c.drawer + ", 4)"});
    Strings seen;
    // rfind with position 0 is a starts-with test. It drops the line of the dispatch made by the
    // test itself, while the face note taken before it stays.
    for (const auto& entry : trace.Entries())
      if (entry.text.rfind("ShowViriCardDrawn", 0) != 0) seen.push_back(entry.text);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Left(), c.rest);
    // The card ends at the side's own origin, face up, inside the side.
    auto* card = view->DrawnCard();
    EXPECT_EQ(card->sceneObject()->parent(), view->LeftPosition()->sceneObject());
    EXPECT_EQ(card->RectTransform()->anchoredPosition(), Engine::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(card->IsFrontFacing());
    EXPECT_TRUE(view->sceneObject()->activeSelf());
    // Vector equality checks order and number too, so a repeated or extra sound fails the row.
    EXPECT_EQ(sounds->sounds, (Strings{"SFX_CardsTravel", "SFX_CardsDeal", "SFX_KeyWoosh"}));
  }
}

TEST_F(DrawnCard, WithThreeSeatsItTravelsUpAroundAHandViewAndBack) {
  Make(3);
  Draw(EViriCardType::RevealChoice, EViriCardTarget::Weapon, "bo");
  // Sets the view up for bo directly, without playing the drawn-card animation first.
  view->Setup("bo");
  auto& views = registry.ViewFeedbackDispatchers;
  ASSERT_TRUE(Play(views.ShowPlayerHandViewForViriCardDispatcher.Dispatch("ada", "bo", Data::GameCardSet(), nullptr)));
  // The side has gone up by 230, from 660 to 890, with x unchanged; hiding the hand view brings it
  // back to 660.
  EXPECT_EQ(Left(), Engine::Vector2(450.0f, 890.0f));
  ASSERT_TRUE(Play(views.HidePlayerHandView.Dispatch()));
  EXPECT_EQ(Left(), Engine::Vector2(450.0f, 660.0f));
}

TEST_F(DrawnCard, WithFourSeatsItStaysWhenAHandViewOpensOrCloses) {
  Make(4);
  auto& views = registry.ViewFeedbackDispatchers;
  // With no card drawn there is nothing to move back, and the dispatcher still returns a step, an
  // empty one, not null.
  EXPECT_TRUE(views.HidePlayerHandView.Dispatch()->Empty()) << "no card drawn yet";
  Draw(EViriCardType::RevealSingle, EViriCardTarget::Weapon, "ada");
  // False from Play means the step was empty, so the card does not move at all, which is stricter
  // than ending where it began.
  EXPECT_FALSE(Play(views.ShowPlayerHandViewForViriCardDispatcher.Dispatch("ada", "bo", Data::GameCardSet(), nullptr)));
  EXPECT_FALSE(Play(views.HidePlayerHandView.Dispatch()));
}

TEST_F(DrawnCard, TheNoOwnershipBannerSwitchesTheCallToActionOffOnlyOnAPhone) {
  Make(3);
  auto& views = registry.ViewFeedbackDispatchers;
  for (Host::EAppType app : {Host::EAppType::MainBinary, Host::EAppType::CompanionApp}) {
    gameView.appType = app;
    // Both flags are set to the opposite of what a change would leave, because the previous pass
    // has altered them.
    callToAction->SetActive(true);
    noOwnership->SetActive(false);
    ASSERT_TRUE(Play(views.ShowNoOwnershipBanner.Dispatch(std::string("Nobody holds it"))));
    EXPECT_TRUE(noOwnership->activeSelf());
    // Covers both passes in one line: the call to action stays on for MainBinary and goes off for
    // CompanionApp.
    EXPECT_EQ(callToAction->activeSelf(), app == Host::EAppType::MainBinary);
    ASSERT_TRUE(Play(views.HideViriCardDrawn.Dispatch()));
    // Hiding switches off the whole view object, so the second pass starts from a hidden view and
    // shows that the banner can still be played from there.
    EXPECT_FALSE(view->sceneObject()->activeSelf());
  }
}

}  // namespace
