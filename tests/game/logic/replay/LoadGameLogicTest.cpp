#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../../actions/MatchDriver.h"
#include "../MatchTestSupport.h"
#include "../../support/RecordingServices.h"
#include "ReplaySupport.h"
#include "WideRoot.h"
#include "app/AppController.h"
#include "core/filesystem/File.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionSetPlayerAITakeover.h"
#include "game/actions/ActionStartTurn.h"
#include "game/host/IGameView.h"
#include "game/simulation/Simulation.h"
#include "game/state/StateJson.h"

namespace {

using namespace ReplayTesting;
using Vesko::Action::BaseAction;
using Vesko::Data::EPhase;
using Vesko::Data::GameData;
using Vesko::Data::LoadGameOptions;
using Vesko::Logic::ActionSpecifier;
using Vesko::Logic::LoadGameLogic;

// Notes how far the replay had got when the quick-load steps were asked for.
struct FakeGameView : Vesko::View::IGameView {
  Vesko::AppController::EAppType GetAppType() const override { return Vesko::AppController::EAppType::MainBinary; }
  std::shared_ptr<Vesko::Feedback::IFeedback> OnLobbyCloseFeedback(Vesko::Logic::GameContext&) override {
    return nullptr;
  }
  void AddBoardPhaseQuickLoadFeedback(Vesko::Logic::GameContext& context, Vesko::Feedback::FeedbackController&) override {
    rootsAtQuickLoad.push_back(context.GetGameData()->GameHistory().Count());
  }
  std::vector<int> rootsAtQuickLoad;
};

std::shared_ptr<GameData> Copy(const GameData& data) {
  auto copy = std::make_shared<GameData>();
  EXPECT_TRUE(Vesko::Data::TryReadState(Vesko::Data::WriteState(data), *copy));
  return copy;
}

// A single-player match after the given number of roots (or played to its
// end with -1), as its autosave holds it.
std::shared_ptr<GameData> SavedMatch(int roots, unsigned seed = 7) {
  ReplayHarness harness(NewMatch(4, Vesko::Data::EGameMode::Classic, Vesko::Data::EGameType::SinglePlayer));
  MatchDriver driver(harness, seed);
  if (roots < 0) {
    EXPECT_TRUE(driver.PlayToEnd(2000));
  } else {
    for (int i = 0; i < roots; ++i) EXPECT_TRUE(harness.Run(driver.Next()));
  }
  return Copy(harness.Origin());
}

int EntryCount(const std::vector<BaseAction::Ptr>& roots, std::size_t from = 0) {
  int count = 0;
  for (std::size_t i = from; i < roots.size(); ++i) {
    std::vector<BaseAction::Ptr> flat;
    LoadGameLogic::FlattenAction(roots[i], flat);
    count += static_cast<int>(flat.size());
  }
  return count;
}

LoadGameOptions Options(bool quickLoad, int heldBack = 0) {
  LoadGameOptions options;
  options.QuickLoad = quickLoad;
  options.SimulateIncomingActionsCount = heldBack;
  return options;
}

TEST(LoadGameLogic, QuickLoadBuildsPresentationFromTheLastTurnStart) {
  const auto save = SavedMatch(40);
  const std::string saved = Vesko::Data::WriteState(*save);
  const auto& roots = save->GameHistory().Actions();
  FakeGameView view;
  LoadingDevice device(save, nullptr, &view);
  ASSERT_TRUE(device.Load(Options(true)));

  const ActionSpecifier start = device.logic.CreateFeedbackAsOfAction();
  // Once the board is done the position moves on to the resume point.
  const ActionSpecifier expected = LoadGameLogic::FindStartTurnAction(roots, ActionSpecifier::Uninitialised());
  ASSERT_FALSE(expected.IsUninitialised());
  std::vector<BaseAction::Ptr> flat;
  LoadGameLogic::FlattenAction(roots[expected.Action], flat);
  EXPECT_EQ(typeid(*flat[expected.Consequence]), typeid(Vesko::Action::ActionStartTurn));
  for (std::size_t i = expected.Action + 1; i < roots.size(); ++i) {
    std::vector<BaseAction::Ptr> later;
    LoadGameLogic::FlattenAction(roots[i], later);
    for (const auto& entry : later) EXPECT_NE(typeid(*entry), typeid(Vesko::Action::ActionStartTurn));
  }
  EXPECT_TRUE(start.IsUninitialised());
  // The board was shown at once just before the turn start itself ran: its
  // root (and the entries before it in that root) already replayed.
  EXPECT_EQ(view.rootsAtQuickLoad, (std::vector<int>{expected.Action + 1}));
  // One frame per presented entry, everything before in a single frame.
  const int presented = EntryCount(roots, expected.Action + 1) + static_cast<int>(flat.size()) - expected.Consequence;
  EXPECT_GE(device.frames, presented);
  EXPECT_LE(device.frames, presented + 6);

  EXPECT_EQ(Vesko::Data::WriteState(device.Data()), saved);
  EXPECT_TRUE(device.logic.ResumeFeedback());
  EXPECT_FALSE(device.feedback.SkipMode());
  EXPECT_EQ(device.context.GetGameLogic()->GetCurrentPhaseType(), EPhase::Board);
  EXPECT_TRUE(device.context.GetGameLogic()->IsHuman(kHostId));
}

TEST(LoadGameLogic, WithoutQuickLoadEveryEntryIsPresented) {
  const auto save = SavedMatch(20);
  LoadingDevice device(save, nullptr);
  ASSERT_TRUE(device.Load(Options(false)));
  EXPECT_GE(device.frames, EntryCount(save->GameHistory().Actions()));
  EXPECT_EQ(Vesko::Data::WriteState(device.Data()), Vesko::Data::WriteState(*save));
}

// A save made at the match's start (as the generator saves its opening)
// shows its board at once and resumes presentation at its first entry, so
// the opening plays whole; a save resumed elsewhere keeps resuming at its
// end.
TEST(LoadGameLogic, ASaveResumedAtTheMatchsStartPresentsItsOpening) {
  const auto save = SavedMatch(3);
  struct Case {
    ActionSpecifier given;
    ActionSpecifier resume;
  };
  const ActionSpecifier start{EPhase::Board, 0, 0};
  const Case cases[] = {{start, start},
                        {ActionSpecifier::Uninitialised(), ActionSpecifier::Uninitialised()},
                        {{EPhase::Board, 1, 0}, ActionSpecifier::Uninitialised()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.given.Action));
    FakeGameView view;
    LoadingDevice device(save, nullptr, &view);
    LoadGameOptions options = Options(true);
    options.FeedbackResumeActionSpecifier = c.given;
    ASSERT_TRUE(device.Load(options));
    EXPECT_EQ(device.logic.ResumeFeedbackAsOfAction(), c.resume);
    // Resumed at the start: the board is shown before anything replays,
    // then every entry is presented.
    if (c.resume == start) {
      EXPECT_EQ(view.rootsAtQuickLoad, std::vector<int>{0});
      EXPECT_GE(device.frames, EntryCount(save->GameHistory().Actions()));
    } else {
      EXPECT_EQ(view.rootsAtQuickLoad.size(), 1u);
      EXPECT_NE(view.rootsAtQuickLoad, std::vector<int>{0});
    }
    EXPECT_EQ(Vesko::Data::WriteState(device.Data()), Vesko::Data::WriteState(*save));
  }
}

TEST(LoadGameLogic, FindStartTurnActionWalksBackFromTheResumePoint) {
  using MatchTesting::StepAction;
  MatchTesting::RegisterTypes();
  auto turnIn = [](int value) {
    auto root = std::make_shared<StepAction>("me", value);
    root->AddConsequence(std::make_shared<StepAction>("me", value * 10));
    root->AddConsequence(std::make_shared<Vesko::Action::ActionStartTurn>());
    return root;
  };
  const std::vector<BaseAction::Ptr> roots{std::make_shared<StepAction>("me", 1), turnIn(2),
                                           std::make_shared<StepAction>("me", 3), turnIn(4)};
  struct Case {
    ActionSpecifier resume;
    ActionSpecifier found;
  };
  const Case cases[] = {
      {ActionSpecifier::Uninitialised(), {EPhase::Board, 3, 2}},
      {{EPhase::Board, 2, 0}, {EPhase::Board, 1, 2}},
      {{EPhase::Board, 3, 1}, {EPhase::Board, 1, 2}},
      {{EPhase::Board, 1, 1}, ActionSpecifier::Uninitialised()},
      // Not a board position: from the end.
      {{EPhase::PostGameAnalysis, 0, 0}, {EPhase::Board, 3, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.resume.Action) + "/" + std::to_string(c.resume.Consequence));
    EXPECT_EQ(LoadGameLogic::FindStartTurnAction(roots, c.resume), c.found);
  }
  EXPECT_TRUE(LoadGameLogic::FindStartTurnAction({roots[0], roots[2]}, ActionSpecifier::Uninitialised())
                  .IsUninitialised());
}

TEST(LoadGameLogic, HeldBackActionsReplayLast) {
  const auto save = SavedMatch(25);
  const auto& roots = save->GameHistory().Actions();
  LoadingDevice device(save, nullptr);
  ASSERT_TRUE(device.Load(Options(true, 2)));
  const auto& replayed = device.Data().GameHistory().Actions();
  ASSERT_EQ(replayed.size(), roots.size());
  EXPECT_EQ(replayed[roots.size() - 2]->ActionId(), roots[roots.size() - 2]->ActionId());
  EXPECT_EQ(replayed.back()->ActionId(), roots.back()->ActionId());
  EXPECT_EQ(Vesko::Data::WriteState(device.Data()), Vesko::Data::WriteState(*save));
  EXPECT_TRUE(device.logic.ResumeFeedback());
}

TEST(LoadGameLogic, GameEndingAccusationIsWhereNormalPresentationResumes) {
  const auto save = SavedMatch(-1, 11);
  ASSERT_TRUE(save->Ended());
  // The saving device switches its phase logic on the end's phase change
  // within the frame, as the replay does when it hands over.
  save->CheckAndClearPhaseChanged();
  const std::string saved = Vesko::Data::WriteState(*save);
  LoadingDevice device(save, nullptr);
  ASSERT_TRUE(device.Load(Options(true)));
  EXPECT_EQ(Vesko::Data::WriteState(device.Data()), saved);
  const ActionSpecifier resume = device.logic.ResumeFeedbackAsOfAction();
  ASSERT_EQ(resume.Phase, EPhase::Board);
  std::vector<BaseAction::Ptr> flat;
  LoadGameLogic::FlattenAction(save->GameHistory().Actions()[resume.Action], flat);
  const auto* accuse = dynamic_cast<const Vesko::Action::ActionAccuse*>(flat[resume.Consequence].get());
  ASSERT_NE(accuse, nullptr);
  EXPECT_TRUE(accuse->GameEnded());
  EXPECT_EQ(device.context.GetGameLogic()->GetCurrentPhaseType(), device.Data().CurrentPhase());
}

// A root with thousands of consequences replays whole and as saved, with
// and without presentation; without it, the entries are spread over frames
// of a bounded number each instead of all going in one.
TEST(LoadGameLogic, ARootWithManyConsequencesReplaysWholeAndAsSaved) {
  constexpr int kExtra = 5000;
  const auto save = SavedMatch(30);
  for (const bool quickLoad : {true, false}) {
    SCOPED_TRACE(quickLoad ? "quick load" : "every entry presented");
    const auto wide = WithWideRoot(*save, kExtra);
    ASSERT_NE(wide, nullptr);
    const std::string saved = Vesko::Data::WriteState(*wide);
    LoadingDevice device(wide, nullptr);
    ASSERT_TRUE(device.Load(Options(quickLoad)));
    EXPECT_EQ(device.logic.Result(), LoadGameLogic::EResult::LoadedWhole);
    EXPECT_EQ(Vesko::Data::WriteState(device.Data()), saved);
    if (quickLoad) {
      EXPECT_GE(device.frames, kExtra / LoadGameLogic::kMaxStepsPerFrame);
    } else {
      EXPECT_GE(device.frames, EntryCount(wide->GameHistory().Actions()));
    }
  }
}

// A save whose action times are no numbers does not read: nothing of it loads.
TEST(LoadGameLogic, ASaveWithATimeThatIsNoFiniteNumberDoesNotRead) {
  const std::string saved = Vesko::Data::WriteState(*SavedMatch(8));
  const std::string stamp = "\"m_Timestamp\":";
  const std::size_t at = saved.find(stamp, saved.find("ActionRollDice"));
  ASSERT_NE(at, std::string::npos);
  const std::size_t end = saved.find(',', at);
  for (const char* time : {"\"NaN\"", "\"Infinity\"", "\"-Infinity\""}) {
    SCOPED_TRACE(time);
    const std::string edited = saved.substr(0, at + stamp.size()) + time + saved.substr(end);
    GameData data;
    std::string error;
    EXPECT_FALSE(Vesko::Data::TryReadState(edited, data, &error));
    EXPECT_NE(error.find("m_Timestamp is not a finite time"), std::string::npos) << error;
  }
}

TEST(LoadGameLogic, ReplaysACopyAndLeavesTheGivenGameDataAlone) {
  const auto save = SavedMatch(12);
  const std::string saved = Vesko::Data::WriteState(*save);
  LoadingDevice device(save, nullptr);
  ASSERT_TRUE(device.Load(Options(true)));
  EXPECT_EQ(Vesko::Data::WriteState(*save), saved);
  for (const auto& root : save->GameHistory().Actions()) EXPECT_FALSE(root->Executed());
  EXPECT_NE(device.Data().Players()[0], save->Players()[0]);
  EXPECT_NE(device.Data().GameHistory().Actions()[0], save->GameHistory().Actions()[0]);
}

TEST(LoadGameLogic, RefusedRootsAndRegistrationsDuringTheReplayAreLeftOut) {
  const auto save = SavedMatch(10);
  const std::string before = Vesko::Data::WriteState(*save);
  // A save edited by hand: a takeover of a seat that does not exist.
  auto bogus = std::make_shared<Vesko::ActionSetPlayerAITakeover>("nobody", true);
  bogus->SetActionId(12345);
  save->GameHistory().GetActions().push_back(bogus);
  LoadingDevice device(save, nullptr);
  device.logic.StartLoadGame(device.context, Options(false));
  device.logic.Update(device.context);
  const int roots = device.Data().GameHistory().Count();
  device.logic.RegisterAction(device.context, std::make_shared<Vesko::ActionSetPlayerAITakeover>(kHostId, true), true);
  EXPECT_EQ(device.Data().GameHistory().Count(), roots);
  for (int i = 0; i < 100000 && !device.logic.NextGameLogic(); ++i) device.logic.Update(device.context);
  ASSERT_NE(device.logic.NextGameLogic(), nullptr);
  EXPECT_EQ(Vesko::Data::WriteState(device.Data()), before);
}

// The first-time hints stay off for exactly the replay: back on when it
// hands over, and when it is dropped half-way.
TEST(LoadGameLogic, FirstTimeHintsAreOffOnlyWhileReplaying) {
  const auto save = SavedMatch(12);
  HostTesting::RecordingFrontEnd frontEnd;
  {
    LoadingDevice device(save, nullptr);
    HostTesting::WithServices(device.context, nullptr, &frontEnd);
    device.logic.StartLoadGame(device.context, Options(false));
    EXPECT_FALSE(frontEnd.hintsEnabled);
    for (int i = 0; i < 100000 && !device.logic.NextGameLogic(); ++i) {
      device.logic.Update(device.context);
      if (!device.logic.NextGameLogic()) {
        ASSERT_FALSE(frontEnd.hintsEnabled) << "frame " << i;
      }
    }
    ASSERT_NE(device.logic.NextGameLogic(), nullptr);
    EXPECT_TRUE(frontEnd.hintsEnabled);
  }
  {
    LoadingDevice device(save, nullptr);
    HostTesting::WithServices(device.context, nullptr, &frontEnd);
    device.logic.StartLoadGame(device.context, Options(false));
    device.logic.Update(device.context);
    ASSERT_FALSE(frontEnd.hintsEnabled);
  }
  EXPECT_TRUE(frontEnd.hintsEnabled) << "a dropped replay switches them back on";

  // A replay that never started leaves the switch to whoever set it.
  frontEnd.hintsEnabled = false;
  {
    LoadingDevice device(save, nullptr);
    HostTesting::WithServices(device.context, nullptr, &frontEnd);
    device.context.SetGameData(nullptr);
    device.logic.StartLoadGame(device.context, Options(false));
  }
  EXPECT_FALSE(frontEnd.hintsEnabled);
}

TEST(LoadGameLogic, LoadingRequiredCases) {
  const auto base = SavedMatch(8);
  auto same = Copy(*base);
  EXPECT_FALSE(LoadGameLogic::LoadingRequired(*base, *same));

  auto longer = Copy(*base);
  auto extra = std::make_shared<Vesko::ActionSetPlayerAITakeover>(kHostId, true);
  extra->SetActionId(777);
  longer->GameHistory().GetActions().push_back(extra);
  EXPECT_TRUE(LoadGameLogic::LoadingRequired(*base, *longer));

  auto otherIds = Copy(*base);
  auto replaced = std::make_shared<Vesko::ActionSetPlayerAITakeover>(kHostId, true);
  replaced->SetActionId(778);
  otherIds->GameHistory().GetActions().back() = replaced;
  EXPECT_TRUE(LoadGameLogic::LoadingRequired(*base, *otherIds));

  auto otherPhase = Copy(*base);
  otherPhase->ACTION_SetCurrentPhase(EPhase::PostGameAnalysis);
  EXPECT_TRUE(LoadGameLogic::LoadingRequired(*base, *otherPhase));

  auto lobby = Copy(*base);
  lobby->ACTION_SetCurrentPhase(EPhase::Lobby);
  EXPECT_TRUE(LoadGameLogic::LoadingRequired(*lobby, *Copy(*lobby)));
}

}  // namespace

namespace {

using LoadGameSaves = Qzt::Storage::SaveGameSystem::SaveGameSystem<Vesko::Data::LoadGameData>;
using Qzt::FileSystem::File;

// Ways a save's start cannot be replayed.
struct BrokenStart {
  const char* name;
  std::function<void(GameData&)> damage;
  const char* reason;
};

const std::vector<BrokenStart>& BrokenStarts() {
  static const std::vector<BrokenStart> cases = {
      {"an unknown suspect",
       [](GameData& g) { g.Players()[1]->ACTION_SetSuspectId(std::string("Nobody_AtAll"), std::nullopt); },
       "the suspect 'Nobody_AtAll' of "},
      {"an unknown theme", [](GameData& g) { g.ACTION_SetThemeId(std::string("NoSuchTheme")); },
       "its theme 'NoSuchTheme' is not in the content"},
      {"an unknown board", [](GameData& g) { g.ACTION_SetBoardId(std::string("NoSuchBoard")); },
       "its board 'NoSuchBoard' is not in the content"},
      {"no start action",
       [](GameData& g) { g.GameHistory().GetActions().erase(g.GameHistory().GetActions().begin()); },
       "does not begin with the start of the match"},
      {"the start is not first",
       [](GameData& g) { std::swap(g.GameHistory().GetActions()[0], g.GameHistory().GetActions()[1]); },
       "does not begin with the start of the match"},
      {"still in the lobby", [](GameData& g) { g.ACTION_SetCurrentPhase(EPhase::Lobby); }, "has not started"},
  };
  return cases;
}

}  // namespace

// The load says it failed, at once, and leaves nothing running: no
// successor, the seats on load controllers with no states, the hints back on.
TEST(LoadGameLogic, ASaveWhoseStartCannotBeReplayedFailsAndTheCallerDropsIt) {
  for (const BrokenStart& c : BrokenStarts()) {
    SCOPED_TRACE(c.name);
    const auto save = SavedMatch(12);
    c.damage(*save);
    Testing::LogCapture log;
    HostTesting::RecordingFrontEnd frontEnd;
    LoadingDevice device(save, nullptr);
    HostTesting::WithServices(device.context, nullptr, &frontEnd);
    EXPECT_FALSE(device.Load(Options(true)));
    EXPECT_EQ(device.logic.Result(), LoadGameLogic::EResult::Failed);
    EXPECT_TRUE(device.logic.IsOver());
    EXPECT_NE(device.logic.FailureReason().find(c.reason), std::string::npos) << device.logic.FailureReason();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[LoadGameLogic] Loading failed: "));
    EXPECT_EQ(device.frames, 0);
    EXPECT_EQ(device.logic.NextGameLogic(), nullptr);
    EXPECT_EQ(device.context.GetGameLogic(), &device.logic);
    EXPECT_TRUE(frontEnd.hintsEnabled);
    const std::string state = Vesko::Data::WriteState(device.Data());
    for (int i = 0; i < 5; ++i) device.logic.Update(device.context);
    EXPECT_EQ(Vesko::Data::WriteState(device.Data()), state) << "a failed load does nothing more";

    // The simulation's replay drops it with the reason.
    std::string error;
    EXPECT_EQ(Vesko::Simulation::Simulation::Replay(*save, Content(), &error), nullptr);
    EXPECT_NE(error.find("the replay failed: "), std::string::npos) << error;
  }
}

// The player's autosave on disk when its match is restored and the restored
// match (or, after a failed load, the next one) autosaves over it: whatever
// did not load whole is kept beside it first.
TEST(LoadGameLogic, AnAutosaveThatDidNotLoadWholeIsKeptBeforeTheMatchWritesOverIt) {
  struct Case {
    const char* name;
    std::function<void(GameData&)> damage;
    LoadGameLogic::EResult result;
    bool kept;
  };
  const Case cases[] = {
      {"loaded whole", [](GameData&) {}, LoadGameLogic::EResult::LoadedWhole, false},
      {"a refused root left out",
       [](GameData& g) {
         auto bogus = std::make_shared<Vesko::ActionSetPlayerAITakeover>("nobody", true);
         bogus->SetActionId(12345);
         g.GameHistory().GetActions().push_back(bogus);
       },
       LoadGameLogic::EResult::LoadedPartly, true},
      {"a start that cannot be replayed", BrokenStarts()[1].damage, LoadGameLogic::EResult::Failed, true},
  };
  RegisterSavedGameTypes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Played first: the harness installs saves of its own.
    const auto match = SavedMatch(10);
    const auto next = SavedMatch(4, 9);
    c.damage(*match);
    const std::string folder = MatchTesting::InstallSaves();
    const std::string path = folder + "/auto_SinglePlayer.vz2";
    LoadGameSaves::SaveGame(Vesko::Data::LoadGameData(match, nullptr), "auto_SinglePlayer");
    const std::string original = File::ReadAllText(path);

    const auto save = LoadGameSaves::LoadGame("auto_SinglePlayer");
    ASSERT_TRUE(save && save->GameData);
    Testing::LogCapture log;
    LoadingDevice device(save->GameData, save->LocalGameData);
    device.Load(save->GetOptions());
    EXPECT_EQ(device.logic.Result(), c.result);
    if (c.result == LoadGameLogic::EResult::LoadedPartly) EXPECT_EQ(device.logic.LeftOutCount(), 1);

    // The first autosave: the restored match's next action, or after a
    // failed load (the match dropped) a new match of the same type.
    if (device.logic.NextGameLogic()) {
      auto takeover = std::make_shared<Vesko::ActionSetPlayerAITakeover>(kHostId, true);
      device.context.GetGameLogic()->RegisterAction(device.context, takeover, true);
    } else {
      LoadGameSaves::SaveGame(Vesko::Data::LoadGameData(next, nullptr), "auto_SinglePlayer");
    }
    const std::string written = File::ReadAllText(path);
    EXPECT_NE(written, original) << "the autosave was written";
    EXPECT_EQ(std::filesystem::exists(path + "backup"), c.kept);
    if (c.kept) {
      EXPECT_EQ(File::ReadAllText(path + "backup"), original);
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[SaveGameSystem] The save 'auto_SinglePlayer' did not load "
                                                          "whole; its original was kept as " + path + "backup"));
    }
  }
}
