#pragma once
// A seeded match seen by one seat: each event is fed to that seat's
// knowledge sheet the way the actions feed it and recorded in the seat's
// view for the oracle, so both judge the same observations.

#include <memory>
#include <vector>

#include "../AISheetTestSupport.h"
#include "KnowledgeOracle.h"
#include "game/utils/SeededRandom.h"

namespace Oracle {

class ObservedMatch {
public:
  // The observer is seat 0, with the given strategy.
  ObservedMatch(int seed, Vesko::DataStore::EAIStrategy strategy);

  void PlayEvents(int events);
  void Evaluate();

  const SeatView& View() const { return *m_View; }
  const AISheetTesting::AIViriSheet& Sheet() const { return *m_Sheet; }
  Vesko::Data::GameCardSet Truth(int hand) const;
  int Seats() const { return m_Seats; }

private:
  void _Suggest();
  void _KeyQuestion();
  void _RevealToEveryone();
  int _Random(int bound) { return m_Rng.Next(bound); }

  Vesko::Utils::SeededRandom m_Rng;
  Vesko::DataStore::EAIStrategy m_Strategy;
  int m_Seats = 0;
  std::shared_ptr<const Vesko::Data::GameCardDeck> m_Deck;
  Vesko::Data::GameCardSet m_Envelope, m_FaceUp;
  std::vector<Vesko::Data::GameCardSet> m_Hands;
  std::shared_ptr<Vesko::Data::GameData> m_Game;
  std::shared_ptr<AISheetTesting::AIViriSheet> m_Sheet;
  std::unique_ptr<SeatView> m_View;
};

// Every fact the sheet holds as certain is certain for the oracle; false
// (with what differs in why) otherwise.
bool SheetIsSound(const AISheetTesting::AIViriSheet& sheet, const Verdict& verdict, std::string& why);
// How many of the oracle's certain facts the sheet also holds.
int SharedCertainFacts(const AISheetTesting::AIViriSheet& sheet, const Verdict& verdict);

}  // namespace Oracle
