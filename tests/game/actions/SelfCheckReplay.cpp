/*
 * Copies a finished match through its JSON, then rebuilds it on an empty GameData: the copied
 * roots of the three histories are registered in turn and their trees walked. The walk writes into
 * one shared report and one shared game, and it goes on after a refusal, so a refused action still
 * runs and later checks meet its effects. The comparison at the end is of the JSON text of both
 * matches.
 */
#include "SelfCheckReplay.h"

#include "engine/json/EnumInfo.h"
#include "game/actions/ActionConsequenceRules.h"
#include "game/actions/BaseAction.h"
#include "game/state/GameData.h"
#include "game/state/StateJson.h"

namespace SelfCheckTesting {

using Vesko::ActionHistory;
using Vesko::Action::BaseAction;
using Vesko::Action::CheckScope;
using Vesko::Action::EActionRun;
using Vesko::Data::GameData;

namespace {

struct Walk {
  GameData& game;
  const Vesko::DataStore::VeskoDataStore& store;
  EActionRun run;
  ReplayReport& report;
  std::string where;

  void Node(const BaseAction::Ptr& action, const BaseAction* parent) {
    if (!action) return;
    const CheckScope scope{game, store, parent, run, std::nullopt};
    ++report.Checked;
    if (const std::string problem = action->CheckSelf(scope); !problem.empty())
      report.Refusals.push_back(where + " " + action->ToString() + " (" + action->JsonTypeName() + "): " + problem);
    action->Do(game, store, false);
    // These are the consequences the match recorded, so the order stored in the action decides the
    // state each child's check meets.
    for (const auto& consequence : action->Consequences()) Node(consequence, action.get());
  }
};

}  // namespace

ReplayReport ReplayWithChecks(const GameData& finished, const Vesko::DataStore::VeskoDataStore& store,
                              EActionRun run) {
  ReplayReport report;
  // A copy: the finished match and its action objects stay as they are.
  GameData copy;
  std::string error;
  if (!Vesko::Data::TryReadState(Vesko::Data::WriteState(finished), copy, &error)) {
    // Replayed stays null and Checked stays 0 on this way out, so a caller has to test Replayed
    // before it dereferences it.
    report.Refusals.push_back("the finished match does not read back: " + error);
    return report;
  }
  report.Replayed = std::make_shared<GameData>();
  GameData& game = *report.Replayed;
  struct History {
    const char* name;
    ActionHistory& (GameData::*of)();
  };
  for (const History history : {History{"lobby", &GameData::LobbyHistory}, History{"board", &GameData::GameHistory},
                                History{"post-game", &GameData::PostGameHistory}}) {
    const auto roots = (copy.*history.of)().Actions();
    for (std::size_t i = 0; i < roots.size(); ++i) {
      const std::string where = std::string(history.name) + " root " + std::to_string(i);
      // A null root is skipped but still counted, so the number in a message is the position in
      // the recorded history.
      if (!roots[i]) continue;
      if (const std::string problem = Vesko::Action::CheckConsequenceTree(*roots[i]); !problem.empty())
        report.Unlisted.push_back(where + ": " + problem);
      // Recorded before its tree runs, as the pipeline records it.
      (game.*history.of)().RegisterAction(roots[i]);
      Walk{game, store, run, report, where}.Node(roots[i], nullptr);
      // The phase logic notices a new phase at its next pass.
      game.CheckAndClearPhaseChanged();
    }
  }
  return report;
}

std::string SameMatch(const GameData& finished, const GameData& replayed) {
  const std::string a = Vesko::Data::WriteState(finished);
  const std::string b = Vesko::Data::WriteState(replayed);
  if (a == b) return {};
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  // Shows up to 120 characters before the difference and 120 from it on: at 500 the excerpt starts
  // at 380, at 50 it starts at 0. When one text is the beginning of the other, at is the shorter
  // length, so from never passes the end of either and substr does not throw.
  const std::size_t from = at > 120 ? at - 120 : 0;
  return "the replayed match differs at character " + std::to_string(at) + ":\n  finished ..." +
         a.substr(from, 240) + "\n  replayed ..." + b.substr(from, 240);
}

}  // namespace SelfCheckTesting
