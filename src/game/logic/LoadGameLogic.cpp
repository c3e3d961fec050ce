#include "game/logic/LoadGameLogic.h"

#include <unordered_set>

#include "game/state/GameData.h"

namespace Vesko::Logic {

namespace {

bool RootIdsMissing(const ActionHistory& mine, const ActionHistory& theirs) {
  std::unordered_set<int> ids;
  for (const auto& action : theirs.Actions())
    if (action) ids.insert(action->ActionId());
  for (const auto& action : mine.Actions())
    if (action && !ids.count(action->ActionId())) return true;
  return false;
}

}  // namespace

bool LoadGameLogic::LoadingRequired(const Data::GameData& a, const Data::GameData& b) {
  if (a.CurrentPhase() == Data::EPhase::Lobby) return true;
  if (a.CurrentPhase() != b.CurrentPhase()) return true;
  if (a.GameHistory().Count() != b.GameHistory().Count()) return true;
  if (a.PostGameHistory().Count() != b.PostGameHistory().Count()) return true;
  return RootIdsMissing(a.GameHistory(), b.GameHistory()) || RootIdsMissing(a.PostGameHistory(), b.PostGameHistory());
}

}  // namespace Vesko::Logic
