#include "game/feedback/ServiceSteps.h"

#include "core/logging/M.h"

namespace Vesko::Feedback {

namespace {

constexpr const char* kLogChannel = "ServiceSteps";

std::shared_ptr<IPresentationServices>& Installed() {
  static std::shared_ptr<IPresentationServices> services;
  return services;
}

std::string Joined(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : ", ") + id;
  return text;
}

}  // namespace

IPresentationServices* IPresentationServices::Get() { return Installed().get(); }
void IPresentationServices::Install(std::shared_ptr<IPresentationServices> services) {
  Installed() = std::move(services);
}

void FeedbackStopAudio::OnStart() {
  if (auto* s = IPresentationServices::Get()) return s->StopAudio(m_SoundIds);
  QztLogger::M::Log(kLogChannel, "No audio to stop: " + Joined(m_SoundIds));
}

void FeedbackGainAchievement::OnStart() {
  if (auto* s = IPresentationServices::Get()) return s->GainAchievement(m_AchievementId);
  QztLogger::M::Log(kLogChannel, "No achievements to grant " + m_AchievementId);
}

void FeedbackIncrementAchievementStatProgress::OnStart() {
  if (auto* s = IPresentationServices::Get()) return s->IncrementAchievementStatProgress(m_StatId, m_Increment);
  QztLogger::M::Log(kLogChannel, "No achievements to raise " + m_StatId + " by " + std::to_string(m_Increment));
}

void FeedbackRumble::OnStart() {
  if (auto* s = IPresentationServices::Get()) return s->Rumble(m_Mode);
  QztLogger::M::Log(kLogChannel, std::string("No gamepad to rumble ") + (m_Mode == ERumbleMode::Hard ? "hard" : "soft"));
}

void FeedbackCreateLobby::OnStart() {
  if (auto* s = IPresentationServices::Get()) return s->OpenLobby(*m_GameContext);
  QztLogger::M::Log(kLogChannel, "No lobby menu to open");
}

}  // namespace Vesko::Feedback
