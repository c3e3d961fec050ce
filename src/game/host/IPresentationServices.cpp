#include "game/host/IPresentationServices.h"

#include "core/logging/M.h"

namespace Vesko::Feedback {

namespace {

constexpr const char* kLogChannel = "ServiceSteps";

std::string Joined(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : ", ") + id;
  return text;
}

class LoggedOnly final : public IPresentationServices {
public:
  void StopAudio(const std::vector<std::string>& soundIds) override {
    QztLogger::M::Log(kLogChannel, "No audio to stop: " + Joined(soundIds));
  }
  void GainAchievement(const std::string& achievementId) override {
    QztLogger::M::Log(kLogChannel, "No achievements to grant " + achievementId);
  }
  void IncrementAchievementStatProgress(const std::string& statId, int increment) override {
    QztLogger::M::Log(kLogChannel, "No achievements to raise " + statId + " by " + std::to_string(increment));
  }
  void Rumble(ERumbleMode mode) override {
    QztLogger::M::Log(kLogChannel, std::string("No gamepad to rumble ") + (mode == ERumbleMode::Hard ? "hard" : "soft"));
  }
  void OpenLobby(Logic::GameContext& /*gameContext*/) override { QztLogger::M::Log(kLogChannel, "No lobby menu to open"); }
};

}  // namespace

IPresentationServices& HeadlessPresentationServices() {
  static LoggedOnly services;
  return services;
}

}  // namespace Vesko::Feedback
