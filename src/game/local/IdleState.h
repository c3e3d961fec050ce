#pragma once
// The notes system's first state: it waits until the board phase has begun
// (at least one action in its history), then creates this device's notes
// when the record has none (a loaded match keeps its saved ones) and asks
// for the viri-sheet state.

#include <deque>
#include <memory>

#include "game/local/LocalState.h"

namespace Vesko {

class LocalAction;

class IdleState : public LocalState {
public:
  int GetStateIndex() const override;
  bool Update(LocalDataSystemLogic& logic, LocalGameData& localGameData,
              const Data::GameData& readonlyGameData) override;

private:
  std::deque<std::shared_ptr<LocalAction>> m_PendingActions;
};

}  // namespace Vesko
