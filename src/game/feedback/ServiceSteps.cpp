#include "game/feedback/ServiceSteps.h"

namespace Vesko::Feedback {

namespace {

std::shared_ptr<IPresentationServices>& Installed() {
  static std::shared_ptr<IPresentationServices> services;
  return services;
}

IPresentationServices& Services() {
  IPresentationServices* installed = IPresentationServices::Get();
  return installed ? *installed : HeadlessPresentationServices();
}

}  // namespace

IPresentationServices* IPresentationServices::Get() { return Installed().get(); }
void IPresentationServices::Install(std::shared_ptr<IPresentationServices> services) {
  Installed() = std::move(services);
}

void FeedbackStopAudio::OnStart() { Services().StopAudio(m_SoundIds); }

void FeedbackGainAchievement::OnStart() { Services().GainAchievement(m_AchievementId); }

void FeedbackIncrementAchievementStatProgress::OnStart() {
  Services().IncrementAchievementStatProgress(m_StatId, m_Increment);
}

void FeedbackRumble::OnStart() { Services().Rumble(m_Mode); }

void FeedbackCreateLobby::OnStart() { Services().OpenLobby(*m_GameContext); }

}  // namespace Vesko::Feedback
