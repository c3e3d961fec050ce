#pragma once
// Ends the running match through the application (leaving the room unless
// reconnecting); ReleaseEndedMatchTask lets the ended match go once the
// in-game scenes are unloaded.

#include "app/tasks/AppTask.h"

namespace Vesko {

class EndGameTask : public AppTask {
public:
  explicit EndGameTask(bool isReconnect) : m_IsReconnect(isReconnect) {}
  void OnStart() override;
  bool IsReconnect() const { return m_IsReconnect; }

private:
  bool m_IsReconnect;
};

class ReleaseEndedMatchTask : public AppTask {
public:
  void OnStart() override;
};

}  // namespace Vesko
