// Two devices as two processes on one local room server: each the room-service
// library (the multiplayer controller over the real client) in a room probe
// that the test drives command by command, so what one process does and what
// the other sees are checked across real process and socket boundaries, with
// the library's error and cause names.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/rellix/process/ProbeProcess.h"
#include "support/RoomServer.h"

namespace {

using Testing::ProbeProcess;

class RoomProcessTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    s_Server = std::make_unique<Testing::RoomServer>();
  }
  static void TearDownTestSuite() { s_Server.reset(); }

  void SetUp() override {
    if (!s_Server->SkipReason().empty()) GTEST_SKIP() << s_Server->SkipReason();
    ASSERT_TRUE(s_Server->IsRunning()) << s_Server->FailureReason() << "\n" << s_Server->Log();
  }

  // A device keeps its user id across sessions, as the game does.
  static std::unique_ptr<ProbeProcess> Probe(const std::string& address, const std::string& nick) {
    auto probe = std::make_unique<ProbeProcess>(
        std::vector<std::string>{"--server", address, "--version", "4", "--nick", nick, "--user", "user-" + nick},
        nick);
    EXPECT_TRUE(probe->Started()) << "cannot start " << Testing::RoomProbeExecutable();
    return probe;
  }

  // The next line of the probe starting with prefix, or a failure with both
  // probes' transcripts.
  static void ExpectLine(ProbeProcess& probe, const std::string& prefix, const ProbeProcess* other = nullptr) {
    const auto line = probe.Expect(prefix);
    EXPECT_TRUE(line.has_value()) << "no \"" << prefix << "\"\n"
                                  << probe.Transcript() << (other != nullptr ? other->Transcript() : "");
  }

  static void Connect(ProbeProcess& probe) {
    probe.Send("connect");
    ExpectLine(probe, "connected-to-master user=");
  }

  static std::unique_ptr<Testing::RoomServer> s_Server;
};

std::unique_ptr<Testing::RoomServer> RoomProcessTest::s_Server;

TEST_F(RoomProcessTest, ListsByFilterJoinsAtRandomRoutesEventsSwapsMasterAndKicks) {
  auto ann = Probe(s_Server->Address(), "Ann");
  auto bob = Probe(s_Server->Address(), "Bob");
  Connect(*ann);
  ann->Send("create Kr7Q max=4 publish=1 listed=C0 p.C0=3 p.Hidden=5 lobby=ProbeLobby lobbyType=2");
  ExpectLine(*ann, "created Kr7Q");
  ExpectLine(*ann, "joined Kr7Q actor=1 master=1");
  Connect(*bob);

  // Only lobby-listed properties are seen by a filter.
  const struct {
    const char* filter;
    const char* rooms;
  } lists[] = {
      {"", "rooms 1 Kr7Q"},
      {"C0 = 3", "rooms 1 Kr7Q"},
      {"C0 = 4 OR (C0 >= 1 AND C0 <= 3)", "rooms 1 Kr7Q"},
      {"C0 = 4", "rooms 0"},
      {"Hidden = 5", "rooms 0"},
  };
  for (const auto& list : lists) {
    bob->Send(std::string("list ProbeLobby 2 ") + list.filter);
    ExpectLine(*bob, list.rooms, ann.get());
    EXPECT_FALSE(bob->Reported("error")) << list.filter;
  }
  bob->Send("random ProbeLobby 2 C0 = 4");
  ExpectLine(*bob, "random-failed NoRandomMatchFound");
  bob->Send("random ProbeLobby 2 C0 >= 3");
  ExpectLine(*bob, "joined Kr7Q actor=2 master=1", ann.get());
  ExpectLine(*ann, "entered 2 Bob", bob.get());

  // Targets: only the listed actor, never the sender, everyone else when empty.
  ann->Send("send 0 2 to-bob");
  ann->Send("send 5 1 to-self");
  ann->Send("send 0 * to-all");
  ExpectLine(*bob, "message code=0 sender=1 data=to-bob", ann.get());
  ExpectLine(*bob, "message code=0 sender=1 data=to-all", ann.get());
  bob->Send("send 1 * from-bob");
  ExpectLine(*ann, "message code=1 sender=2 data=from-bob", bob.get());
  EXPECT_FALSE(bob->Reported("to-self")) << bob->Transcript();
  EXPECT_FALSE(ann->Reported("data=to-")) << ann->Transcript();
  // A code the room service does not carry is refused before it is sent.
  ann->Send("send 201 * too-high");
  ExpectLine(*ann, "refused send 201");

  // The master hands over; the new master removes the old one, who leaves the
  // room and keeps its session.
  ann->Send("master 2");
  ExpectLine(*ann, "master 2", bob.get());
  ExpectLine(*bob, "master 2", ann.get());
  bob->Send("kick 1");
  ExpectLine(*ann, "left-room", bob.get());
  ExpectLine(*bob, "left 1 inactive=0", ann.get());
  ann->Send("list ProbeLobby 2 C0 = 3");
  ExpectLine(*ann, "rooms 1 Kr7Q");
  ann->Send("rejoin Kr7Q");
  ExpectLine(*ann, "join-failed JoinFailedWithRejoinerNotFound");
  EXPECT_FALSE(ann->Reported("disconnected")) << ann->Transcript();

  EXPECT_EQ(ann->Finish(), 0) << ann->Transcript();
  EXPECT_EQ(bob->Finish(), 0) << bob->Transcript();
}

TEST_F(RoomProcessTest, DropsRejoinKeepingTheSeatAndLeavesForGood) {
  auto ann = Probe(s_Server->Address(), "Ann");
  auto bob = Probe(s_Server->Address(), "Bob");
  Connect(*ann);
  ann->Send("create Wd4P max=3 playerTtl=30000 emptyTtl=30000");
  ExpectLine(*ann, "joined Wd4P actor=1");
  Connect(*bob);
  bob->Send("create Wd4P");
  ExpectLine(*bob, "create-failed GameIdAlreadyExists");
  bob->Send("join Wd4P");
  ExpectLine(*bob, "joined Wd4P actor=2 master=1", ann.get());
  ExpectLine(*ann, "entered 2 Bob");

  // A lost session: the seat stays, inactive, and the rejoin takes it back.
  bob->Send("disconnect");
  ExpectLine(*bob, "disconnected DisconnectByClientLogic");
  ExpectLine(*ann, "left 2 inactive=1", bob.get());
  bob->Send("reconnect");
  ExpectLine(*bob, "connected-to-master");
  bob->Send("rejoin Wd4P");
  ExpectLine(*bob, "joined Wd4P actor=2 master=1", ann.get());
  ExpectLine(*ann, "entered 2 Bob", bob.get());
  ann->Send("send 0 2 after-rejoin");
  ExpectLine(*bob, "message code=0 sender=1 data=after-rejoin", ann.get());

  // Dropping only the room connection keeps the seat too.
  bob->Send("drop");
  ExpectLine(*bob, "left-room");
  ExpectLine(*ann, "left 2 inactive=1", bob.get());
  bob->Send("rejoin Wd4P");
  ExpectLine(*bob, "joined Wd4P actor=2", ann.get());
  ExpectLine(*ann, "entered 2 Bob", bob.get());

  // Leaving is for good: the seat goes and cannot be rejoined.
  bob->Send("leave");
  ExpectLine(*bob, "left-room");
  ExpectLine(*ann, "left 2 inactive=0", bob.get());
  bob->Send("rejoin Wd4P");
  ExpectLine(*bob, "join-failed JoinFailedWithRejoinerNotFound");
  ann->Send("room");
  ExpectLine(*ann, "room Wd4P master=1 players=1 ");

  EXPECT_EQ(ann->Finish(), 0) << ann->Transcript();
  EXPECT_EQ(bob->Finish(), 0) << bob->Transcript();
}

// Refused joins reach the other process under the library's error names:
// closed, full, missing, and a name that lives under another game version.
TEST_F(RoomProcessTest, RefusedJoinsCarryTheLibrarysErrorNames) {
  auto ann = Probe(s_Server->Address(), "Ann");
  auto bob = Probe(s_Server->Address(), "Bob");
  auto cat = std::make_unique<ProbeProcess>(std::vector<std::string>{"--server", s_Server->Address(), "--version",
                                                                     "4_android", "--nick", "Cat", "--user", "user-Cat"},
                                            "Cat");
  ASSERT_TRUE(cat->Started());
  Connect(*ann);
  Connect(*bob);
  Connect(*cat);
  ann->Send("create Cl5D max=2");
  ExpectLine(*ann, "joined Cl5D actor=1");
  ann->Send("open 0");
  ExpectLine(*ann, "room-props open=0");

  const struct {
    const char* command;
    const char* outcome;
    const char* why;
  } refusals[] = {
      {"join Cl5D", "join-failed GameClosed", "the room is closed"},
      {"join Nope9", "join-failed GameDoesNotExist", "no room has that name"},
      {"random - 0 C0 = 1", "random-failed NoRandomMatchFound", "no room matches"},
  };
  for (const auto& refusal : refusals) {
    bob->Send(refusal.command);
    ExpectLine(*bob, refusal.outcome, ann.get());
    EXPECT_FALSE(bob->Reported("joined")) << refusal.why;
  }
  // The same name under another game version is another room.
  cat->Send("join Cl5D");
  ExpectLine(*cat, "join-failed GameDoesNotExist", ann.get());
  cat->Send("create Cl5D");
  ExpectLine(*cat, "joined Cl5D actor=1");

  ann->Send("open 1");
  ExpectLine(*ann, "room-props open=1");
  bob->Send("join Cl5D");
  ExpectLine(*bob, "joined Cl5D actor=2", ann.get());
  auto dan = Probe(s_Server->Address(), "Dan");
  Connect(*dan);
  dan->Send("join Cl5D");
  ExpectLine(*dan, "join-failed GameFull", ann.get());

  for (auto* probe : {ann.get(), bob.get(), cat.get(), dan.get()}) EXPECT_EQ(probe->Finish(), 0) << probe->Transcript();
}

// Two server processes sharing presence over one Redis: a room made on one
// is found by its code from the other, and the members' messages cross.
TEST(RoomProcessRedisTest, ClientsOnTwoServerProcessesMeetByCode) {
  Testing::RoomServerOptions first;
  first.StartRedis = true;
  Testing::RoomServer serverA(first);
  if (!serverA.SkipReason().empty()) GTEST_SKIP() << serverA.SkipReason();
  ASSERT_TRUE(serverA.IsRunning()) << serverA.FailureReason() << "\n" << serverA.Log();
  Testing::RoomServerOptions second;
  second.RedisUrl = serverA.RedisUrl();
  Testing::RoomServer serverB(second);
  ASSERT_TRUE(serverB.IsRunning()) << serverB.FailureReason() << "\n" << serverB.Log();
  ASSERT_NE(serverA.Address(), serverB.Address());

  ProbeProcess ann({"--server", serverA.Address(), "--version", "4", "--nick", "Ann"}, "Ann on A");
  ProbeProcess bob({"--server", serverB.Address(), "--version", "4", "--nick", "Bob"}, "Bob on B");
  ASSERT_TRUE(ann.Started() && bob.Started()) << Testing::RoomProbeExecutable();
  const auto expect = [](ProbeProcess& probe, const std::string& prefix, const ProbeProcess& other) {
    EXPECT_TRUE(probe.Expect(prefix).has_value()) << "no \"" << prefix << "\"\n"
                                                   << probe.Transcript() << other.Transcript();
  };
  ann.Send("connect");
  expect(ann, "connected-to-master", bob);
  ann.Send("create 4321 max=6 playerTtl=10000");
  expect(ann, "joined 4321 actor=1", bob);
  bob.Send("connect");
  expect(bob, "connected-to-master", ann);
  // The name is taken across processes too.
  bob.Send("create 4321");
  expect(bob, "create-failed GameIdAlreadyExists", ann);
  bob.Send("join 4321");
  expect(bob, "joined 4321 actor=2 master=1", ann);
  expect(ann, "entered 2 Bob", bob);
  ann.Send("send 0 * hello-from-a");
  expect(bob, "message code=0 sender=1 data=hello-from-a", ann);
  bob.Send("send 1 1 hello-from-b");
  expect(ann, "message code=1 sender=2 data=hello-from-b", bob);
  bob.Send("leave");
  expect(ann, "left 2 inactive=0", bob);

  EXPECT_EQ(ann.Finish(), 0) << ann.Transcript();
  EXPECT_EQ(bob.Finish(), 0) << bob.Transcript();
}

}  // namespace
