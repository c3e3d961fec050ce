#pragma once
// Takes a pending platform invitation ("+lobby 1234") once polling is on and
// joins that room through the application's task runner: at once from the
// menus, after closing a screen that cannot join at once (the lobby), and
// only after the player agreed when a match is running. Texts that are no
// invitation are logged and dropped.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/IInviteControllers.h"
#include "ui/menus/IMenuStack.h"

namespace Vesko::UI::MenuSystem {
class GenericPopup;
}  // namespace Vesko::UI::MenuSystem

namespace Vesko {

class IAppTask;

class GameInviteController final : public IGameInviteController {
public:
  static constexpr const char* kLogChannel = "AppController";
  static constexpr const char* kInviteKeyword = "+lobby";
  static constexpr const char* kJoiningNewGameTerm = "Popups/Popup/JoiningNewGame";
  static constexpr const char* kHeaderTerm = "Popups/Popup/HeaderQuit";
  static constexpr const char* kYesTerm = "Buttons/Button/Yes";
  static constexpr const char* kNoTerm = "Buttons/Button/No";

  using GameParametersSource = std::function<std::string()>;

  // Null menus: the menu manager's stack; a null source: the platform's
  // pending game parameters (none without a platform).
  explicit GameInviteController(std::unique_ptr<UI::MenuSystem::IMenuStack> menus = nullptr,
                                GameParametersSource popGameParameters = nullptr);
  ~GameInviteController() override;

  void Enable(bool enabled) { m_Enabled = enabled; }
  void BeginPolling() override { Enable(true); }
  bool IsPolling() const override { return m_Enabled; }
  void SetDebugInviteCode(const std::string& debugInviteCode) override { m_DebugInviteCode = debugInviteCode; }
  const std::string& DebugInviteCode() const { return m_DebugInviteCode; }
  // Once a frame: the application controller and its game controller and
  // task runner are the ones installed (AppController::Instance()).
  void CheckForInvitations() override;

  // The room code of an invitation text: "+lobby", one space, four decimal
  // digits, anything after a further space ignored; none otherwise.
  static std::optional<std::string> ParseInvitation(const std::string& text);

  // The question asked during a match, while it is up; null otherwise.
  const std::shared_ptr<UI::MenuSystem::GenericPopup>& ConfirmationPopup() const { return m_ConfirmationPopup; }

private:
  void _Join(const std::string& code);
  void _Ask(std::shared_ptr<IAppTask> join);
  static void _Append(std::shared_ptr<IAppTask> join);

  std::unique_ptr<UI::MenuSystem::IMenuStack> m_Menus;
  GameParametersSource m_PopGameParameters;
  std::string m_DebugInviteCode;
  bool m_Enabled = false;
  std::shared_ptr<UI::MenuSystem::GenericPopup> m_ConfirmationPopup;
};

}  // namespace Vesko
