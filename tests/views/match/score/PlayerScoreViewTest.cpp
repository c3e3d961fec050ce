// The personal score sheet: the solution cards a non-accuser identified
// from the envelope column (automatic and own ticks alike, a category with
// several ticks identifying none, as the score register counts), an
// accuser's cards, the caption, the stamp in its colour, the buttons of a
// handed-in sheet and of a lost single-player match, the photograph, the
// phone's steps, and two matches in one process each showing their own
// scores.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/localization/LocalizationTestSupport.h"
#include "engine/assets/Texture2D.h"
#include "engine/localization/Localizer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RawImage.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/actions/ActionAccuse.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/logic/Match.h"
#include "game/logic/SimulationTimeProvider.h"
#include "game/state/EViriSheetNote.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ScoreController.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "game/utils/UPlayersTestSupport.h"
#include "game/host/RemoteFeedbackEvent.h"
#include "presentation/settings/EndGameFeedbackSettings.h"
#include "tests/views/steps/BoardSceneFakes.h"
#include "ui/popups/IPopupTasks.h"
#include "views/match/score/PlayerScoreFixture.h"
#include "views/match/score/ScoreScreenFixture.h"

namespace {

using Vesko::Data::EViriSheetNote;
using Vesko::Data::GameCardSet;
using Vesko::View::PlayerScoreView;

using Notes = Vesko::Data::ViriSheetNotes;
namespace U = Vesko::U;

// Plays the personal score sheet over a small three-seat match and checks its marks, texts,
// scores, buttons and outgoing messages. ScoreMatch supplies the game state and the event
// registry, the score register is filled by hand, and only then is a ScoreSheet given the context
// through Init and either set up directly or shown through a dispatched feedback step. Button
// clicks end in this fake, which the fixture installs for each test and which notes the requested
// way out instead of leaving the match.
class FakeTasks : public Vesko::UI::MenuSystem::IPopupTasks {
public:
  void AppendCloseMenu(std::shared_ptr<Vesko::UI::MenuSystem::Menu>, bool) override {}
  void AppendCleanCurrentGameAndGoToMainMenu(Vesko::Logic::GameContext&) override { asked.push_back("main menu"); }
  void AppendCleanCurrentGameAndGoToCaseFileProgress(Vesko::Logic::GameContext&) override { asked.push_back("case files"); }
  void LoadGame(const Vesko::Data::LoadGameData&) override {}
  // Holds the requests in click order. Tests compare the whole list, so those that loop over cases
  // clear it after each pass.
  std::vector<std::string> asked;
};

// Seats ann (this device), ben and cat over a deck of two cards of each
// category; the solution is the first of each (cards 0, 2 and 4).
struct ScoreMatch {
  // Initialisers run in the order the members are declared, not the order written here, so content
  // has to stay declared before cards, which dereferences it.
  ScoreMatch()
      : match({{"ann", Vesko::Data::EPlayerType::Human, "", "Ann"},
               {"ben", Vesko::Data::EPlayerType::AI, "", "Ben"},
               {"cat", Vesko::Data::EPlayerType::AI, "", "Cat"}},
              "ann"),
        content(UPlayersTesting::BuiltContent()),
        cards(*content) {
    match.gameData->ACTION_SetCardDeck(cards.deck);
    match.gameData->ACTION_SetSolution(cards.Solution());
    match.gameData->ACTION_SetPlayOrder({0, 1, 2});
    match.context.SetEventDispatcher(&registry);
  }
  // Members die in reverse order, so the registry goes before the match. The context has to let go
  // of its pointer while both still exist.
  ~ScoreMatch() { match.context.SetEventDispatcher(nullptr); }
  // Only writes the accusation into the history. Scoring it, and marking a wrong accuser as out,
  // is left to the caller.
  void Accuse(const std::string& player, GameCardSet accusation) {
    match.gameData->GameHistory().RegisterAction(std::make_shared<Vesko::Action::ActionAccuse>(player, accusation));
  }
  std::shared_ptr<Notes> EmptyNotes(const std::string& owner) const {
    return std::make_shared<Notes>(Notes::Create(*match.gameData, owner, {0, 0, 0}));
  }

  UPlayersTesting::Match match;
  Vesko::Events::EventDispatcherRegistry registry;
  std::shared_ptr<const Vesko::DataStore::VeskoDataStore> content;
  ScoreTesting::TwoOfEachDeck cards;
};

class PlayerScoreViewTest : public ::testing::Test {
protected:
  // The frame loop, the tweens and the popup tasks are process-wide, so they are reset or
  // installed before each test and put back in TearDown. The installed pointer refers to a member
  // of this fixture and must not outlive it.
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Tween::Glidex::ResetForTests();
    Vesko::UI::MenuSystem::IPopupTasks::Install(&tasks);
    auto settings = std::make_shared<Vesko::Feedback::Settings::EndGameFeedbackSettings>();
    // The stamp texts expect these colours as hex bytes: 0.2, 0.6 and 0.3 times 255 give 51, 153
    // and 76.5, which is 33994D with the last rounded up. In the same way the red gives BF2020 and
    // the grey 808080.
    settings->CorrectStampColor = Engine::Color(0.2f, 0.6f, 0.3f, 1.0f);
    settings->IncorrectStampColor = Engine::Color(0.75f, 0.125f, 0.125f, 1.0f);
    settings->NoAccusationStampColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    endGame = settings;
  }
  void TearDown() override {
    Vesko::UI::MenuSystem::IPopupTasks::Install(nullptr);
    Engine::Tween::Glidex::ResetForTests();
    Engine::FrameLoop::ResetForTests();
  }
  // Runs a feedback step for at most the given time in frames of 0.02 s, so 2 seconds is about 100
  // frames. OnEnd is called only if the step finished; running out of time is not reported here,
  // so the caller's own checks have to notice it.
  static void Play(const Vesko::Feedback::FeedbackPtr& step, float seconds) {
    step->OnStart();
    for (float t = 0.0f; t < seconds && !step->IsFinished(); t += 0.02f) {
      // Time moves on before the step is updated, so each OnUpdate sees the frame that has just
      // run.
      Engine::FrameLoop::Step(0.02f);
      step->OnUpdate();
    }
    if (step->IsFinished()) step->OnEnd();
  }

  FakeTasks tasks;
  std::shared_ptr<const Vesko::Feedback::Settings::EndGameFeedbackSettings> endGame;
};

// Cards 0-1, 2-3 and 4-5 form the three categories, one mark each. Ticks on 1, 2 and 5 give XTX,
// since only 2 is in the solution. Ticks on 0, 1 and 4 give XXT: the first category has two ticks,
// the second none, and only the third has a single right one.
TEST_F(PlayerScoreViewTest, ANonAccuserSeesTheCardsTheEnvelopeColumnIdentifies) {
  // Envelope ticks by card index, automatic and own; the solution is 0, 2, 4.
  const struct {
    const char* name;
    std::vector<int> automaticTicks;
    std::vector<int> ownTicks;
    std::string marks;
    // Equals the number of T marks in the row above it, because a tick is shown only for an
    // identified card.
    int matches;
  } cases[] = {
      {"two ticks of three", {}, {0, 2}, "TTX", 2},
      {"an automatic tick counts as an own one", {2}, {0}, "TTX", 2},
      {"a wrong tick crosses its category", {1}, {2, 5}, "XTX", 1},
      // The register counts a category only when its one tick is the answer.
      {"two ticks in one category identify none", {0}, {1, 4}, "XXT", 1},
      {"no ticks", {}, {}, "XXX", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScoreMatch game;
    ASSERT_NE(game.cards.deck, nullptr);
    auto automatic = game.EmptyNotes("ann");
    auto own = game.EmptyNotes("ann");
    for (int card : c.automaticTicks) automatic->GetEnvelopeInfo()->SetCell(card, Vesko::Utils::BitSet32(Vesko::Data::ToBits(EViriSheetNote::Tick)));
    for (int card : c.ownTicks) own->GetEnvelopeInfo()->SetCell(card, Vesko::Utils::BitSet32(Vesko::Data::ToBits(EViriSheetNote::Tick)));
    // The two kinds of tick live in different places, the assisted notes on the player and the own
    // notes in the local game data, so the sheet has to combine them itself.
    game.match.Player("ann").ACTION_SetViriSheetAssistedNotes(automatic);
    game.match.localGameData->SetLocalViriSheetNotes(own);
    // Ben makes the accusation, which leaves ann as the player who never accused.
    game.Accuse("ben", game.cards.Solution());
    // The register scores ann from the merged envelope column.
    std::vector<Vesko::Utils::BitSet32> merged(6);
    // Joins both sources bit by bit, so a card ticked in either counts as ticked, and one ticked
    // in both counts once. Automatic 0 with own 1 and 4 leaves cells 0, 1 and 4 set.
    for (int card = 0; card < 6; ++card)
      merged[card] = Vesko::Utils::BitSet32(automatic->GetEnvelopeInfo()->GetCell(card).RawValue() |
                                            own->GetEnvelopeInfo()->GetCell(card).RawValue());
    // A new register instance for each case keeps the scores of one row out of the next.
    Vesko::Data::ScoreController::Scope scores(std::make_shared<Vesko::Data::ScoreControllerInstance>());
    Vesko::Data::ScoreController::CalculateIndividualScore(*game.match.gameData, *game.content, "ann", false, merged);

    // Declared after the match so that it is destroyed first: its destructor may call Cleanup on a
    // view that still holds the match's context.
    ScoreTesting::ScoreSheet sheet;
    sheet.view->SetSettings(endGame);
    sheet.view->Init(game.match.context);
    // Fills the sheet directly, without the show step, so the texts and marks can be read with no
    // frame run.
    sheet.view->_Setup("ann");
    EXPECT_EQ(sheet.Marks(), c.marks);
    EXPECT_EQ(sheet.view->MurderCardMatches(), c.matches);
    EXPECT_EQ(sheet.content->m_MurderCardsLabel->text(),
              U::GetLocalizationWithParams(PlayerScoreView::kMurderCardsTerm, {std::to_string(c.matches)}));
    // The expected numbers are read from the register rather than written out, so this test checks
    // that the sheet agrees with the score and does not fix the scoring values themselves.
    const auto entry = Vesko::Data::ScoreController::GetPlayerScoreEntry("ann");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(sheet.content->m_MurderCardsScore->text(), std::to_string(entry->AccusationCardsScore));
    EXPECT_EQ(sheet.content->m_FinalScore->text(), std::to_string(entry->FinalScore));
    // The sheet never shows a tick the score did not count.
    EXPECT_EQ(entry->AccusationCardsScore > 0, c.matches > 0);
    // No accusation made: the grey stamp, its text in the same colour.
    EXPECT_EQ(sheet.content->m_StampText->text(),
              "<color=#808080>" + U::GetLocalization(PlayerScoreView::kNoAccusationTerm) + "</color>");
    EXPECT_EQ(sheet.content->m_Stamp->color(), endGame->NoAccusationStampColor);
  }
}

// An accuser's marks come from the accused cards, not from any notes, so no ticks are set up here.
TEST_F(PlayerScoreViewTest, AnAccuserSeesTheirAccusationAgainstTheEnvelope) {
  const struct {
    const char* name;
    bool rightAccusation;
    std::string marks;
    std::string colour;
    const char* stamp;
  } cases[] = {
      {"a right accusation", true, "TTT", "33994D", PlayerScoreView::kCorrectAccusationTerm},
      {"a wrong one", false, "TXT", "BF2020", PlayerScoreView::kIncorrectAccusationTerm},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScoreMatch game;
    // The wrong accusation differs from the solution in one card, the second of the middle
    // category, which is why only the middle mark turns to a cross in TXT.
    const GameCardSet accusation =
        c.rightAccusation ? game.cards.Solution() : game.cards.Card(0, 0) | game.cards.Card(1, 1) | game.cards.Card(2, 0);
    game.Accuse("ann", accusation);
    if (!c.rightAccusation) game.match.Player("ann").ACTION_SetOut();  // as a wrong accusation does
    Vesko::Data::ScoreController::Scope scores(std::make_shared<Vesko::Data::ScoreControllerInstance>());
    // The verdict is handed in as the last argument, so it has to match the accusation built
    // above.
    Vesko::Data::ScoreController::CalculateScoreOnAccusation(*game.match.gameData, *game.content, "ann", accusation,
                                                             c.rightAccusation);
    ScoreTesting::ScoreSheet sheet;
    sheet.view->SetSettings(endGame);
    sheet.view->Init(game.match.context);
    sheet.view->_Setup("ann");
    EXPECT_EQ(sheet.Marks(), c.marks);
    EXPECT_EQ(sheet.content->m_StampText->text(), "<color=#" + c.colour + ">" + U::GetLocalization(c.stamp) + "</color>");
    // The caption for a right accusation carries the player's coloured name as a parameter; the
    // one for a wrong accusation takes none.
    EXPECT_EQ(sheet.content->m_PolaroidLabel->text(),
              c.rightAccusation ? U::GetLocalizationWithParams(PlayerScoreView::kFoundMurdererTerm,
                                                               {U::GetColorizedPlayerName(game.match.context, "ann")})
                                : U::GetLocalization(PlayerScoreView::kMurdererGotAwayTerm));
  }
}

TEST_F(PlayerScoreViewTest, AHandedInSheetOffersContinueAndALostMatchOffersExit) {
  for (bool handedIn : {true, false}) {
    SCOPED_TRACE(handedIn ? "handed in" : "lost");
    ScoreMatch game;
    // Wrong in the first category only. The accuser is ben, so ann is scored as a non-accuser,
    // with no envelope ticks at all.
    game.Accuse("ben", game.cards.Card(0, 1) | game.cards.Card(1, 0) | game.cards.Card(2, 0));
    Vesko::Data::ScoreController::Scope scores(std::make_shared<Vesko::Data::ScoreControllerInstance>());
    Vesko::Data::ScoreController::CalculateIndividualScore(*game.match.gameData, *game.content, "ann", false, {});
    ScoreTesting::ScoreSheet sheet;
    sheet.view->SetSettings(endGame);
    sheet.view->Init(game.match.context);
    int confirmed = 0;
    // Stands in for whoever listens for the confirmation. The subscription keeps the object's
    // address, so the counter has to stay alive until it is unsubscribed.
    struct Counter {
      int* count;
      void Confirm() { ++*count; }
    } counter{&confirmed};
    auto& confirm = game.match.context.GetEventDispatcher()->InputDispachers.ConfirmReadySelectedDispatcher;
    confirm.Subscribe<&Counter::Confirm>(&counter);

    // The dispatcher returns the step that the view, already initialised, made for this event. It
    // is driven by hand instead of through Play because the state after the very first frame is
    // checked too.
    auto show = game.match.context.GetEventDispatcher()->ViewFeedbackDispatchers.ShowPlayerScoreDispatcher.Dispatch(
        "ann", handedIn);
    show->OnStart();
    Engine::FrameLoop::Step(0.02f);
    show->OnUpdate();
    EXPECT_TRUE(sheet.view->Visible());  // shown at once, then it flies in
    // Neither button is offered during the flight; the right one appears only when the step is
    // over.
    EXPECT_FALSE(sheet.exit->sceneObject()->activeSelf());
    EXPECT_FALSE(sheet.next->sceneObject()->activeSelf());
    // The cap of 400 frames, 8 seconds at 0.02 s each, turns a step that never finishes into a
    // failed assertion instead of an endless loop.
    for (int i = 0; i < 400 && !show->IsFinished(); ++i) {
      Engine::FrameLoop::Step(0.02f);
      show->OnUpdate();
    }
    ASSERT_TRUE(show->IsFinished());
    show->OnEnd();
    EXPECT_EQ(sheet.next->sceneObject()->activeSelf(), handedIn);
    EXPECT_EQ(sheet.exit->sceneObject()->activeSelf(), !handedIn);
    EXPECT_FALSE(sheet.back->sceneObject()->activeSelf());
    // Landed in its resting pose: unscaled, turned by the end rotation.
    EXPECT_NEAR(sheet.content->m_WrapperBackground->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(sheet.content->m_WrapperPolaroid->transform()->localScale().x, 1.0f, 1e-4f);
    (handedIn ? sheet.next : sheet.exit)->InvokeClick();
    // The two buttons do different work: Continue sends the confirmation and leaves no exit
    // request, while Exit asks for the case files and confirms nothing.
    EXPECT_EQ(confirmed, handedIn ? 1 : 0);
    EXPECT_EQ(tasks.asked, handedIn ? std::vector<std::string>{} : std::vector<std::string>{"case files"});
    tasks.asked.clear();
    // The counter goes out of scope before the match and its registry do, so the subscription is
    // removed while the counter still exists.
    confirm.Unsubscribe<&Counter::Confirm>(&counter);
  }
}

// Init starts the view listening for photographs and Cleanup stops it. No settings are given, as
// taking over a picture does not need them.
TEST_F(PlayerScoreViewTest, ThePolaroidShowsEveryPhotographUntilCleanup) {
  ScoreMatch game;
  ScoreTesting::ScoreSheet sheet;
  sheet.view->Init(game.match.context);
  auto first = std::make_shared<Engine::Texture2D>(8, 4);
  sheet.photographer.picture = first;
  sheet.photographer.TakeTheShot();
  EXPECT_EQ(sheet.content->m_Polaroid->texture(), Engine::TextureRef(first));
  // The same size as the first, so only the identity of the texture can tell which picture is
  // shown.
  auto second = std::make_shared<Engine::Texture2D>(8, 4);
  sheet.photographer.picture = second;
  sheet.photographer.TakeTheShot();
  EXPECT_EQ(sheet.content->m_Polaroid->texture(), Engine::TextureRef(second));
  sheet.view->Cleanup();
  // Publishes the first picture again after Cleanup. The polaroid staying on the second shows both
  // that the view no longer listens and that Cleanup leaves the last picture in place.
  sheet.photographer.picture = first;
  sheet.photographer.TakeTheShot();
  EXPECT_EQ(sheet.content->m_Polaroid->texture(), Engine::TextureRef(second));
}

TEST_F(PlayerScoreViewTest, APhoneShowsTheBackButtonOnlyWhileComparing) {
  using Engine::Localization::Localizer;
  // Sets up two languages for this test alone and clears the process-wide localizer in its
  // destructor, which also runs when an assertion ends the test early. It is declared before the
  // sheet, so the texts outlive the labels that use them.
  struct English {
    English() {
      Localizer::Reset();
      Localizer::SetSystemLanguageCode(std::string());
      Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
      Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"}, {"name": "Dansk", "code": "da"}])j");
      Localizer::AddTermsText("en-GB", R"j({"Buttons/Button/Confirm": "Confirm", "Buttons/Button/Quit": "Quit"})j");
      Localizer::AddTermsText("da", R"j({"Buttons/Button/Confirm": "Bekræft", "Buttons/Button/Quit": "Afslut"})j");
      Localizer::Initialize();
      Localizer::SetCurrentLanguageCode("en-GB");
    }
    ~English() { Localizer::Reset(); }
  } english;
  ScoreMatch game;
  ScoreTesting::ScoreSheet sheet;
  sheet.view->Init(game.match.context);
  // The phone's sheet is up, its button shown.
  sheet.view->SetVisible(true);
  sheet.exit->sceneObject()->SetActive(true);
  using Step = PlayerScoreView::ELocalPlayScoreStep;
  // The button reads Confirm while there is a further step to go to and Quit in the last step and
  // for a passive phone. Back belongs to the comparison alone.
  const struct {
    Step step;
    bool back;
    const char* label;
  } cases[] = {{Step::GameScore, false, "Buttons/Button/Confirm"},
               {Step::CompareViriSheet, true, "Buttons/Button/Confirm"},
               {Step::CaseFile, false, "Buttons/Button/Quit"},
               {Step::Passive, false, "Buttons/Button/Quit"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    sheet.view->ChangeLocalPlayScoreStep(c.step);
    EXPECT_EQ(sheet.back->sceneObject()->activeSelf(), c.back);
    EXPECT_EQ(sheet.exit->GetText(), U::GetLocalization(c.label));
    // The label translates the step's term in a new language too.
    Localizer::SetCurrentLanguageCode("da");
    EXPECT_EQ(sheet.exit->GetText(), U::GetLocalization(c.label));
    // Comparing with the literal word matters: the check before it would also pass if the label
    // and the lookup both fell back to the same untranslated text.
    EXPECT_EQ(sheet.exit->GetText(), c.step == Step::CaseFile || c.step == Step::Passive ? "Afslut" : "Bekræft");
    Localizer::SetCurrentLanguageCode("en-GB");
  }
  // The last step quits; off a phone that leaves for the case files.
  sheet.exit->InvokeClick();
  EXPECT_EQ(tasks.asked, std::vector<std::string>{"case files"});
}

// The messages a phone sends to the main screen, by situation number.
class RecordingLink : public Vesko::Network::LocalPlayNetworkHandler {
public:
  // Keeps the situation as a plain number, so a whole conversation can be compared as one list.
  void SendRemoteFeedbackMessageToPlatform(Vesko::Network::RemoteFeedbackEvent toSend) override {
    sent.push_back(static_cast<int>(toSend.Situation));
  }
  std::vector<int> sent;
};

TEST_F(PlayerScoreViewTest, OnAPhoneOnlyThePrimaryPlayerStepsTheMainScreenOn) {
  for (bool primary : {false, true}) {
    SCOPED_TRACE(primary ? "primary phone" : "other phone");
    ScoreMatch game;
    game.match.gameData->ACTION_SetGameType(Vesko::Data::EGameType::LocalPlay);
    // This flag is the only difference between the two passes, and it decides whether the phone
    // leads or stays passive.
    game.match.Player("ann").ACTION_SetLocalPlaySettingUpGame(primary);
    // The context receives only the addresses of this view and of the link below, both of which go
    // out of scope before the match does.
    BoardSceneFakes::FakeGameView phone;
    phone.appType = Vesko::Host::EAppType::CompanionApp;
    game.match.context.SetGameView(&phone);
    RecordingLink link;
    game.match.context.SetLocalPlayNetworkHandler(&link);
    game.Accuse("ben", game.cards.Solution());
    Vesko::Data::ScoreController::Scope scores(std::make_shared<Vesko::Data::ScoreControllerInstance>());
    Vesko::Data::ScoreController::CalculateIndividualScore(*game.match.gameData, *game.content, "ann", false, {});
    ScoreTesting::ScoreSheet sheet;
    sheet.view->SetSettings(endGame);
    sheet.view->Init(game.match.context);
    // A phone has its own dispatcher for the sheet. The checks that follow need the step to be
    // done within these 2 seconds.
    Play(game.registry.ViewFeedbackDispatchers.ShowPlayerScoreCompanionAppDispatcher.Dispatch("ann", true), 2.0f);
    EXPECT_FALSE(sheet.content->m_WrapperPolaroid->sceneObject()->activeSelf());  // no photograph on a phone
    EXPECT_TRUE(sheet.exit->sceneObject()->activeSelf());
    EXPECT_FALSE(sheet.back->sceneObject()->activeSelf());
    using Step = PlayerScoreView::ELocalPlayScoreStep;
    using Situation = Vesko::Network::ERemoteFeedbackEventSituation;
    if (!primary) {
      // A passive phone has one thing left to do, which is to quit; its click sends the main
      // screen nothing.
      EXPECT_EQ(sheet.view->LocalPlayScoreStep(), Step::Passive);
      EXPECT_EQ(sheet.exit->GetText(), U::GetLocalization(PlayerScoreView::kQuitTerm));
      sheet.exit->InvokeClick();
      EXPECT_EQ(tasks.asked, std::vector<std::string>{"main menu"});  // a phone leaves for the main menu
      EXPECT_TRUE(link.sent.empty());
    } else {
      // The clicks walk forward, back, and forward twice: GameScore to CompareViriSheet, back to
      // GameScore, to CompareViriSheet again and on to CaseFile.
      EXPECT_EQ(sheet.view->LocalPlayScoreStep(), Step::GameScore);
      sheet.exit->InvokeClick();
      EXPECT_EQ(sheet.view->LocalPlayScoreStep(), Step::CompareViriSheet);
      EXPECT_TRUE(sheet.back->sceneObject()->activeSelf());
      sheet.back->InvokeClick();
      EXPECT_EQ(sheet.view->LocalPlayScoreStep(), Step::GameScore);
      EXPECT_FALSE(sheet.back->sceneObject()->activeSelf());
      sheet.exit->InvokeClick();
      sheet.exit->InvokeClick();
      EXPECT_EQ(sheet.view->LocalPlayScoreStep(), Step::CaseFile);
      // Each of the four clicks sent one message naming the step it led to, the step back
      // included.
      EXPECT_EQ(link.sent, (std::vector<int>{static_cast<int>(Situation::ShowCompareViriSheet),
                                             static_cast<int>(Situation::ShowGameScore),
                                             static_cast<int>(Situation::ShowCompareViriSheet),
                                             static_cast<int>(Situation::ShowCaseFile)}));
      // The main screen moving on is followed too, and the message consumed.
      auto moved = std::make_shared<Vesko::Network::RemoteFeedbackEvent>();
      moved->Situation = Situation::ShowGameScore;
      link.OnMessageReceived.Invoke(moved);
      EXPECT_EQ(sheet.view->LocalPlayScoreStep(), Step::GameScore);
    }
    tasks.asked.clear();
    // Cleanup comes while the context still has its link and view; then both pointers are cleared,
    // before the objects they refer to are destroyed at the end of this pass.
    sheet.view->Cleanup();
    game.match.context.SetLocalPlayNetworkHandler(nullptr);
    game.match.context.SetGameView(nullptr);
  }
}

// Two single-player matches, one after the other in one process, each
// created as the application creates one (clearing the score register):
// the second sheet shows only the second match's scores and outcome.
TEST_F(PlayerScoreViewTest, TheSecondMatchOfAProcessShowsOnlyItsOwnScores) {
  // Holds copies, because the match, the sheet and its labels are all gone once play returns.
  struct Played {
    std::string finalScore;
    std::string caption;
    std::optional<std::string> winner;
    std::size_t entries;
  };
  // Unlike the other tests, this one opens no score scope, so both calls share the register of the
  // process and anything left over from the first match would show in the second.
  const auto play = [&](bool annWins) {
    ScoreMatch game;
    Vesko::Logic::Match::Parts parts;
    parts.Store = game.content;
    parts.Data = game.match.gameData;
    parts.Local = game.match.localGameData;
    parts.Clock = std::make_unique<Vesko::Logic::SimulationTimeProvider>();
    // Has to come before the accusation is scored, since creating the match empties the register
    // and would wipe the score with it.
    Vesko::Logic::Match created(std::move(parts));
    // From here on the created match's own context is used for the sheet and the dispatcher, not
    // the one inside the fixture.
    Vesko::Logic::GameContext& context = created.Context();
    if (annWins) {
      game.Accuse("ann", game.cards.Solution());
      Vesko::Data::ScoreController::CalculateScoreOnAccusation(*game.match.gameData, *game.content, "ann",
                                                               game.cards.Solution(), true);
    } else {
      // Wrong in all three categories: cards 1, 3 and 5 against a solution of 0, 2 and 4.
      const GameCardSet wrong = game.cards.Card(0, 1) | game.cards.Card(1, 1) | game.cards.Card(2, 1);
      game.Accuse("ann", wrong);
      game.match.Player("ann").ACTION_SetOut();
      Vesko::Data::ScoreController::CalculateScoreOnAccusation(*game.match.gameData, *game.content, "ann", wrong, false);
    }
    ScoreTesting::ScoreSheet sheet;
    sheet.view->SetSettings(endGame);
    sheet.view->Init(context);
    Play(context.GetEventDispatcher()->ViewFeedbackDispatchers.ShowPlayerScoreDispatcher.Dispatch("ann", annWins), 10.0f);
    return Played{sheet.content->m_FinalScore->text(), sheet.content->m_PolaroidLabel->text(),
                  Vesko::Data::ScoreController::WinnerId(), Vesko::Data::ScoreController::ScoreEntries().size()};
  };
  // The won match comes first on purpose: a winner that survived it would be seen in the lost one,
  // which must have none.
  const Played first = play(true);
  EXPECT_EQ(first.winner, std::optional<std::string>("ann"));
  EXPECT_NE(first.caption, U::GetLocalization(PlayerScoreView::kMurdererGotAwayTerm));
  const Played second = play(false);
  EXPECT_EQ(second.winner, std::nullopt);
  // Only ann is scored in this match, so exactly one entry may be present.
  EXPECT_EQ(second.entries, 1u);
  EXPECT_EQ(second.caption, U::GetLocalization(PlayerScoreView::kMurdererGotAwayTerm));
  EXPECT_NE(second.finalScore, first.finalScore);
}

}  // namespace
