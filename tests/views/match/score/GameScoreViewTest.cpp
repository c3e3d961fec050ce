// The score screen at the end of a match: the entries from this device's
// player on in play order, the scores and the winner's award and look, the
// banner, later score updates, where each button leads in each kind of
// match, and the shared local-play board, whose main-menu button moves
// every phone to the viri-sheet comparison and which hears the phones only
// while its view is set up.

#include "views/match/score/GameScoreView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/Localizer.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/host/IPresentationServices.h"
#include "game/host/MatchServices.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ScoreController.h"
#include "game/support/RecordingServices.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/steps/localplay/FeedbackSendNetworkMessageToPlatform.h"
#include "presentation/steps/localplay/FeedbackWaitForNetworkMessage.h"
#include "presentation/steps/localplay/LocalPlayRoom.h"
#include "support/TestSupport.h"
#include "tests/engine/localization/LocalizationTestSupport.h"
#include "views/match/score/ScoreScreenFixture.h"
#include "views/match/score/steps/FeedbackPostGameSteps.h"
#include "views/support/RecordingSounds.h"
#include "views/virisheet/ICompareViriSheetView.h"

namespace {

using namespace Vesko;
using Data::EGameType;
using ScoreTesting::ScoreScreen;
using Situation = Network::ERemoteFeedbackEventSituation;
using Strings = std::vector<std::string>;

// Gives each test a deck, its solution and a wrong accusation from the same content, along with
// recorded sounds and a small English localisation. A test calls Prepare for the match, Score for
// the accusations it wants, and then builds a ScoreScreen on the match's context; the view reads
// the play order and the scores when it is set up, so that order matters.
class GameScoreViewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    sounds = std::make_shared<Testing::RecordingSounds>();
    // Installed for the whole process, which is why TearDown takes it out again.
    Feedback::IPresentationServices::Install(sounds);
    content = UPlayersTesting::BuiltContent();
    // A fatal failure here ends SetUp and GoogleTest skips the test body, but TearDown still runs,
    // so what it does has to work after a set-up that stopped half way.
    ASSERT_NE(content, nullptr);
    const ScoreTesting::TwoOfEachDeck cards(*content);
    ASSERT_NE(cards.deck, nullptr);
    // The helper is local to this function; the shared deck and the two copied card sets stay
    // behind for the tests.
    deck = cards.deck;
    solution = cards.Solution();
    wrong = cards.Card(0, 1) | cards.Card(1, 0) | cards.Card(2, 1);

    using Engine::Localization::Localizer;
    // The localizer is static state shared by the whole process, so it starts from a reset, and
    // languages and terms are added before Initialize. The system language matches the one code in
    // the list.
    Localizer::Reset();
    Localizer::SetSystemLanguageCode(std::string("en-GB"));
    Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
    // The j delimiter is needed: in "English (UK)" a closing bracket is followed directly by a
    // quote, which would end a plain raw string there.
    ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "English (UK)", "code": "en-GB"}])j"));
    // The two texts the banner can show. The {0} is filled with the winner's name, already wrapped
    // in colour and bold tags.
    ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({"GeneralInGame/Text/FoundMurderer": "{0} found the murderer",
                      "GeneralInGame/Text/MurdererGotAway": "The murderer got away"})j"));
    Localizer::Initialize();
  }
  void TearDown() override {
    // Undoes the process-wide state first and leaves the base fixture's own clean-up for last.
    Engine::Localization::Localizer::Reset();
    Feedback::IPresentationServices::Install(nullptr);
    FrameTest::TearDown();
  }

  // The match over: the play order given as seat indices, the deck and
  // solution dealt.
  void Prepare(Data::GameData& gameData, EGameType type, const std::vector<std::int32_t>& order) {
    // The numbers in the order are indices into the match's seats, so the seats must be in the
    // game data before this is called. It returns nothing because ASSERT_TRUE needs a void
    // function.
    gameData.ACTION_SetGameType(type);
    gameData.ACTION_SetCardDeck(deck);
    gameData.ACTION_SetSolution(solution);
    ASSERT_TRUE(gameData.ACTION_SetPlayOrder(order));
  }
  // One flag picks both the cards and the stated outcome, so the two cannot disagree.
  void Score(const Data::GameData& gameData, const std::string& playerId, bool won) {
    Data::ScoreController::CalculateScoreOnAccusation(gameData, *content, playerId, won ? solution : wrong, won);
  }
  // Reads the entry without checking that there is one, so use it only for a player who has been
  // scored; for the others the tests expect a literal "-".
  static std::string FinalScore(const std::string& playerId) {
    return std::to_string(Data::ScoreController::GetPlayerScoreEntry(playerId)->FinalScore);
  }

  // Kept here as well as installed, so a test can read back which sounds were played.
  std::shared_ptr<Testing::RecordingSounds> sounds;
  std::shared_ptr<const DataStore::VeskoDataStore> content;
  std::shared_ptr<Data::GameCardDeck> deck;
  Data::GameCardSet solution, wrong;
  // Every test scores apart from the process's register.
  Data::ScoreController::Scope scores{std::make_shared<Data::ScoreControllerInstance>()};
};

// A seat's position is its index in the play orders: 0 is Ann, 1 Ben, 2 Cat and 3 Dan. Dan is an
// AI player, so the tests also show that such a seat gets an entry like the rest.
const std::vector<UPlayersTesting::Seat> kFourSeats = {{"ann", Data::EPlayerType::Human, "", "Ann"},
                                                       {"ben", Data::EPlayerType::Human, "", "Ben"},
                                                       {"cat", Data::EPlayerType::Human, "", "Cat"},
                                                       {"dan", Data::EPlayerType::AI, "", "Dan"}};

// Runs the same four seats through different local players, orders and kinds of match, with a new
// match and screen for each case.
TEST_F(GameScoreViewTest, EntriesStartWithThisDevicesPlayerAndGoOnInPlayOrder) {
  struct Case {
    const char* name;
    EGameType type;
    std::string local;  // empty: this device holds no seat
    std::vector<std::int32_t> order;
    Strings expected;
  };
  // In the shuffled case the order 2, 0, 3, 1 reads Cat, Ann, Dan, Ben; starting from Ben it wraps
  // round to Cat, Ann, Dan. The local-play case names Cat as the local player and still starts
  // with Dan, the first in its order.
  const Case cases[] = {
      {"local third of four", EGameType::Online, "cat", {0, 1, 2, 3}, {"Cat", "Dan", "Ann", "Ben"}},
      {"local first", EGameType::Online, "ann", {0, 1, 2, 3}, {"Ann", "Ben", "Cat", "Dan"}},
      {"local last of a shuffled order", EGameType::SinglePlayer, "ben", {2, 0, 3, 1}, {"Ben", "Cat", "Ann", "Dan"}},
      {"no seat on this device", EGameType::Online, "", {0, 1, 2, 3}, {"Ann", "Ben", "Cat", "Dan"}},
      {"local play starts at the first", EGameType::LocalPlay, "cat", {3, 2, 1, 0}, {"Dan", "Cat", "Ben", "Ann"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UPlayersTesting::Match match{kFourSeats, c.local};
    Prepare(*match.gameData, c.type, c.order);
    ScoreScreen screen(match.context, "Score");
    screen.view->SetupView("");
    EXPECT_EQ(screen.EntryNames(), c.expected);
    EXPECT_EQ(screen.view->EntryCount(), 4u);
    for (auto* entry : screen.Entries()) EXPECT_TRUE(entry->sceneObject()->activeSelf());
    // The entries are on while the object they are modelled on is off, so it never shows up as a
    // fifth player.
    EXPECT_FALSE(screen.entry->sceneObject()->activeSelf()) << "the template stays off";
  }
}

// Follows one screen through its life: set up and shown by events, one score added later, the
// banner changed, and finally cleaned up twice. Dan and Ann have scores at the start; Ben and Cat
// have none.
TEST_F(GameScoreViewTest, ScoresAwardAndBannerFollowTheScoreEntries) {
  UPlayersTesting::Match match{kFourSeats, "cat"};
  Prepare(*match.gameData, EGameType::Online, {0, 1, 2, 3});
  Score(*match.gameData, "dan", false);
  Score(*match.gameData, "ann", true);
  // Nobody names the winner separately; it follows from Ann's accusation being scored as won.
  ASSERT_EQ(Data::ScoreController::WinnerId(), std::optional<std::string>("ann"));
  ScoreScreen screen(match.context, "Score");

  // Through the dispatchers, as the match ends.
  Feedback::FeedbackController controller;
  // Set-up is queued before showing, so the entries and the banner are in place when the view
  // appears.
  controller.Add(Feedback::MakeFeedbackDispatchEvent(screen.registry.ViewFeedbackDispatchers.SetupGameScoreView,
                                                     std::string("ann")));
  controller.Add(Feedback::MakeFeedbackDispatchEvent(screen.registry.ViewFeedbackDispatchers.ShowGameScoreView));
  ASSERT_TRUE(PlayToEnd(controller));
  EXPECT_TRUE(screen.view->Visible());
  // Compares the whole list, so it also fails when the sound is played twice or another one joins
  // it.
  EXPECT_EQ(sounds->sounds, Strings{"SFX_Score"});

  // Looks for the end of the name with its closing tags and then just for the start of a colour
  // tag, so the test does not depend on which colour the player has.
  EXPECT_NE(screen.banner->text.find("Ann</b></color> found the murderer"), std::string::npos) << screen.banner->text;
  EXPECT_NE(screen.banner->text.find("<color=#"), std::string::npos);
  EXPECT_TRUE(screen.banner->iconVisible);

  using Entry = View::PlayerAvatarScoreView;
  // The award flag decides all the expected looks below: the winner's entry has its own scale,
  // avatar place and size, and spacing, while the others keep 0, 0, 1 and 0.
  struct Expect {
    const char* id;
    std::string score;
    bool award;
  };
  // FinalScore is called for the two scored players alone. Cat shows that the local player gets no
  // special treatment without a score.
  for (const Expect& e : {Expect{"ann", FinalScore("ann"), true}, Expect{"dan", FinalScore("dan"), false},
                          Expect{"ben", "-", false}, Expect{"cat", "-", false}}) {
    SCOPED_TRACE(e.id);
    Entry* entry = screen.view->Entry(e.id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->PlayerScore(), e.score);
    EXPECT_EQ(entry->AwardShown(), e.award);
    const float scale = e.award ? Entry::kWinnerScale : 1.0f;
    EXPECT_FLOAT_EQ(entry->Scaler()->localScale().x, scale);
    // The anchored position belongs to RectTransform, so the plain transform has to be cast down
    // first; the assertion catches an avatar without one.
    auto* avatar = dynamic_cast<Engine::UI::RectTransform*>(entry->Avatar()->sceneObject()->transform());
    ASSERT_NE(avatar, nullptr);
    EXPECT_FLOAT_EQ(avatar->anchoredPosition().x, e.award ? 151.0f : 0.0f);
    EXPECT_FLOAT_EQ(avatar->anchoredPosition().y, e.award ? -82.0f : 0.0f);
    EXPECT_FLOAT_EQ(avatar->localScale().y, e.award ? 0.51f : 1.0f);
    EXPECT_FLOAT_EQ(entry->ScalerLayout()->spacing(), e.award ? -65.42f : 0.0f);
  }
  // Were the two scores equal, the checks above would also pass with the scores swapped between
  // the entries.
  EXPECT_NE(FinalScore("ann"), FinalScore("dan")) << "the two scored seats are told apart";

  // A later score reaches the entry; one for a player without an entry is ignored.
  Score(*match.gameData, "ben", false);
  // The event carries just the player's id and the number comes from the score entries, so Ben has
  // to be scored before it is dispatched.
  auto& updated = screen.registry.ViewFeedbackDispatchers.PlayerScoreUpdated;
  updated.Dispatch(std::string("ben"));
  updated.Dispatch(std::string("nobody"));
  EXPECT_EQ(screen.view->Entry("ben")->PlayerScore(), FinalScore("ben"));
  EXPECT_EQ(screen.view->EntryCount(), 4u);

  // Without a winner.
  screen.view->SetupBanner("");
  EXPECT_EQ(screen.banner->text, "The murderer got away");
  EXPECT_FALSE(screen.banner->iconVisible);

  // The clean-up empties the container (and a second one is harmless).
  screen.view->Cleanup();
  screen.view->Cleanup();
  // The entries' objects get a frame to go before the children are counted.
  Frame();
  // The count is zero although the template still exists, so the template must not be a child of
  // the container.
  EXPECT_EQ(screen.container->sceneObject()->childCount(), 0);
  EXPECT_EQ(screen.view->EntryCount(), 0u);
  EXPECT_NE(screen.entry, nullptr);
  EXPECT_FALSE(screen.entry->sceneObject()->IsMarkedForDestroy()) << "the template outlives the entries";
  // There is nothing to compare here: with the entries gone, the event just has to pass without
  // touching one.
  updated.Dispatch(std::string("ben"));
}

// The recorded line tells which way a button went: "input" for an input event, "state" for a state
// event raised directly. The comparison button takes the direct way in local play alone, and the
// main-menu button raises the input in all three cases.
TEST_F(GameScoreViewTest, ButtonsLeadToTheComparisonOrTheMainMenuByKindOfMatch) {
  struct Case {
    const char* name;
    EGameType type;
    Host::EAppType app;
    Strings compare;
    Strings mainMenu;
  };
  const Case cases[] = {
      {"online", EGameType::Online, Host::EAppType::MainBinary, {"compare input"}, {"main menu input"}},
      {"single player", EGameType::SinglePlayer, Host::EAppType::MainBinary, {"compare input"}, {"main menu input"}},
      {"local-play phone", EGameType::LocalPlay, Host::EAppType::CompanionApp, {"compare state"}, {"main menu input"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UPlayersTesting::Match match{kFourSeats, "ann"};
    Prepare(*match.gameData, c.type, {0, 1, 2, 3});
    HostTesting::RecordingShell shell;
    // The app type and the services are set before the screen is built on this context, so the
    // view meets the right kind of device from the start. The context gets the shell's address,
    // and the shell is declared before the screen so that it outlives it.
    shell.appType = c.app;
    Host::MatchServices services = Host::HeadlessServices();
    services.Shell = &shell;
    match.context.SetServices(services);
    ScoreScreen screen(match.context, "Score");
    EXPECT_TRUE(screen.compare->sceneObject()->activeSelf());
    // The button's own object is on at this point, so it is the view's hidden state that keeps the
    // click from doing anything.
    screen.compare->InvokeClick();
    EXPECT_TRUE(screen.events.lines.empty()) << "hidden, the view takes no clicks";
    screen.view->SetVisible(true);
    screen.compare->InvokeClick();
    EXPECT_EQ(screen.events.lines, c.compare);
    // In local play the view goes at once; elsewhere the seat state says so.
    EXPECT_EQ(screen.root->activeSelf(), c.type != EGameType::LocalPlay);
    // Switches the local-play view's object back on, so the main-menu click starts from the same
    // state in each case. The lines are cleared to drop what the comparison click recorded.
    screen.registry.StateDispatchers.GotoScoreScreenDispatcher.Dispatch();
    screen.events.lines.clear();
    screen.mainMenu->InvokeClick();
    EXPECT_EQ(screen.events.lines, c.mainMenu);

    // The comparison switches the view's object off, the way back on; the
    // Visible flag stays as it was.
    screen.registry.StateDispatchers.GoToCompareViriSheet.Dispatch();
    EXPECT_FALSE(screen.root->activeSelf());
    screen.registry.StateDispatchers.GotoScoreScreenDispatcher.Dispatch();
    EXPECT_TRUE(screen.root->activeSelf());
    EXPECT_TRUE(screen.view->Visible());

    // Cleaned up, the buttons raise nothing any more.
    screen.view->Cleanup();
    // The view was on and visible just before, so a button that still had its callback would leave
    // a line here.
    screen.events.lines.clear();
    screen.compare->InvokeClick();
    screen.mainMenu->InvokeClick();
    EXPECT_TRUE(screen.events.lines.empty());
  }
}

// A local-play match: the main screen (actor 1) and phones p1.. (actors
// 2..), seat si on phone pi, every device presenting action 3.
class SharedBoardScoreTest : public GameScoreViewTest {
protected:
  // The screens go first because they were built on the contexts of the room's devices, then the
  // room, and the base fixture's resets come last.
  void TearDown() override {
    phones.clear();
    boards.clear();
    room.reset();
    GameScoreViewTest::TearDown();
  }
  // Builds the room, gives the match its seats, prepares it, equips the devices and creates the
  // screens last. With three phones, seats s1 to s3 sit on p1 to p3, which are actors 2 to 4, and
  // the play order is 0, 1, 2.
  void Start(int phoneCount) {
    room = std::make_unique<LocalPlayTesting::LocalPlayRoom>(phoneCount);
    std::vector<Data::GameData::PlayerPtr> seats;
    std::vector<std::int32_t> order;
    for (int i = 1; i <= phoneCount; ++i) {
      const std::string phone = "p" + std::to_string(i);
      seats.push_back(std::make_shared<Data::PlayerData>("s" + std::to_string(i), Data::EPlayerType::Human, phone,
                                                         phone, std::string("LinuxPlayer"), std::string()));
      order.push_back(i - 1);
    }
    // The seats have to be in place before Prepare, whose play order refers to them by index.
    ASSERT_TRUE(room->gameData->ACTION_SetPlayers(seats));
    Prepare(*room->gameData, EGameType::LocalPlay, order);
    phoneShell.appType = Host::EAppType::CompanionApp;
    Host::MatchServices board = Host::HeadlessServices();
    board.Shell = &boardShell;
    Host::MatchServices phone = Host::HeadlessServices();
    phone.Shell = &phoneShell;
    for (auto& device : room->devices) {
      device->Present(3);
      // The main screen is told from the phones by its address. Each device has its services and
      // content before a ScoreScreen is built on its context, since the kind of app decides how
      // the view is set up: the board, for one, has no comparison button.
      device->context.SetServices(device.get() == &room->Main() ? board : phone);
      device->context.SetDataStore(content);
    }
    boards.push_back(std::make_unique<ScoreScreen>(room->Main().context, "Board"));
    // Only the board is made visible here, because a hidden view takes no clicks; the phones are
    // moved by their queues.
    boards.back()->view->SetVisible(true);
    for (int i = 1; i <= phoneCount; ++i)
      phones.push_back(std::make_unique<ScoreScreen>(room->Phone(i).context, "Phone" + std::to_string(i)));
  }
  // Each phone's post-game queue: the wait for the board's word, then the
  // move to the comparison.
  void QueuePhonesWaitingForTheBoard() {
    // The vector counts from 0 and the room's phones from 1, so phones[0] belongs to Phone(1). The
    // two steps share a sequence, so the move cannot start before the wait is over.
    for (std::size_t i = 0; i < phones.size(); ++i) {
      auto sequence = std::make_shared<Feedback::SequentialFeedback>();
      sequence->Add(std::make_shared<Feedback::FeedbackWaitForNetworkMessage>(
          room->Phone(static_cast<int>(i) + 1).context, Situation::ShowCompareViriSheet,
          Data::EPlayerNetworkType::Spectator));
      sequence->Add(std::make_shared<Feedback::FeedbackLocalPlayGoToCompareViriSheetView>(phones[i]->view));
      phoneQueues[i].Add(sequence);
    }
  }
  // Stands for one frame on the phones that exist; the queues advance only when a test calls this.
  void UpdatePhones() {
    for (std::size_t i = 0; i < phones.size(); ++i) phoneQueues[i].OnUpdate();
  }
  // Gives the actor numbers in order with repeats kept, so a message sent twice to one phone would
  // show. The list covers the room's whole run so far, not just the latest message.
  std::vector<int> Receivers() const {
    std::vector<int> actors;
    for (const auto& [actor, message] : room->delivered) actors.push_back(actor);
    return actors;
  }
  // Plays a phone's sending step by hand from start to end, then pumps the room so that the
  // message reaches the other devices before the test goes on.
  void ShowComparisonFrom(int phone) {
    Feedback::FeedbackSendNetworkMessageToPlatform step(room->Phone(phone).context, Situation::ShowCompareViriSheet);
    step.OnStart();
    step.OnEnd();
    room->Pump();
  }

  HostTesting::RecordingShell boardShell;
  HostTesting::RecordingShell phoneShell;
  std::unique_ptr<LocalPlayTesting::LocalPlayRoom> room;
  // Held by pointer, so a reference to the first board stays valid when a second one is added and
  // the vector grows.
  std::vector<std::unique_ptr<ScoreScreen>> boards;
  std::vector<std::unique_ptr<ScoreScreen>> phones;
  // Queue i belongs to phones[i], which limits a test that uses the queues to three phones.
  Feedback::FeedbackController phoneQueues[3];
};

// The whole way of one click: the board's button raises its own move and sends the message, the
// room passes it on, and each phone's queue ends its wait and moves that phone.
TEST_F(SharedBoardScoreTest, TheBoardsMainMenuButtonMovesTheBoardAndEveryPhoneToTheComparison) {
  Start(3);
  ScoreScreen& board = *boards.front();
  EXPECT_FALSE(board.compare->sceneObject()->activeSelf()) << "no comparison button on the shared board";
  EXPECT_TRUE(board.view->ListensToLocalPlay());
  QueuePhonesWaitingForTheBoard();
  // Runs the queues once before the click, so the waits have started by the time the message
  // arrives.
  UpdatePhones();
  for (auto& phone : phones) EXPECT_TRUE(phone->events.lines.empty()) << "the phones wait for the board";

  board.mainMenu->InvokeClick();
  EXPECT_EQ(board.events.lines, Strings{"compare state"}) << "the board goes, and not to the main menu";
  // Read before the pump, since the room notes the receivers as the message is sent. Actor 1, the
  // board itself, is not among them.
  EXPECT_EQ(Receivers(), (std::vector<int>{2, 3, 4}));
  room->Pump();
  // A few frames let each sequence end the wait, carry out the move and finish.
  for (int frame = 0; frame < 3; ++frame) UpdatePhones();
  for (auto& phone : phones) EXPECT_EQ(phone->events.lines, Strings{"compare state"});
  for (auto& queue : phoneQueues) EXPECT_TRUE(queue.IsFinished());
}

// Sends requests from the phones at different points of the board's life. The first board's object
// is kept throughout, so a callback left over from its old view would show up in its recorded
// lines.
TEST_F(SharedBoardScoreTest, APhonesRequestMovesTheBoardOnlyWhileItsViewIsSetUp) {
  Start(2);
  ScoreScreen& board = *boards.front();
  ShowComparisonFrom(1);
  EXPECT_EQ(board.events.lines, Strings{"compare state"});

  // Another barrier message is not a request.
  Feedback::FeedbackSendNetworkMessageToPlatform other(room->Phone(2).context, Situation::ShowGameScore);
  other.OnStart();
  other.OnEnd();
  room->Pump();
  EXPECT_EQ(board.events.lines, Strings{"compare state"});

  // The match ends: its view is cleaned up. A second match in the same
  // process sets up a new score view on the board; a request reaches the
  // new view alone.
  board.view->Cleanup();
  EXPECT_FALSE(board.view->ListensToLocalPlay());
  board.events.lines.clear();
  // Built on the same main-screen context as the first board, as a second match in one process
  // would be.
  boards.push_back(std::make_unique<ScoreScreen>(room->Main().context, "SecondBoard"));
  ShowComparisonFrom(2);
  EXPECT_TRUE(board.events.lines.empty()) << "no callback in the old score view";
  EXPECT_EQ(boards.back()->events.lines, Strings{"compare state"});

  // Set up again, the old view listens once, not twice.
  boards.back()->view->Cleanup();
  // The context is given the first screen's own registry before Init, so that what the view raises
  // is recorded in its events again.
  board.context.SetEventDispatcher(&board.registry);
  board.view->Init(board.context);
  // The repeated Init is deliberate: if it added a second listener, one request would leave two
  // lines.
  board.view->Init(board.context);
  ShowComparisonFrom(1);
  EXPECT_EQ(board.events.lines, Strings{"compare state"});
}

// Calls the steps' start and end by hand, without a controller, to see at which of the two the
// work happens. It takes the score screen's steps first, then the wait for the player, then the
// comparison view's steps.
TEST_F(GameScoreViewTest, PostGameStepsActAtTheirEndAndOnlyOnAViewThatStillExists) {
  UPlayersTesting::Match match{kFourSeats, "ann"};
  Prepare(*match.gameData, EGameType::Online, {0, 1, 2, 3});
  Score(*match.gameData, "ann", true);
  // On the heap, so the test can destroy the screen half way while steps made for its view are
  // still there.
  auto screen = std::make_unique<ScoreScreen>(match.context, "Score");
  Feedback::FeedbackSetupGameScoreView setup(screen->view, "ann");
  setup.OnStart();
  EXPECT_EQ(screen->view->EntryCount(), 0u);
  setup.OnEnd();
  EXPECT_EQ(screen->view->EntryCount(), 4u);
  Feedback::FeedbackLocalPlayGoToCompareViriSheetView go(screen->view);
  // In an online match this step raises the input event, the same way the comparison button does
  // there.
  go.OnEnd();
  EXPECT_EQ(screen->events.lines, Strings{"compare input"});

  // The view gone, the steps do nothing.
  Feedback::FeedbackSetupGameScoreView late(screen->view, "ann");
  Feedback::FeedbackLocalPlayGoToCompareViriSheetView lateGo(screen->view);
  screen.reset();
  late.OnEnd();
  lateGo.OnEnd();

  // The wait for the player ends with the confirmation and stops listening.
  Events::EventDispatcherRegistry registry;
  // The registry has to be in the context before the wait starts, since that is where it listens
  // for the confirmation.
  match.context.SetEventDispatcher(&registry);
  Feedback::FeedbackWaitForPlayerToSeePlayerScore wait(match.context);
  wait.OnStart();
  EXPECT_FALSE(wait.IsFinished());
  registry.InputDispachers.ConfirmReadySelectedDispatcher.Dispatch();
  EXPECT_TRUE(wait.IsFinished());
  wait.OnEnd();
  // Being finished is not enough: the subscription has to go as well, or a later confirmation
  // would reach a step that is over.
  EXPECT_EQ(registry.InputDispachers.ConfirmReadySelectedDispatcher.SubscriberCount(), 0);
  // The registry is declared after the match and so is destroyed before it; clearing the pointer
  // keeps the context from holding a dead address.
  match.context.SetEventDispatcher(nullptr);

  // The comparison view is filled, then set up, each at its step's end.
  struct Comparison : View::ICompareViriSheetView {
    void AddNewViriSheetView(std::shared_ptr<Data::ViriSheetNotes> manual,
                             std::shared_ptr<Data::ViriSheetNotes> automatic) override {
      // A missing sheet leaves its word out, so the two nulls passed below are recorded as plain
      // "add".
      calls.push_back(std::string("add") + (manual ? " manual" : "") + (automatic ? " automatic" : ""));
    }
    void Setup() override { calls.push_back("setup"); }
    Strings calls;
  } comparison;
  Feedback::FeedbackCreateCompareViriSheetView create(&comparison, nullptr, nullptr);
  Feedback::FeedbackSetupCompareViriSheetView setUp(&comparison);
  // Both steps are started before either is ended, so the empty list shows that neither start
  // touches the comparison view.
  create.OnStart();
  setUp.OnStart();
  EXPECT_TRUE(comparison.calls.empty());
  create.OnEnd();
  setUp.OnEnd();
  EXPECT_EQ(comparison.calls, (Strings{"add", "setup"}));
}

}  // namespace
