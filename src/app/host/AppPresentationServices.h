#pragma once
// The presentation steps' services as the application answers them: grants
// and statistics go to the achievements library (which does nothing on a
// platform without an achievement service). Stopping sounds, rumble and the
// lobby menu keep the logged answers until their systems are wired here.

#include "game/host/IPresentationServices.h"

namespace Vesko {

class AppPresentationServices final : public Feedback::IPresentationServices {
public:
  void StopAudio(const std::vector<std::string>& soundIds) override;
  void GainAchievement(const std::string& achievementId) override;
  void IncrementAchievementStatProgress(const std::string& statId, int increment) override;
  void Rumble(Feedback::ERumbleMode mode) override;
  void OpenLobby(Logic::GameContext& gameContext) override;
};

}  // namespace Vesko
