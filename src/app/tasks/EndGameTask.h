#pragma once
// Ends the running match through the application (leaving the room unless
// reconnecting).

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

}  // namespace Vesko
