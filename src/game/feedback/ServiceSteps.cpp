/*
 * Passes the request stored in each step to the presentation services. One slot holds the
 * installed services for the whole process, and Current falls back to the headless ones while it
 * is empty. Steps look the services up when they act, not when they are built, so a step reaches
 * whatever is installed at that moment.
 */
#include "game/feedback/ServiceSteps.h"

#include "core/logging/M.h"

namespace Vesko::Feedback {

namespace {

constexpr const char* kAchievementsChannel = "Achievements";

std::shared_ptr<IPresentationServices>& Installed() {
  // A local static is created at first use, so the slot is ready however early Install or Get is
  // called.
  static std::shared_ptr<IPresentationServices> services;
  return services;
}

IPresentationServices& Services() { return IPresentationServices::Current(); }

}  // namespace

IPresentationServices* IPresentationServices::Get() { return Installed().get(); }
IPresentationServices& IPresentationServices::Current() {
  IPresentationServices* installed = Get();
  return installed ? *installed : HeadlessPresentationServices();
}
// Replaces the slot's share of the previous services; installing null brings the headless ones
// back.
void IPresentationServices::Install(std::shared_ptr<IPresentationServices> services) {
  Installed() = std::move(services);
}

void FeedbackStopAudio::OnStart() { Services().StopAudio(m_SoundIds); }

void FeedbackGainAchievement::OnStart() {
  QztLogger::M::Log(kAchievementsChannel, "gain achievement: " + m_AchievementId);
  Services().GainAchievement(m_AchievementId);
}

void FeedbackIncrementAchievementStatProgress::OnStart() {
  QztLogger::M::Log(kAchievementsChannel, "increment stat: " + m_StatId);
  Services().IncrementAchievementStatProgress(m_StatId, m_Increment);
}

void FeedbackRumble::OnStart() {
  QztLogger::M::Log("FeedbackRumble", "start rumble");
  Services().Rumble(m_Mode);
}

void FeedbackCreateLobby::OnEnd() { Services().OpenLobby(*m_GameContext); }

}  // namespace Vesko::Feedback
