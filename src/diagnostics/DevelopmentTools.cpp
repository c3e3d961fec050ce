#include "diagnostics/DevelopmentTools.h"

#include "app/GameController.h"
#include "core/logging/M.h"
#include "diagnostics/DevelopmentBuild.h"
#include "diagnostics/debug/DebugHelper.h"
#include "diagnostics/qa/QACommandListener.h"
#include "diagnostics/qa/QACommandRegistry.h"
#include "diagnostics/qa/VQACommands.h"

namespace Vesko::Diagnostics {

EBuildFlavour ThisBuildFlavour() { return kDevelopmentBuild ? EBuildFlavour::Development : EBuildFlavour::Release; }

std::unique_ptr<DevelopmentTools> DevelopmentTools::Install(EBuildFlavour flavour,
                                                            const std::shared_ptr<GameController>& gameController,
                                                            QACommandRegistry& registry) {
  if (flavour != EBuildFlavour::Development || !gameController) return nullptr;
  VQACommands::RegisterAll(registry);
  std::unique_ptr<DevelopmentTools> tools(new DevelopmentTools(gameController, registry));
  gameController->SetFrameHook(tools.get());
  QztLogger::M::Log(kLogChannel, "development build: " + std::to_string(registry.Count()) +
                                     " QA commands are installed; the debug helper's keys answer with " +
                                     kDebugKeysFlag);
  return tools;
}

DevelopmentTools::DevelopmentTools(std::weak_ptr<GameController> gameController, QACommandRegistry& registry)
    : m_GameController(std::move(gameController)), m_Registry(registry) {}

DevelopmentTools::~DevelopmentTools() {
  const auto controller = m_GameController.lock();
  if (controller && controller->FrameHook() == this) controller->SetFrameHook(nullptr);
}

void DevelopmentTools::OnGameFrame(Logic::GameContext* gameContext) {
  if (m_DebugKeys) DebugHelper::Update(gameContext);
  if (m_Listener) m_Listener->Poll();
}

void DevelopmentTools::EnableDebugKeys(bool enable) {
  if (enable == m_DebugKeys) return;
  m_DebugKeys = enable;
  QztLogger::M::Log(kLogChannel, enable ? "the debug helper's keys are on" : "the debug helper's keys are off");
}

bool DevelopmentTools::ListenForRemoteCommands(std::uint16_t port) {
  if (!m_Listener) m_Listener = std::make_unique<QACommandListener>(m_Registry);
  return m_Listener->Open(port);
}

std::uint16_t DevelopmentTools::RemoteCommandPort() const { return m_Listener ? m_Listener->Port() : 0; }

}  // namespace Vesko::Diagnostics
