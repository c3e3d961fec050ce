#pragma once
// The front-end screen around the lobby view, for every game type: the
// back (quit on a phone) button with its leave confirmation, the searching
// overlay while the lobby's room is being found, and the way out of the
// match. Back does nothing while the local player is ready. It logs
// "[VQA: PROMPT LobbyMenu] <words>" (game type, theme, mode, the seats
// taken and the start button's word) each time it takes input.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "frontend/lobby/VeskoLobbyView.h"
#include "ui/lobby/LobbyMenu.h"

namespace Vesko::UI::MenuSystem {
class MenuFactory;
}

namespace Vesko::Lobby {

class VeskoLobbyMenu : public UI::Lobby::LobbyMenu {
public:
  static constexpr const char* kPromptName = "LobbyMenu";
  static constexpr const char* kContextTag = "frontend";

  // Registers the lobby menu under its name.
  static void Register(UI::MenuSystem::MenuFactory& factory);

  VeskoLobbyMenu();
  ~VeskoLobbyMenu() override;

  UI::Lobby::LobbyView* GetLobbyView() override { return &m_LobbyView; }
  VeskoLobbyView& View() { return m_LobbyView; }

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void Update() override;
  bool CanJoinGameImmediately() const override { return false; }

  bool CanBackOutFromMenu() const { return m_CanBackOutFromMenu; }
  bool SearchingOverlayShown() const;
  // The confirmed leave: saves the set-up, closes the view and this menu,
  // opens the first menu when none is left, and ends the match.
  void _OnConfirmLeaveGame();

  // Tests: what ends the match (the application's EndGame by default).
  void SetEndGame(std::function<void()> endGame) { m_EndGame = std::move(endGame); }

private:
  void _OnNetworkHelperStarted();
  void _OnNetworkHelperFinished(bool result);
  void _OnStepChanged(Data::EGameSetupStep newStep);
  void _OnReadyStateChanged(bool newState);
  void _LogPrompt();
  void _SelectPreferred();

  VeskoLobbyView m_LobbyView;
  bool m_CanBackOutFromMenu = true;
  std::function<void()> m_EndGame;
  std::uint64_t m_BackListener = 0;
  std::uint64_t m_Listeners[5] = {0, 0, 0, 0, 0};
  bool m_PromptLogged = false;
  bool m_SelectNextFrame = false;
};

}  // namespace Vesko::Lobby
