#pragma once
// Offered after the local player's accusation was wrong: watch the rest of
// the match (the popup closes) or leave it (the popup closes, then the game
// is cleaned up and the device goes to the main menu on a companion phone,
// to the case-file progress screen on the main application). The buttons
// take clicks only while the popup has focus.

#include <cstdint>

#include "engine/scene/Ref.h"
#include "ui/menus/Menu.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::UI::MenuSystem {

class PostWrongAccusationPopup : public Menu {
public:
  static constexpr const char* kMenuName = "PostWrongAccusationPopup";
  static constexpr const char* kTextTerm = "Popups/Popup/WrongAccusation";
  static constexpr const char* kLeaveButtonTerm = "Buttons/Button/Leave";
  static constexpr const char* kSpectateButtonTerm = "Buttons/Button/Spectate";

  void Setup(Logic::GameContext& gameContext) { m_GameContext = &gameContext; }

  VeskoButton* LeaveButton() const;
  VeskoButton* SpectateButton() const;

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;

  void Spectate();
  void Leave();

private:
  Engine::Ref<VeskoButton> m_LeaveButton;
  Engine::Ref<VeskoButton> m_SpectateButton;
  Logic::GameContext* m_GameContext = nullptr;
  std::uint64_t m_LeaveListener = 0;
  std::uint64_t m_SpectateListener = 0;
};

}  // namespace Vesko::UI::MenuSystem
