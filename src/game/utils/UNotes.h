#pragma once
// Helpers of the game's static helper U for viri-sheet notes and cards:
// reading and combining a seat's automatic notes with the device's own,
// turning a computer player's knowledge into notes, card-list conversions,
// the names of the viri-sheet symbols in their sprite atlas, and whether
// the viri sheet offers only its overview on this screen.

#include <memory>
#include <span>
#include <string>

#include "game/content/Card.h"
#include "game/content/ViriCard.h"
#include "game/state/EViriSheetNote.h"
#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"

namespace Engine {
class Sprite;
class SpriteSheet;
}  // namespace Engine
namespace Vesko {
class LocalGameData;
}
namespace Vesko::AI {
class AIViriSheet;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::Data {
class GameCardDeck;
class GameData;
class ViriSheetNotes;
}  // namespace Vesko::Data

namespace Vesko::U {

// [SECTION] Notes

// The primary note (Tick, Cross, QuestionMark, ExclamationMark) of a cell of
// the owner's sheet: the automatic note when there is one, else the device's
// own. The target is a seat id or "Envelope". None where a sheet or a cell
// is missing.
Data::EViriSheetNote GetPlayerPrimaryNotesOnItem(const Logic::GameContext& gameContext,
                                                 const std::string& notesOwnerPlayerId,
                                                 const std::string& targetPlayerId, int cardIndex);
Data::EViriSheetNote GetPlayerPrimaryNotesOnItem(const Logic::GameContext& gameContext,
                                                 const std::string& notesOwnerPlayerId, int handIndex, int cardIndex);

// A computer player's knowledge as viri-sheet notes owned by it: ticks for
// the cards a hand is known to hold, crosses for those it lacks, and number
// k + 1 on the cards of its k-th answered suggestion. Its own cards are
// never crossed or numbered. The knowledge's envelope hand is renamed
// "Envelope" on the way.
std::shared_ptr<Data::ViriSheetNotes> ConvertToViriSheetNotes(AI::AIViriSheet& aiViriSheet,
                                                              const Data::GameData& gameData,
                                                              const DataStore::VeskoDataStore& dataStore);

// The player's automatic notes with the device's own notes filling the cells
// that have no automatic primary note; the envelope keeps no second tick in
// a category whose solution card the automatic notes ticked. Neither input
// changes.
std::shared_ptr<Data::ViriSheetNotes> MergeManualAndAutoNotes(const Data::GameData& gameData,
                                                              const LocalGameData& localGameData,
                                                              const std::string& playerId);

// [SECTION] Cards

// The cards of m_Categories[categoryIndex]; empty (logged) outside the list.
Data::GameCardSet GetCardsForCategoryIndex(const Data::GameCardDeck& deck, int categoryIndex);
Data::GameCardSet GetGameCardIdsAsGameCardSet(std::span<const Data::GameCardId> cardIds);
// Suspect, Weapon and Location map to their card category; any other target
// is logged and gives Count.
DataStore::ECardCategory CastEViriCardTargetToCardCategory(DataStore::EViriCardTarget target);

// [SECTION] Symbols

// The standard text of a flags value: the member name of an exact match,
// else the members it is made of, joined by ", " in ascending order.
std::string ViriSheetNoteText(Data::EViriSheetNote note);
// "ViriSheetNote" + note + "Auto" or "Manual"; null when the atlas lacks it.
std::shared_ptr<Engine::Sprite> LoadViriSheetNoteSymbolFromAtlas(const Engine::SpriteSheet& atlas,
                                                                 Data::EViriSheetNote note, bool automatic);
// "ViriSheetNote" + note.
std::shared_ptr<Engine::Sprite> LoadViriSheetNoteSymbolFromAtlas(const Engine::SpriteSheet& atlas,
                                                                 Data::EViriSheetNote note);
// "ViriSheetToolNumber_<n>" or "ViriSheetNoteNumber_<n>".
std::shared_ptr<Engine::Sprite> LoadViriSheetNumberSymbolFromAtlas(const Engine::SpriteSheet& atlas, int number,
                                                                   bool tool);
// "ViriSheetTool" + the tool action's name.
std::shared_ptr<Engine::Sprite> LoadViriSheetToolSymbolFromAtlas(const Engine::SpriteSheet& atlas,
                                                                 const std::string& toolActionName);

// [SECTION] Screen

// True for every width-to-height ratio up to 1.48, portrait included
// (already rounded to two decimals). The screen's own answer is
// ViriSheetLayout's (src/views/virisheet).
bool IsInFourByThree(float aspectRatio);
bool IsViriSheetEditModeDisabledForCompanionApp();

}  // namespace Vesko::U
