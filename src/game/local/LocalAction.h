#pragma once
// A per-device action of the notes system: it changes only this device's
// local data (its private notes), never the match state, and never travels
// with the match's messages. Like a match action it applies itself, may add
// consequences (run after it, depth first) and gives one presentation step;
// the notes system records it in the local history and queues its step, and
// the consequences' steps after it, on its own step queue.

#include <memory>
#include <string>
#include <vector>

#include "game/feedback/IFeedback.h"

namespace Vesko {
class LocalGameData;
}
namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Events::Feedback {
class LocalActionFeedbackEventDispatchers;
}

namespace Vesko {

class LocalAction {
public:
  using Ptr = std::shared_ptr<LocalAction>;

  LocalAction() = default;
  virtual ~LocalAction() = default;
  LocalAction(const LocalAction&) = delete;
  LocalAction& operator=(const LocalAction&) = delete;

  // Applies the action; may append consequences. The match state is only
  // read. The content database is null in content-free runs: an action that
  // needs it logs and changes nothing.
  virtual void Do(const DataStore::VeskoDataStore* dataStore, LocalGameData& localGameData,
                  const Data::GameData& readonlyGameData) = 0;
  // Nothing reverts local actions (there is no undo on this device); the
  // bodies are empty unless an action says otherwise.
  virtual void Undo(const DataStore::VeskoDataStore* dataStore, LocalGameData& localGameData) = 0;
  // One step, never null: by default an empty parallel step, finished at once.
  virtual Feedback::FeedbackPtr CreateFeedback(Events::Feedback::LocalActionFeedbackEventDispatchers& dispatchers);
  virtual Feedback::FeedbackPtr UndoFeedback(Events::Feedback::LocalActionFeedbackEventDispatchers& dispatchers);
  virtual std::string ToString() const = 0;

  const std::vector<Ptr>& Consequences() const { return m_Consequences; }

  double Timestamp() const { return m_Timestamp; }
  // On the action and, recursively, on every consequence.
  void SetTimestamp(double timestamp);

protected:
  // Only the action's own Do appends.
  void _AddConsequence(Ptr consequence);

private:
  std::vector<Ptr> m_Consequences;
  double m_Timestamp = 0.0;
};

}  // namespace Vesko
