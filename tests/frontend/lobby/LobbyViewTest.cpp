// The lobby screen on a real lobby: the match's logic, seat states and
// presentation queue run frame by frame, and the lobby menu shows the view
// through the real menu manager, as the lobby-creation step opens it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/platforms/RichPresence.h"
#include "core/storage/PersistentStorage.h"
#include "game/content/StatusParameter.h"
#include "game/content/VeskoDataStore.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/lobby/VeskoLobbyMenu.h"
#include "game/actions/ActionRemoveLobbyPlayer.h"
#include "game/actions/LobbySettingActions.h"
#include "game/actions/LocalPlaySetupActions.h"
#include "game/content/Suspect.h"
#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/state/PlayerData.h"
#include "game/utils/UStoredData.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/localization/Localizer.h"
#include "support/TestSupport.h"
#include "support/UnlocalisedLabels.h"
#include "tests/views/support/ShippedTexts.h"
#include "ui/popups/CrossplayNotAllowedPopup.h"
#include "ui/popups/CrossplayRequiredPopup.h"
#include "tests/game/logic/master/LobbyMatchSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuFactory.h"
#include "ui/popups/QuitOptionPopup.h"

namespace {

using Vesko::Data::EGameType;
using Vesko::Lobby::LobbySlotView;
using Vesko::Lobby::VeskoLobbyMenu;
using Vesko::Lobby::VeskoLobbyView;
using Vesko::UI::MenuSystem::MenuFactory;

// A null pointer counts as not shown. EXPECT_FALSE(Shown(x)) therefore also passes for a part that
// does not exist, while EXPECT_TRUE needs the part to be there and active.
bool Shown(const Engine::SceneObject* object) { return object && object->activeSelf(); }
bool Shown(const Vesko::UI::VeskoButton* button) { return button && Shown(button->sceneObject()); }

// Gives the localisation term instead of the displayed words, so a check does not depend on the
// language in use. A null label or one without a Localize component gives an empty string, which
// matches no expected term.
std::string TermOf(const Engine::UI::TextLabel* label) {
  const auto* localize = label ? label->sceneObject()->GetComponent<Engine::Localization::Localize>() : nullptr;
  return localize ? localize->Term() : std::string();
}

// Stand for the application's first menu and its settings.
class FirstMenu : public Vesko::UI::MenuSystem::Menu {};
// A type of its own, because Name() tells the menus apart by dynamic_cast.
class SettingsStandIn : public Vesko::UI::MenuSystem::Menu {};

// Joins a match, its feedback controller and a menu system. A test calls Open first, since menu is
// null until then and both View() and Parts() go through it. After that it acts on the view or its
// buttons and calls Step to carry the effect through match, feedback and menus.
class LobbyViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Everything a test may bring up is registered here, before Open creates and shows the lobby
    // menu.
    menus.Register<VeskoLobbyMenu>();
    menus.AddContent(Vesko::UI::MenuSystem::QuitOptionPopup::kMenuName);
    menus.Register("MainMenu", [] { return std::make_shared<FirstMenu>(); });
    menus.Register("SettingsMenu", [] { return std::make_shared<SettingsStandIn>(); });
    menus.AddContent(Vesko::UI::MenuSystem::CrossplayNotAllowedPopup::kMenuName);
    menus.AddContent(Vesko::UI::MenuSystem::CrossplayRequiredPopup::kMenuName);
    // Set before Open creates the match, so the match's context already holds the controller that
    // Step updates.
    match.context.SetFeedbackController(&feedback);
  }
  void TearDown() override {
    // menu is still null if a test ended before Open made it. Some tests have cleaned the view up
    // already, so Cleanup has to bear being called again.
    if (menu) menu->View().Cleanup();
    // The scheduler and the localizer are reached through static calls, so leftover routines or a
    // test's language would otherwise carry over into the next test.
    Engine::RoutineScheduler::ResetForTests();
    Engine::Localization::Localizer::Reset();
  }

  // The lobby as the lobby-creation step opens it.
  // filled: the seats taken at the start (every seat by default), the
  // last ones left empty.
  void Open(EGameType type, int seats, int filled = 0) {
    // For every type but single player the room is joined before the match is created.
    if (type != EGameType::SinglePlayer) match.JoinRoom(true);
    match.Create(type, seats);
    // Walks down from the last seat to the first one to be emptied: 6 seats with 5 filled visits
    // seat 5 only, 5 seats with 4 filled visits seat 4 only. With filled at 0 the loop does not
    // run and every seat stays as Create left it.
    for (int seat = seats - 1; filled > 0 && seat >= filled; --seat) {
      const auto player = match.Data().GetPlayerByIndex(seat);
      if (!player) continue;
      const std::string id = player->PlayerId();
      // Emptying a seat takes two actions, first removing the player and then giving up the
      // reservation, both addressed by the same player id.
      match.logic.RegisterAction(match.context, std::make_shared<Vesko::Action::ActionRemoveLobbyPlayer>(id), true);
      match.logic.RegisterAction(match.context, std::make_shared<Vesko::Action::ActionUnreserveLobbySlot>(id), true);
    }
    // The menu is shown and settled before its view is initialised. The reload then hands the view
    // the match's context, and the closing steps let the feedback play out before the test looks
    // at anything.
    menu = MenuFactory::CreateInstance<VeskoLobbyMenu>("frontend");
    menus.manager.Show(menu);
    menus.Settle();
    View().Init(nullptr);
    View().FEEDBACK_Reload(match.context);
    Step(3);
  }
  // Frames of the match, its presentation and the menus.
  void Step(int frames = 1) {
    // The match runs first, then the feedback, then the menus, so what a match frame causes can
    // reach the screen within the same pass.
    for (int i = 0; i < frames; ++i) {
      match.Frame();
      feedback.OnUpdate();
      MenuTesting::MenuTestSystem::Frames(1);
    }
  }
  VeskoLobbyView& View() { return menu->View(); }
  const Vesko::Lobby::Layout::LobbyParts& Parts() { return View().Parts(); }
  int PlaceholdersShown() {
    return static_cast<int>(std::count_if(Parts().placeholders.begin(), Parts().placeholders.end(),
                                          [](Engine::SceneObject* p) { return Shown(p); }));
  }
  // The seat shown at each visual position, by its player ("-" for an empty seat).
  std::vector<std::string> VisualOrder() {
    // The index is the position on screen and the value read from the view is the seat. This is
    // the view's own list, while SlotAt looks at where the cards really hang, so comparing the two
    // shows whether the cards followed the order.
    std::vector<std::string> seats;
    for (int seat : View().SlotVisualPlayerOrder()) {
      const auto player = match.Data().GetPlayerByIndex(seat);
      seats.push_back(player ? player->PlayerId() : "-");
    }
    return seats;
  }
  LobbySlotView* SlotOf(const std::string& playerId) { return View().GetLobbySlotViewForPlayerId(playerId); }
  // The slot card under placeholder i.
  LobbySlotView* SlotAt(int position) {
    // Matches by the card's parent and not by its index in Slots(), since the two can differ once
    // seats have been reordered. Gives null if no card hangs under that placeholder.
    for (LobbySlotView& slot : View().Slots())
      if (slot.Root()->parent() == Parts().placeholders[static_cast<std::size_t>(position)]) return &slot;
    return nullptr;
  }
  void Remove(const std::string& playerId) {
    // Goes through the card's own button, so it also proves that the seat offers removal. A failed
    // ASSERT here returns from this helper only, and the calling test carries on.
    LobbySlotView* slot = SlotOf(playerId);
    ASSERT_NE(slot, nullptr) << playerId;
    ASSERT_TRUE(Shown(slot->RemovePlayerButton())) << playerId;
    slot->RemovePlayerButton()->InvokeClick();
    Step(3);
  }

  MenuTesting::MenuTestSystem menus;
  // Captures from the fixture's construction on, so tests can look for lines that were logged
  // while Open ran.
  Testing::LogCapture log;
  LobbyTesting::LobbyMatch match;
  Vesko::Feedback::FeedbackController feedback;
  // Members are destroyed in reverse order, so the fixture's handle on the menu is let go before
  // the feedback, the match and the menu system.
  std::shared_ptr<VeskoLobbyMenu> menu;
};

TEST_F(LobbyViewTest, ASinglePlayerLobbyOfFourSeatsStartsWithoutCountdownOrRoomCode) {
  Open(EGameType::SinglePlayer, 4);
  EXPECT_TRUE(log.Contains("[VQA: LOBBY MENU REACHED]"));
  // The own player sits at seat 0, so the mapping is the plain seat order. With a primary player
  // at another seat, that seat would come first.
  EXPECT_TRUE(log.Contains("Recreated slot mapping: 0, 1, 2, 3"));
  EXPECT_EQ(PlaceholdersShown(), 4);
  // A single-player lobby starts the game with this button, where a friends lobby has the term for
  // Ready on the same one.
  EXPECT_EQ(TermOf(Parts().startOrReady->Label()), "Buttons/Button/StartGame");
  EXPECT_TRUE(Shown(Parts().startOrReady));
  EXPECT_FALSE(Shown(Parts().cancelReady));
  EXPECT_FALSE(Shown(Parts().roomCodeContainer));
  EXPECT_FALSE(Shown(Parts().countdownContainer));
  EXPECT_FALSE(Shown(Parts().issueMessage));
  EXPECT_TRUE(Shown(Parts().difficultyContainer));
  EXPECT_TRUE(Shown(Parts().increaseDifficulty)) << "this device controls a single-player lobby";
  // Slot 0 is this device's seat, first on screen, with its own edit button.
  EXPECT_EQ(View().Slots()[0].PlayerId(), "me");
  EXPECT_EQ(SlotAt(0), &View().Slots()[0]);
  // No focus has been set by an add or a remove yet, so the view falls back to the own edit
  // button.
  EXPECT_EQ(View().GetPreferredSelectable(), View().Slots()[0].EditPlayerButton());
  for (const auto& seat : match.Data().Players()) {
    // Empty seats have no player to ask for, and the own seat cannot be removed.
    if (!seat || seat->PlayerId() == "me") continue;
    LobbySlotView* slot = SlotOf(seat->PlayerId());
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(Shown(slot->RemovePlayerButton())) << seat->PlayerId();
    EXPECT_FALSE(slot->Shown().ReadyMark) << "no ready marks in single player";
    EXPECT_FALSE(slot->Shown().WaitingIndicator);
  }
}

TEST_F(LobbyViewTest, RemovingComputersMovesTheEmptySeatsBehindAndTheFocusToTheLastOccupiedSlot) {
  // Five of six seats are taken: positions 0 to 4 hold players and position 5 is empty.
  Open(EGameType::SinglePlayer, 6, 5);
  ASSERT_EQ(match.Data().GetNumPlayers(false), 5);
  ASSERT_EQ(PlaceholdersShown(), 6);
  // The six slot views: the empty sixth seat stands last.
  ASSERT_EQ(VisualOrder().back(), "-");
  // Both ids are copied before the removal, because the positions are worked out anew afterwards.
  const std::string last = VisualOrder()[4];
  const std::string before = VisualOrder()[3];
  Remove(last);
  EXPECT_EQ(match.Data().GetNumPlayers(false), 4);
  EXPECT_EQ(VisualOrder()[3], before);
  EXPECT_EQ(VisualOrder()[4], "-");
  // The focus goes to the remove button of the last occupied seat but this device's.
  Vesko::UI::VeskoButton* focus = View().GetPreferredSelectable();
  ASSERT_NE(focus, nullptr);
  // With position 4 emptied, position 3 is the last occupied one, so its remove button gets the
  // focus. Reading the focus uses it up, and the next call falls back to the own edit button.
  EXPECT_EQ(focus, SlotOf(before)->RemovePlayerButton());
  EXPECT_EQ(View().GetPreferredSelectable(), View().Slots()[0].EditPlayerButton()) << "given once";

  // A seat emptied in the middle moves behind the occupied ones.
  const std::string middle = VisualOrder()[1];
  // Four players stand at positions 0 to 3. Taking out position 1 leaves three, so positions 0 to
  // 2 are occupied and position 3 is the first empty one.
  Remove(middle);
  EXPECT_EQ(VisualOrder()[0], "me");
  EXPECT_NE(VisualOrder()[1], "-");
  EXPECT_NE(VisualOrder()[2], "-");
  EXPECT_EQ(VisualOrder()[3], "-");
  EXPECT_TRUE(log.Contains("Reordering slot "));
  // Each occupied seat's card stands at its position.
  for (int i = 0; i < 3; ++i) {
    // A null card would crash the next line, so the loop stops at the first position without one.
    ASSERT_NE(SlotAt(i), nullptr) << i;
    EXPECT_EQ(SlotAt(i)->PlayerId(), VisualOrder()[static_cast<std::size_t>(i)]) << i;
  }

  // Adding a computer: the focus goes to the next empty seat's add button.
  LobbySlotView* empty = SlotAt(3);
  ASSERT_NE(empty, nullptr);
  ASSERT_TRUE(Shown(empty->AddCPUButton()));
  empty->AddCPUButton()->InvokeClick();
  // Checked before any step, so the focus is chosen at the click and does not wait for the
  // computer to be seated. Position 3 is the one being filled, which makes 4 the next empty seat.
  EXPECT_EQ(View().GetPreferredSelectable(), SlotAt(4)->AddCPUButton());
  Step(3);
  // Five players less two removed plus one added.
  EXPECT_EQ(match.Data().GetNumPlayers(false), 4);
}

TEST_F(LobbyViewTest, FewerThanThreeSeatsHideBothReadyButtonsAndShowTheIssue) {
  Open(EGameType::SinglePlayer, 3);
  // Three seats less the last one leaves two players, one below the minimum.
  Remove(VisualOrder()[2]);
  EXPECT_TRUE(Shown(Parts().issueMessage));
  EXPECT_EQ(TermOf(Parts().issueText), "GeneralFrontend/Text/InsufficientPlayers");
  // Neither button may remain, since hiding only the start would let the cancel button take its
  // place.
  EXPECT_FALSE(Shown(Parts().startOrReady));
  EXPECT_FALSE(Shown(Parts().cancelReady));
}

TEST_F(LobbyViewTest, ASharedColourWarnsOnBothSlotsAndLocksTheStartUntilOneChanges) {
  Open(EGameType::SinglePlayer, 4);
  Vesko::Data::GameData& data = match.Data();
  const auto mine = data.GetPlayerById("me");
  const auto other = data.GetPlayerByIndex(2);
  const auto third = data.GetPlayerByIndex(3);
  ASSERT_TRUE(mine && other && third && mine->SuspectId() && third->SuspectId());
  const std::string theirs = *other->SuspectId();
  // Writes the player's data directly and not through an action, so no feedback reaches the view.
  // The refresh on the next line is what makes it look for conflicts.
  other->ACTION_SetSuspectId(mine->SuspectId(), mine->TokenId());
  View().FEEDBACK_RefreshLobby();

  std::vector<std::string> players;
  std::vector<std::string> colours;
  VeskoLobbyView::CheckForColourConflicts(match.context, players, colours);
  // One colour shared by two players gives one entry in colours and two in players.
  EXPECT_EQ(colours.size(), 1u);
  EXPECT_EQ(players.size(), 2u);
  EXPECT_TRUE(SlotOf("me")->ShowsConflict());
  EXPECT_TRUE(SlotOf(other->PlayerId())->ShowsConflict());
  // A third player with a colour of their own must stay free of the warning.
  EXPECT_FALSE(SlotOf(third->PlayerId())->ShowsConflict());
  EXPECT_TRUE(Shown(Parts().warningContainer));
  EXPECT_FALSE(Parts().startOrReady->IsInteractable());
  // The lock has two sides: the button stops reacting and its group is dimmed. Both have to be
  // undone when the conflict ends, as checked below.
  EXPECT_FLOAT_EQ(Parts().startOrReadyGroup->alpha(), VeskoLobbyView::kConflictAlpha);

  // Removing one of the two clears the other's warning.
  Remove(other->PlayerId());
  EXPECT_FALSE(SlotOf("me")->ShowsConflict());
  EXPECT_FALSE(Shown(Parts().warningContainer));
  EXPECT_TRUE(Parts().startOrReady->IsInteractable());
  EXPECT_FLOAT_EQ(Parts().startOrReadyGroup->alpha(), 1.0f);
}

TEST_F(LobbyViewTest, LeavingTwiceOnOneThemeKeepsOneSavedLineUpAndTheOtherThemes) {
  // Another theme's line-up, saved before.
  {
    // A bare GameData with only a theme is enough to put an entry in the store ahead of this
    // lobby's own.
    Vesko::Data::GameData other;
    other.ACTION_SetThemeId(std::string("Elsewhere"));
    Vesko::U::SaveUsedLobbySuspectData(other);
  }
  Open(EGameType::SinglePlayer, 5, 4);
  // Saved once with four players and again with three. The second save must replace the first, so
  // the store ends with two entries and not three.
  View().SavedLobbySuspectData();
  Remove(VisualOrder()[3]);
  View().SavedLobbySuspectData();

  const auto saved = Vesko::U::GetSavedLobbyData();
  // The other theme keeps its place at the front, and this lobby's theme follows it.
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].ThemeId, "Elsewhere");
  const std::string theme = match.Data().ThemeId().value_or("");
  EXPECT_EQ(saved[1].ThemeId, theme);
  // One element a seat after the first; the two emptied seats are null.
  ASSERT_EQ(saved[1].SuspectData.size(), 4u);
  int empty = 0;
  for (const auto& entry : saved[1].SuspectData) {
    // A null entry marks an empty seat and has no suspect to look up.
    if (!entry) {
      ++empty;
      continue;
    }
    // Looks the saved suspect up in the live match, which proves that suspect and token were
    // stored as a pair from the same seat.
    const auto seat = match.Data().GetPlayerBySuspectId(entry->SuspectId);
    ASSERT_NE(seat, nullptr) << entry->SuspectId;
    EXPECT_EQ(seat->TokenId().value_or(""), entry->TokenId);
  }
  // The five seats leave four entries after the first. One seat was empty from the start and one
  // was removed, so two are null and two hold suspects.
  EXPECT_EQ(empty, 2);
  // The own player and two others. The default of 0 makes a value that was never written fail the
  // check.
  EXPECT_EQ(Qzt::Storage::PersistentStorage::GetInt("single_player_last_player_count", 0), 3);
}

TEST_F(LobbyViewTest, AFriendsLobbyCountsDownThreeTwoOneAndLocksCancelAtOne) {
  Open(EGameType::PlayWithFriends, 4);
  EXPECT_EQ(TermOf(Parts().startOrReady->Label()), "Buttons/Button/Ready");
  EXPECT_TRUE(Shown(Parts().roomCodeContainer));
  const double start = match.clock.now;
  // The countdown is measured from the given start on the given clock, so the test sets the pace
  // by moving clock.now.
  View().FEEDBACK_END_ShowLobbyCountdown(true, &match.clock, start);
  EXPECT_TRUE(Shown(Parts().countdownContainer));
  // The countdown takes the place of the difficulty controls, which come back when it is switched
  // off at the end.
  EXPECT_FALSE(Shown(Parts().difficultyContainer));
  std::vector<std::string> shown;
  std::vector<bool> cancelLocked;
  // 45 frames of 0.1 seconds reach 4.5 seconds after the start. That is past four seconds, where 1
  // turns into 0, and short of five, where the number is about to turn negative. Only the view is
  // updated, so the match itself does not move on.
  for (int frame = 0; frame < 45; ++frame) {
    match.clock.now += 0.1;
    View().Update();
    const std::string text = Parts().countdown->text();
    // Records a number only when it changes, along with the state of the cancel button in that
    // first frame, so both lists have one entry for each number.
    if (shown.empty() || shown.back() != text) {
      shown.push_back(text);
      cancelLocked.push_back(!Parts().cancelReady->IsInteractable());
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
  // Cancel stays open through 3 and 2 and is locked from 1 on, so 0 is locked as well.
  EXPECT_EQ(cancelLocked, (std::vector<bool>{false, false, true, true}));
  View().FEEDBACK_END_ShowLobbyCountdown(false, &match.clock, start);
  EXPECT_FALSE(Shown(Parts().countdownContainer));
  EXPECT_TRUE(Shown(Parts().difficultyContainer));
}

TEST_F(LobbyViewTest, ANameChangeForAPlayerNoSlotShowsIsLogged) {
  Open(EGameType::SinglePlayer, 4);
  auto& actions = match.registry.ActionFeedbackDispatchers;
  Vesko::Action::ActionSetLocalPlayPlayerName rename("nobody", "New Name");
  // Sent straight to the dispatcher, since no player of the match has this id. It reaches the view
  // only because the view has subscribed.
  actions.PlayerChangedNameDispatcher.Dispatch(&rename);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to find slot for player nobody"));
}

TEST_F(LobbyViewTest, CleanupRunsOnceAndUnbindsEveryHandler) {
  Open(EGameType::SinglePlayer, 4);
  auto& actions = match.registry.ActionFeedbackDispatchers;
  // Without this the zero counts below would also hold for a view that had never subscribed.
  ASSERT_GT(actions.ActionAddLobbyPlayerDispatcher.SubscriberCount(), 0);
  View().Cleanup();
  View().Cleanup();
  EXPECT_EQ(actions.ActionAddLobbyPlayerDispatcher.SubscriberCount(), 0);
  EXPECT_EQ(actions.ActionToggleLobbyReadyDispatcher.SubscriberCount(), 0);
  EXPECT_EQ(match.registry.ViewFeedbackDispatchers.QuickLoadLobbyDispatcher.SubscriberCount(), 0);
  // A cleaned-up slot is bound to no seat, which its id of -1 shows.
  for (const LobbySlotView& slot : View().Slots()) EXPECT_EQ(slot.SlotId(), -1);
}

// The presence as the platform would be handed it.
class RecordingPresence : public Qzt::Presence::RichPresence {
public:
  std::vector<std::string> connectData;
  std::vector<std::string> statuses;

protected:
  void _Init() override {}
  // Keeps only the full text, enough to count the statuses and tell one from the next.
  void _SetStatus(const RichPresenceStatus& status) override { statuses.push_back(status.Full); }
  // Not recorded here. The test reads the room code back through RichPresence::GetData.
  void _SetData(const std::string&, const std::string&) override {}
  void _SetConnectData(const std::string& data) override { connectData.push_back(data); }
  void _SetGroup(const std::string&, int) override {}
  void _Clear() override {}
};

TEST_F(LobbyViewTest, AFriendsLobbyShowsPendingUntilInARoomThenTheCodeAndItsPresence) {
  auto presence = std::make_shared<RecordingPresence>();
  // Has to come before Open, so that the statuses set while the lobby opens reach the recorder.
  Qzt::Presence::RichPresence::Init({presence});
  match.room->inRoom = false;
  Open(EGameType::PlayWithFriends, 4);
  EXPECT_TRUE(Shown(Parts().roomCodeContainer));
  EXPECT_EQ(Parts().roomCode->text(), "pending");
  EXPECT_TRUE(presence->connectData.empty());
  // Marks how many statuses came before the code was known. It must be above zero, because the
  // last check reads the element before this count.
  const std::size_t lobbyStatuses = presence->statuses.size();
  ASSERT_GT(lobbyStatuses, 0u);

  // In the room before the match has its name: still pending, no presence.
  match.room->inRoom = true;
  // Being in a room is not enough: the code shown also depends on the match having a room name.
  match.Data().ACTION_SetRoomName(std::nullopt);
  View().FEEDBACK_UpdateRoomCode("");
  EXPECT_EQ(Parts().roomCode->text(), "pending");
  EXPECT_TRUE(presence->connectData.empty());

  match.Data().ACTION_SetRoomName(std::string("4321"));
  View().FEEDBACK_UpdateRoomCode("4321");
  EXPECT_EQ(Parts().roomCode->text(), "4321");
  // Compares the whole list, so the connect data must have been sent exactly once, and not during
  // the two pending stages.
  ASSERT_EQ(presence->connectData, std::vector<std::string>{"+lobby 4321"});
  const auto parameter = match.context.GetDataStore()->GetStatusParameterByType(Vesko::DataStore::EStatusParameter::ROOM_CODE);
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(Qzt::Presence::RichPresence::GetData(parameter->Key), "4321");
  ASSERT_GT(presence->statuses.size(), lobbyStatuses);
  EXPECT_NE(presence->statuses.back(), presence->statuses[lobbyStatuses - 1]) << "the friends-lobby status";
  // Init handed the recorder to state that is reached by static calls, so it would otherwise stay
  // in place after this test.
  Qzt::Presence::RichPresence::Reset();
}

// [SECTION] The lobby menu

std::string Name(const Vesko::UI::MenuSystem::Menu& menu) {
  // Short names for the expected strings, such as Lobby[Quit] for the popup over the lobby. A menu
  // not listed here falls through to its type name, so a failure says what was on screen.
  if (dynamic_cast<const VeskoLobbyMenu*>(&menu)) return "Lobby";
  if (dynamic_cast<const FirstMenu*>(&menu)) return "Main";
  if (dynamic_cast<const Vesko::UI::MenuSystem::QuitOptionPopup*>(&menu)) return "Quit";
  if (dynamic_cast<const SettingsStandIn*>(&menu)) return "Settings";
  return Vesko::UI::MenuSystem::MenuTypeName(&menu);
}

TEST_F(LobbyViewTest, BackDoesNothingWhileReadyAndOtherwiseAsksBeforeLeaving) {
  Open(EGameType::SinglePlayer, 4);
  ASSERT_EQ(menus.Shown(Name), "Lobby");
  // Raises the view's signal directly, without a ready action in the match, to test only how the
  // menu and its back button react.
  View().InvokeOnLobbyChangedReadyState(true);
  EXPECT_FALSE(menu->CanBackOutFromMenu());
  EXPECT_FALSE(Parts().back->IsInteractable());
  // Pressed although backing out is refused. Settling afterwards gives a popup the time to appear,
  // so its absence means something.
  menu->OnBackPressed();
  menus.Settle();
  EXPECT_EQ(menus.Shown(Name), "Lobby");

  View().InvokeOnLobbyChangedReadyState(false);
  EXPECT_TRUE(Parts().back->IsInteractable());
  menu->OnBackPressed();
  menus.Settle();
  ASSERT_EQ(menus.Shown(Name), "Lobby[Quit]");
  auto popup = std::dynamic_pointer_cast<Vesko::UI::MenuSystem::QuitOptionPopup>(menus.manager.GetActiveMenu());
  ASSERT_NE(popup, nullptr);
  // No closes the popup and keeps the lobby.
  ASSERT_EQ(popup->Buttons().size(), 2u);
  popup->ClickButton(1);
  menus.Settle();
  EXPECT_EQ(menus.Shown(Name), "Lobby");
}

TEST_F(LobbyViewTest, ConfirmingTheLeaveSavesTheLineUpClosesTheLobbyOpensTheMainMenuAndEndsTheMatch) {
  Open(EGameType::SinglePlayer, 4);
  int ended = 0;
  // The menu ends the match through this callback. Counting the calls shows that it runs once and
  // not merely at all.
  menu->SetEndGame([&ended] { ++ended; });
  menu->OnBackPressed();
  menus.Settle();
  auto popup = std::dynamic_pointer_cast<Vesko::UI::MenuSystem::QuitOptionPopup>(menus.manager.GetActiveMenu());
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->QuitButton(), nullptr);
  popup->QuitButton()->InvokeClick();
  menus.Settle();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(menus.Shown(Name), "Main");
  // One theme was played, so there is one saved line-up.
  EXPECT_EQ(Vesko::U::GetSavedLobbyData().size(), 1u);
  // No subscribers left shows that leaving cleaned the view up by itself, before TearDown does it
  // again.
  EXPECT_EQ(match.registry.ActionFeedbackDispatchers.ActionAddLobbyPlayerDispatcher.SubscriberCount(), 0);
}

TEST_F(LobbyViewTest, AFailedNetworkSetUpLeavesAtOnceWithoutAsking) {
  Open(EGameType::SinglePlayer, 4);
  int ended = 0;
  menu->SetEndGame([&ended] { ++ended; });
  // The two signals are raised by hand, so no network is involved. The overlay must be up between
  // them and gone after the second, whose false reports the failure.
  View().OnNetworkHelperStarted.Invoke();
  EXPECT_TRUE(menu->SearchingOverlayShown());
  View().OnNetworkHelperFinished.Invoke(false);
  menus.Settle();
  EXPECT_FALSE(menu->SearchingOverlayShown());
  // The same single ending as after a confirmed leave, though no popup was answered here.
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(menus.Shown(Name), "Main");
  EXPECT_FALSE(menu->CanJoinGameImmediately());
}

// [SECTION] The cross-play refusals

TEST_F(LobbyViewTest, TheCrossPlayRefusalsShowTheirTextsAndLeadToTheSettingsOrTheMainMenu) {
  using Vesko::UI::MenuSystem::CrossplayNotAllowedPopup;
  using Vesko::UI::MenuSystem::CrossplayRequiredPopup;
  Open(EGameType::SinglePlayer, 4);
  View().ShowCrossplayNotAllowedPopup();
  menus.Settle();
  auto notAllowed = std::dynamic_pointer_cast<CrossplayNotAllowedPopup>(menus.manager.GetActiveMenu());
  ASSERT_NE(notAllowed, nullptr);
  EXPECT_TRUE(log.Contains("[VQA: PROMPT CrossplayNotAllowedPopup]"));
  ASSERT_NE(notAllowed->DismissButton(), nullptr);
  notAllowed->DismissButton()->InvokeClick();
  menus.Settle();
  // The name stands alone, so the popup is closed and nothing else was opened.
  EXPECT_EQ(menus.Shown(Name), "Lobby");

  // The settings open whatever the platform answers (here there is none to ask).
  View().ShowCrossplayRequiredPopup();
  menus.Settle();
  auto required = std::dynamic_pointer_cast<CrossplayRequiredPopup>(menus.manager.GetActiveMenu());
  ASSERT_NE(required, nullptr);
  required->SettingsButton()->InvokeClick();
  menus.Settle();
  // Searches for a part of the string, because other open menus may be named beside the settings.
  EXPECT_NE(menus.Shown(Name).find("Settings"), std::string::npos) << menus.Shown(Name);

  // The main-menu button leaves neither the lobby nor the popup open.
  View().ShowCrossplayRequiredPopup();
  menus.Settle();
  required = std::dynamic_pointer_cast<CrossplayRequiredPopup>(menus.manager.GetActiveMenu());
  ASSERT_NE(required, nullptr);
  // This popup was opened while the settings were still up, so the exact match with Main below
  // shows that everything opened before has gone.
  required->MainMenuButton()->InvokeClick();
  menus.Settle();
  EXPECT_EQ(menus.Shown(Name), "Main");
}

// [SECTION] The words

class LobbyPseudoWalk : public LobbyViewTest, public ::testing::WithParamInterface<EGameType> {};

TEST_P(LobbyPseudoWalk, EveryWordOfTheLobbyComesFromTheTermTables) {
  // The pseudo texts must be loaded before Open, so that the labels take their words from them. A
  // label filled from a term then reads as pseudo text, and one with fixed words stands out.
  ASSERT_TRUE(Testing::UseShippedPseudo({"Buttons", "GeneralFrontend", "Lobby", "Harrowmere", "Saltmarsh", "Popups"}));
  Open(GetParam(), 4);
  // Names are the players' own; the room code is a code.
  std::set<std::string> names;
  for (const auto& seat : match.Data().Players())
    if (seat) names.insert(seat->PlayerName());
  // Allows the room's name where the match has one. The placeholder is added in any case, since it
  // may be shown while there is no code.
  names.insert(match.Data().RoomName().value_or("pending"));
  names.insert("pending");
  // Comparing with an empty list makes a failure print the labels that were found.
  EXPECT_EQ(Testing::UnlocalisedLabels(*menu->sceneObject(), names), std::vector<std::string>{});
  // A menu without labels would pass the check above, so at least four pseudo labels are required.
  EXPECT_GT(Testing::PseudoLabelCount(*menu->sceneObject()), 3);
  // The quit popup over it, too.
  menu->OnBackPressed();
  menus.Settle();
  const auto popup = menus.manager.GetActiveMenu();
  ASSERT_NE(popup, nullptr);
  // The popup is given no exceptions, as it shows neither names nor a code.
  EXPECT_EQ(Testing::UnlocalisedLabels(*popup->sceneObject()), std::vector<std::string>{});
}

// Runs the walk once for each of the three listed types. Local play is not among them.
INSTANTIATE_TEST_SUITE_P(EachGameType, LobbyPseudoWalk,
                         ::testing::Values(EGameType::SinglePlayer, EGameType::PlayWithFriends, EGameType::Online),
                         [](const ::testing::TestParamInfo<EGameType>& info) {
                           // Names each run after its game type. GoogleTest needs these names to
                           // be unique and made of letters, digits and underscores.
                           return std::string(Engine::Json::EnumToString(info.param));
                         });

}  // namespace
