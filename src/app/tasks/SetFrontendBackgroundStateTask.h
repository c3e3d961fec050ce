#pragma once
// Switches the front end's background canvas on or off; on the companion
// app it first puts the canvas back on the front-end camera and the menus'
// canvas back to order 0.

#include "app/tasks/AppTask.h"

namespace Vesko {

class SetFrontendBackgroundStateTask : public AppTask {
public:
  explicit SetFrontendBackgroundStateTask(bool active) : m_Active(active) {}
  void OnStart() override;

private:
  bool m_Active;
};

}  // namespace Vesko
