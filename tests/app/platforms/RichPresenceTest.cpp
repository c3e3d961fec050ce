/*
 * Drives the static RichPresence calls and checks the two things they do: keep the last status and
 * data locally, and pass the call on to the installed handlers. The first test runs with no
 * handlers at all, so it sees the local state alone. The second installs two that write into one
 * journal, which shows the order across handlers as well as within one. The state is static, so
 * the fixture resets it on both sides of a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/platforms/RichPresence.h"

namespace {

using Qzt::Presence::RichPresence;

// Writes every call it is handed into one shared journal.
class JournalPresence : public RichPresence {
public:
  JournalPresence(std::string name, std::vector<std::string>& journal) : m_Name(std::move(name)), m_Journal(journal) {}

protected:
  void _Init() override { Write("init"); }
  void _SetStatus(const RichPresenceStatus& status) override { Write("status " + status.Simple); }
  void _SetData(const std::string& key, const std::string& value) override { Write("data " + key + "=" + value); }
  void _SetConnectData(const std::string& data) override { Write("connect " + data); }
  void _SetGroup(const std::string& group, int size) override { Write("group " + group + " " + std::to_string(size)); }
  void _Clear() override { Write("clear"); }

private:
  // The name in front tells the handlers apart, since both append to the same vector.
  void Write(const std::string& line) { m_Journal.push_back(m_Name + ": " + line); }
  std::string m_Name;
  std::vector<std::string>& m_Journal;
};

class RichPresenceTest : public ::testing::Test {
protected:
  void SetUp() override { RichPresence::Reset(); }
  void TearDown() override { RichPresence::Reset(); }
};

TEST_F(RichPresenceTest, TheLocalStateKeepsTheLastValuesUntilClear) {
  EXPECT_EQ(RichPresence::GetCurrentStatus(), nullptr);
  EXPECT_EQ(RichPresence::GetData("ROOM_CODE"), "<unknown>");
  RichPresence::SetData("ROOM_CODE", "1234");
  // Setting a key again replaces its value, so "5678" is what the read below finds, not "1234".
  RichPresence::SetData("ROOM_CODE", "5678");
  RichPresence::SetData("GAME_MODE", "Classic");
  RichPresence::SetStatus({"full", "simple", {{"fr", "complet"}}});
  // Neither is kept.
  RichPresence::SetConnectData("+lobby 5678");
  RichPresence::SetGroup("Room 5678", 3);
  EXPECT_EQ(RichPresence::GetData("ROOM_CODE"), "5678");
  ASSERT_NE(RichPresence::GetCurrentStatus(), nullptr);
  EXPECT_EQ(RichPresence::GetCurrentStatus()->Simple, "simple");
  EXPECT_EQ(RichPresence::GetCurrentStatus()->FullResolvedAllLanguages.at("fr"), "complet");

  RichPresence::Clear();
  EXPECT_EQ(RichPresence::GetCurrentStatus(), nullptr);
  // The last two are the connect and group texts used as keys; like the cleared keys they read as
  // "<unknown>", not as an empty string.
  for (const char* key : {"ROOM_CODE", "GAME_MODE", "+lobby 5678", "Room 5678"})
    EXPECT_EQ(RichPresence::GetData(key), "<unknown>") << key;
}

TEST_F(RichPresenceTest, EveryCallIsForwardedToEachHandlerInOrder) {
  std::vector<std::string> journal;
  auto first = std::make_shared<JournalPresence>("a", journal);
  auto second = std::make_shared<JournalPresence>("b", journal);
  RichPresence::SetData("STALE", "x");
  // The null entry is skipped without ending the loop, so the handler after it is still installed.
  RichPresence::Init({first, nullptr, second});
  // Every handler is initialised before the first one is cleared: two passes over the list, not
  // init and clear per handler.
  EXPECT_EQ(journal, (std::vector<std::string>{"a: init", "b: init", "a: clear", "b: clear"}));
  EXPECT_EQ(RichPresence::GetData("STALE"), "<unknown>");  // Init ends with a clear

  // Drops the four lines Init produced, so the next comparison starts with the first SetData.
  journal.clear();
  RichPresence::SetData("ROOM_CODE", "42");
  RichPresence::SetConnectData("+lobby 42");
  RichPresence::SetGroup("Room", 2);
  RichPresence::SetStatus({"full", "In room 42", {}});
  RichPresence::Clear();
  // Each call reaches "a" and then "b" before the next call starts. The status lines carry the
  // Simple text because that is what the journal writes.
  EXPECT_EQ(journal, (std::vector<std::string>{"a: data ROOM_CODE=42", "b: data ROOM_CODE=42", "a: connect +lobby 42",
                                               "b: connect +lobby 42", "a: group Room 2", "b: group Room 2",
                                               "a: status In room 42", "b: status In room 42", "a: clear",
                                               "b: clear"}));
}

}  // namespace
