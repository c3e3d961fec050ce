/*
 * Routes presentation requests to whichever live system handles them, looked up at each call.
 * Where the audio system, the rumbler or the menu manager is absent, the same request goes to a
 * temporary headless object, so the caller need not know which one answered. Achievements go
 * straight to their library. Opening the lobby is the one request with several steps, and it can
 * stop early when the screen or its view cannot be had.
 */
#include "app/host/AppPresentationServices.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "app/audio/AudioSystem.h"
#include "app/platforms/Achievements.h"
#include "engine/audio/AudioSource.h"
#include "core/logging/M.h"
#include "ui/input/IDeviceRumbler.h"
#include "ui/lobby/LobbyMenu.h"
#include "ui/lobby/LobbyView.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace Vesko {

using Feedback::HeadlessPresentationServices;
using Qzt::Achievements::Achievements;

void AppPresentationServices::PlayAudio(const std::string& soundId, bool loop, bool interruptPrevious,
                                        Callback onStop, bool loopFollowUp) {
  Audio::AudioSystem* audio = Audio::AudioSystem::Current();
  // The callback is moved in exactly one of the two branches, since this one returns. Handing it
  // to the headless services leaves them to decide what becomes of it when no sound can play.
  if (!audio) return HeadlessPresentationServices().PlayAudio(soundId, loop, interruptPrevious, std::move(onStop),
                                                              loopFollowUp);
  audio->Play(soundId, loop, interruptPrevious, std::move(onStop), loopFollowUp);
}

void AppPresentationServices::StopMusic() {
  // Returning the void call ends the method here, so the headless line runs only without an audio
  // system. SetChannelVolume uses the same form.
  if (Audio::AudioSystem* audio = Audio::AudioSystem::Current()) return audio->StopMusic();
  HeadlessPresentationServices().StopMusic();
}

void AppPresentationServices::FadeInChannel(EVolumeChannel channel, float duration, float finalValue,
                                            Callback onEnd) {
  Audio::AudioSystem* audio = Audio::AudioSystem::Current();
  if (!audio) return HeadlessPresentationServices().FadeInChannel(channel, duration, finalValue, std::move(onEnd));
  audio->FadeInChannel(channel, duration, finalValue, std::move(onEnd));
}

// The callback comes before the volume here, whereas FadeInChannel takes the volume first. Keep
// the two orders apart when editing the calls.
void AppPresentationServices::FadeOutChannel(EVolumeChannel channel, float duration, Callback onEnd,
                                             float initialValue) {
  Audio::AudioSystem* audio = Audio::AudioSystem::Current();
  if (!audio) return HeadlessPresentationServices().FadeOutChannel(channel, duration, std::move(onEnd), initialValue);
  audio->FadeOutChannel(channel, duration, std::move(onEnd), initialValue);
}

void AppPresentationServices::SetChannelVolume(EVolumeChannel channel, float volume) {
  if (Audio::AudioSystem* audio = Audio::AudioSystem::Current()) return audio->SetChannelVolume(channel, volume);
  HeadlessPresentationServices().SetChannelVolume(channel, volume);
}

void AppPresentationServices::StopAudio(const std::vector<std::string>& soundIds) {
  // A match without the root's audio system (tools, tests) has nothing to stop.
  Audio::AudioSystem* audio = Audio::AudioSystem::Current();
  if (!audio) return HeadlessPresentationServices().StopAudio(soundIds);
  // Stops the sounds one by one in the order given. An empty list does nothing, and an id listed
  // twice is stopped twice.
  for (const std::string& soundId : soundIds) audio->Stop(soundId);
}

void AppPresentationServices::GainAchievement(const std::string& achievementId) {
  Achievements::GainAchievement(achievementId);
}

void AppPresentationServices::IncrementAchievementStatProgress(const std::string& statId, int increment) {
  Achievements::IncrementAchievementStatProgress(statId, increment);
}

void AppPresentationServices::Rumble(Feedback::ERumbleMode mode) {
  UI::Input::IDeviceRumbler* rumbler = UI::Input::IDeviceRumbler::Instance();
  // This is the instance that installing the input manager sets, so before that the request is
  // answered as headless.
  if (!rumbler) return HeadlessPresentationServices().Rumble(mode);
  const AppController* app = AppController::Instance();
  // The running controller's platform type wins, and the built-in one serves when there is no
  // controller. With no controller and a built-in type of Mobile, for example, the rumble goes to
  // the handheld.
  const DataStore::EPlatformType platform = app ? app->PlatformType : DataStore::kApplicationPlatformType;
  if (platform == DataStore::EPlatformType::Mobile)
    rumbler->RumbleHandheld(mode);
  else
    rumbler->RumbleGamepad(mode);
}

// Works in a fixed order: find or show the screen, get its view, initialise the view, then reload
// it for this match.
void AppPresentationServices::OpenLobby(Logic::GameContext& gameContext) {
  using UI::Lobby::LobbyMenu;
  UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance();
  if (!manager) return HeadlessPresentationServices().OpenLobby(gameContext);
  // An active lobby screen is reused: a second one is never shown.
  auto lobby = std::dynamic_pointer_cast<LobbyMenu>(manager->GetActiveMenu());
  // The cast gives null both when no menu is active and when the active one is of another kind, so
  // either case makes a new lobby.
  if (!lobby) {
    lobby = UI::MenuSystem::MenuFactory::TryCreateInstance<LobbyMenu>(kLobbyContextTag);
    if (!lobby) return;  // the factory has logged the missing entry
    // Shown before the view is asked for, so a new screen reaches the lines below in the same
    // state as a reused one: already with the manager.
    manager->Show(lobby);
  }
  UI::Lobby::LobbyView* view = lobby->GetLobbyView();
  if (!view) {
    QztLogger::M::LogError(kLobbyLogChannel, "The lobby screen has no lobby view to open");
    return;
  }
  const AppController* app = AppController::Instance();
  // The room helper is null without a controller or a game controller, and the view is initialised
  // all the same. A reused view is initialised again too, so it gets the current helper.
  view->Init(app && app->m_GameController ? app->m_GameController->NetworkHelper() : nullptr);
  // Comes after Init, so the reload already has the room helper to work with.
  view->FEEDBACK_Reload(gameContext);
}

}  // namespace Vesko
