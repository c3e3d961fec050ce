#pragma once
// Shows the theme's background and the case-file progress menu.

#include "app/tasks/AppTask.h"

namespace Vesko {

class ShowCaseFileProgressTask : public AppTask {
public:
  static constexpr const char* kFrontendContextTag = "frontend";

  void OnStart() override;
};

}  // namespace Vesko
