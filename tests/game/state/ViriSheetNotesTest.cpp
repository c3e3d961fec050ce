// The sheet record: its shape, its lookups and its JSON.

#include <gtest/gtest.h>

#include "engine/json/Archive.h"
#include "game/state/LocalGameData.h"
#include "ViriSheetNotesTestSupport.h"

namespace {

using namespace NotesTesting;

// Builds the sheet from a whole match, where the seat ids and the row count come from the game
// data; the other tests pass them directly.
TEST(ViriSheetNotes, CreateGivesOneColumnPerSeatAndTheEnvelopeLast) {
  const auto gameData = MakeMatch({Cards({1, 2, 3, 4, 5}), Cards({6, 7, 8, 9, 10}), Cards({11, 13, 14, 15}),
                                   Cards({16, 17, 18, 19, 20})},
                                  Cards({0, 6, 12}));
  const ViriSheetNotes notes = ViriSheetNotes::Create(*gameData, "p2", {5, 5, 4, 4});

  EXPECT_EQ(notes.PlayerId(), "p2");
  ASSERT_EQ(notes.Hands().size(), 5u);
  for (int i = 0; i < 4; ++i) {
    const auto* hand = notes.GetHandInfo(i);
    EXPECT_EQ(hand->PlayerId, SeatId(i));
    EXPECT_EQ(hand->PlayerIndex, i);
    // NumCards comes from the counts handed to Create, 5, 5, 4 and 4 in seat order.
    EXPECT_EQ(hand->NumCards, i < 2 ? 5 : 4);
    // One cell per card of the standard deck: 6 + 6 + 9 = 21.
    EXPECT_EQ(hand->NumCells(), 21);
  }
  const auto* envelope = notes.GetEnvelopeInfo();
  EXPECT_EQ(envelope->PlayerId, "Envelope");
  // The envelope takes the index after the last seat, so with four seats it is 4. Code that walks
  // player indices must stop before it.
  EXPECT_EQ(envelope->PlayerIndex, 4);
  EXPECT_EQ(envelope->NumCards, 3);
  EXPECT_EQ(envelope->NumCells(), 21);
  for (const auto& hand : notes.Hands())
    for (auto cell : hand.Notes()) EXPECT_TRUE(cell.Empty());
}

TEST(ViriSheetNotes, LookupsKeepSeatsAndEnvelopeApart) {
  ViriSheetNotes notes = ViriSheetNotes::Create({"a", "b", "c"}, 21, "a", {6, 6, 6});
  // These compare addresses: the lookups by name and by index must return the sheet's own column,
  // so that a mark set through one is seen through the other.
  EXPECT_EQ(notes.GetPlayerHandInfo("b"), notes.GetHandInfo(1));
  EXPECT_EQ(notes.GetPlayerHandInfo("Envelope"), nullptr);
  EXPECT_EQ(notes.GetPlayerHandInfo("nobody"), nullptr);
  EXPECT_EQ(notes.GetColumn("Envelope"), notes.GetEnvelopeInfo());
  EXPECT_EQ(notes.GetColumn("c"), notes.GetHandInfo(2));
  // With three seats the envelope sits at index 3, so 4 is the first index without a column.
  EXPECT_EQ(notes.GetHandInfo(4), nullptr);
  EXPECT_EQ(notes.GetHandInfo(-1), nullptr);
  EXPECT_EQ(notes.GetPlayerHandInfos().size(), 3u);

  // A sheet of the wrong shape (from a peer or a file) reads as empty, never out of bounds.
  const ViriSheetNotes empty;
  // A default sheet has no columns at all, so the envelope lookup cannot simply take the last one.
  EXPECT_EQ(empty.GetEnvelopeInfo(), nullptr);
  EXPECT_TRUE(empty.GetPlayerHandInfos().empty());
  EXPECT_TRUE(notes.GetHandInfo(0)->GetCell(21).Empty());
  EXPECT_TRUE(notes.GetHandInfo(0)->GetCell(-1).Empty());
}

// Pins the exact text, including member order and the type name on each nested object, since a
// renamed or reordered member would change what is written.
TEST(ViriSheetNotes, JsonWritesMarkedMembersWithTypeNamesAndReadsBack) {
  ViriSheetNotes notes = ViriSheetNotes::Create({"a"}, 2, "a", {2});
  // Number(1) | kTick is 256 + 1, the 257 expected in the text below. The other cells are written
  // as 0 rather than left out.
  notes.GetHandInfo(0)->SetCell(1, Number(1) | kTick);
  const Engine::Json::Options options{.typeNames = true};
  const std::string text = Engine::Json::Write(notes, options);
  EXPECT_EQ(text,
            R"({"$type":"Vesko.Data.ViriSheetNotes, Vesko","m_PlayerId":"a","m_Hands":[)"
            R"({"$type":"Vesko.Data.ViriSheetNotes+HandInfo, Vesko","PlayerId":"a","PlayerIndex":0,"NumCards":2,)"
            R"("m_Notes":[{"$type":"Vesko.Utils.BitSet32, Vesko","m_Value":0},{"$type":"Vesko.Utils.BitSet32, Vesko","m_Value":257}]},)"
            R"({"$type":"Vesko.Data.ViriSheetNotes+HandInfo, Vesko","PlayerId":"Envelope","PlayerIndex":1,"NumCards":3,)"
            R"("m_Notes":[{"$type":"Vesko.Utils.BitSet32, Vesko","m_Value":0},{"$type":"Vesko.Utils.BitSet32, Vesko","m_Value":0}]}]})");

  ViriSheetNotes back;
  Engine::Json::Read(text, back, options);
  // Writing the sheet again and comparing text checks each written member at once, without relying
  // on an equality operator.
  EXPECT_EQ(Engine::Json::Write(back, options), text);
  EXPECT_EQ(back.GetHandInfo(0)->GetCell(1).RawValue(), Number(1) | kTick);

  // Inside the device's local data, as saves carry it.
  Vesko::LocalGameData local(std::string("a"), std::make_shared<ViriSheetNotes>(notes));
  const std::string localText = Engine::Json::Write(local, options);
  Vesko::LocalGameData localBack;
  Engine::Json::Read(localText, localBack, options);
  ASSERT_TRUE(localBack.LocalViriSheetNotes());
  EXPECT_EQ(Engine::Json::Write(*localBack.LocalViriSheetNotes(), options), text);
}

// The cases are a null column, a negative bit mask, the type name of another class, and an object
// where the column list belongs. Each must throw instead of leaving a half-read sheet to be used.
TEST(ViriSheetNotes, MalformedJsonIsRefused) {
  const Engine::Json::Options options{.typeNames = true};
  const char* bad[] = {
      R"({"$type":"Vesko.Data.ViriSheetNotes, Vesko","m_Hands":[null]})",
      R"({"$type":"Vesko.Data.ViriSheetNotes, Vesko","m_Hands":[{"m_Notes":[{"m_Value":-1}]}]})",
      R"({"$type":"Vesko.Data.GameData, Vesko","m_PlayerId":"a"})",
      R"({"m_PlayerId":"a","m_Hands":{}})",
  };
  for (const char* text : bad) {
    // A new sheet per case, so nothing read before one failure can affect the next.
    ViriSheetNotes notes;
    EXPECT_THROW(Engine::Json::Read(text, notes, options), Engine::Json::Error) << text;
  }
}

}  // namespace
