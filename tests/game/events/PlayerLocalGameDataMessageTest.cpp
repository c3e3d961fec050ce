/*
 * Pins the JSON text that PlayerLocalGameDataMessage writes for a LocalGameData record and what
 * reading that text gives back. Notes builds the notes sheet and kNotesJson spells out its text,
 * so the two must change together. The write test compares whole strings, the round trip reads its
 * own output, and the last test feeds unreadable input and counts the logged errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Bytes.h"
#include "game/events/PlayerLocalGameDataMessage.h"
#include "game/state/LocalGameData.h"
#include "game/state/ViriSheetNotes.h"
#include "support/TestSupport.h"

using Vesko::LocalGameData;
using Vesko::Data::ViriSheetNotes;
using Vesko::Events::PlayerLocalGameDataMessage;

namespace {

// Builds a sheet with one player hand and the envelope, both with two cells. Cell 1 is set to 5
// and cell 0 stays untouched, which gives m_Value 0 and then m_Value 5, so a swapped or dropped
// cell shows up in the text.
std::shared_ptr<ViriSheetNotes> Notes(const std::string& owner) {
  ViriSheetNotes::HandInfo hand;
  hand.PlayerId = "p2";
  hand.PlayerIndex = 1;
  hand.NumCards = 2;
  hand.ResizeCells(2);
  hand.SetCell(1, Vesko::Utils::BitSet32(5));
  ViriSheetNotes::HandInfo envelope;
  envelope.PlayerId = ViriSheetNotes::EnvelopeId;
  envelope.PlayerIndex = 2;
  envelope.NumCards = 3;
  envelope.ResizeCells(2);
  return std::make_shared<ViriSheetNotes>(owner, std::vector<ViriSheetNotes::HandInfo>{hand, envelope});
}

std::string Text(const Engine::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

Engine::Bytes BytesOf(const std::string& text) { return Engine::Bytes(text.begin(), text.end()); }

// Member order and the absence of spaces matter, because the expected text is compared character
// by character.
const char* const kNotesJson =
    R"({"m_PlayerId":"p1","m_Hands":[{"PlayerId":"p2","PlayerIndex":1,"NumCards":2,"m_Notes":[{"m_Value":0},{"m_Value":5}]},)"
    R"({"PlayerId":"Envelope","PlayerIndex":2,"NumCards":3,"m_Notes":[{"m_Value":0},{"m_Value":0}]}]})";

}  // namespace

TEST(PlayerLocalGameDataMessageTest, WritesOneMemberWithTheRecordsTwoJsonMembersAndNoTypeNames) {
  struct WireCase {
    std::string label;
    std::shared_ptr<LocalGameData> record;
    std::string expected;
  };
  const std::vector<WireCase> cases = {
      {"notes and player id", std::make_shared<LocalGameData>(std::string("p1"), Notes("p1")),
       std::string(R"({"LocalGameData":{"m_LocalViriSheetNotes":)") + kNotesJson + R"(,"m_LocalPlayerId":"p1"}})"},
      {"no notes and no player id yet", std::make_shared<LocalGameData>(),
       R"({"LocalGameData":{"m_LocalViriSheetNotes":null,"m_LocalPlayerId":null}})"},
      {"a null record", nullptr, R"({"LocalGameData":null})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PlayerLocalGameDataMessage message(c.record);
    // Both sides are shared pointers, so this compares identity, not content; in the third case
    // both are null.
    EXPECT_EQ(message.LocalGameData, c.record) << "the message holds the record itself";
    EXPECT_EQ(Text(message.Serialize()), c.expected);
  }
}

TEST(PlayerLocalGameDataMessageTest, ReadingGivesANewRecordWithTheNotesAndThePlayerId) {
  auto sent = std::make_shared<LocalGameData>(std::string("p1"), Notes("p1"));
  const Engine::Bytes bytes = PlayerLocalGameDataMessage(sent).Serialize();
  auto received = PlayerLocalGameDataMessage::Deserialize(bytes);
  ASSERT_NE(received, nullptr);
  ASSERT_NE(received->LocalGameData, nullptr);
  // Reading must build its own record; that the content is equal is checked through the text
  // below.
  EXPECT_NE(received->LocalGameData, sent);
  EXPECT_EQ(received->LocalGameData->LocalPlayerId(), std::optional<std::string>("p1"));
  ASSERT_NE(received->LocalGameData->LocalViriSheetNotes(), nullptr);
  EXPECT_EQ(Text(received->Serialize()), Text(bytes)) << "written, read and written again is the same text";
}

TEST(PlayerLocalGameDataMessageTest, UnreadableBytesAreLoggedAndGiveNoMessage) {
  struct BadCase {
    std::string label;
    std::string text;
  };
  // The inputs fail at different depths: no text, text cut off after the colon, valid JSON with a
  // number where the player id string belongs, and a bare null, which is valid JSON but holds no
  // message.
  const std::vector<BadCase> cases = {
      {"empty", ""},
      {"not JSON", "{\"LocalGameData\":"},
      {"wrong kind of value", R"({"LocalGameData":{"m_LocalPlayerId":17}})"},
      {"a JSON null", "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Made anew for each case, so the count of one belongs to this input alone.
    Testing::LogCapture log;
    EXPECT_EQ(PlayerLocalGameDataMessage::Deserialize(BytesOf(c.text)), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  }
}
