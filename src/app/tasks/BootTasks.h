#pragma once
// The application's boot flow, appended by the application controller when
// it is created: the splash screen, the title screen (after the privacy
// flow), then the main menu, one after another.

#include <memory>

namespace Vesko {

class AppTaskQueue;

std::shared_ptr<AppTaskQueue> CreateBootTaskQueue();

}  // namespace Vesko
