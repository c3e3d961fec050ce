// Cards as bits: set algebra, the deck's bit layout and its lookups.

#include <gtest/gtest.h>

#include <limits>

#include "engine/json/Archive.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameCardSet.h"
#include "game/state/StateJson.h"
#include "game/utils/SeededRandom.h"
#include "support/TestSupport.h"

namespace {

using Vesko::Data::GameCardDeck;
using Vesko::Data::GameCardId;
using Vesko::Data::GameCardSet;
using Vesko::DataStore::ECardCategory;

// Numbering starts at 0, so Ids("T_Room", 9) ends with T_Room8.
std::vector<std::string> Ids(const std::string& prefix, int n) {
  std::vector<std::string> ids;
  for (int i = 0; i < n; ++i) ids.push_back(prefix + std::to_string(i));
  return ids;
}

// 6 + 6 + 9 = 21 cards: suspects on bits 0 to 5, weapons on 6 to 11, rooms on 12 to 20.
std::shared_ptr<GameCardDeck> ClassicDeck() {
  return GameCardDeck::CreateFromIds(Ids("T_Suspect", 6), Ids("T_Weapon", 6), Ids("T_Room", 9));
}

TEST(GameCardSet, SetAlgebraIsPureAndBitwise) {
  const GameCardSet a(0b1011), b(0b0110);
  // Subtract clears the bits of b: 1011 without 0110 is 1001. Difference is the symmetric one,
  // keeping what exactly one side has: 1011 xor 0110 is 1101. The inverse flips all 64 bits and is
  // not cut to a deck, so intersect it with a deck's CardSet before counting cards.
  struct Case {
    const char* name;
    GameCardSet result;
    std::int64_t expected;
  } cases[] = {
      {"union", a.Union(b), 0b1111},      {"+", a + b, 0b1111},
      {"|", a | b, 0b1111},               {"add id", a.Add(GameCardId(0b100)), 0b1111},
      {"subtract", a.Subtract(b), 0b1001}, {"-", a - b, 0b1001},
      {"intersection", a & b, 0b0010},    {"difference", a.Difference(b), 0b1101},
      {"inverse", ~a, ~std::int64_t(0b1011)}, {"id complement", ~GameCardId(1), ~std::int64_t(1)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result.Value(), c.expected) << c.name;
  EXPECT_EQ(a.Value(), 0b1011) << "operands unchanged";
  EXPECT_TRUE(a.Contains(GameCardId(0b1000)));
  EXPECT_FALSE(a.Contains(GameCardId(0b0100)));
  // NONE is contained in no set, so a failed lookup does not pass for a held card.
  EXPECT_FALSE(a.Contains(GameCardId(GameCardId::NONE)));
  EXPECT_EQ(a.GetNumCards(), 3);
  EXPECT_EQ(static_cast<GameCardSet>(GameCardId(4)), GameCardSet(4));
}

TEST(GameCardSet, SingleCardsIndicesAndText) {
  // The empty set counts as single. A caller that needs exactly one card must test Empty() as
  // well.
  EXPECT_TRUE(GameCardSet().IsSingleCard());
  EXPECT_TRUE(GameCardSet(1 << 20).IsSingleCard());
  EXPECT_FALSE(GameCardSet(0b11).IsSingleCard());
  // Zero has no set bit, so the index is -1, and the same goes for NONE. Check for it before using
  // the index to address a list.
  EXPECT_EQ(GameCardSet::BitIndex(0), -1);
  EXPECT_EQ(GameCardSet::BitIndex(0b1000), 3);
  EXPECT_EQ(GameCardId(GameCardId::NONE).GetCardIndex(), -1);
  EXPECT_EQ(GameCardId(1 << 30).GetCardIndex(), 30);

  EXPECT_EQ(GameCardSet().ToString(), "empty");
  EXPECT_EQ(GameCardSet(1).ToString(), "1");
  // The text counts cards from 1: bits 0 and 2 print as "1,3". UnpackIndicesInto below counts from
  // 0.
  EXPECT_EQ(GameCardSet(0b101).ToString(), "1,3");

  // Each element is a one-bit mask, not an index, in ascending order.
  EXPECT_EQ(GameCardSet(0b10110).Unpack(), (std::vector<std::int64_t>{0b10, 0b100, 0b10000}));
  // The lowest card, bit 63 included (a signed negation there is undefined).
  EXPECT_EQ(GameCardSet().Lowest(), GameCardId(GameCardId::NONE));
  EXPECT_EQ(GameCardSet(0b10110).Lowest(), GameCardId(0b10));
  // The minimum of int64 has bit 63 alone set, so it is a single card whose value is negative.
  EXPECT_EQ(GameCardSet(std::numeric_limits<std::int64_t>::min()).Lowest().GetCardIndex(), 63);
  EXPECT_EQ(GameCardSet(std::numeric_limits<std::int64_t>::min()).Unpack(),
            (std::vector<std::int64_t>{std::numeric_limits<std::int64_t>::min()}));
  // The 99 already in the vector must survive: the call appends and does not clear, so a caller
  // that reuses a vector has to empty it first.
  std::vector<int> indices{99};
  GameCardSet(0b10110).UnpackIndicesInto(indices);
  EXPECT_EQ(indices, (std::vector<int>{99, 1, 2, 4}));
}

TEST(GameCardSet, PickRandomTakesOneDrawPerNonEmptyPick) {
  // The pick is the (r+1)-th set bit for r = Next(n); a mirror generator
  // seeded alike must agree after every pick, and the empty set draws nothing.
  Vesko::Utils::SeededRandom rng(7), mirror(7);
  // Five cards, on bits 0, 5, 6, 9 and 11. A draw of r = 3 therefore picks bit 9, value 512.
  const GameCardSet set(0b1010'0110'0001);
  for (int i = 0; i < 50; ++i) {
    const GameCardSet picked = set.PickRandom(rng);
    // The mirror has to draw once per round with the same bound. One draw more or less in
    // PickRandom would put the two generators out of step for the remaining rounds.
    const int r = mirror.Next(set.GetNumCards());
    EXPECT_EQ(picked.Value(), set.Unpack()[static_cast<std::size_t>(r)]);
  }
  EXPECT_TRUE(GameCardSet().PickRandom(rng).Empty());
  EXPECT_EQ(rng.Next(), mirror.Next()) << "an empty pick must not draw";
}

TEST(GameCardSet, JsonIsTypeNameAndValue) {
  // The shift binds tighter than the or: 2^40 + 5 = 1099511627781. The value lies above 32 bits,
  // so a reader or writer that narrowed it would lose the high bit.
  const GameCardSet set(std::int64_t(1) << 40 | 5);
  const std::string json = Vesko::Data::WriteState(set);
  EXPECT_EQ(json, R"({"$type":"Vesko.Data.GameCardSet, Vesko","m_Value":1099511627781})");
  GameCardSet back;
  ASSERT_TRUE(Vesko::Data::TryReadState(json, back));
  EXPECT_EQ(back, set);
}

TEST(GameCardDeck, OneBitPerCardSuspectsThenWeaponsThenRooms) {
  auto deck = ClassicDeck();
  ASSERT_NE(deck, nullptr);
  EXPECT_EQ(deck->NumCards(), 21);
  EXPECT_EQ(deck->CardSet().Value(), (1 << 21) - 1);
  EXPECT_FALSE(deck->CardDeckId().has_value());
  // An offset is the sum of the counts before it, and a mask is count ones shifted by that offset:
  // weapons are 0x3F << 6 = 0xFC0, rooms 0x1FF << 12 = 0x1FF000.
  struct Expected {
    ECardCategory id;
    const char* name;
    int count, offset;
    std::int64_t mask;
    const char* locKey;
  } expected[] = {
      {ECardCategory::Suspect, "Suspect", 6, 0, 0x3F, "GeneralFrontend/Text/Suspects"},
      {ECardCategory::Weapon, "Weapon", 6, 6, 0xFC0, "GeneralFrontend/Text/Weapons"},
      {ECardCategory::Room, "Room", 9, 12, 0x1FF000, "GeneralFrontend/Text/Rooms"},
  };
  ASSERT_EQ(deck->Categories().size(), 3u);
  std::int64_t all = 0;
  for (int i = 0; i < 3; ++i) {
    const auto& c = deck->Categories()[static_cast<std::size_t>(i)];
    EXPECT_EQ(c.Id, expected[i].id);
    EXPECT_EQ(c.Name, expected[i].name);
    EXPECT_EQ(c.Index, i);
    EXPECT_EQ(c.Count, expected[i].count);
    EXPECT_EQ(c.Offset, expected[i].offset);
    EXPECT_EQ(c.CardSet.Value(), expected[i].mask);
    EXPECT_EQ(c.LocKey(), expected[i].locKey);
    EXPECT_EQ(all & c.CardSet.Value(), 0) << "categories are disjoint";
    // Gathers the masks so that, after the loop, the categories together can be compared with the
    // whole deck: no overlap and no bit left over.
    all |= c.CardSet.Value();
  }
  EXPECT_EQ(all, deck->CardSet().Value());

  EXPECT_EQ(deck->GetGameCardIdForCardId("T_Weapon0").Value(), 1 << 6);
  // Rooms start at bit 12, so T_Room8 is 12 + 8 = 20.
  EXPECT_EQ(deck->GetGameCardIdForCardId("T_Room8").Value(), 1 << 20);
  // The whole id is compared, so a matching ending such as Room8 is not enough. An unknown id
  // gives NONE.
  EXPECT_EQ(deck->GetGameCardIdForCardId("Other_Room8"), GameCardId(GameCardId::NONE));
  EXPECT_EQ(deck->GetCardIdByGameCardId(GameCardId(1 << 12)), "T_Room0");
  EXPECT_EQ(deck->GetCategoryForCardId(GameCardId(1 << 7))->Id, ECardCategory::Weapon);
  // Bit 25 lies past the 21 cards. This lookup answers null, while GetCardIdByGameCardId throws
  // for a card outside the deck.
  EXPECT_EQ(deck->GetCategoryForCardId(GameCardId(1 << 25)), nullptr);
  EXPECT_EQ(deck->GetDataStoreCards().size(), 21u);
  // The position in the list equals the card's bit index, so entry 6 is the first weapon.
  EXPECT_EQ(deck->GetDataStoreCards()[6], "T_Weapon0");
}

TEST(GameCardDeck, AtMostThirtyOneCards) {
  // 6 + 10 + 15 = 31 cards fill bits 0 to 30, the rooms being fifteen ones from bit 16.
  auto full = GameCardDeck::CreateFromIds(Ids("S", 6), Ids("W", 10), Ids("R", 15));
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->NumCards(), 31);
  EXPECT_EQ(full->CardSet().Value(), 0x7FFFFFFF) << "bit 31 and above stay clear";
  EXPECT_EQ(full->Categories()[2].CardSet.Value(), std::int64_t(0x7FFF) << 16);

  Testing::LogCapture log;
  // One room more makes 32 cards. The deck is then refused as a whole with null, not cut short.
  EXPECT_EQ(GameCardDeck::CreateFromIds(Ids("S", 6), Ids("W", 10), Ids("R", 16)), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "at most 31 cards"));
}

TEST(GameCardDeck, LookupOfACardOutsideTheDeckIsAnError) {
  auto deck = ClassicDeck();
  Testing::LogCapture log;
  // Bit 21 is the first one past the deck. In the next case both bits are in the deck, but two
  // cards have no one id.
  EXPECT_THROW(deck->GetCardIdByGameCardId(GameCardId(1 << 21)), std::out_of_range);
  EXPECT_THROW(deck->GetCardIdByGameCardId(GameCardId(0b11)), std::out_of_range) << "not a single card";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no card"));
}

TEST(GameCardDeck, SuggestionSetNamesTheFirstMissingCategory) {
  auto deck = ClassicDeck();
  const GameCardSet suspect(1), weapon(1 << 6), weapon2(1 << 7), room(1 << 12);
  // The check order is suspect, room, weapon, not the deck's order: a lone suspect is reported as
  // lacking a room although the weapon is missing too. Two weapons still pass, so a category needs
  // at least one card, not exactly one.
  struct Case {
    GameCardSet set;
    bool valid;
    const char* missing;
  } cases[] = {
      {weapon, false, "Suspect"},
      {suspect, false, "Room"},
      {suspect | weapon, false, "Room"},
      {suspect | room, false, "Weapon"},
      {suspect | weapon | weapon2 | room, true, nullptr},
  };
  for (const Case& c : cases) {
    // The capture is made anew for each case, so a message belongs to the case that caused it.
    Testing::LogCapture log;
    EXPECT_EQ(deck->IsValidSuggestionSet(c.set), c.valid) << c.set.ToString();
    if (c.missing) {
      // The message prints the set with card numbers from 1, so the lone weapon on bit 6 appears
      // as 7.
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "IsValidSuggestionSet == false: " + c.set.ToString() +
                                                            " does not contain card of category " + c.missing));
    }
  }
}

}  // namespace
