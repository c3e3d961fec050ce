// The U helpers for viri-sheet notes and cards.

#include <gtest/gtest.h>

#include "../state/ViriSheetNotesTestSupport.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/assets/Texture2D.h"
#include "game/ai/AIViriSheet.h"
#include "game/logic/GameContext.h"
#include "game/state/LocalGameData.h"
#include "game/utils/UNotes.h"
#include "support/TestSupport.h"

namespace {

using namespace NotesTesting;
namespace U = Vesko::U;

// One card of each category. Together with the four hands below it uses the 21 cards of the deck
// once each: 3 here and 5 + 5 + 4 + 4 dealt. Moving a card in one place has to be balanced in
// another to keep the deal whole.
const GameCardSet kSolution = Cards({Suspect(0), Weapon(1), Room(0)});

std::vector<GameCardSet> Hands() {
  return {Cards({Suspect(1), Weapon(0), Room(1), Room(2), Room(3)}),
          Cards({Suspect(2), Weapon(2), Room(4), Room(5), Room(6)}),
          Cards({Suspect(3), Weapon(3), Room(7), Suspect(5)}),
          Cards({Suspect(4), Weapon(4), Weapon(5), Room(8)})};
}

// A match with empty assisted sheets and an empty local sheet of p0.
class UNotesTest : public ::testing::Test {
protected:
  // The order matters: the sheets are created from the match and its card counts, so the match
  // comes first, and the context takes the local data built just before it. Every seat gets an
  // automatic sheet, while the device holds one separate sheet for p0.
  void SetUp() override {
    gameData = MakeMatch(Hands(), kSolution);
    for (const auto& player : gameData->Players()) {
      player->ACTION_SetViriSheetAssistedNotes(std::make_shared<ViriSheetNotes>(
          ViriSheetNotes::Create(*gameData, player->PlayerId(), CardCounts(*gameData))));
    }
    local = std::make_shared<Vesko::LocalGameData>(
        std::string("p0"),
        std::make_shared<ViriSheetNotes>(ViriSheetNotes::Create(*gameData, "p0", CardCounts(*gameData))));
    context = std::make_unique<Vesko::Logic::GameContext>(gameData, nullptr, local);
  }

  // Writes a raw word of note flags into p0's automatic sheet, and SetLocal does the same on the
  // device's sheet. The column is a player id or "Envelope", so a test can put different words in
  // the same cell of both sheets.
  void SetAuto(const std::string& column, int card, std::uint32_t value) {
    SheetOf(*gameData, "p0").GetColumn(column)->SetCell(card, value);
  }
  void SetLocal(const std::string& column, int card, std::uint32_t value) {
    local->LocalViriSheetNotes()->GetColumn(column)->SetCell(card, value);
  }

  std::shared_ptr<GameData> gameData;
  std::shared_ptr<Vesko::LocalGameData> local;
  std::unique_ptr<Vesko::Logic::GameContext> context;
};

// [SECTION] Primary notes

TEST_F(UNotesTest, PrimaryNotePrefersTheAutomaticOne) {
  // Three outcomes are prepared. For p1 both sides have a primary note and the automatic Cross
  // wins. For p2 the automatic word holds just an Eye and a number, which are not primary, so the
  // local QuestionMark answers. In the envelope the automatic cell is empty and the local Tick
  // comes through.
  SetAuto("p1", 3, kCross);
  SetLocal("p1", 3, kTick);
  SetAuto("p2", 4, kEye | Number(1));
  SetLocal("p2", 4, kQuestion | kEye);
  SetLocal("Envelope", 5, kTick | kHesitantCross);

  EXPECT_EQ(U::GetPlayerPrimaryNotesOnItem(*context, "p0", "p1", 3), EViriSheetNote::Cross);
  EXPECT_EQ(U::GetPlayerPrimaryNotesOnItem(*context, "p0", "p2", 4), EViriSheetNote::QuestionMark);
  // Columns can also be given by index: the seats take 0 to 3 and the envelope follows at 4. Index
  // 9 further down is past the envelope and reads as None.
  EXPECT_EQ(U::GetPlayerPrimaryNotesOnItem(*context, "p0", 1, 3), EViriSheetNote::Cross);
  EXPECT_EQ(U::GetPlayerPrimaryNotesOnItem(*context, "p0", 4, 5), EViriSheetNote::Tick);
  EXPECT_EQ(U::GetPlayerPrimaryNotesOnItem(*context, "p0", "Envelope", 5), EViriSheetNote::Tick);
  EXPECT_EQ(U::GetPlayerPrimaryNotesOnItem(*context, "p0", "p3", 6), EViriSheetNote::None);
  // Missing seats, columns and cells read as no note.
  EXPECT_EQ(U::GetPlayerPrimaryNotesOnItem(*context, "ghost", "p1", 3), EViriSheetNote::Tick);
  // The ghost seat above has no automatic sheet, so the device's Tick still answered. Card 99 is
  // on neither sheet, which leaves None.
  EXPECT_EQ(U::GetPlayerPrimaryNotesOnItem(*context, "p0", "p1", 99), EViriSheetNote::None);
  EXPECT_EQ(U::GetPlayerPrimaryNotesOnItem(*context, "p0", 9, 3), EViriSheetNote::None);
  // A default context has neither a match nor local notes, so the helper has to answer None before
  // it reaches for either sheet.
  const Vesko::Logic::GameContext bare;
  EXPECT_EQ(U::GetPlayerPrimaryNotesOnItem(bare, "p0", "p1", 3), EViriSheetNote::None);
}

// [SECTION] Merging

TEST_F(UNotesTest, MergeTakesWholeWordsOfTheSideWithAPrimaryNote) {
  // A cell is taken whole from one side, with no mixing of bits. For p1 the automatic Cross wins
  // and the local Number(2) is lost. For p2 the automatic Eye is not primary, so the local Tick
  // and its number replace it. For p3 neither side has a primary note, a hesitant tick not
  // counting as one, and the cell ends at 0.
  SetAuto("p1", 3, kCross | kEye);
  SetLocal("p1", 3, kTick | Number(2));
  SetAuto("p2", 4, kEye);
  SetLocal("p2", 4, kTick | Number(1));
  SetAuto("p3", 5, kEye);
  SetLocal("p3", 5, Number(3) | kHesitantTick);

  // The result is a sheet of its own for p0. Building it inside either input would break the two
  // checks at the end of this test.
  const auto merged = U::MergeManualAndAutoNotes(*gameData, *local, "p0");
  EXPECT_EQ(merged->PlayerId(), "p0");
  EXPECT_EQ(merged->GetColumn("p1")->GetCell(3).RawValue(), kCross | kEye);
  EXPECT_EQ(merged->GetColumn("p2")->GetCell(4).RawValue(), kTick | Number(1));
  EXPECT_EQ(merged->GetColumn("p3")->GetCell(5).RawValue(), 0u);
  // The inputs stay as they were.
  EXPECT_EQ(CellOf(*gameData, "p0", "p2", 4), kEye);
  EXPECT_EQ(local->LocalViriSheetNotes()->GetColumn("p2")->GetCell(4).RawValue(), kTick | Number(1));
}

TEST_F(UNotesTest, MergeKeepsOneEnvelopeTickWhereTheAutomaticNotesDeducedIt) {
  // The envelope holds one weapon, so an automatic Tick on Weapon(1) rules out the device's ticks
  // on Weapon(0) and Weapon(3). The rule works per category, which is why the two room ticks below
  // may stand side by side.
  SetAuto("Envelope", Weapon(1), kTick);
  SetLocal("Envelope", Weapon(0), kTick);
  SetLocal("Envelope", Weapon(3), kTick | kEye);
  // No automatic deduction among the rooms: the device's guesses stay.
  SetLocal("Envelope", Room(2), kTick);
  SetLocal("Envelope", Room(5), kTick);

  const auto merged = U::MergeManualAndAutoNotes(*gameData, *local, "p0");
  const auto* envelope = merged->GetEnvelopeInfo();
  EXPECT_EQ(envelope->GetCell(Weapon(1)).RawValue(), kTick);
  EXPECT_EQ(envelope->GetCell(Weapon(0)).RawValue(), 0u);
  // The losing cell gives up its tick but keeps its other bits, so the Eye is still there. A merge
  // that cleared the whole word would return 0.
  EXPECT_EQ(envelope->GetCell(Weapon(3)).RawValue(), kEye);
  EXPECT_EQ(envelope->GetCell(Room(2)).RawValue(), kTick);
  EXPECT_EQ(envelope->GetCell(Room(5)).RawValue(), kTick);
}

TEST_F(UNotesTest, MergeWithoutLocalNotesIsTheAutomaticSheet) {
  SetAuto("p1", 2, kTick);
  // Default local data carries no notes sheet. The merge has to treat that as nothing to add and
  // still return the automatic notes.
  const Vesko::LocalGameData none;
  const auto merged = U::MergeManualAndAutoNotes(*gameData, none, "p0");
  EXPECT_EQ(merged->GetColumn("p1")->GetCell(2).RawValue(), kTick);
}

// [SECTION] Knowledge to notes

TEST_F(UNotesTest, KnowledgeBecomesTicksCrossesAndNumbers) {
  auto sheet = Vesko::AI::AIViriSheet::Create(*gameData, "p0", Hands()[0], CardCounts(*gameData));
  // What the sheet's first evaluation deduces about its own hand.
  sheet->GetHandInfo("p0")->AddLack(gameData->CardDeck()->CardSet().Subtract(Hands()[0]));
  // The conversion writes "Envelope" back into the sheet it is given, so it changes its input. The
  // Room(0) knowledge added below still has to reach the envelope column despite this id.
  sheet->m_Envelope.PlayerId = "whatever the model called it";
  auto* p2 = sheet->GetHandInfo("p2");
  p2->AddHas(Cards({Suspect(3)}));
  p2->AddLack(Cards({Weapon(1), Suspect(0)}));
  // Answers are numbered in the order they were added. In this first one S0 is a known lack and
  // Room(1) lies in p0's hand, so Weapon(3) alone gets Number(1). The second answer has no card
  // ruled out, so its cards get Number(2), and the third gets Number(3).
  p2->AddResponse(Cards({Suspect(0), Weapon(3), Room(1)}));  // Room(1) is p0's own
  p2->AddResponse(Cards({Suspect(4), Weapon(4), Room(8)}));
  p2->AddResponse(Cards({Suspect(2), Weapon(5), Room(4)}));
  // An answer the known S3 explains: numbering it would erase the tick.
  p2->AddResponse(Cards({Suspect(3), Weapon(2), Room(5)}));
  sheet->m_Envelope.AddHas(Cards({Room(0)}));

  const auto notes = U::ConvertToViriSheetNotes(*sheet, *gameData, Store());
  EXPECT_EQ(sheet->m_Envelope.PlayerId, "Envelope");
  EXPECT_EQ(notes->PlayerId(), "p0");
  const auto* column = notes->GetColumn("p2");
  EXPECT_EQ(column->GetCell(Suspect(3)).RawValue(), kTick);
  EXPECT_EQ(column->GetCell(Weapon(1)).RawValue(), kCross);
  // The known lack S0 is not the card shown: it keeps its cross.
  EXPECT_EQ(column->GetCell(Suspect(0)).RawValue(), kCross);
  EXPECT_EQ(column->GetCell(Weapon(3)).RawValue(), Number(1));
  EXPECT_EQ(column->GetCell(Room(1)).RawValue(), 0u);
  EXPECT_EQ(column->GetCell(Suspect(4)).RawValue(), Number(2));
  EXPECT_EQ(column->GetCell(Room(8)).RawValue(), Number(2));
  EXPECT_EQ(column->GetCell(Weapon(5)).RawValue(), Number(3));
  // Weapon(2) and Room(5) belong to the fourth answer. Since the known S3 explains it, its other
  // cards stay blank and no Number(4) is written.
  EXPECT_EQ(column->GetCell(Weapon(2)).RawValue(), 0u);
  EXPECT_EQ(column->GetCell(Room(5)).RawValue(), 0u);
  // The owner's own cards: ticked in its column, crossed nowhere else.
  for (int card : {Suspect(1), Weapon(0), Room(1), Room(2), Room(3)}) {
    EXPECT_EQ(notes->GetColumn("p0")->GetCell(card).RawValue(), kTick);
    // Zero rather than a Cross: a card known to be in p0's hand is not marked in the other
    // columns. The column of p2 is left out because its Room(1) cell was checked above.
    for (const char* other : {"p1", "p3", "Envelope"}) EXPECT_EQ(notes->GetColumn(other)->GetCell(card).RawValue(), 0u);
  }
  // This Cross comes from the lacks added by hand at the top of the test, where the rest of the
  // deck was subtracted from.
  EXPECT_EQ(notes->GetColumn("p0")->GetCell(Suspect(0)).RawValue(), kCross);
  EXPECT_EQ(notes->GetEnvelopeInfo()->GetCell(Room(0)).RawValue(), kTick);
}

TEST_F(UNotesTest, AnswersBeyondTheNumberNotesAreLeftOut) {
  auto sheet = Vesko::AI::AIViriSheet::Create(*gameData, "p0", Hands()[0], CardCounts(*gameData));
  auto* p1 = sheet->GetHandInfo("p1");
  // Fills the list directly with 26 single-card answers: Room(4) for even k and Weapon(2) for odd
  // k. Repeated answers still take a number each, so two distinct cards are enough to run out of
  // numbers.
  for (int k = 0; k < 26; ++k) p1->Responses.push_back(Cards({k % 2 ? Weapon(2) : Room(4)}));
  Testing::LogCapture log;
  const auto notes = U::ConvertToViriSheetNotes(*sheet, *gameData, Store());
  std::uint32_t numbers = notes->GetColumn("p1")->GetCell(Weapon(2)).RawValue() |
                          notes->GetColumn("p1")->GetCell(Room(4)).RawValue();
  // Number notes occupy bits 8 to 31, which makes 24. The first 24 answers set them between the
  // two cells, and the last two are dropped with a warning. The low byte stays 0, so a single-card
  // answer in the list does not turn into a tick here.
  EXPECT_EQ(numbers, 0xFFFFFF00u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "answers of p1"));
}

// [SECTION] Cards

TEST(UNotes, CardListsAndCategories) {
  const auto deck = StandardDeck();
  // A card set is a bit mask: 0x3F is bits 0 to 5, the six suspects, and 0x1FF000 is bits 12 to
  // 20, the nine rooms. The weapons take the six bits between them.
  EXPECT_EQ(U::GetCardsForCategoryIndex(*deck, 0), GameCardSet(0x3F));
  EXPECT_EQ(U::GetCardsForCategoryIndex(*deck, 2), GameCardSet(0x1FF000));
  Testing::LogCapture log;
  // Three categories have indices 0 to 2, so 3 is the first invalid one. It gives an empty set and
  // exactly one error.
  EXPECT_TRUE(U::GetCardsForCategoryIndex(*deck, 3).Empty());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);

  // Ids are single bits, so building the set is a union and the repeated id 1 adds nothing. The
  // result has two bits, 0 and 20.
  const GameCardId ids[] = {GameCardId(1), GameCardId(1 << 20), GameCardId(1)};
  EXPECT_EQ(U::GetGameCardIdsAsGameCardSet(ids), GameCardSet(1 | (1 << 20)));
  EXPECT_TRUE(U::GetGameCardIdsAsGameCardSet({}).Empty());
}

TEST(UNotes, ViriCardTargetsToCategories) {
  using T = Vesko::DataStore::EViriCardTarget;
  using C = Vesko::DataStore::ECardCategory;
  EXPECT_EQ(U::CastEViriCardTargetToCardCategory(T::Suspect), C::Suspect);
  EXPECT_EQ(U::CastEViriCardTargetToCardCategory(T::Weapon), C::Weapon);
  EXPECT_EQ(U::CastEViriCardTargetToCardCategory(T::Location), C::Room);
  for (T target : {T::Player, T::AllPlayers, T::AllPlayersToLeftPlayer}) {
    // The capture lives inside the loop, so an error logged for one target cannot satisfy the
    // check of the next. Targets that name players have no category and give Count, which callers
    // must not use as a real one.
    Testing::LogCapture log;
    EXPECT_EQ(U::CastEViriCardTargetToCardCategory(target), C::Count);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Supplied unexpected target to convert " +
                                                          Engine::Json::EnumToString(target)));
  }
}

// [SECTION] Symbols

TEST(UNotes, NoteTextsAreTheStandardFlagsText) {
  // Set flags are listed by name in ascending order, as 17 = 1 + 16 gives "Tick, Eye". A named
  // combination replaces its parts, so 96 = 32 + 64 reads "HesitantMask" and 97 adds Tick in
  // front. A value that no name covers, such as 256, is printed as a number.
  const std::pair<std::uint32_t, const char*> cases[] = {
      {0, "None"},          {1, "Tick"},           {16, "Eye"},      {3, "Tick, Cross"},
      {17, "Tick, Eye"},    {7, "Numbers"},        {96, "HesitantMask"}, {97, "Tick, HesitantMask"},
      {40, "ExclamationMark, HesitantTick"}, {256, "256"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(U::ViriSheetNoteText(static_cast<EViriSheetNote>(value)), text);
}

TEST(UNotes, SymbolsAreLookedUpByName) {
  auto texture = std::make_shared<Engine::Texture2D>(64, 64);
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  // Symbols are found by exact sprite name, built from a prefix, the note's flags text and, where
  // a side is given, "Auto" or "Manual". The comma in "Tick, Cross" is therefore part of an asset
  // name, and changing the flags text would break these lookups.
  for (const char* name : {"ViriSheetNoteTickAuto", "ViriSheetNoteTick, CrossManual", "ViriSheetNoteEye",
                           "ViriSheetToolNumber_12", "ViriSheetNoteNumber_3", "ViriSheetToolErase"}) {
    auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 8, 8));
    ASSERT_TRUE(sprite);
    sprite->SetName(name);
    sprites.push_back(sprite);
  }
  const Engine::SpriteSheet atlas("ViriSheet", texture, sprites);
  EXPECT_EQ(U::LoadViriSheetNoteSymbolFromAtlas(atlas, EViriSheetNote::Tick, true), sprites[0]);
  // The atlas has the Auto sprite for Tick but no Manual one. The result is null, with no fallback
  // to the other variant.
  EXPECT_EQ(U::LoadViriSheetNoteSymbolFromAtlas(atlas, EViriSheetNote::Tick, false), nullptr);
  EXPECT_EQ(U::LoadViriSheetNoteSymbolFromAtlas(atlas, static_cast<EViriSheetNote>(3), false), sprites[1]);
  EXPECT_EQ(U::LoadViriSheetNoteSymbolFromAtlas(atlas, EViriSheetNote::Eye), sprites[2]);
  // For numbers the flag selects the prefix instead of a suffix: true looks for the Tool sprite
  // and false for the Note sprite. That is why 3 is found with false and missing with true.
  EXPECT_EQ(U::LoadViriSheetNumberSymbolFromAtlas(atlas, 12, true), sprites[3]);
  EXPECT_EQ(U::LoadViriSheetNumberSymbolFromAtlas(atlas, 3, false), sprites[4]);
  EXPECT_EQ(U::LoadViriSheetNumberSymbolFromAtlas(atlas, 3, true), nullptr);
  EXPECT_EQ(U::LoadViriSheetToolSymbolFromAtlas(atlas, "Erase"), sprites[5]);
}

// [SECTION] Screen

TEST(UNotes, FourByThreeCoversRatiosUpTo148) {
  // There is just an upper limit: 1.48 still counts and 1.49 does not. A portrait ratio such as
  // 0.56 therefore counts as well.
  const std::pair<float, bool> cases[] = {{1.33f, true}, {1.25f, true}, {1.48f, true}, {1.49f, false},
                                          {1.5f, false}, {1.6f, false}, {1.78f, false}, {0.56f, true}};
  for (const auto& [ratio, expected] : cases) EXPECT_EQ(U::IsInFourByThree(ratio), expected) << ratio;
  EXPECT_FALSE(U::IsViriSheetEditModeDisabledForCompanionApp());
}

}  // namespace
