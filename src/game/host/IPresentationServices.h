#pragma once
// What the instant service steps reach: the audio system, the achievements
// library, the gamepad's rumble and the lobby menu. The application shell
// installs the real services; without one (headless matches, tools) the
// steps only log what they would have done.

#include <memory>
#include <string>
#include <vector>

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Feedback {

enum class ERumbleMode { Soft = 0, Hard = 1 };

class IPresentationServices {
public:
  virtual ~IPresentationServices() = default;
  virtual void StopAudio(const std::vector<std::string>& soundIds) = 0;
  virtual void GainAchievement(const std::string& achievementId) = 0;
  virtual void IncrementAchievementStatProgress(const std::string& statId, int increment) = 0;
  virtual void Rumble(ERumbleMode mode) = 0;
  // Opens the lobby menu unless it is open, then initialises and reloads its view.
  virtual void OpenLobby(Logic::GameContext& gameContext) = 0;

  // Null until installed; the previous services are replaced.
  static IPresentationServices* Get();
  static void Install(std::shared_ptr<IPresentationServices> services);
};

// No presentation services: each request is only logged.
IPresentationServices& HeadlessPresentationServices();

}  // namespace Vesko::Feedback
