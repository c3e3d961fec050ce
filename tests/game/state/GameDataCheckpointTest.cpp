// The checkpoint puts a match back as it was, into the same objects, after
// changes made through every shared object a seat holds.

#include <gtest/gtest.h>

#include "ViriSheetNotesTestSupport.h"
#include "game/ai/AIViriSheet.h"
#include "game/state/GameDataCheckpoint.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/StateJson.h"
#include "game/utils/Deck.h"

namespace {

using namespace NotesTesting;

// Three hands of six, which with the solution of suspect 0, weapon 0 and room 0 place each of the
// 21 cards exactly once.
std::vector<GameCardSet> Hands() {
  return {Cards({Suspect(1), Weapon(1), Room(1), Room(2), Room(3), Room(4)}),
          Cards({Suspect(2), Weapon(2), Room(5), Room(6), Room(7), Room(8)}),
          Cards({Suspect(3), Suspect(4), Suspect(5), Weapon(3), Weapon(4), Weapon(5)})};
}

// Everything of a seat a later action reads, as text.
std::string SeatText(const Vesko::Data::PlayerData& seat) {
  // The card hand is not part of a seat's JSON, so it is added here by hand. Both sheets are
  // dereferenced: a seat must have its AI sheet and its notes before this is called.
  return Vesko::Data::WriteState(seat) + " coins " + std::to_string(seat.NumCoins()) + " out " +
         std::to_string(seat.Out()) + " at " + seat.BoardPosition().ToString() + " hand " + seat.CardHand().ToString() +
         " sheet " + Vesko::Data::WriteState(*seat.AIViriSheet()) + " notes " +
         Vesko::Data::WriteState(*seat.AssistedViriSheetNotes());
}

TEST(GameDataCheckpoint, RestoresTheStateIntoTheSameObjects) {
  const GameCardSet solution = Cards({Suspect(0), Weapon(0), Room(0)});
  auto gameData = MakeMatch(Hands(), solution);
  Deal(*gameData);
  // Each seat gets a sheet, because SeatText reads one from all of them.
  for (const auto& seat : gameData->Players())
    seat->ACTION_SetViriSheet(
        Vesko::AI::AIViriSheet::Create(*gameData, seat->PlayerId(), seat->CardHand(), CardCounts(*gameData)));
  // The pile holds four null cards. Their content does not matter here, as the checks on the pile
  // are its identity and its size.
  gameData->ACTION_SetViriCardDeck(
      std::make_shared<GameData::ViriCardDeck>(std::vector<GameData::ViriCardPtr>(4)));
  // Copies of the shared pointers, not views of the match. They keep seat 2 alive after it is
  // dropped from the players below, and give the addresses to compare with after the restore.
  const auto seats = gameData->Players();
  const auto sheet = seats[1]->AIViriSheet();
  const auto notes = seats[1]->AssistedViriSheetNotes();
  const auto looks = seats[1]->Customisation();
  const auto pile = gameData->ViriCardDeckPile();
  std::vector<std::string> before;
  // The texts are taken before the checkpoint is made, so they would also reveal a checkpoint that
  // altered the match while saving it.
  for (const auto& seat : seats) before.push_back(SeatText(*seat));
  const std::string gameBefore = Vesko::Data::WriteState(*gameData);

  const Vesko::Data::GameDataCheckpoint checkpoint(*gameData);
  // In place, through the objects the seat holds ...
  sheet->GiveResponse("p0", Cards({Suspect(1)}));
  // The notes and the sheet are changed through pointers taken earlier. A checkpoint that merely
  // kept the same pointers would see these changes too, so it has to hold the contents as well.
  notes->GetColumn("p0")->SetCell(Suspect(1), Vesko::Utils::BitSet32(kTick));
  pile->Draw(2, true);
  seats[1]->ACTION_TakeCoin();
  seats[1]->ACTION_SetOut();
  seats[1]->ACTION_SetCardHand(GameCardSet());
  // ... and by replacing them.
  seats[2]->ACTION_SetViriSheet(nullptr);
  seats[0]->ACTION_SetPlayerName("someone else");
  gameData->ACTION_SetWinnerPlayerId(std::string("p1"));
  // Seat 2 leaves the match after losing its sheet. The restore must bring back the seat and then
  // what it held.
  gameData->ACTION_SetPlayers({seats[0], seats[1]});
  gameData->ACTION_SetViriCardDeck(nullptr);

  checkpoint.Restore(*gameData);

  // Comparing shared pointers compares addresses: an equal copy of a seat would fail here. Holders
  // of the old pointers must go on seeing the live match.
  ASSERT_EQ(gameData->Players(), seats) << "the same seat objects";
  EXPECT_EQ(seats[1]->AIViriSheet(), sheet);
  EXPECT_EQ(seats[1]->AssistedViriSheetNotes(), notes);
  EXPECT_EQ(seats[1]->Customisation(), looks);
  EXPECT_EQ(gameData->ViriCardDeckPile(), pile);
  EXPECT_EQ(pile->Size(), 4);
  // Same objects are not enough, so their contents are compared with the texts from before, for
  // all three seats.
  for (std::size_t i = 0; i < seats.size(); ++i) EXPECT_EQ(SeatText(*seats[i]), before[i]) << "seat " << i;
  EXPECT_FALSE(gameData->WinnerPlayerId());
  EXPECT_EQ(Vesko::Data::WriteState(*gameData), gameBefore);
}

}  // namespace
