#pragma once
// The root of every action: a small command that carries its parameters and
// is the one way match state changes. The device where an action originates
// runs it with consequences on: it makes and records every random or derived
// decision in its serialised fields and appends its follow-up actions. Every
// other device, and every load of a save, runs the same action from its JSON
// with consequences off, making no decisions of its own.
//
// The match logic owns the pipeline around Do (ids, time stamps, the
// executed flag, history, presentation, saving, sending). Do stays a
// function of the match, the content and the serialised fields: what only
// this device knows (its platform user, its profile, its application) is
// read in Prepare, and what only this device does (its network properties,
// its platform, its front end) happens in OnExecuted; both reach the layers
// above through the context's services.

#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonType.h"
#include "game/actions/ActionCheck.h"

namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Feedback {
class IFeedback;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Action {

class BaseAction : public Engine::Json::Polymorphic {
public:
  ENGINE_JSON_TYPE("Vesko.Action.BaseAction, Vesko")

  using Ptr = std::shared_ptr<BaseAction>;

  // The id of an action that has not been given one.
  static constexpr int DEFAULT_ACTION_ID = 0;

  BaseAction() = default;
  ~BaseAction() override = default;

  // The action's log text; the base gives the class name.
  virtual std::string ToString() const;
  // Applies the action. With triggerConsequences the action may draw random
  // numbers, read device-local data and add consequences, storing every
  // result another device needs in a serialised field; without it the state
  // change is reproduced from the serialised fields alone.
  virtual void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) = 0;
  // Runs on every device that runs the action (simulations excepted): an
  // override decides by the device's local player whether to log anything.
  virtual void RegisterAnalyticsEvent(Logic::GameContext& gameContext);
  // Built when the action's presentation step starts, so it sees the state
  // after the whole action tree ran. The base step finishes at once.
  virtual std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext);

  // The action's own check of its fields against the match and the content
  // (seats, cards of the deck, squares, dice faces, lobby slots, whose turn
  // and which step), made right before its Do for every action of a tree:
  // where it originates, on receipt and on load. Empty when it holds, else
  // why not; the base holds.
  virtual std::string CheckSelf(const CheckScope& scope) const;
  // Where the action originates only, once it has its id and right before
  // Do: reads this device's inputs into the fields Do uses. Replays and
  // peers never call it. The base reads nothing.
  virtual void Prepare(Logic::GameContext& gameContext);
  // After the action's whole tree ran, however it came to run: this
  // device's side effects of the action. The base has none.
  virtual void OnExecuted(Logic::GameContext& gameContext, EActionRun run);

  const std::vector<Ptr>& Consequences() const { return m_Consequences; }
  double Timestamp() const { return m_Timestamp; }
  int ActionId() const { return m_ActionId; }
  bool Executed() const { return m_Executed; }

  // Once only: a second id for the same action is refused with an
  // ActionInvariantError.
  void SetActionId(int id);
  // Once only, likewise.
  void SetExecuted(bool executed);
  // This action and every action of its consequence tree.
  void SetTimestamp(double timestamp);

  // Derived actions call this first, then list their own marked fields.
  void Reflect(Engine::Json::Archive& a) override;

protected:
  // Only from Do; refused once the action has been executed.
  void _AddConsequence(Ptr consequence);

private:
  int m_ActionId = DEFAULT_ACTION_ID;
  bool m_Executed = false;
  double m_Timestamp = 0.0;
  std::vector<Ptr> m_Consequences;
};

}  // namespace Vesko::Action
