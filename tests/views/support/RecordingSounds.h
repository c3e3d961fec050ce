#pragma once
// The presentation services of view tests that only listen to sounds: each
// played sound's id, in order; the other services do nothing.

#include <string>
#include <vector>

#include "game/host/IPresentationServices.h"

namespace Testing {

class RecordingSounds : public Vesko::Feedback::IPresentationServices {
public:
  void PlayAudio(const std::string& soundId, bool, bool, Callback, bool) override { sounds.push_back(soundId); }
  void StopAudio(const std::vector<std::string>&) override {}
  void GainAchievement(const std::string&) override {}
  void IncrementAchievementStatProgress(const std::string&, int) override {}
  void Rumble(Vesko::Feedback::ERumbleMode) override {}
  void OpenLobby(Vesko::Logic::GameContext&) override {}
  std::vector<std::string> sounds;
};

}  // namespace Testing
