#pragma once
// Shown on a local-play device whose partner left: on a companion phone it
// waits for the main screen (named "PC" or "Console" by the room's platform
// type), on the main application for the phone. The quit option (the quit
// button, the loading indicator hidden) is offered at once after an
// intentional leave, else after the waiting time of frame time (60 s), while
// the loading indicator turns. Quitting queues the popup's close and then the
// clean-up of the game that ends on the main menu. The quit button stays
// interactable whatever the focus. Its settings button opens the in-game
// settings menu over it, set up with the match (one at a time; a build
// without a settings menu logs an error and opens nothing).

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class TextLabel;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::UI::MenuSystem {

class SettingsMenu;

class LocalPlayConnectionIssuesPopup : public Menu {
public:
  static constexpr const char* kMenuName = "LocalPlayConnectionIssuesPopup";
  static constexpr const char* kPlatformTypeProperty = "PlatformType";
  static constexpr const char* kHostTermPrefix = "Popups/PopUp/Companion/WaitingFor/";
  static constexpr const char* kIntentionalLeaveTerm = "Popups/PopUp/Companion/PlatformDisconnect";
  static constexpr const char* kWaitingTerm = "Popups/PopUp/Companion/WaitingFor/Text";
  static constexpr const char* kMainApplicationTerm = "Popups/Popup/Reconnect";
  static constexpr const char* kQuitButtonTerm = "Buttons/Button/Quit";
  static constexpr const char* kSettingsMenuContext = "frontend";
  static constexpr float kDefaultTimeToWait = 60.0f;

  // Right after the popup was made, before it is shown.
  void Init(Logic::GameContext& gameContext, bool intentionalLeave);
  // The time before the quit option (a template setting).
  void SetTimeToWait(float seconds) { m_TimeToWait = seconds; }
  float TimeLeft() const { return m_TimeToWait; }
  bool TimerRunning() const { return m_TimerRunning; }
  // "PC" or "Console" for the host platform type of the current room.
  static std::string HostKind(Logic::GameContext& gameContext);

  const std::string& Message() const { return m_Message; }
  bool QuitOffered() const;
  bool LoadingShown() const;
  VeskoButton* QuitButton() const;
  VeskoButton* SettingsButton() const;

  void BuildView(Engine::SceneObject* root) override;
  void Update() override;
  // What the quit button does.
  void Quit();
  // What the settings button does.
  void OpenSettings();

private:
  void _OfferQuit();

  Engine::Ref<Engine::UI::TextLabel> m_TextToDisplay;
  Engine::Ref<Engine::SceneObject> m_LoadingIndicator;
  Engine::Ref<VeskoButton> m_QuitButton;
  Engine::Ref<VeskoButton> m_SettingsButton;
  // Held weakly: the menu manager owns the menu.
  std::weak_ptr<SettingsMenu> m_SettingsMenu;
  Logic::GameContext* m_GameContext = nullptr;
  float m_TimeToWait = kDefaultTimeToWait;
  bool m_TimerRunning = false;
  bool m_QuitWired = false;
  bool m_SettingsWired = false;
  std::string m_Message;
};

}  // namespace Vesko::UI::MenuSystem
