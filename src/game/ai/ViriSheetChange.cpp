/*
 * Turns the records of deduction steps into single lines of diagnostic text. Each ToString joins
 * the common prefix, the hand or hands concerned, a verb and the cards. Records keep only indices
 * and card bits; the owner's name and the card names are looked up when the text is made, from the
 * sheet and content passed in.
 */
#include "game/ai/ViriSheetChange.h"

#include "game/ai/AIViriSheet.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"

namespace Vesko::AI {

std::string ViriSheetChange::ToString(const AIViriSheet& viriSheet, const Logic::GameContext& gameContext) const {
  return ToString(viriSheet, gameContext.GetDataStore());
}

// The owner comes from the sheet given now, not from the record, so pass the sheet the record was
// made for or the line names the wrong player.
std::string ViriSheetChange::_Prefix(const AIViriSheet& viriSheet) const {
  return viriSheet.PlayerId() + " - strategy:" + m_Strategy + " - ";
}

// Card names need both the content and the sheet's deck; if either is null, the set's own plain
// form is used.
std::string ViriSheetChange::_Cards(const AIViriSheet& viriSheet, const DataStore::VeskoDataStore* dataStore,
                                    Data::GameCardSet cards) {
  if (dataStore && viriSheet.CardDeck()) return cards.ToString(*viriSheet.CardDeck(), *dataStore);
  return cards.ToString();
}

std::string ViriSheetPlayerLacksChange::ToString(const AIViriSheet& viriSheet,
                                                 const DataStore::VeskoDataStore* dataStore) const {
  return _Prefix(viriSheet) + "p[" + std::to_string(m_PlayerIndex) + "] lacks " + _Cards(viriSheet, dataStore, m_Change);
}

std::string ViriSheetPlayerHasChange::ToString(const AIViriSheet& viriSheet,
                                               const DataStore::VeskoDataStore* dataStore) const {
  return _Prefix(viriSheet) + "p[" + std::to_string(m_PlayerIndex) + "] has " + _Cards(viriSheet, dataStore, m_Change);
}

// Copies the envelope's index out of the sheet, so the hand can be named later without keeping a
// reference to it.
ViriSheetHandChange::ViriSheetHandChange(const AIViriSheet& viriSheet, std::string strategy, int handIndex,
                                         Data::GameCardSet change)
    : ViriSheetChange(std::move(strategy)),
      m_HandIndex(handIndex),
      m_Change(change),
      m_EnvelopeHandIndex(viriSheet.EnvelopeHandIndex()) {}

// Hand indices cover the seats and the envelope alike. With the envelope at index 4, hand 4 reads
// "envelope" and hand 1 reads "p[1]".
std::string ViriSheetHandChange::_GetHandName() const {
  return m_HandIndex == m_EnvelopeHandIndex ? std::string("envelope") : "p[" + std::to_string(m_HandIndex) + "]";
}

std::string ViriSheetHandHasChange::ToString(const AIViriSheet& viriSheet,
                                             const DataStore::VeskoDataStore* dataStore) const {
  return _Prefix(viriSheet) + _GetHandName() + " has " + _Cards(viriSheet, dataStore, m_Change);
}

std::string ViriSheetEnvelopeLacksChange::ToString(const AIViriSheet& viriSheet,
                                                   const DataStore::VeskoDataStore* dataStore) const {
  return _Prefix(viriSheet) + "envelope lacks " + _Cards(viriSheet, dataStore, m_Change);
}

std::string ViriSheetEnvelopeHasChange::ToString(const AIViriSheet& viriSheet,
                                                 const DataStore::VeskoDataStore* dataStore) const {
  return _Prefix(viriSheet) + "envelope has " + _Cards(viriSheet, dataStore, m_Change);
}

// Here one card is paired with several hands, the reverse of the other records. A column mask of 5
// stands for hands 0 and 2. The verb brings its own spaces on both sides, and the card id is
// wrapped in a one-card set so that _Cards can format it.
std::string ViriSheetCardChange::_Text(const AIViriSheet& viriSheet, const DataStore::VeskoDataStore* dataStore,
                                       const char* verb) const {
  return _Prefix(viriSheet) + viriSheet.FormatHandBitSet(m_Columns) + verb +
         _Cards(viriSheet, dataStore, Data::GameCardSet(m_CardId));
}

std::string ViriSheetCardLacksChange::ToString(const AIViriSheet& viriSheet,
                                               const DataStore::VeskoDataStore* dataStore) const {
  return _Text(viriSheet, dataStore, " lack ");
}

std::string ViriSheetCardHasChange::ToString(const AIViriSheet& viriSheet,
                                             const DataStore::VeskoDataStore* dataStore) const {
  return _Text(viriSheet, dataStore, " have ");
}

}  // namespace Vesko::AI
