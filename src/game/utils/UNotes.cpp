/*
 * Turns knowledge about cards into note cells, and reads, merges and names those cells. Notes come
 * from two places: the automatic sheet a seat holds in the match state, and the manual sheet in
 * the device's local data. The lookups and the merge give the automatic note precedence, cell by
 * cell. A computer player's knowledge takes another path, through WriteKnowledge into a fresh
 * sheet sized by the seats' card counts. The remaining functions convert card lists, build sprite
 * names from note values and test the screen ratio; they keep no state between calls.
 */
#include "game/utils/UNotes.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/logging/M.h"
#include "engine/assets/SpriteSheet.h"
#include "game/ai/AIViriSheet.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"
#include "game/state/ViriSheetNotesManager.h"

namespace Vesko::U {

using Data::EViriSheetNote;
using Data::ViriSheetNotes;
using Data::ViriSheetNotesManager;
using QztLogger::M;

namespace {

// Number notes share the cell's word with the primary ones, so a cell is masked with this before
// it is judged to have a primary note.
constexpr std::uint32_t kPrimary = Data::ToBits(EViriSheetNote::PrimaryNotesMask);

using Hand = ViriSheetNotes::HandInfo;

// The pointer is borrowed and does not keep the notes alive, so use it only while the match state
// stays unchanged. A missing match, seat or sheet gives null.
const ViriSheetNotes* AssistedNotesOf(const Data::GameData* gameData, const std::string& playerId) {
  if (!gameData) return nullptr;
  const auto player = gameData->GetPlayerById(playerId);
  return player ? player->AssistedViriSheetNotes().get() : nullptr;
}

// Takes no player id: there is one manual sheet per device, so the lookups fall back on the same
// sheet whichever owner they are asked about.
const ViriSheetNotes* LocalNotesOf(const Logic::GameContext& gameContext) {
  const LocalGameData* local = gameContext.GetLocalGameData();
  return local ? local->LocalViriSheetNotes().get() : nullptr;
}

// Masking comes before the test, so an automatic cell holding only a number note counts as
// undecided and the manual cell is read. A null hand reads as 0, and 0 on both sides gives the
// zero value. The bits are returned together: a cell with two primary notes yields a combined
// value, not a single enum member.
EViriSheetNote PrimaryOf(const Hand* automatic, const Hand* manual, int cardIndex) {
  const std::uint32_t autoNote = automatic ? automatic->GetCell(cardIndex).RawValue() & kPrimary : 0u;
  if (autoNote != 0) return static_cast<EViriSheetNote>(autoNote);
  const std::uint32_t manualNote = manual ? manual->GetCell(cardIndex).RawValue() & kPrimary : 0u;
  return static_cast<EViriSheetNote>(manualNote);
}

// A null seat still adds a 0, which keeps each count at its seat's position in Players().
std::vector<int> SeatCardCounts(const Data::GameData& gameData) {
  std::vector<int> counts;
  for (const auto& player : gameData.Players()) counts.push_back(player ? player->CardHand().GetNumCards() : 0);
  return counts;
}

std::vector<int> Indices(Data::GameCardSet cards) {
  std::vector<int> indices;
  cards.UnpackIndicesInto(indices);
  return indices;
}

// The knowledge of one hand, written into the column of the same id.
void WriteKnowledge(const DataStore::VeskoDataStore& dataStore, ViriSheetNotes& notes, const AI::AIViriSheet::HandInfo& hand,
                    Data::GameCardSet ownHand) {
  for (int index : Indices(hand.m_Has)) {
    ViriSheetNotesManager::WriteNote(dataStore, notes, hand.PlayerId, index, EViriSheetNote::Tick);
  }
  // ownHand is the hand of the sheet's owner, not of the hand being written. With lacks {2, 5, 7}
  // and an owner holding 5, crosses go on 2 and 7.
  for (int index : Indices(hand.m_Lacks.Subtract(ownHand))) {
    ViriSheetNotesManager::WriteNote(dataStore, notes, hand.PlayerId, index, EViriSheetNote::Cross);
  }
  // Number notes have an upper limit. Answers beyond it are logged and dropped from the end, so
  // the first ones keep their numbers.
  const int numbered = std::min<int>(static_cast<int>(hand.Responses.size()), ViriSheetNotes::kMaxNumberNote);
  if (static_cast<int>(hand.Responses.size()) > numbered) {
    M::LogWarning("ConvertToViriSheetNotes", "Only the first " + std::to_string(numbered) + " of " +
                                                 std::to_string(hand.Responses.size()) + " answers of " +
                                                 hand.PlayerId + " fit the number notes");
  }
  // The number follows the position in Responses, not how many were written: if the first answer
  // is skipped as explained, the second still gets 2. A card that occurs in several answers gets
  // one write for each of their numbers.
  for (int k = 0; k < numbered; ++k) {
    const Data::GameCardSet response = hand.Responses[k];
    // A known card of the hand explains the answer; a known lack cannot be
    // the card shown. Numbering either would erase what is known.
    if (!response.Intersection(hand.m_Has).Empty()) continue;
    const auto note = static_cast<EViriSheetNote>(ViriSheetNotesManager::NumberNoteBit(k + 1));
    // For an answer {3, 8, 12}, with 8 in the owner's hand and 12 a known lack, only card 3 is
    // numbered. If nothing remains, nothing is written.
    for (int index : Indices(response.Subtract(ownHand).Subtract(hand.m_Lacks))) {
      ViriSheetNotesManager::WriteNote(dataStore, notes, hand.PlayerId, index, note);
    }
  }
}

// Ties to even, as the screen helpers round.
double RoundTwoDecimals(double value) {
  // nearbyint obeys the current rounding mode, so the mode is set for this one step and then
  // restored; otherwise later arithmetic on the thread would round differently. 0.125 becomes
  // 12.5, then 12, then 0.12.
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value * 100.0) / 100.0;
  std::fesetround(previous);
  return rounded;
}

std::shared_ptr<Engine::Sprite> SpriteNamed(const Engine::SpriteSheet& atlas, const std::string& name) {
  return atlas.GetSprite(name);
}

}  // namespace

// [SECTION] Notes

Data::EViriSheetNote GetPlayerPrimaryNotesOnItem(const Logic::GameContext& gameContext,
                                                 const std::string& notesOwnerPlayerId,
                                                 const std::string& targetPlayerId, int cardIndex) {
  const ViriSheetNotes* automatic = AssistedNotesOf(gameContext.GetGameData(), notesOwnerPlayerId);
  const ViriSheetNotes* manual = LocalNotesOf(gameContext);
  return PrimaryOf(automatic ? automatic->GetColumn(targetPlayerId) : nullptr,
                   manual ? manual->GetColumn(targetPlayerId) : nullptr, cardIndex);
}

// Same rule as the lookup by id, but one index selects the hand in both sheets, so they must
// number their hands alike.
Data::EViriSheetNote GetPlayerPrimaryNotesOnItem(const Logic::GameContext& gameContext,
                                                 const std::string& notesOwnerPlayerId, int handIndex, int cardIndex) {
  const ViriSheetNotes* automatic = AssistedNotesOf(gameContext.GetGameData(), notesOwnerPlayerId);
  const ViriSheetNotes* manual = LocalNotesOf(gameContext);
  return PrimaryOf(automatic ? automatic->GetHandInfo(handIndex) : nullptr,
                   manual ? manual->GetHandInfo(handIndex) : nullptr, cardIndex);
}

std::shared_ptr<Data::ViriSheetNotes> ConvertToViriSheetNotes(AI::AIViriSheet& aiViriSheet,
                                                              const Data::GameData& gameData,
                                                              const DataStore::VeskoDataStore& dataStore) {
  auto notes = std::make_shared<ViriSheetNotes>(
      ViriSheetNotes::Create(gameData, aiViriSheet.m_PlayerId, SeatCardCounts(gameData)));
  // Must precede the writes: WriteKnowledge finds the column by the hand's PlayerId, so the
  // envelope's knowledge reaches its column only under this id. The new id remains in the caller's
  // object.
  aiViriSheet.m_Envelope.PlayerId = ViriSheetNotes::EnvelopeId;

  const auto owner = gameData.GetPlayerById(aiViriSheet.m_PlayerId);
  // An owner that is not in the match counts as holding no cards, and then no cross or number is
  // held back.
  const Data::GameCardSet ownHand = owner ? owner->CardHand() : Data::GameCardSet();
  for (const AI::AIViriSheet::HandInfo& hand : aiViriSheet.m_Players) WriteKnowledge(dataStore, *notes, hand, ownHand);
  WriteKnowledge(dataStore, *notes, aiViriSheet.m_Envelope, ownHand);
  return notes;
}

std::shared_ptr<Data::ViriSheetNotes> MergeManualAndAutoNotes(const Data::GameData& gameData,
                                                              const LocalGameData& localGameData,
                                                              const std::string& playerId) {
  auto merged = std::make_shared<ViriSheetNotes>(ViriSheetNotes::Create(gameData, playerId, SeatCardCounts(gameData)));
  const ViriSheetNotes* automatic = AssistedNotesOf(&gameData, playerId);
  const ViriSheetNotes* manual = localGameData.LocalViriSheetNotes().get();

  // Hands are paired by PlayerIndex, not by list position. A hand that a source lacks reads as
  // empty cells.
  for (Hand& hand : merged->Hands()) {
    const Hand* autoHand = automatic ? automatic->GetHandInfo(hand.PlayerIndex) : nullptr;
    const Hand* manualHand = manual ? manual->GetHandInfo(hand.PlayerIndex) : nullptr;
    for (int i = 0; i < hand.NumCells(); ++i) {
      const Utils::BitSet32 autoWord = autoHand ? autoHand->GetCell(i) : Utils::BitSet32();
      const Utils::BitSet32 manualWord = manualHand ? manualHand->GetCell(i) : Utils::BitSet32();
      Utils::BitSet32 chosen;
      // The primary bits decide which source wins, but the whole word is copied, number notes
      // included. The two sources are never mixed within one cell.
      if (autoWord.HasBitSignalled(kPrimary)) {
        chosen = autoWord;
      } else if (manualWord.HasBitSignalled(kPrimary)) {
        chosen = manualWord;
      }
      // The OR keeps whatever Create already put in the cell.
      hand.SetCell(i, hand.GetCell(i) | chosen);
    }
  }

  // The automatic envelope's tick is a deduction; a second tick in its
  // category can only be a guess.
  const Hand* autoEnvelope = automatic ? automatic->GetEnvelopeInfo() : nullptr;
  Hand* envelope = merged->GetEnvelopeInfo();
  const auto& deck = gameData.CardDeck();
  // Runs after the merge because it removes ticks the loop above copied in. Say a category has
  // cards 0 to 5, the automatic envelope ticks 3 and the player ticked 1: cell 1 had no automatic
  // note and took the manual tick, which is cleared here.
  if (autoEnvelope && envelope && deck) {
    for (const Data::GameCardDeck::Category& category : deck->Categories()) {
      const std::vector<int> indices = Indices(category.CardSet);
      const auto ticked = std::find_if(indices.begin(), indices.end(), [&](int index) {
        return autoEnvelope->CellHas(index, EViriSheetNote::Tick);
      });
      // Without an automatic tick the category is still open, so manual ticks stay, even several.
      if (ticked == indices.end()) continue;
      for (int index : indices) {
        // Only the tick bit goes; other notes in the cell remain.
        if (index != *ticked) envelope->SetCell(index, envelope->GetCell(index).Subtract(Data::ToBits(EViriSheetNote::Tick)));
      }
    }
  }
  return merged;
}

// [SECTION] Cards

Data::GameCardSet GetCardsForCategoryIndex(const Data::GameCardDeck& deck, int categoryIndex) {
  const auto& categories = deck.Categories();
  if (categoryIndex < 0 || categoryIndex >= static_cast<int>(categories.size())) {
    M::LogError("GetCardsForCategoryIndex", "No card category at index " + std::to_string(categoryIndex));
    return Data::GameCardSet();
  }
  return categories[categoryIndex].CardSet;
}

Data::GameCardSet GetGameCardIdsAsGameCardSet(std::span<const Data::GameCardId> cardIds) {
  Data::GameCardSet set;
  // Add returns the new set, so its result has to be assigned back. An empty span gives an empty
  // set.
  for (const Data::GameCardId& id : cardIds) set = set.Add(id);
  return set;
}

DataStore::ECardCategory CastEViriCardTargetToCardCategory(DataStore::EViriCardTarget target) {
  switch (target) {
    case DataStore::EViriCardTarget::Suspect: return DataStore::ECardCategory::Suspect;
    case DataStore::EViriCardTarget::Weapon: return DataStore::ECardCategory::Weapon;
    case DataStore::EViriCardTarget::Location: return DataStore::ECardCategory::Room;
    default: break;
  }
  M::LogError("CastEViriCardTargetToCardCategory",
              "Supplied unexpected target to convert " + Engine::Json::EnumToString(target));
  // Count is no real category; callers must check for it before using the result as one.
  return DataStore::ECardCategory::Count;
}

// [SECTION] Symbols

std::string ViriSheetNoteText(Data::EViriSheetNote note) {
  const Engine::Json::EnumTable* table = Engine::Json::EnumTableOf<EViriSheetNote>();
  const std::uint32_t value = Data::ToBits(note);
  if (const std::string* exact = table->NameOf(value)) return *exact;

  std::vector<std::pair<std::uint32_t, const std::string*>> members;
  for (const auto& [memberValue, name] : table->entries) {
    // A zero member would pass the mask test below for every value and put its name into every
    // combined text.
    if (memberValue != 0) members.emplace_back(static_cast<std::uint32_t>(memberValue), &name);
  }
  std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  // Largest members first, as the standard flags text decomposes a value.
  std::uint32_t rest = value;
  std::vector<const std::string*> found;
  // With members A = 1, B = 2, AB = 3 and D = 4, the value 7 takes D, leaving 3, then AB, leaving
  // 0; A and B no longer match. Read backwards, the result is "AB, D".
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    if ((rest & it->first) == it->first) {
      rest -= it->first;
      found.push_back(it->second);
    }
  }
  // Bits that no member covers make the whole value print as a number: 9 with the members above
  // gives "9", not "A" with a remainder.
  if (rest != 0) return std::to_string(value);
  std::string text;
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    if (!text.empty()) text += ", ";
    text += **it;
  }
  return text;
}

// The enum table's text is part of the sprite name, so renaming a member there changes which
// sprite is looked up.
std::shared_ptr<Engine::Sprite> LoadViriSheetNoteSymbolFromAtlas(const Engine::SpriteSheet& atlas,
                                                                 Data::EViriSheetNote note, bool automatic) {
  return SpriteNamed(atlas, "ViriSheetNote" + ViriSheetNoteText(note) + (automatic ? "Auto" : "Manual"));
}

std::shared_ptr<Engine::Sprite> LoadViriSheetNoteSymbolFromAtlas(const Engine::SpriteSheet& atlas,
                                                                 Data::EViriSheetNote note) {
  return SpriteNamed(atlas, "ViriSheetNote" + ViriSheetNoteText(note));
}

std::shared_ptr<Engine::Sprite> LoadViriSheetNumberSymbolFromAtlas(const Engine::SpriteSheet& atlas, int number,
                                                                   bool tool) {
  return SpriteNamed(atlas, std::string("ViriSheet") + (tool ? "Tool" : "Note") + "Number_" + std::to_string(number));
}

std::shared_ptr<Engine::Sprite> LoadViriSheetToolSymbolFromAtlas(const Engine::SpriteSheet& atlas,
                                                                 const std::string& toolActionName) {
  return SpriteNamed(atlas, "ViriSheetTool" + toolActionName);
}

// [SECTION] Screen

bool IsInFourByThree(float aspectRatio) {
  const float difference = aspectRatio - 1.3333334f;
  // The limit is 0.15 as a float widened to double, slightly above 0.15, so a rounded 0.15 still
  // passes. A ratio of 1.48 differs by 0.1467, rounds to 0.15 and is accepted; 1.5 rounds to 0.17
  // and is not. There is no lower bound, so 0.75 passes too.
  return RoundTwoDecimals(static_cast<double>(difference)) < 0.15000000596046448;
}

// A constant answer; no state or device is consulted.
bool IsViriSheetEditModeDisabledForCompanionApp() { return false; }

}  // namespace Vesko::U
