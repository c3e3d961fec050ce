#pragma once
// What one deduction step added to a knowledge sheet, for diagnostics: the
// rule, the hand or card concerned and the cards. Plain data made once and
// never changed; nothing in a match reads them back.

#include <string>

#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"
#include "game/utils/BitSet32.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::AI {

class AIViriSheet;

class ViriSheetChange {
public:
  explicit ViriSheetChange(std::string strategy) : m_Strategy(std::move(strategy)) {}
  virtual ~ViriSheetChange() = default;

  // One line: the sheet's owner, the rule and what it deduced, with card
  // names from the content (bit numbers when there is no content).
  virtual std::string ToString(const AIViriSheet& viriSheet, const DataStore::VeskoDataStore* dataStore) const = 0;
  std::string ToString(const AIViriSheet& viriSheet, const Logic::GameContext& gameContext) const;

  std::string m_Strategy;

protected:
  // "<owner> - strategy:<rule> - "
  std::string _Prefix(const AIViriSheet& viriSheet) const;
  static std::string _Cards(const AIViriSheet& viriSheet, const DataStore::VeskoDataStore* dataStore,
                            Data::GameCardSet cards);
};

class ViriSheetPlayerChange : public ViriSheetChange {
public:
  ViriSheetPlayerChange(std::string strategy, int playerIndex, Data::GameCardSet change)
      : ViriSheetChange(std::move(strategy)), m_PlayerIndex(playerIndex), m_Change(change) {}
  int m_PlayerIndex;
  Data::GameCardSet m_Change;
};

class ViriSheetPlayerLacksChange : public ViriSheetPlayerChange {
public:
  ViriSheetPlayerLacksChange(std::string strategy, int playerIndex, Data::GameCardSet lacks)
      : ViriSheetPlayerChange(std::move(strategy), playerIndex, lacks) {}
  std::string ToString(const AIViriSheet& viriSheet, const DataStore::VeskoDataStore* dataStore) const override;
  using ViriSheetChange::ToString;
};

class ViriSheetPlayerHasChange : public ViriSheetPlayerChange {
public:
  ViriSheetPlayerHasChange(std::string strategy, int playerIndex, Data::GameCardSet has)
      : ViriSheetPlayerChange(std::move(strategy), playerIndex, has) {}
  std::string ToString(const AIViriSheet& viriSheet, const DataStore::VeskoDataStore* dataStore) const override;
  using ViriSheetChange::ToString;
};

class ViriSheetHandChange : public ViriSheetChange {
public:
  // The sheet only names the hand; the record keeps its envelope index
  // rather than the sheet, so it never outlives what it points at.
  ViriSheetHandChange(const AIViriSheet& viriSheet, std::string strategy, int handIndex, Data::GameCardSet change);
  int m_HandIndex;
  Data::GameCardSet m_Change;

protected:
  // "envelope" or "p[<index>]".
  std::string _GetHandName() const;
  int m_EnvelopeHandIndex;
};

class ViriSheetHandHasChange : public ViriSheetHandChange {
public:
  ViriSheetHandHasChange(const AIViriSheet& viriSheet, std::string strategy, int handIndex, Data::GameCardSet has)
      : ViriSheetHandChange(viriSheet, std::move(strategy), handIndex, has) {}
  std::string ToString(const AIViriSheet& viriSheet, const DataStore::VeskoDataStore* dataStore) const override;
  using ViriSheetChange::ToString;
};

class ViriSheetEnvelopeChange : public ViriSheetChange {
public:
  ViriSheetEnvelopeChange(std::string strategy, Data::GameCardSet change)
      : ViriSheetChange(std::move(strategy)), m_Change(change) {}
  Data::GameCardSet m_Change;
};

class ViriSheetEnvelopeLacksChange : public ViriSheetEnvelopeChange {
public:
  ViriSheetEnvelopeLacksChange(std::string strategy, Data::GameCardSet lacks)
      : ViriSheetEnvelopeChange(std::move(strategy), lacks) {}
  std::string ToString(const AIViriSheet& viriSheet, const DataStore::VeskoDataStore* dataStore) const override;
  using ViriSheetChange::ToString;
};

class ViriSheetEnvelopeHasChange : public ViriSheetEnvelopeChange {
public:
  ViriSheetEnvelopeHasChange(std::string strategy, Data::GameCardSet has)
      : ViriSheetEnvelopeChange(std::move(strategy), has) {}
  std::string ToString(const AIViriSheet& viriSheet, const DataStore::VeskoDataStore* dataStore) const override;
  using ViriSheetChange::ToString;
};

class ViriSheetCardChange : public ViriSheetChange {
public:
  ViriSheetCardChange(std::string strategy, Data::GameCardId cardId, Utils::BitSet32 columns)
      : ViriSheetChange(std::move(strategy)), m_CardId(cardId), m_Columns(columns) {}
  Data::GameCardId m_CardId;
  Utils::BitSet32 m_Columns;

protected:
  std::string _Text(const AIViriSheet& viriSheet, const DataStore::VeskoDataStore* dataStore, const char* verb) const;
};

class ViriSheetCardLacksChange : public ViriSheetCardChange {
public:
  using ViriSheetCardChange::ViriSheetCardChange;
  std::string ToString(const AIViriSheet& viriSheet, const DataStore::VeskoDataStore* dataStore) const override;
  using ViriSheetChange::ToString;
};

// No rule makes it; kept so the record family covers both card verdicts.
class ViriSheetCardHasChange : public ViriSheetCardChange {
public:
  using ViriSheetCardChange::ViriSheetCardChange;
  std::string ToString(const AIViriSheet& viriSheet, const DataStore::VeskoDataStore* dataStore) const override;
  using ViriSheetChange::ToString;
};

}  // namespace Vesko::AI
