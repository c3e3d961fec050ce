// The platform as a match asks it, answered by the process's binding: each
// call reaches the binding installed at the time, and without one the
// answers are those of a device without a platform.

#include "app/host/AppPlatformServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/platforms/LinuxPlatform.h"
#include "game/host/IPlatformServices.h"

namespace {

using Qzt::Platforms::Platform;

// Writes each call down as one line of text, so a test can compare names, arguments and order in a
// single step. Deriving from LinuxPlatform leaves the remaining calls with that platform's
// behaviour.
class RecordingBinding : public Vesko::Platforms::LinuxPlatform {
public:
  std::string GetUserId() override { return "user-9"; }
  void MetPlayer(const std::string& devicePlatform, const std::string& accountId) override {
    calls.push_back("met " + devicePlatform + " " + accountId);
  }
  // The callbacks are left unnamed and are not invoked, so no lobby result ever comes back to the
  // caller.
  void CreateNativeFriendLobby(const std::string& roomCode, int maxPlayers, ObjectCallback, ErrorCallback) override {
    calls.push_back("create " + roomCode + " " + std::to_string(maxPlayers));
  }
  void JoinNativeFriendLobby(const std::string& sessionId, int playerCount, int maxPlayers, ObjectCallback,
                             ErrorCallback) override {
    calls.push_back("join " + sessionId + " " + std::to_string(playerCount) + "/" + std::to_string(maxPlayers));
  }
  void LockNativeFriendLobby(int playerCount, int maxPlayers) override {
    calls.push_back("lock " + std::to_string(playerCount) + "/" + std::to_string(maxPlayers));
  }
  void UnlockNativeFriendLobby(int playerCount, int maxPlayers) override {
    calls.push_back("unlock " + std::to_string(playerCount) + "/" + std::to_string(maxPlayers));
  }
  void ExitNativeFriendLobby() override { calls.push_back("exit"); }
  void ShowShareSheet(const std::string& text) override { calls.push_back("share " + text); }
  std::vector<std::string> calls;
};

class AppPlatformServicesTest : public ::testing::Test {
protected:
  void TearDown() override { Platform::ResetForTests(); }
  // Constructed before a test installs its binding, so the calls can only reach that binding if it
  // is looked up at the time of the call.
  Vesko::AppPlatformServices services;
};

TEST_F(AppPlatformServicesTest, EachCallReachesTheInstalledBinding) {
  auto owned = std::make_unique<RecordingBinding>();
  // The reference is taken before ownership moves to Platform and stays good until TearDown resets
  // it.
  RecordingBinding& binding = *owned;
  Platform::ResetForTests(std::move(owned));
  Vesko::Host::IPlatformServices& platform = services;

  EXPECT_EQ(platform.UserId(), "user-9");
  platform.MetPlayer("Android", "acc-3");
  platform.CreateFriendLobby("4821", 4);
  platform.JoinFriendLobby("4821", 2, 4);
  // The flag selects the binding's method: true with 4 of 4 players becomes "lock 4/4", false with
  // 3 of 4 becomes "unlock 3/4".
  platform.SetFriendLobbyLocked(true, 4, 4);
  platform.SetFriendLobbyLocked(false, 3, 4);
  platform.ExitFriendLobby();
  EXPECT_TRUE(platform.ShowShareSheet("Code 4821"));
  // Comparing the whole list also rules out extra or repeated calls. The user id query is not in
  // it, because GetUserId records nothing.
  EXPECT_EQ(binding.calls, (std::vector<std::string>{"met Android acc-3", "create 4821 4", "join 4821 2/4", "lock 4/4",
                                                     "unlock 3/4", "exit", "share Code 4821"}));
}

// The calls without an expectation only have to return when no binding is installed. The share
// sheet reports false here, while with a binding it reported true.
TEST_F(AppPlatformServicesTest, WithoutABindingItAnswersAsADeviceWithoutAPlatform) {
  EXPECT_EQ(services.UserId(), std::nullopt);
  services.MetPlayer("Android", "acc-3");
  services.CreateFriendLobby("4821", 4);
  services.JoinFriendLobby("4821", 2, 4);
  services.SetFriendLobbyLocked(true, 4, 4);
  services.ExitFriendLobby();
  EXPECT_FALSE(services.ShowShareSheet("Code 4821"));

  // A binding without a signed-in user has an empty id, not none.
  Platform::ResetForTests(std::make_unique<Vesko::Platforms::LinuxPlatform>());
  // An empty optional does not equal an empty string, so this passes only if a value is present.
  // Callers can thus tell a missing platform from a missing user.
  EXPECT_EQ(services.UserId(), std::string());
}

}  // namespace
