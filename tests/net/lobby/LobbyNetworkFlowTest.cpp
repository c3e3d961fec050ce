// The lobby's network attempt driven as the lobby view drives it: each
// outcome of a NetworkHelper over the scripted room service, and what the
// lobby does next (its button, its events, the popup it asks for).

#include "net/lobby/LobbyNetworkFlow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logging/M.h"
#include "engine/localization/Localizer.h"
#include "engine/runtime/FrameLoop.h"
#include "game/utils/ScriptedRoomService.h"
#include "net/NetworkHelper.h"
#include "net/lobby/ILobbyNetworkFlowHost.h"
#include "support/TestSupport.h"

namespace {

using Engine::Localization::Localizer;
using Qzt::Network::EErrorCode;
using UPlayersTesting::ScriptedRoomService;
using Vesko::RoomParameters;
using Vesko::Network::ILobbyNetworkFlowHost;
using Vesko::Network::LobbyNetworkFlow;
using Vesko::Network::NetworkHelper;

// Writes down what the flow asks of the lobby, in order.
struct RecordingLobby : ILobbyNetworkFlowHost {
  // Both states land in the same list as every other request, so a test that compares the list
  // checks the order of the steps as well as their presence.
  void SetStartOrReadyInteractable(bool interactable) override {
    calls.push_back(interactable ? "button on" : "button off");
  }
  void RefreshLobby() override { calls.push_back("refresh"); }
  bool IsLocalPlay() const override { return localPlay; }
  void SetUpLocalPlayRoom() override { calls.push_back("local-play set-up"); }
  bool IsLobbyMenuActive() const override { return lobbyActive; }
  bool IsCrossPlayAllowed() const override { return crossPlay; }
  // The line for the list is put together before the move, because a moved-from popup's strings
  // can no longer be relied on. The popup itself is kept so that a test can press its buttons
  // through onCreateGame and onKeepSearching.
  void ShowNoGameFoundPopup(NoGameFoundPopup shown) override {
    calls.push_back("no game found: " + shown.title + " / " + shown.createGameLabel + " / " + shown.keepSearchingLabel);
    popup = std::move(shown);
  }
  void CloseNoGameFoundPopup() override { calls.push_back("close no game found"); }
  void OpenOnlineThemeSelection() override { calls.push_back("online theme selection"); }
  void ShowCrossplayNotAllowedPopup() override { calls.push_back("crossplay not allowed"); }
  void ShowCrossplayRequiredPopup() override { calls.push_back("crossplay required"); }
  void ShowConnectionErrorPopup(const std::string& text) override { calls.push_back("connection error: " + text); }

  bool localPlay = false;
  bool lobbyActive = true;
  bool crossPlay = true;
  std::vector<std::string> calls;
  NoGameFoundPopup popup;
};

using Calls = std::vector<std::string>;

class LobbyNetworkFlowTest : public ::testing::Test {
protected:
  // Also called by hand at the head of each pass in the looping tests. The helper is replaced here
  // before MakeFlow replaces the flow, so a flow left from an earlier pass could hold a pointer to
  // a destroyed helper; the loops therefore reset the flow, then the helper, at the end of a pass.
  void SetUp() override {
    QztLogger::M::Init();
    lobby = RecordingLobby();
    Engine::FrameLoop::ResetForTests();
    Localizer::Reset();
    Localizer::SetSystemLanguageCode(std::string("en-GB"));
    ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "English (UK)", "code": "en-GB"}])j"));
    // Short texts that differ from their keys, so an expectation that names one proves the lookup
    // took place. GameFull has a text of its own; GameClosed has none here and must end in
    // JoinError's "Could not join".
    ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({"Popups/Popup/GameFull": "That game is full",
        "Popups/Popup/JoinError": "Could not join", "Popups/Popup/HeaderNoGameFound": "No game found",
        "Popups/Popup/CreateGameOrKeepSearching": "Create or search?", "Buttons/Button/CreateGame": "Create",
        "Buttons/Button/KeepSearching": "Search"})j"));
    Localizer::Initialize();
    service = std::make_shared<ScriptedRoomService>();
    helper = std::make_unique<NetworkHelper>(service);
    MakeFlow();
  }
  // The subscriptions belong to the flow object, so each new flow needs them made again. They
  // write into the lobby's list, which puts the flow's events and its requests to the lobby in one
  // sequence.
  void MakeFlow() {
    flow = std::make_unique<LobbyNetworkFlow>(lobby);
    flow->OnNetworkHelperStarted.Add([this] { lobby.calls.push_back("started"); });
    flow->OnNetworkHelperFinished.Add([this](bool success) { lobby.calls.push_back(success ? "finished" : "failed"); });
  }
  // Frame loop and localizer are shared by the whole process, so they are emptied after each test
  // as well as before it. The flow goes first, while the helper and the lobby it was given still
  // exist.
  void TearDown() override {
    flow.reset();
    Engine::FrameLoop::ResetForTests();
    Localizer::Reset();
  }
  // The helper has to be told what to do before the flow starts it. The scripted service answers
  // when its clock moves; without the Advance the attempt would stay open after "started" and
  // "button off".
  void JoinRoom(const std::string& code) {
    helper->ConfigureForRoomJoining(code);
    flow->InitializeNetwork(helper.get());
    service->Advance(1.0);
  }

  // Members are destroyed from the last to the first, so the flow goes before the helper and the
  // lobby it works with.
  RecordingLobby lobby;
  std::shared_ptr<ScriptedRoomService> service;
  std::unique_ptr<NetworkHelper> helper;
  std::unique_ptr<LobbyNetworkFlow> flow;
};

TEST_F(LobbyNetworkFlowTest, SuccessMakesTheLobbyPlayableAndEndsTheFlow) {
  for (const bool localPlay : {false, true}) {
    SetUp();
    lobby.localPlay = localPlay;
    service->AddRoom("4321", {{"C3", std::int32_t{6}}});
    JoinRoom("4321");
    // The button comes back on before success is announced, and the local-play set-up belongs
    // between "finished" and the closing refresh; with localPlay false that entry must be absent.
    Calls expected{"started", "button off", "button on", "finished"};
    if (localPlay) expected.push_back("local-play set-up");
    expected.push_back("refresh");
    EXPECT_EQ(lobby.calls, expected);
    EXPECT_TRUE(helper->HasExited());
    flow.reset();
    helper.reset();
  }
}

TEST_F(LobbyNetworkFlowTest, EachFailureEndsTheFlowWithItsPopup) {
  struct Case {
    const char* what;
    const char* code;
    bool crossPlay;
    EErrorCode fail;  // Unknown: the service's own answer
    const char* popup;
  };
  // The first two rows are those where the range check below answers true: 9500 >= 7000 with
  // cross-play on, 1500 < 9000 with it off. For 4321 with cross-play on it answers false, so the
  // last two rows show the text of the error code.
  const Case cases[] = {
      {"conflict, cross-play on", "9500", true, EErrorCode::Unknown, "crossplay not allowed"},
      {"conflict, cross-play off", "1500", false, EErrorCode::Unknown, "crossplay required"},
      {"a code with a text of its own", "4321", true, EErrorCode::GameFull, "connection error: That game is full"},
      {"a code without one", "4321", true, EErrorCode::GameClosed, "connection error: Could not join"},
  };
  for (const Case& c : cases) {
    SetUp();
    lobby.crossPlay = c.crossPlay;
    helper->SetRoomCodeRangeCheck([crossPlay = c.crossPlay](const std::string& code) {
      const int number = std::stoi(code);
      return crossPlay ? number >= 7000 : number < 9000;
    });
    helper->ConfigureForRoomJoining(c.code);
    flow->InitializeNetwork(helper.get());
    Testing::LogCapture log;
    // For the other rows the event is raised by hand and the clock stands still, so the flow sees
    // exactly the row's code and no answer of the service's own.
    if (c.fail == EErrorCode::Unknown) service->Advance(1.0);
    else service->OnJoinRoomFailedEvent.Invoke(c.fail, "refused");
    // The popup comes after "failed", and no "button on" appears: a failed attempt leaves the
    // button as it was switched off.
    EXPECT_EQ(lobby.calls, (Calls{"started", "button off", "failed", c.popup})) << c.what;
    EXPECT_TRUE(helper->HasExited()) << c.what;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "NetworkHelper failed with message '")) << c.what;
    flow.reset();
    helper.reset();
  }
}

// A random join that found nothing (the helper no longer matchmaking): the
// player chooses; keep searching starts again 15 s later, once the lobby is
// the active menu.
TEST_F(LobbyNetworkFlowTest, NoGameFoundOffersToCreateOrKeepSearching) {
  RoomParameters fallback = RoomParameters::CreateDefault({"Harrowmere"});
  fallback.SetParameterValues(RoomParameters::EParameter::VeskoMultiplayerVersion, {"6"});
  helper->ConfigureForRandomRoomJoining(fallback, 3);
  flow->InitializeNetwork(helper.get());
  service->Advance(1.0);  // nothing found while matchmaking: the helper creates a room instead
  ASSERT_EQ(service->creates.size(), 1u);
  // The empty search is not reported to the lobby, since the helper goes on by itself with a room
  // of its own.
  EXPECT_EQ(lobby.calls, (Calls{"started", "button off"}));
  service->Advance(1.0);
  EXPECT_EQ(lobby.calls.back(), "refresh");
  flow.reset();

  // Without matchmaking the outcome reaches the lobby.
  auto searching = std::make_unique<NetworkHelper>(service);
  // The first half left the service in a room; the second attempt has to start outside one.
  service->inRoom = false;
  MakeFlow();
  lobby.calls.clear();
  // Set up for one named room, this helper has no fallback room to create, so the
  // NoRandomMatchFound raised below goes through to the lobby.
  searching->ConfigureForRoomJoining("1234");
  flow->InitializeNetwork(searching.get());
  service->OnJoinRoomFailedEvent.Invoke(EErrorCode::NoRandomMatchFound, "No match found");
  EXPECT_EQ(lobby.calls, (Calls{"started", "button off", "no game found: No game found / Create / Search"}));
  EXPECT_FALSE(searching->HasExited()) << "the flow goes on";

  lobby.calls.clear();
  lobby.lobbyActive = false;
  lobby.popup.onKeepSearching();
  EXPECT_TRUE(flow->IsSearchWaiting());
  const std::size_t joins = service->joins.size();
  // 149 steps of 0.1 s make 14.9 s, just short of the wait. The 20 steps after them bring it to
  // 16.9 s, where only the inactive lobby still holds the search back.
  for (int i = 0; i < 149; ++i) Engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(service->joins.size(), joins) << "not before 15 s";
  for (int i = 0; i < 20; ++i) Engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(service->joins.size(), joins) << "not while another menu covers the lobby";
  lobby.lobbyActive = true;
  // One step is enough: the wait is already over and does not begin anew when the lobby becomes
  // active.
  Engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(service->joins.size(), joins + 1) << "started again";
  EXPECT_FALSE(flow->IsSearchWaiting());

  // Create game instead: the flow ends and the online theme selection opens.
  service->OnJoinRoomFailedEvent.Invoke(EErrorCode::NoRandomMatchFound, "No match found");
  lobby.calls.clear();
  // The second failure replaced the recorded popup, so this callback is the one made for the
  // restarted search.
  lobby.popup.onCreateGame();
  EXPECT_EQ(lobby.calls, (Calls{"close no game found", "failed", "online theme selection"}));
  EXPECT_TRUE(searching->HasExited());
  // The searching helper is a local and is destroyed before TearDown runs, so the flow that was
  // given it has to go first.
  flow.reset();
}

TEST_F(LobbyNetworkFlowTest, ASingleplayerLobbyAndACleanedUpOneStartNothing) {
  // Without a helper not even "started" is raised, and the button is left alone.
  flow->InitializeNetwork(nullptr);
  EXPECT_TRUE(lobby.calls.empty());

  helper->ConfigureForRoomJoining("1234");
  flow->InitializeNetwork(helper.get());
  flow->Cleanup();
  EXPECT_TRUE(helper->HasExited());
  // No room 1234 was added, so an attempt still being listened to would now bring "failed" and a
  // popup.
  service->Advance(1.0);
  EXPECT_EQ(lobby.calls, (Calls{"started", "button off"})) << "no outcome after the clean-up";
  EXPECT_EQ(flow->GetNetworkHelper(), nullptr);
}

}  // namespace
