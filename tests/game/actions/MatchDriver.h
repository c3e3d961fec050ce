#pragma once
// Plays a match through actions alone, as the seat states and the master
// client would: one root action at a time, decided from the origin's state
// with a seeded generator, handed to the replay harness.

#include <deque>
#include <functional>
#include <random>
#include <string>

#include "ReplayHarness.h"

namespace Vesko::Data {
class PlayerData;
}

namespace ReplayTesting {

struct DriverCounts {
  int rolls = 0;
  int moves = 0;
  int suggestions = 0;
  int unrefuted = 0;
  int replies = 0;
  int keyQuestions = 0;
  int declinedKeyQuestions = 0;
  int rightAccusations = 0;
  int wrongAccusations = 0;
  int turns = 0;
};

class MatchDriver {
public:
  // Whether the seat accuses wrongly now, at the end of its turn.
  using WrongAccusationRule = std::function<bool(const Vesko::Data::PlayerData& seat)>;

  // Also seeds the engine's shared generator, whose draws are the origin's
  // own decisions (order of play, start squares, the dealer seed), so that
  // a seed always plays the same match.
  MatchDriver(ReplayHarness& harness, unsigned seed);

  WrongAccusationRule accuseWrongly = [](const Vesko::Data::PlayerData&) { return false; };
  // A seat that has played this many turns accuses with the true solution,
  // so that every match ends.
  int accuseRightAfterTurns = 8;
  // Percent chance that a seat with a coin asks a key question.
  int keyQuestionChance = 70;

  // The next root action; null when the match is over or nothing is due
  // (a stuck match, which the caller reports).
  Vesko::Action::BaseAction::Ptr Next();
  // Runs actions until the board phase ends; false on a harness failure, a
  // stuck match or when the budget runs out.
  bool PlayToEnd(int maxActions);

  const DriverCounts& Counts() const { return m_Counts; }

private:
  Vesko::Action::BaseAction::Ptr _ForSeat(const Vesko::Data::PlayerData& seat);
  Vesko::Action::BaseAction::Ptr _Move(const Vesko::Data::PlayerData& seat);
  Vesko::Action::BaseAction::Ptr _Suggest(const Vesko::Data::PlayerData& seat);
  Vesko::Action::BaseAction::Ptr _Reply(const Vesko::Data::PlayerData& seat);
  Vesko::Action::BaseAction::Ptr _KeyQuestion(const Vesko::Data::PlayerData& seat);
  Vesko::Action::BaseAction::Ptr _TurnEnd(const Vesko::Data::PlayerData& seat);
  Vesko::Action::BaseAction::Ptr _Accuse(const Vesko::Data::PlayerData& seat);
  Vesko::Action::BaseAction::Ptr _MasterDuty();
  int _Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_Rng); }

  ReplayHarness& m_Harness;
  std::mt19937 m_Rng;
  std::deque<Vesko::Action::BaseAction::Ptr> m_Pending;
  // Seats that chose to accuse wrongly this turn.
  std::vector<std::string> m_WrongAccusers;
  DriverCounts m_Counts;
};

}  // namespace ReplayTesting
