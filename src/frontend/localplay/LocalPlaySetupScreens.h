#pragma once
// The lobby's eight local-play set-up screens (five for the phones, three
// for the main screen), built with the lobby, bound to the match while the
// lobby shows a local-play match, told when its room is joined, and cleaned
// up with the lobby.

#include <memory>
#include <vector>

#include "frontend/localplay/LocalPlayStepScreen.h"

namespace Vesko::LocalPlay {

class LocalPlaySetupScreens {
public:
  LocalPlaySetupScreens();
  ~LocalPlaySetupScreens();
  LocalPlaySetupScreens(const LocalPlaySetupScreens&) = delete;
  LocalPlaySetupScreens& operator=(const LocalPlaySetupScreens&) = delete;

  void Build(Engine::SceneObject* root);
  // A local-play match binds them; any other (or none) unbinds them.
  void Bind(Logic::GameContext* gameContext);
  void OnNetworkConnected(bool success);
  // Once a frame.
  void Update();
  void Cleanup();

  LocalPlayStepScreen* Screen(LocalPlayStepScreen::EKind kind) const;
  const std::vector<std::unique_ptr<LocalPlayStepScreen>>& Screens() const { return m_Screens; }

private:
  std::vector<std::unique_ptr<LocalPlayStepScreen>> m_Screens;
};

}  // namespace Vesko::LocalPlay
