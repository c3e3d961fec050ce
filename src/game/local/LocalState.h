#pragma once
// One state of the notes system: it decides what the notes system does each
// tick while it is active. Enter and Exit get the notes dispatchers and the
// match registry (null in headless matches); Update's result is not used.

namespace Vesko {
class LocalDataSystemLogic;
class LocalGameData;
}  // namespace Vesko
namespace Vesko::Data {
class GameData;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
class LocalEventDispatchers;
}  // namespace Vesko::Events

namespace Vesko {

class LocalState {
public:
  virtual ~LocalState() = default;

  virtual int GetStateIndex() const = 0;
  virtual void Enter(Events::LocalEventDispatchers& /*eventDispatchers*/,
                     Events::EventDispatcherRegistry* /*actionSystemEventDispatchers*/) {}
  virtual bool Update(LocalDataSystemLogic& /*logic*/, LocalGameData& /*localGameData*/,
                      const Data::GameData& /*readonlyGameData*/) {
    return true;
  }
  virtual void Exit(Events::LocalEventDispatchers& /*eventDispatchers*/,
                    Events::EventDispatcherRegistry* /*actionSystemEventDispatchers*/) {}
};

}  // namespace Vesko
