#pragma once
// Installs the developer tools of a development build at boot: every QA
// command in the registry, and a frame hook on the game controller that
// serves the remote QA listener (when opened) and, once EnableDebugKeys has
// turned them on (the option -debugKeys), ticks the debug helper's keys. Off
// by default: a player's S or left Shift in a development build is a key
// like any other. A build for players installs none of them: Install with
// the Release flavour leaves the registry empty (no QA command, debug
// function or remote command) and the controller without a hook.
//
// Which flavour this build is comes from the build's VESKO_DEVELOPMENT_BUILD
// switch (ThisBuildFlavour).

#include <cstdint>
#include <memory>

#include "app/IGameFrameHook.h"

namespace Vesko {
class GameController;
}

namespace Vesko::Diagnostics {

class QACommandListener;
class QACommandRegistry;

enum class EBuildFlavour { Development, Release };

EBuildFlavour ThisBuildFlavour();

class DevelopmentTools : public IGameFrameHook {
public:
  static constexpr const char* kLogChannel = "DevelopmentTools";
  // The command-line flag that opens the remote QA listener at that port.
  static constexpr const char* kQAPortFlag = "-qaPort";
  // The command-line flag that turns the debug helper's keys on.
  static constexpr const char* kDebugKeysFlag = "-debugKeys";
  // The name the debug functions and remote commands are found under.
  static constexpr const char* kAssemblyName = "Vesko";

  // Null for the Release flavour. The tools take the hook off the
  // controller when they go (if it is still there); the registry must
  // outlive them.
  static std::unique_ptr<DevelopmentTools> Install(EBuildFlavour flavour,
                                                   const std::shared_ptr<GameController>& gameController,
                                                   QACommandRegistry& registry);
  // The application's debug functions and remote commands
  // (AppController.TestInviteReceipt and TestDeepLink, SetVolume).
  static void RegisterDebugFunctions(QACommandRegistry& registry);
  ~DevelopmentTools() override;
  DevelopmentTools(const DevelopmentTools&) = delete;
  DevelopmentTools& operator=(const DevelopmentTools&) = delete;

  void OnGameFrame(Logic::GameContext* gameContext) override;

  // The debug helper's keys answer from the next frame on (true) or no more.
  void EnableDebugKeys(bool enable);
  bool DebugKeysEnabled() const { return m_DebugKeys; }

  // Opens the loopback listener for the QA scripts (0: a free port); false
  // (logged) when it cannot.
  bool ListenForRemoteCommands(std::uint16_t port);
  // The listener's port; 0 without one.
  std::uint16_t RemoteCommandPort() const;

private:
  DevelopmentTools(std::weak_ptr<GameController> gameController, QACommandRegistry& registry);

  std::weak_ptr<GameController> m_GameController;
  QACommandRegistry& m_Registry;
  std::unique_ptr<QACommandListener> m_Listener;
  bool m_DebugKeys = false;
};

}  // namespace Vesko::Diagnostics
