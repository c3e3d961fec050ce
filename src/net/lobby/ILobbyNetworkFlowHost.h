#pragma once
// What the lobby's network flow asks of the lobby screen it runs in: its
// start-or-ready button, its refresh, local play's room set-up, which menu
// is active, and the popups and menus an outcome opens. The lobby view
// implements it; the flow holds no screen of its own.

#include <functional>
#include <string>

namespace Vesko::Network {

class ILobbyNetworkFlowHost {
public:
  virtual ~ILobbyNetworkFlowHost() = default;

  virtual void SetStartOrReadyInteractable(bool interactable) = 0;
  // Recomputes the lobby when it has a match context.
  virtual void RefreshLobby() = 0;
  virtual bool IsLocalPlay() const = 0;
  // Local play's room set-up once the room is joined.
  virtual void SetUpLocalPlayRoom() = 0;
  // Whether the lobby's menu is the active menu (nothing covers it).
  virtual bool IsLobbyMenuActive() const = 0;
  // This device allows cross-play (U::IsCrossPlayAllowed).
  virtual bool IsCrossPlayAllowed() const = 0;

  // The two-button overlay of a random join that found nothing; texts are
  // translated. The close button calls onClose.
  struct NoGameFoundPopup {
    std::string title;
    std::string text;
    std::string createGameLabel;
    std::string keepSearchingLabel;
    std::function<void()> onCreateGame;
    std::function<void()> onKeepSearching;
    std::function<void()> onClose;
  };
  virtual void ShowNoGameFoundPopup(NoGameFoundPopup popup) = 0;
  virtual void CloseNoGameFoundPopup() = 0;
  // Online chosen as the front end's game type, then the theme selection menu.
  virtual void OpenOnlineThemeSelection() = 0;

  // Overlays from the "frontend" context.
  virtual void ShowCrossplayNotAllowedPopup() = 0;
  virtual void ShowCrossplayRequiredPopup() = 0;
  // Its back button closes it.
  virtual void ShowConnectionErrorPopup(const std::string& text) = 0;
};

}  // namespace Vesko::Network
