/*
 * Pins down what the Platform base does for a binding that overrides little: the order of its
 * start, its default answers, friend lists, invitations and the cross-play routine.
 * FriendsPlatform writes what the base asks of it into calls, and the tests compare that list or
 * the answers collected by their callbacks. Only the Init test goes through the singleton; the
 * others call a local object directly. Those callbacks have to come before the call returns,
 * except in the cross-play test, where nothing happens until the scheduler starts the routine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Platform.h"
#include "app/platforms/MobilePlatform.h"
#include "app/platforms/PlatformFriend.h"
#include "app/platforms/VeskoOrbixPlatform.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/async/RoutineScheduler.h"

namespace {

using Qzt::Platforms::Platform;
using Qzt::Platforms::PlatformFriend;
using User = Platform::UserPlatformIdentifier;

// A platform with nothing of its own but a few friends, one of whom it no
// longer knows, and a record of what the base asks of it.
class FriendsPlatform : public Qzt::Platforms::MobilePlatform {
public:
  std::vector<std::string> ids;
  std::vector<std::string> calls;

  std::shared_ptr<Qzt::Storage::PersistentStorage> _CreatePersistentStorageHandler() override {
    calls.push_back("storage");
    return std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>();
  }
  void _InitializeSystems(Engine::SceneObject*) override { calls.push_back("systems"); }
  void _Init() override {
    // Recorded before the base runs, so whatever MobilePlatform::_Init asks of this class is
    // listed after "init".
    calls.push_back("init");
    MobilePlatform::_Init();
  }
  std::vector<std::string> GetFriendIds() override { return ids; }
  FriendPtr GetFriend(const std::string& id) override {
    // Stands for an id that is still listed but can no longer be resolved. Of the others, only "a"
    // is online.
    if (id == "gone") return nullptr;
    return std::make_shared<PlatformFriend>(id, "Name of " + id, nullptr, id == "a", "");
  }
  void InviteFriend(const std::string& id, const std::string& extra) override {
    calls.push_back("invite " + id + " " + extra);
  }
  // Only this synchronous filter is overridden; the asynchronous one is left to the base.
  std::string ProfanityFilter(const std::string& input, EFilterTextContext, const std::string&) override {
    return input == "rude" ? "****" : input;
  }
};

class PlatformTest : public ::testing::Test {
protected:
  void TearDown() override {
    Platform::ResetForTests();
    Engine::RoutineScheduler::ResetForTests();
  }
};

TEST_F(PlatformTest, InitCreatesTheBindingOnceAndRunsItsSystemsBeforeItsInit) {
  // Init creates a binding once, so one left by an earlier test has to go first.
  Platform::ResetForTests();
  FriendsPlatform* binding = Platform::Init<FriendsPlatform>();
  ASSERT_NE(binding, nullptr);
  EXPECT_EQ(Platform::Get(), binding);
  // The full list is compared, so a step run twice fails as well as one out of order.
  EXPECT_EQ((binding->calls), (std::vector<std::string>{"systems", "init", "storage"}));
  // Typed lookups never convert: another binding type is null.
  EXPECT_EQ(Platform::Get<FriendsPlatform>(), binding);
  EXPECT_EQ(Platform::Get<Vesko::VeskoOrbixPlatform>(), nullptr);
}

// Every default answers at once, before the call returns, with what a
// platform without that service would say.
TEST_F(PlatformTest, DefaultsAnswerAtOnceAsAPlatformWithoutTheService) {
  FriendsPlatform platform;
  std::vector<std::string> answers;
  // Builds a labelled callback: said("notifications") called with true adds "notifications yes".
  // The label is copied, because the parameter is gone by the time the callback runs, while
  // answers is shared by reference.
  auto said = [&answers](const std::string& what) { return [&answers, what](bool value) {
    answers.push_back(what + (value ? " yes" : " no"));
  }; };
  auto listed = [&answers](const std::string& what) {
    return [&answers, what](const std::vector<User>& users) {
      answers.push_back(what + " " + std::to_string(users.size()));
    };
  };
  // A call to this would add an entry, so its absence from the expected list shows that the
  // blocklist default reports success.
  auto error = [&answers](const std::string& e) { answers.push_back("error " + e); };
  // Two users go in and "blocked 0" comes out, so neither is reported as blocked; the second has
  // only default values.
  const std::vector<User> users = {User{1, 2, 3, "x"}, User{}};

  platform.AllowedToReceiveNotifications(said("notifications"));
  platform.CheckUsersForBlock(users, listed("blocked"));
  platform.CheckSingleUserForBlock(users[0], said("single blocked"));
  platform.GetPlatformBlocklist(listed("blocklist"), error);
  platform.NativeBlockedUserCheck({"u1", "u2"}, said("native blocked"));
  platform.DisplayPlatformUserProfile(users[0], said("profile shown"));
  // The expected "filtered ****" shows that the base's asynchronous form passes the text through
  // the synchronous filter of the binding.
  platform.ProfanityFilterAsync("rude", Platform::EFilterTextContext::Chat, "u1",
                                [&answers](const std::string& text) { answers.push_back("filtered " + text); });
  // One flag serves success and error alike, because the lobby defaults have to call neither.
  bool lobbyCalled = false;
  platform.CreateNativeFriendLobby("1234", 4, [&](const std::string&) { lobbyCalled = true; },
                                   [&](const std::string&) { lobbyCalled = true; });
  platform.JoinNativeFriendLobby("s", 1, 4, [&](const std::string&) { lobbyCalled = true; },
                                 [&](const std::string&) { lobbyCalled = true; });

  // No scheduler or message queue is run before this check, so a late answer would be missing
  // here. The order is that of the calls above.
  EXPECT_EQ(answers, (std::vector<std::string>{"notifications yes", "blocked 0", "single blocked no", "blocklist 0",
                                               "native blocked no", "profile shown no", "filtered ****"}));
  EXPECT_FALSE(lobbyCalled);
  EXPECT_TRUE(platform.CrossplayEnabled());
  EXPECT_TRUE(platform.HasPassedPlatformAgeCheck());
  EXPECT_FALSE(platform.IsAgeRestricted());
  EXPECT_FALSE(platform.HasPendingNativeLobbyEvents());
  EXPECT_TRUE(platform.GetAchievementHandlers().empty());
  EXPECT_FALSE(platform.GetAvatarUrl("u1").has_value());
  EXPECT_EQ(platform.PopGameParameters(), "");
  EXPECT_EQ(platform.GetUserId(), "");
  EXPECT_EQ(platform.GetDisplayName(), "");
}

TEST_F(PlatformTest, PlatformFriendsFollowTheIdsInOrderAndKeepUnknownOnesNull) {
  FriendsPlatform platform;
  // The empty row matters: a player without friends still gets one success call, with an empty
  // list, rather than an error.
  struct Case {
    std::vector<std::string> ids;
    std::vector<std::string> expected;  // display names, "null" for an unknown friend
  } cases[] = {
      {{}, {}},
      {{"a", "gone", "c"}, {"Name of a", "null", "Name of c"}},
  };
  for (const Case& c : cases) {
    platform.ids = c.ids;
    int successes = 0;
    std::vector<std::string> names;
    platform.GetPlatformFriends(
        [&](const std::vector<Platform::FriendPtr>& friends) {
          ++successes;
          // A null friend keeps its place, so three ids give three entries and positions still
          // match the ids.
          for (const auto& f : friends) names.push_back(f ? f->DisplayName : "null");
        },
        [&](const std::string&) { ADD_FAILURE() << "the error callback is never called"; });
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(names, c.expected);
  }
  // No success callback given: nothing to call, nothing breaks.
  platform.GetPlatformFriends(nullptr, nullptr);
}

TEST_F(PlatformTest, InvitingImmediatelyIsInviting) {
  FriendsPlatform platform;
  // FriendsPlatform overrides only InviteFriend, so the first recorded entry shows the base
  // passing the immediate form on to it.
  platform.InviteFriendImmediately("f1", "+lobby 4821");
  platform.InviteFriend("f1", "+lobby 4821");
  EXPECT_EQ(platform.calls, (std::vector<std::string>{"invite f1 +lobby 4821", "invite f1 +lobby 4821"}));
}

TEST_F(PlatformTest, TryEnableCrossPlayAnswersTrueOnItsFirstStepAndEnds) {
  FriendsPlatform platform;
  int answers = 0;
  bool answer = false;
  // Creating the routine runs none of its body. The callback refers to locals, which last until
  // the routine has ended.
  Engine::Routine routine = platform.TryEnableCrossPlay([&](bool allowed) {
    ++answers;
    answer = allowed;
  });
  EXPECT_EQ(answers, 0) << "a routine does nothing until it is stepped";
  // Start takes over the routine and runs its first step at once, so the answer is there without a
  // RunPhase call.
  const Engine::RoutineHandle handle = Engine::RoutineScheduler::Start(std::move(routine));
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(answer);
  EXPECT_FALSE(Engine::RoutineScheduler::IsRunning(handle)) << "it waits for nothing";
}

}  // namespace
