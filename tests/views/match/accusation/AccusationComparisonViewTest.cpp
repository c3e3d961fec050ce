// The envelope after an accusation, over several device contexts of one
// process: which devices turn the solution over (right, the accuser's own,
// everyone out outside single player), one announcement per category with
// the accused card's verdict, the envelope's slide and the cards' staggered
// rise, and the shared local-play board that waits for the accusing phone,
// passes the result on to the other phones only, and reveals nothing.

#include "views/match/accusation/AccusationComparisonView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/host/IPresentationServices.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/settings/EnvelopeFeedbackSettings.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/steps/localplay/FeedbackSendNetworkMessageToPlatform.h"
#include "presentation/steps/localplay/LocalPlayRoom.h"
#include "support/TestSupport.h"
#include "views/match/SolutionCardView.h"
#include "views/match/SolutionCardViewTemplate.h"
#include "views/support/RecordingSounds.h"
#include "views/support/ViewTemplateSupport.h"

namespace {

using namespace Vesko;
using Data::EGameType;
using Data::GameCardSet;
using DataStore::ECardCategory;
using View::AccusationComparisonView;

using SoundServices = Testing::RecordingSounds;

// What the request view hears: one line per revealed card, "category
// right|wrong", with the time it came at.
struct RevealRecorder {
  // Returns null, so listening adds no step to the reveal and does not change its timing. Anything
  // other than Suspect or Weapon is written down as room.
  Feedback::FeedbackPtr On(const ECardCategory& category, const bool& correct) {
    lines.push_back(std::string(category == ECardCategory::Suspect  ? "suspect"
                                : category == ECardCategory::Weapon ? "weapon"
                                                                    : "room") +
                    (correct ? " right" : " wrong"));
    times.push_back(now);
    return nullptr;
  }
  std::vector<std::string> lines;
  std::vector<float> times;
  // A clock counted by hand: the fixture's Play adds 0.05 for every frame, and a loop that steps
  // frames itself has to carry it on.
  float now = 0.0f;
};
using RevealHandler = Events::Feedback::FeedbackEventDispatcher<ECardCategory, bool>::Handler;

// The comparison view of one device: its tree, its registry and the
// recorder of what it announces.
struct EnvelopeDevice {
  // The registry is put into the context before Init, because the view subscribes through it. The
  // cards' container hangs below the envelope, so the cards travel with it and their local
  // positions don't change as it slides. The recorder subscribes with a bound method, and the
  // destructor must pass the same binding to remove it.
  EnvelopeDevice(Logic::GameContext& context, const std::string& name) : context(context) {
    context.SetEventDispatcher(&registry);
    auto* root = Engine::SceneObject::Create(name);
    root->AddComponent<Engine::UI::RectTransform>();
    envelope = Engine::SceneObject::Create("Envelope", root)->AddComponent<Engine::UI::RectTransform>();
    auto* container = Engine::SceneObject::Create("Cards", envelope->sceneObject());
    container->AddComponent<Engine::UI::RectTransform>();
    view = root->AddComponent<AccusationComparisonView>();
    view->SetParts(envelope, container->transform());
    view->Init(context);
    registry.ViewFeedbackDispatchers.SolutionCardRevealedDispatcher.Subscribe(
        RevealHandler::Bind<&RevealRecorder::On>(&reveals));
  }
  // Has to run while the scene objects still exist, since Cleanup is called on the view itself;
  // the tree is left to the frame fixture.
  ~EnvelopeDevice() {
    registry.ViewFeedbackDispatchers.SolutionCardRevealedDispatcher.Unsubscribe(
        RevealHandler::Bind<&RevealRecorder::On>(&reveals));
    if (view) view->Cleanup();
  }
  // Queues the dispatch instead of making it, so nothing happens until the controller is updated.
  void Show(GameCardSet solution, GameCardSet accusation) {
    controller.Add(Feedback::MakeFeedbackDispatchEvent(registry.ViewFeedbackDispatchers.ShowSolutionEnvelopeDispatcher,
                                                       solution, accusation));
  }
  void Hide() {
    controller.Add(
        Feedback::MakeFeedbackDispatchEvent(registry.ViewFeedbackDispatchers.HideSolutionEnvelopeDispatcher));
  }
  // "turned" per card, in the view's order.
  std::vector<bool> Turned() const {
    std::vector<bool> turned;
    for (const auto& card : view->SolutionCards()) turned.push_back(card.get() && card->IsFrontFacing());
    return turned;
  }

  // Only a reference: the match or room that owns the context must outlive the device, which is
  // why the tests declare it first. The context in turn holds the address of registry, so a device
  // must stay where it was built.
  Logic::GameContext& context;
  Events::EventDispatcherRegistry registry;
  Feedback::FeedbackController controller;
  RevealRecorder reveals;
  Engine::UI::RectTransform* envelope = nullptr;
  AccusationComparisonView* view = nullptr;
};

class AccusationComparisonViewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    services = std::make_shared<SoundServices>();
    // Presentation services are installed for the whole process, so TearDown takes them out again;
    // the member keeps the recorder in reach for reading the sounds.
    Feedback::IPresentationServices::Install(services);
    templates = std::make_unique<Testing::ViewTemplates>();
    templates->Add(View::SolutionCardViewTemplate::kTemplateName, &View::SolutionCardViewTemplate::Build);
    content = UPlayersTesting::BuiltContent();
    ASSERT_NE(content, nullptr);
    std::vector<std::string> ids[3];
    const ECardCategory categories[] = {ECardCategory::Suspect, ECardCategory::Weapon, ECardCategory::Room};
    for (int c = 0; c < 3; ++c) {
      const auto cards = content->GetCategoryCards(categories[c]);
      // Two cards a category are needed: index 0 goes into the solution, index 1 is there to
      // accuse wrongly with.
      ASSERT_GE(cards.size(), 2u);
      ids[c] = {cards[0]->UniqueId, cards[1]->UniqueId};
    }
    deck = Data::GameCardDeck::CreateFromIds(ids[0], ids[1], ids[2]);
    ASSERT_NE(deck, nullptr);
    // Turns category c and choice k into a one-card set through the deck's own ids; the sets join
    // with |. wrongWeapon takes card(1, 1) in place of card(1, 0), so it shares suspect and room
    // with the solution and its verdicts are right, wrong, right.
    const auto card = [&](int c, int k) { return GameCardSet(deck->GetGameCardIdForCardId(ids[c][k])); };
    solution = card(0, 0) | card(1, 0) | card(2, 0);
    wrongWeapon = card(0, 0) | card(1, 1) | card(2, 0);
    wrongSuspectAndRoom = card(0, 1) | card(1, 0) | card(2, 1);
  }
  void TearDown() override {
    templates.reset();
    Feedback::IPresentationServices::Install(nullptr);
    FrameTest::TearDown();
  }

  // The match as one device sees it after the accusation.
  void Prepare(Data::GameData& gameData, EGameType type, int accuserIndex, const std::vector<std::string>& out) {
    gameData.ACTION_SetGameType(type);
    gameData.ACTION_SetCardDeck(deck);
    gameData.ACTION_SetSolution(solution);
    std::vector<std::int32_t> order;
    // Play order equals seat order, so accuserIndex serves as both: with three seats, index 2 is
    // the third one. The order has to be set before the current index that points into it.
    for (int i = 0; i < gameData.GetNumPlayers(true); ++i) order.push_back(i);
    ASSERT_TRUE(gameData.ACTION_SetPlayOrder(order));
    ASSERT_TRUE(gameData.ACTION_SetCurrentPlayOrderIndex(accuserIndex));
    // Being out is not derived from the accusation here: a case with a wrong accusation has to
    // list the accuser itself.
    for (const auto& id : out) gameData.GetPlayerById(id)->ACTION_SetOut();
  }

  // Frames of 0.05 s until the device's queue drains (false: it did not).
  bool Play(EnvelopeDevice& device, int maxFrames = 400) {
    // The default 400 frames are 20 s of play. The recorder's clock moves before OnUpdate, so a
    // reveal raised in this frame carries the time at its end. Tests that expect a queue to be
    // held pass a small maxFrames and check for false.
    for (int i = 0; i < maxFrames; ++i) {
      Frame(0.05f);
      device.reveals.now += 0.05f;
      device.controller.OnUpdate();
      if (device.controller.IsFinished()) return true;
    }
    return false;
  }

  std::shared_ptr<SoundServices> services;
  std::unique_ptr<Testing::ViewTemplates> templates;
  std::shared_ptr<const DataStore::VeskoDataStore> content;
  std::shared_ptr<Data::GameCardDeck> deck;
  GameCardSet solution, wrongWeapon, wrongSuspectAndRoom;
};

TEST_F(AccusationComparisonViewTest, EachDeviceTurnsTheSolutionOverExactlyWhenItMaySeeIt) {
  const std::vector<std::string> none;
  const std::vector<std::string> all = {"ada", "bo", "cy"};
  const std::vector<std::string> revealedRight = {"suspect right", "weapon right", "room right"};
  const std::vector<std::string> revealedWeaponWrong = {"suspect right", "weapon wrong", "room right"};
  const std::vector<std::string> revealedTwoWrong = {"suspect wrong", "weapon right", "room wrong"};
  const std::vector<std::string> hidden;
  struct Case {
    const char* name;
    EGameType type;
    int accuser;  // seat index: ada 0, bo 1, cy 2 (a computer)
    const GameCardSet* accusation;
    std::vector<std::string> out;
    // Per device (this device's player: ada, bo).
    std::vector<std::string> adaSees;
    std::vector<std::string> boSees;
  };
  // The rows separate three rules. A right accusation shows on both devices. A wrong one shows on
  // the accuser's own device only, so online bo wrong leaves ada's cards face down. With everyone
  // out an online match shows the solution on both devices, but a single-player one does not:
  // after the computer's wrong accusation both lists stay empty.
  const Case cases[] = {
      {"single player, ada right", EGameType::SinglePlayer, 0, &solution, none, revealedRight, revealedRight},
      {"single player, ada wrong", EGameType::SinglePlayer, 0, &wrongWeapon, {"ada"}, revealedWeaponWrong, hidden},
      {"single player, everyone out after the computer", EGameType::SinglePlayer, 2, &wrongSuspectAndRoom, all, hidden,
       hidden},
      {"online, bo wrong while ada is in", EGameType::Online, 1, &wrongWeapon, {"bo"}, hidden, revealedWeaponWrong},
      {"online, bo wrong and everyone out", EGameType::Online, 1, &wrongSuspectAndRoom, all, revealedTwoWrong,
       revealedTwoWrong},
      {"online, bo right", EGameType::Online, 1, &solution, none, revealedRight, revealedRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<UPlayersTesting::Seat> seats = {{"ada", Data::EPlayerType::Human, "", ""},
                                                      {"bo", Data::EPlayerType::Human, "", ""},
                                                      {"cy", Data::EPlayerType::AI, "", ""}};
    // The same match twice, seen by ada and by bo. Both get the same state, so a difference in
    // what they reveal can only come from the local player.
    UPlayersTesting::Match adaMatch{seats, "ada"};
    UPlayersTesting::Match boMatch{seats, "bo"};
    Prepare(*adaMatch.gameData, c.type, c.accuser, c.out);
    Prepare(*boMatch.gameData, c.type, c.accuser, c.out);
    EnvelopeDevice ada(adaMatch.context, "ada");
    EnvelopeDevice bo(boMatch.context, "bo");
    struct Expect {
      EnvelopeDevice* device;
      const std::vector<std::string>* sees;
    };
    for (const Expect& e : {Expect{&ada, &c.adaSees}, Expect{&bo, &c.boSees}}) {
      SCOPED_TRACE(e.device == &ada ? "ada's device" : "bo's device");
      // Both devices play into the one sound recorder, so it is emptied each time to keep the flip
      // count to this device.
      services->sounds.clear();
      e.device->Show(solution, *c.accusation);
      ASSERT_TRUE(Play(*e.device));
      EXPECT_EQ(std::count(services->sounds.begin(), services->sounds.end(), "SFX_CardFlip"), e.sees->empty() ? 0 : 3);
      // The envelope and its three cards appear even where nothing may be revealed; only the
      // turning and the announcements are left out.
      EXPECT_TRUE(e.device->view->Visible());
      ASSERT_EQ(e.device->view->SolutionCards().size(), 3u);
      EXPECT_EQ(e.device->Turned(), std::vector<bool>(3, !e.sees->empty()));
      EXPECT_EQ(e.device->reveals.lines, *e.sees);
      // Each card shows its own solution card, in bit order.
      std::vector<std::int64_t> shown;
      for (const auto& card : e.device->view->SolutionCards()) shown.push_back(card->GameCardId().Value());
      // The solution and not the accusation: with wrongWeapon the weapon card is still the
      // solution's, and only the announced verdict says wrong.
      EXPECT_EQ(shown, solution.Unpack());

      e.device->Hide();
      ASSERT_TRUE(Play(*e.device));
      EXPECT_FALSE(e.device->view->Visible());
      EXPECT_TRUE(e.device->view->SolutionCards().empty());
    }
  }
}

TEST_F(AccusationComparisonViewTest, TheEnvelopeSlidesInAndTheCardsRiseOneAfterAnotherToTheirPlaces) {
  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "", ""}, {"bo", Data::EPlayerType::Human, "", ""}},
                               "ada"};
  Prepare(*match.gameData, EGameType::SinglePlayer, 0, {"ada"});
  EnvelopeDevice device(match.context, "ada");
  device.Show(solution, wrongWeapon);

  // Frame by frame: the envelope's height, and for each card the time it
  // first showed and whether it was ever further along in height than sideways.
  std::vector<float> envelopeY;
  float shownAt[3] = {-1.0f, -1.0f, -1.0f};
  bool roseFirst[3] = {true, true, true};
  float t = 0.0f;
  // 30 frames are 1.5 s. That covers the slide, the stagger and the last rise (0.5 + 0.3 + 0.25 =
  // 1.05 s) and stops before the second's wait ahead of the first turn is over, which is why the
  // sound list below has no flip in it.
  for (int frame = 0; frame < 30; ++frame) {
    Frame(0.05f);
    device.controller.OnUpdate();
    t += 0.05f;
    envelopeY.push_back(device.envelope->anchoredPosition().y);
    const auto& cards = device.view->SolutionCards();
    ASSERT_EQ(cards.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      View::SolutionCardView* card = cards[i].get();
      if (card->Visible() && shownAt[i] < 0.0f) shownAt[i] = t;
      const Engine::Vector3 p = card->sceneObject()->transform()->localPosition();
      const Engine::Vector3 target = device.view->GetTargetPositionForCard(card);
      // Compares the shares of the way covered, not the distances: with a target x of -350, a card
      // at x -35 is 0.1 across and must be at least 0.1 of its height up. The signs cancel out for
      // the left card. The centre card has target x 0 and is skipped, which avoids dividing by it;
      // 1e-4 absorbs rounding.
      if (target.x != 0.0f && p.y / target.y + 1e-4f < p.x / target.x) roseFirst[i] = false;
    }
  }
  EXPECT_FLOAT_EQ(envelopeY.front(), 600.0f);
  EXPECT_GT(envelopeY[4], 0.0f) << "still on its way after 0.25 s";
  EXPECT_FLOAT_EQ(envelopeY[11], 0.0f) << "in after 0.5 s";
  // The cards show 0.15 s apart, the first once the envelope is in.
  ASSERT_GT(shownAt[0], 0.0f);
  // Times are read once a frame, so the gap between two can be off by one frame of 0.05 s; 0.051
  // allows that plus rounding.
  EXPECT_NEAR(shownAt[1] - shownAt[0], 0.15f, 0.051f);
  EXPECT_NEAR(shownAt[2] - shownAt[0], 0.30f, 0.051f);
  EXPECT_TRUE(roseFirst[0] && roseFirst[2]) << "the outer cards rise straight before they travel sideways";
  // After the last card's 0.25 s (0.3 + 0.25 after the first), all have
  // landed, their height the content's (just above the envelope).
  const float rise = Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<
                         Feedback::Settings::EnvelopeFeedbackSettings>()
                         ->CardVerticalOffset;
  const std::vector<Engine::Vector3> places = {{-350.0f, rise, 0.0f}, {0.0f, rise, 0.0f}, {350.0f, rise, 0.0f}};
  for (int i = 0; i < 3; ++i) {
    const Engine::Vector3 p = device.view->SolutionCards()[i]->sceneObject()->transform()->localPosition();
    EXPECT_NEAR(p.x, places[i].x, 1e-3f);
    EXPECT_NEAR(p.y, places[i].y, 1e-3f);
    EXPECT_NEAR(device.view->SolutionCards()[i]->sceneObject()->transform()->localScale().x, 1.2f, 1e-5f);
  }
  EXPECT_EQ(services->sounds, (std::vector<std::string>{"SFX_EnvelopeReveal", "SFX_CardsReveal", "SFX_CardsDeal",
                                                        "SFX_CardsDeal", "SFX_CardsDeal"}));

  // Then each card turns after a second's wait, and is announced once turned.
  device.reveals.now = t;
  ASSERT_TRUE(Play(device));
  ASSERT_EQ(device.reveals.times.size(), 3u);
  const float flip = View::SolutionCardView::kFlipDuration;
  // A second's wait and the turn, each step's last frame counted whole.
  for (int i = 1; i < 3; ++i) {
    const float apart = device.reveals.times[i] - device.reveals.times[i - 1];
    // No gap may be shorter than the second's wait plus the flip; the upper bound leaves three
    // frames of 0.05 s for the steps' last frames.
    EXPECT_GE(apart, 1.0f + flip - 1e-3f);
    EXPECT_LE(apart, 1.0f + flip + 0.15f);
  }
}

TEST_F(AccusationComparisonViewTest, ASkippedRevealLeavesTheCardsInPlaceTurnedAndAnnounced) {
  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "", ""}, {"bo", Data::EPlayerType::Human, "", ""}},
                               "ada"};
  Prepare(*match.gameData, EGameType::SinglePlayer, 0, {"ada"});
  EnvelopeDevice device(match.context, "ada");
  // Skip mode is set before anything is queued, and the one OnUpdate has no Frame before it: the
  // whole sequence must finish without time passing and still leave the end state of a normal run.
  device.controller.SetSkipMode(true);
  device.Show(solution, wrongWeapon);
  device.controller.OnUpdate();
  EXPECT_TRUE(device.controller.IsFinished());
  EXPECT_FLOAT_EQ(device.envelope->anchoredPosition().y, 0.0f);
  ASSERT_EQ(device.view->SolutionCards().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    View::SolutionCardView* card = device.view->SolutionCards()[i].get();
    EXPECT_TRUE(card->Visible());
    EXPECT_NEAR(card->sceneObject()->transform()->localPosition().x, 350.0f * static_cast<float>(i - 1), 1e-3f);
  }
  EXPECT_EQ(device.Turned(), std::vector<bool>(3, true));
  EXPECT_EQ(device.reveals.lines, (std::vector<std::string>{"suspect right", "weapon wrong", "room right"}));
}

TEST_F(AccusationComparisonViewTest, ASecondShowReplacesTheCardsOfTheFirst) {
  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "", ""}}, "ada"};
  Prepare(*match.gameData, EGameType::SinglePlayer, 0, {});
  EnvelopeDevice device(match.context, "ada");
  Testing::LogCapture log;
  // Called directly, without queue or dispatch, and with no hide in between. The second call must
  // drop the first three cards, leaving 3 and not 6, and say so in the log.
  device.view->_ShowSolutionCards(solution, solution);
  device.view->_ShowSolutionCards(solution, solution);
  EXPECT_EQ(device.view->SolutionCards().size(), 3u);
  EXPECT_TRUE(log.Contains("Solution cards of an earlier show were still held"));
  device.view->FEEDBACK_Cleanup();
  EXPECT_TRUE(device.view->SolutionCards().empty());
}

// The shared board of a local-play match: the main screen (actor 1) and
// phones p1.. (actors 2..), seat si on phone pi, s1 accusing wrongly and
// out.
class SharedBoardEnvelopeTest : public AccusationComparisonViewTest {
protected:
  // The board's view goes before the frame loop's reset takes the scene.
  void TearDown() override {
    // The board refers to the context of the room's main screen, so it goes first and the room
    // second.
    board.reset();
    room.reset();
    AccusationComparisonViewTest::TearDown();
  }
  // With a computer seat besides, not on any phone.
  void Start(int phones, bool withComputer = false) {
    room = std::make_unique<LocalPlayTesting::LocalPlayRoom>(phones);
    std::vector<Data::GameData::PlayerPtr> seats;
    for (int i = 1; i <= phones; ++i) {
      const std::string phone = "p" + std::to_string(i);
      seats.push_back(std::make_shared<Data::PlayerData>("s" + std::to_string(i), Data::EPlayerType::Human, phone,
                                                         phone, std::string("LinuxPlayer"), std::string()));
    }
    if (withComputer)
      seats.push_back(std::make_shared<Data::PlayerData>("bot", Data::EPlayerType::AI, "Bot", "bot",
                                                         std::string("LinuxPlayer"), std::string()));
    ASSERT_TRUE(room->gameData->ACTION_SetPlayers(seats));
    Prepare(*room->gameData, EGameType::LocalPlay, 0, {"s1"});
    for (auto& member : room->devices) member->Present(3);
    room->Main().context.SetDataStore(content);
    board = std::make_unique<EnvelopeDevice>(room->Main().context, "board");
    board->Show(solution, wrongWeapon);
  }
  // That phone shows its accusation result to the main screen; the room
  // then forgets what was delivered so far and the links read their queues.
  void ShowResultFrom(int phone) {
    Feedback::FeedbackSendNetworkMessageToPlatform step(room->Phone(phone).context,
                                                        Network::ERemoteFeedbackEventSituation::ShowAccusationResult);
    // The step is driven by hand, without a controller. Clearing the record between sending and
    // Pump drops the phone's own message from it, so what Receivers reports afterwards was sent
    // later.
    step.OnStart();
    step.OnEnd();
    room->delivered.clear();
    room->Pump();
  }
  // One entry per delivered message, in delivery order. These are actor numbers, one above the
  // phone's: p2 and p3 appear as 3 and 4.
  std::vector<int> Receivers() const {
    std::vector<int> actors;
    for (const auto& [actor, message] : room->delivered) actors.push_back(actor);
    return actors;
  }

  Testing::LogCapture log;
  std::unique_ptr<LocalPlayTesting::LocalPlayRoom> room;
  std::unique_ptr<EnvelopeDevice> board;
};

TEST_F(SharedBoardEnvelopeTest, TheBoardWaitsForTheAccusingPhoneAndPassesTheResultOnToTheOthers) {
  Start(3);
  // 60 frames are 3 s, well past the 1.05 s the envelope and cards need, so a queue that is still
  // busy is waiting and not animating.
  EXPECT_FALSE(Play(*board, 60)) << "held at the barrier";
  EXPECT_EQ(board->view->SolutionCards().size(), 3u);
  EXPECT_TRUE(room->delivered.empty());

  ShowResultFrom(2);
  EXPECT_FALSE(Play(*board, 5)) << "another phone's message does not release the board";

  ShowResultFrom(1);
  ASSERT_TRUE(Play(*board, 5));
  EXPECT_EQ(Receivers(), (std::vector<int>{3, 4})) << "the other phones, not the accusing one";
  EXPECT_EQ(board->Turned(), std::vector<bool>(3, false));
  EXPECT_TRUE(board->reveals.lines.empty());
}

TEST_F(SharedBoardEnvelopeTest, WithOnlyTheAccusingPhoneTheBoardSendsNothingOn) {
  // The bot gives the match a second player without a phone, so there is another seat but no other
  // phone to pass the result on to.
  Start(1, true);
  EXPECT_FALSE(Play(*board, 40));
  ShowResultFrom(1);
  ASSERT_TRUE(Play(*board, 5));
  // An empty target list would reach every other device, the accuser's phone too.
  EXPECT_TRUE(room->delivered.empty());
}

}  // namespace
