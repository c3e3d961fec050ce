/*
 * Connects a layout to the screen: Init stores the context and subscribes to size changes, each of
 * which asks the derived class for an unforced recalculation, until Cleanup.
 */
#include "views/layout/Layout.h"

#include "app/AppController.h"
#include "app/settings/ScreenController.h"

namespace Vesko::View {

namespace {

// Null without an application, in which case the layout simply does not follow the screen.
Vesko::ScreenController* CurrentScreenController() {
  AppController* app = AppController::Instance();
  return app ? app->ScreenController() : nullptr;
}

}  // namespace

void Layout::Init(Logic::GameContext& gameContext) {
  m_GameContext = &gameContext;
  if (Vesko::ScreenController* screen = CurrentScreenController()) {
    screen->ScreenSizeChangedEvent.Add(this, &Layout::_OnScreenSizeChanged);
    m_FollowsScreen = true;
  }
}

void Layout::Cleanup() {
  // The flag keeps Cleanup from removing a handler that Init never added.
  if (m_FollowsScreen) {
    if (Vesko::ScreenController* screen = CurrentScreenController())
      screen->ScreenSizeChangedEvent.Remove(this, &Layout::_OnScreenSizeChanged);
    m_FollowsScreen = false;
  }
  m_GameContext = nullptr;
}

void Layout::_OnScreenSizeChanged(int /*width*/, int /*height*/) { _RecalculateLayout(false); }

}  // namespace Vesko::View
