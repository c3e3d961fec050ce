// The data folder's return record, and when the multiplayer facade writes
// and clears it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/filesystem/File.h"
#include "net/VeskoMultiplayer.h"
#include "net/rejoin/RoomReturnRecord.h"
#include "net/rellix/IRellixClient.h"
#include "net/rellix/support/FakeRellixClient.h"
#include "support/TestSupport.h"

namespace {

using Vesko::VeskoMultiplayer;
using Vesko::Network::RoomReturnRecord;
using Room = RoomReturnRecord::Room;

// Nothing here makes the data folder: WriteText makes it for the tests that plant a file, and in
// the others the record has to make it when it first writes.
std::string RecordPath(const std::string& name) { return Testing::NewTempSubdir(name) + "/data/room_return.json"; }

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// a record opens the file.
void WriteText(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::trunc) << text;
}

// Only name and token vary between tests; the three fields between them are filled in so that
// comparing whole rooms also notices one of those being lost on the way through the file.
Room FriendsRoom(const std::string& name = "4821", const std::string& token = "tokA") {
  return Room{name, "PlayWithFriends", "Classic", "theme_manor", token};
}

TEST(RoomReturnRecord, KeepsOneUserIdForGoodAndTheRoomUntilForgotten) {
  const std::string path = RecordPath("ReturnRecord_Keeps");
  RoomReturnRecord first(path);
  EXPECT_FALSE(first.Load()) << "no file: nothing to go back to";
  // Asking for the id is what creates it, and it is written at once: the new object two checks
  // further down has nothing but the file to read it from.
  const std::string userId = first.UserId();
  EXPECT_EQ(userId.size(), 24u);
  EXPECT_TRUE(RoomReturnRecord::IsUserId(userId));
  EXPECT_EQ(RoomReturnRecord(path).UserId(), userId) << "a restarted program presents the same id";

  ASSERT_TRUE(first.Save(FriendsRoom()));
  ASSERT_TRUE(first.Save(FriendsRoom("4821", "tokB"))) << "every join's token replaces the last";
  // Loaded through a new object, so the answer comes from the file and not from what `first`
  // remembers.
  const auto loaded = RoomReturnRecord(path).Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, FriendsRoom("4821", "tokB"));

  ASSERT_TRUE(first.Forget());
  EXPECT_FALSE(RoomReturnRecord(path).Load());
  EXPECT_EQ(RoomReturnRecord(path).UserId(), userId) << "forgetting the room keeps the id";
  EXPECT_TRUE(first.Forget()) << "nothing to forget is no error";

  // A room without a name or a token could not be rejoined, so Save refuses it; the Load that
  // follows shows that the refused rooms left no trace in the file.
  EXPECT_FALSE(first.Save(FriendsRoom("", "tok"))) << "no room name";
  EXPECT_FALSE(first.Save(FriendsRoom("4821", ""))) << "no token";
  EXPECT_FALSE(RoomReturnRecord(path).Load());
  // Only the atomic write's file is left in the folder.
  int files = 0;
  // The entries are only counted. A temporary file left beside room_return.json would make it two.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    ++files;
  EXPECT_EQ(files, 1);
}

TEST(RoomReturnRecord, AFileThatDoesNotReadIsNoRoomAndGetsANewIdWrittenOverIt) {
  // The third and fourth rows carry a room with both name and token, so it is not for want of
  // those that Load gives nothing: a room beside an unusable id is not offered.
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"not JSON", "{\"userId\": \"abc"},
      {"an array", "[1, 2]"},
      {"an id of the wrong kind", R"({"userId": 12, "room": {"name": "1", "token": "t"}})"},
      {"an id that is no id", R"({"userId": "../../etc", "room": {"name": "1", "token": "t"}})"},
      {"an empty file", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = RecordPath("ReturnRecord_Bad");
    WriteText(path, c.text);
    RoomReturnRecord record(path);
    // Load comes before UserId because UserId replaces the file; the other way round the bad text
    // would no longer be there to read.
    EXPECT_FALSE(record.Load());
    const std::string userId = record.UserId();
    EXPECT_TRUE(RoomReturnRecord::IsUserId(userId));
    EXPECT_EQ(RoomReturnRecord(path).UserId(), userId) << "the new id was written over the bad file";
  }
  // A good id with a room part that lacks its token keeps the id, offers nothing.
  const std::string path = RecordPath("ReturnRecord_NoToken");
  // The id is six characters long where a generated one has 24, and it is still kept: a stored id
  // need not have the generated length.
  WriteText(path, R"({"userId": "abc123", "room": {"name": "4821", "gameType": "Online"}})");
  EXPECT_FALSE(RoomReturnRecord(path).Load());
  EXPECT_EQ(RoomReturnRecord(path).UserId(), "abc123");
}

// The facade over a scripted client: which tokens reach the record.
class ReturnRecordFacade : public ::testing::Test {
protected:
  // The record is handed over before InitNetworking, which connects the facade to the client. The
  // tests then call the client's Listener themselves, in place of a service that issues tokens.
  void SetUp() override {
    path = RecordPath("ReturnRecord_Facade");
    record = std::make_shared<RoomReturnRecord>(path);
    multiplayer.SetReturnRecord(record);
    multiplayer.InitNetworking(client);
    ASSERT_TRUE(client->Listener) << "the facade hears the client's tokens";
  }
  // Gives the facade a current room, entered as actor 2, whose name it can hold against the name
  // that comes with a token.
  void InRoom(const std::string& name) {
    Qzt::Network::Rellix::ServiceRoom room;
    room.Name = name;
    client->EnterRoom(room, 2);
  }
  // A new record object reads the file each time, so the checks see what was written and not what
  // the facade or its record holds in memory.
  std::optional<Room> Stored() const { return RoomReturnRecord(path).Load(); }

  std::string path;
  std::shared_ptr<RoomReturnRecord> record;
  std::shared_ptr<NetTesting::FakeRellixClient> client = std::make_shared<NetTesting::FakeRellixClient>();
  VeskoMultiplayer multiplayer{nullptr};
};

TEST_F(ReturnRecordFacade, WritesAtEveryJoinOfTheMatchsRoomAndClearsOnForget) {
  // Name and token are left empty because the facade fills them in from the latest token it heard:
  // "5150" and "tok1" in the first check of a stored record.
  const Room match{"", "Online", "Variant", "theme_docks", ""};
  // Step by step: what is done, then the record it leaves.
  client->Listener("5150", "tok1");
  EXPECT_FALSE(Stored()) << "a token without a match to return to is not written";
  multiplayer.SetReturnMatch(match);
  ASSERT_TRUE(Stored()) << "the match set: written with the latest token";
  EXPECT_EQ(*Stored(), (Room{"5150", "Online", "Variant", "theme_docks", "tok1"}));
  InRoom("5150");
  client->Listener("5150", "tok2");
  EXPECT_EQ(Stored()->Token, "tok2") << "a rejoin's token replaces the last";
  client->Listener("7777", "late");
  EXPECT_EQ(Stored()->RoomName, "5150") << "a token of another room than the current one is not written";
  // This room again has no name and no token; those already known, "5150" and "tok2", must survive
  // the rewrite.
  multiplayer.SetReturnMatch(Room{"", "Online", "Classic", "theme_manor", ""});
  EXPECT_EQ(Stored()->ThemeId, "theme_manor") << "the match's game arriving rewrites theme and mode";
  EXPECT_EQ(Stored()->Token, "tok2");

  const std::string userId = record->UserId();
  multiplayer.ForgetReturn();
  EXPECT_FALSE(Stored()) << "the match's end or a leave for good";
  // Room 5150 is still the client's current room, so it is the forgotten match and not the room's
  // name that keeps this token out.
  client->Listener("5150", "tok3");
  EXPECT_FALSE(Stored()) << "after forgetting, no token is written until a match is set again";
  EXPECT_EQ(record->UserId(), userId);
}

TEST_F(ReturnRecordFacade, ARejoinHandsTheRecordsTokenToTheClient) {
  // The token goes two ways: to the client under the room's name, and into the facade's own
  // memory, from which SetReturnMatch writes it below although the Listener was never called.
  multiplayer.PrepareRejoin("5150", "kept");
  EXPECT_EQ(client->Tokens.at("5150"), "kept");
  multiplayer.SetReturnMatch(Room{"", "PlayWithFriends", "Classic", "theme_manor", ""});
  EXPECT_EQ(Stored()->Token, "kept") << "the kept token stays the record's until a new one comes";
}

TEST(ReturnRecordUserId, TheRealClientPresentsTheRecordsUserId) {
  const std::string path = RecordPath("ReturnRecord_UserId");
  auto record = std::make_shared<RoomReturnRecord>(path);
  const std::string userId = record->UserId();
  for (int run = 0; run < 2; ++run) {
    VeskoMultiplayer multiplayer(nullptr);
    // Set before InitNetworking, because that call makes the real client whose settings are read
    // next. Two facades in turn share one record and must present one id.
    multiplayer.SetReturnRecord(record);
    multiplayer.InitNetworking();
    ASSERT_NE(multiplayer.Client(), nullptr);
    EXPECT_EQ(multiplayer.Client()->Settings().UserId, userId) << "run " << run;
  }
  VeskoMultiplayer without(nullptr);
  without.InitNetworking();
  EXPECT_NE(without.Client()->Settings().UserId, userId) << "without a record, an id of the process's own";
}

}  // namespace
