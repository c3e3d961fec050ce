#pragma once
// The coins of a match, kept apart from the rules: every seat starts with
// one, and each key question the rules applied moves exactly one from the
// asker to the target. Whole-match tests compare the seats with this ledger.

#include <functional>
#include <map>
#include <string>

#include "game/actions/KeyQuestionAction.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace CoinTesting {

// Each key question the rules applied, in the order it ran.
inline void ForEachPaidQuestion(const Vesko::Data::GameData& g,
                                const std::function<void(const Vesko::Action::KeyQuestionAction&)>& paid) {
  std::function<void(const Vesko::Action::BaseAction::Ptr&)> visit = [&](const Vesko::Action::BaseAction::Ptr& action) {
    if (!action) return;
    const auto* question = dynamic_cast<const Vesko::Action::KeyQuestionAction*>(action.get());
    if (question && question->Applied()) paid(*question);
    for (const auto& consequence : action->Consequences()) visit(consequence);
  };
  for (const auto& root : g.GameHistory().Actions()) visit(root);
}

inline int KeyQuestionsPaid(const Vesko::Data::GameData& g) {
  int paid = 0;
  ForEachPaidQuestion(g, [&](const Vesko::Action::KeyQuestionAction&) { ++paid; });
  return paid;
}

// Empty when the coins add up; else what does not. Each applied question's
// recorded counts must be the ledger's after it, no count below zero, and
// at the end every seat holds its ledger's count (so the total is one per
// seat).
inline std::string CoinsUnbalanced(const Vesko::Data::GameData& g) {
  std::map<std::string, int> ledger;
  for (const auto& seat : g.Players())
    if (seat) ledger[seat->PlayerId()] = 1;
  std::string problems;
  ForEachPaidQuestion(g, [&](const Vesko::Action::KeyQuestionAction& question) {
    const std::string& asker = question.PlayerId();
    const std::string& target = question.TargetPlayerId();
    if (!ledger.count(asker) || !ledger.count(target) || asker == target) {
      problems += "a key question between " + asker + " and " + target + "; ";
      return;
    }
    --ledger[asker];
    ++ledger[target];
    if (ledger[asker] < 0) problems += asker + " paid a coin it did not have; ";
    if (question.QuestioningPlayerCoins() != ledger[asker] || question.TargetPlayerCoins() != ledger[target])
      problems += "a question of " + asker + " to " + target + " left " +
                  std::to_string(question.QuestioningPlayerCoins()) + " and " +
                  std::to_string(question.TargetPlayerCoins()) + " coins where the ledger has " +
                  std::to_string(ledger[asker]) + " and " + std::to_string(ledger[target]) + "; ";
  });
  for (const auto& seat : g.Players()) {
    if (!seat) continue;
    if (seat->NumCoins() != ledger[seat->PlayerId()])
      problems += seat->PlayerId() + " holds " + std::to_string(seat->NumCoins()) + " coins where the ledger has " +
                  std::to_string(ledger[seat->PlayerId()]) + "; ";
  }
  return problems;
}

}  // namespace CoinTesting
