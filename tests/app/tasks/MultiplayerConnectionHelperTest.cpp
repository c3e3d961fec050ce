// Getting connected before a networked flow: the version each process asks
// the facade for, the connecting popup, the wait of at most 51 steps of
// 0.1 s of game time, and the connection-required popup on a time-out.

#include "app/tasks/MultiplayerConnectionHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/host/room/IMultiplayerController.h"
#include "net/VeskoMultiplayer.h"
#include "net/VeskoRellixConnectionHandler.h"
#include "net/rellix/support/FakeRellixClient.h"
#include "support/TestSupport.h"
#include "ui/menus/GenericPopup.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/popups/ConnectionErrorPopup.h"

namespace {

using Vesko::MultiplayerConnectionHelper;
using namespace Vesko::UI::MenuSystem;

// The facade over a scripted service client that is connected exactly
// when the test says.
struct Service {
  // Going offline sets the ready flag and the client state together, so code that looks at either
  // of them sees the same answer.
  void SetConnected(bool connected) {
    if (connected) {
      client->BeConnected();
    } else {
      client->ConnectedAndReady = false;
      client->ClientState = Qzt::Network::Rellix::EClientState::Disconnected;
    }
  }
  // Counts over the client's whole call log, which keeps growing during a test. Compare it with an
  // earlier count to learn what one step added.
  int Connects() const { return static_cast<int>(std::count(client->Calls.begin(), client->Calls.end(), "ConnectUsingSettings")); }
  std::shared_ptr<NetTesting::FakeRellixClient> client = std::make_shared<NetTesting::FakeRellixClient>();
};

// A bare menu that plays the calling screen. The unnamed namespace keeps it apart from types of
// the same name in other test sources.
struct NamedMenu : Menu {};

class MultiplayerConnectionHelperTest : public ::testing::Test {
protected:
  // Frame loop, scenes and clock are global, so they are reset before the menu system is built on
  // them.
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::SceneManager::ResetForTests();
    Engine::Time::ResetForTests();
    menus.emplace();
    menus->AddContent(GenericPopup::kMenuName);
    menus->AddContent(ConnectionErrorPopup::kMenuName);
    menus->Register("NamedMenu", [] { return std::make_shared<NamedMenu>(); });
    service = std::make_shared<Service>();
    multiplayer = std::make_unique<Vesko::VeskoMultiplayer>(nullptr);
    multiplayer->InitNetworking(service->client);
    // The helper keeps a plain pointer to an object the fixture owns, so TearDown has to clear it
    // before the facade is destroyed.
    MultiplayerConnectionHelper::SetMultiplayer(multiplayer.get());
    // The lambda reads the member when it is called, so a test can change `crossPlay` between
    // cases without registering the check again.
    MultiplayerConnectionHelper::SetCrossPlayCheck([this] { return crossPlay; });
    source = MenuFactory::CreateInstanceByName("NamedMenu", "frontend");
    menus->manager.Show(source);
  }
  void TearDown() override {
    // The helper's static pointer and callback both refer to this fixture and go first. The
    // calling menu is released next, and the menu system after it, ahead of the global resets.
    MultiplayerConnectionHelper::SetMultiplayer(nullptr);
    MultiplayerConnectionHelper::SetCrossPlayCheck(nullptr);
    source.reset();
    menus.reset();
    Engine::FrameLoop::ResetForTests();
    Engine::SceneManager::ResetForTests();
    Engine::Time::ResetForTests();
  }

  void Start(bool simple, bool wait, const std::string& suffix = "") {
    // Appends each answer instead of keeping the last one, so comparing `results` with a
    // one-element list also catches a second call.
    auto onResult = [this](bool connected) { results.push_back(connected); };
    if (simple)
      MultiplayerConnectionHelper::StartSimpleConnectProcess(source, onResult, wait, true, suffix);
    else
      MultiplayerConnectionHelper::StartConnectProcess(source, onResult, wait, true, suffix);
  }
  // Steps frames of dt until a result arrives or the budget runs out;
  // returns the game time it took.
  double RunUntilResult(float dt, double budget, std::optional<double> connectAt = std::nullopt) {
    // Returns 0 without a frame if a result is already there. The connection is set before the
    // step: with dt 0.05 and connectAt 4.95, 99 steps pass first and the 100th runs connected. A
    // returned time at or above the budget can mean that no result came.
    double elapsed = 0.0;
    while (results.empty() && elapsed < budget) {
      if (connectAt && elapsed >= *connectAt) service->SetConnected(true);
      Engine::FrameLoop::Step(dt);
      elapsed += dt;
    }
    return elapsed;
  }
  std::shared_ptr<Menu> Top() const { return menus->manager.GetActiveMenu(); }
  std::optional<std::string> Version() const { return multiplayer->ConnectionHandler()->MultiplayerVersion(); }

  bool crossPlay = true;
  std::shared_ptr<Service> service;
  std::unique_ptr<Vesko::VeskoMultiplayer> multiplayer;
  std::optional<MenuTesting::MenuTestSystem> menus;
  std::shared_ptr<Menu> source;
  std::vector<bool> results;
};

TEST_F(MultiplayerConnectionHelperTest, EachProcessAsksForItsVersion) {
  struct Case {
    bool simple;
    bool crossPlay;
    const char* suffix;
    const char* version;
  };
  // Without cross-play the full process adds the platform and then the suffix: "4", "4_android",
  // "4_android_Beta". The simple process adds the suffix alone, so its two rows expect the same
  // version whatever cross-play says.
  const Case cases[] = {
      {false, true, "", "4"},
      {false, false, "", "4_android"},
      {false, false, "Beta", "4_android_Beta"},
      {true, true, "LocalPlay", "4_LocalPlay"},
      {true, false, "LocalPlay", "4_LocalPlay"},
  };
  for (const Case& c : cases) {
    crossPlay = c.crossPlay;
    results.clear();
    // A new capture per row, so a line logged by an earlier full process can't count for a simple
    // one.
    Testing::LogCapture log;
    Start(c.simple, false, c.suffix);
    EXPECT_EQ(Version(), std::optional<std::string>(c.version)) << c.version;
    EXPECT_EQ(log.Contains(Engine::LogLevel::Info, std::string("Connecting to Rellix with multiplayerGameVersion: ") + c.version),
              !c.simple)
        << "only the full process logs";
    // Not waiting: true at once, though nothing is connected, and no popup stays.
    EXPECT_EQ(results, std::vector<bool>{true}) << c.version;
    EXPECT_EQ(Top(), source);
  }
}

TEST_F(MultiplayerConnectionHelperTest, AlreadyConnectedWithThatVersionMakesNoCallAndWaitsNot) {
  // Version "4" is what the full process asks for with cross-play on and no suffix. Another
  // version here would make the helper connect anew.
  multiplayer->ConnectIfNeeded("4");
  service->SetConnected(true);
  // Taken after the set-up's own connect, so the comparison measures what the helper adds.
  const int connects = service->Connects();
  Start(false, true);
  EXPECT_EQ(service->Connects(), connects) << "no connect call";
  EXPECT_EQ(results, std::vector<bool>{true}) << "the first test passes without a wait";
  EXPECT_EQ(Top(), source) << "the connecting popup closed again";
  EXPECT_EQ(MultiplayerConnectionHelper::Instance()->ConnectingPopup(), nullptr);
}

TEST_F(MultiplayerConnectionHelperTest, TheWaitEndsWithTheConnectionOrAfterItsFiftyFirstStep) {
  // Ready after 4.95 s: still in time.
  Start(false, true);
  // Looked up before any frame is stepped: the popup has to be up as soon as the process starts.
  auto connecting = std::dynamic_pointer_cast<GenericPopup>(Top());
  ASSERT_NE(connecting, nullptr) << "the connecting popup shows while waiting";
  EXPECT_FALSE(connecting->ContentText().empty());
  // 51 steps of 0.1 s allow 5.1 s, so a connection at 4.95 s arrives with little to spare.
  RunUntilResult(0.05f, 10.0, 4.95);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(connecting->IsOpen());
  EXPECT_EQ(Top(), source);

  // Never ready: false once the 51st wait of 0.1 s has ended, with the
  // connection-required popup over the calling menu and the warning.
  results.clear();
  // The first half left the client connected; without this the second process would succeed at its
  // first test.
  service->SetConnected(false);
  Testing::LogCapture log;
  Start(false, true);
  const double took = RunUntilResult(0.05f, 10.0);
  EXPECT_EQ(results, std::vector<bool>{false});
  // The lower bound is 51 x 0.1 = 5.1 s and the upper one leaves two more frames of 0.05 s. The
  // 1e-3 absorbs the rounding of the summed frame times.
  EXPECT_GE(took, 5.1 - 1e-3);
  EXPECT_LE(took, 5.2 + 1e-3);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Timed out while waiting for Rellix connection"));
  auto error = std::dynamic_pointer_cast<ConnectionErrorPopup>(Top());
  ASSERT_NE(error, nullptr);
  EXPECT_FALSE(error->Text().empty());
  error->PressBack();
  EXPECT_FALSE(error->IsOpen());
  // The calling menu is on top again, so the error popup was shown above it and did not replace
  // it.
  EXPECT_EQ(Top(), source);
}

}  // namespace
