/*
 * Fills the QA registry, hooks the developer tools into the game controller and serves them once a
 * frame. Install does the registration first and sets the hook last; from then on OnGameFrame
 * drives the debug keys and the remote listener, both idle until switched on. The controller gets
 * a plain pointer to the tools, so the caller must keep the returned object for as long as they
 * should work; its destructor takes the hook off again.
 */
#include "diagnostics/DevelopmentTools.h"

#include "app/GameController.h"
#include "core/logging/M.h"
#include "diagnostics/DevelopmentBuild.h"
#include "app/AppController.h"
#include "app/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "diagnostics/debug/DebugHelper.h"
#include "diagnostics/debug/RemoteCommandSystem.h"
#include "diagnostics/qa/QACommandListener.h"
#include "diagnostics/qa/QACommandRegistry.h"
#include "diagnostics/qa/VQACommands.h"

namespace Vesko::Diagnostics {

EBuildFlavour ThisBuildFlavour() { return kDevelopmentBuild ? EBuildFlavour::Development : EBuildFlavour::Release; }

std::unique_ptr<DevelopmentTools> DevelopmentTools::Install(EBuildFlavour flavour,
                                                            const std::shared_ptr<GameController>& gameController,
                                                            QACommandRegistry& registry) {
  // Tested before anything is registered, so a null result leaves the registry and the controller
  // untouched.
  if (flavour != EBuildFlavour::Development || !gameController) return nullptr;
  VQACommands::RegisterAll(registry);
  RegisterDebugFunctions(registry);
  // Comes after both registrations, so the registry already holds those commands when it is passed
  // on.
  Qzt::Debugging::RemoteCommandSystem::Init(registry, kAssemblyName);
  std::unique_ptr<DevelopmentTools> tools(new DevelopmentTools(gameController, registry));
  gameController->SetFrameHook(tools.get());
  QztLogger::M::Log(kLogChannel, "development build: " + std::to_string(registry.Count()) +
                                     " QA commands are installed; the debug helper's keys answer with " +
                                     kDebugKeysFlag);
  return tools;
}

namespace {

// The audio system is looked up at each call, not at registration, so the command can be
// registered before the application exists and then merely logs a warning if used too early.
void SetVolume(float volume) {
  AppController* app = AppController::Instance();
  Audio::AudioSystem* audio = app ? app->AudioSystem() : nullptr;
  if (!audio) {
    QztLogger::M::LogWarning(DevelopmentTools::kLogChannel, "SetVolume: there is no audio system");
    return;
  }
  audio->SetMusicVolume(volume);
  audio->SetSfxVolume(volume);
  QztLogger::M::LogF(DevelopmentTools::kLogChannel, "SetVolume: music and effects at {0}", volume);
}

}  // namespace

// The two AppController functions carry both tags, debug function and remote command; SetVolume is
// tagged as a remote command only.
void DevelopmentTools::RegisterDebugFunctions(QACommandRegistry& registry) {
  registry.Describe({"TestInviteReceipt", "AppController", kAssemblyName, {"code"}, {},
                     {{EFunctionTag::DebugFunction, "Fake invite receipt"}, {EFunctionTag::RemoteCommand, "Fake invite receipt"}}},
                    &AppController::TestInviteReceipt);
  registry.Describe({"TestDeepLink", "AppController", kAssemblyName, {"deepLink"}, {},
                     {{EFunctionTag::DebugFunction, "Fake deep link"}, {EFunctionTag::RemoteCommand, "Fake deep link"}}},
                    &AppController::TestDeepLink);
  registry.Describe({"SetVolume", "DevelopmentTools", kAssemblyName, {"volume"}, {},
                     {{EFunctionTag::RemoteCommand, "Sets the music and effects volume (0 to 1)"}}},
                    &SetVolume);
}

// The weak pointer keeps the tools from prolonging the controller's life.
DevelopmentTools::DevelopmentTools(std::weak_ptr<GameController> gameController, QACommandRegistry& registry)
    : m_GameController(std::move(gameController)), m_Registry(registry) {}

DevelopmentTools::~DevelopmentTools() {
  // The controller may be gone already, in which case lock gives null. The comparison with this
  // leaves alone a hook that someone else has set since.
  const auto controller = m_GameController.lock();
  if (controller && controller->FrameHook() == this) controller->SetFrameHook(nullptr);
}

// The listener is polled only from here, so remote commands wait for the next frame and stop being
// served once the hook is off.
void DevelopmentTools::OnGameFrame(Logic::GameContext* gameContext) {
  if (m_DebugKeys) DebugHelper::Update(gameContext);
  if (m_Listener) m_Listener->Poll();
}

void DevelopmentTools::EnableDebugKeys(bool enable) {
  // A repeated setting returns early, so the log shows changes only.
  if (enable == m_DebugKeys) return;
  m_DebugKeys = enable;
  QztLogger::M::Log(kLogChannel, enable ? "the debug helper's keys are on" : "the debug helper's keys are off");
}

bool DevelopmentTools::ListenForRemoteCommands(std::uint16_t port) {
  // The listener is made once and reused: a second call opens the same object again, and it stays
  // in place even when Open fails.
  if (!m_Listener) m_Listener = std::make_unique<QACommandListener>(m_Registry);
  return m_Listener->Open(port);
}

std::uint16_t DevelopmentTools::RemoteCommandPort() const { return m_Listener ? m_Listener->Port() : 0; }

}  // namespace Vesko::Diagnostics
