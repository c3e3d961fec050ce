#pragma once
// Shows the theme's background and the case-file progress menu. Where the
// menus have no case-file progress screen (the factory makes none), the
// player goes on to the application's first menu instead, as that screen's
// own way out would take them.

#include "app/tasks/AppTask.h"

namespace Vesko {

class ShowCaseFileProgressTask : public AppTask {
public:
  static constexpr const char* kFrontendContextTag = "frontend";

  void OnStart() override;
};

}  // namespace Vesko
