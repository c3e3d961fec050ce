#pragma once
// A tutorial message inside a match: a panel with an optional header, a
// body and, for the messages that wait for the player, a confirm button.
// Confirmation messages are shown through the menu manager over the board;
// hints sit under a view of the match (no menu manager) until their step is
// hidden. Each step has its own class (FTUEMessages.h) so that the menu
// factory finds that message's own layout by the class's name.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class TextLabel;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class FTUEMsgInGame : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kConfirmTerm = "Buttons/Button/Ok";
  // Size of a hint's panel, at the top of its parent.
  static constexpr float kHintWidth = 1100.0f;
  static constexpr float kHintHeight = 170.0f;

  explicit FTUEMsgInGame(bool confirms) : m_Confirms(confirms) {}

  void BuildView(Engine::SceneObject* root) override;
  // A confirmation's button answers while it has focus; it logs its prompt.
  void OnFocusGained() override;
  void OnFocusLost() override;

  // Texts and layer; the context is kept for the messages that follow the
  // match's events.
  void Setup(Logic::GameContext& gameContext, const std::string& title, const std::string& body, int layer);
  void Setup(const std::string& title, const std::string& body, int layer);
  // Binds (true) or unbinds the message's own event handlers; none here.
  virtual void SetupEventBinding(bool /*bind*/) {}

  void SetConfirmCallback(std::function<void()> callback) { m_Callback = std::move(callback); }
  bool HasConfirmStep() const { return static_cast<bool>(m_Callback); }
  void ClearCallbacks();
  // Runs the confirm callback (when set) and hides the message's object.
  void OnConfirmCallback();

  // What it shows (tests and QA read them).
  std::string HeaderText() const;
  std::string BodyText() const;
  UI::VeskoButton* ConfirmButton() const { return m_ConfirmButton.get(); }
  bool Confirms() const { return m_Confirms; }

protected:
  Logic::GameContext* m_GameContext = nullptr;

private:
  bool m_Confirms;
  Engine::Ref<Engine::UI::TextLabel> m_Header;
  Engine::Ref<Engine::UI::TextLabel> m_Body;
  Engine::Ref<UI::VeskoButton> m_ConfirmButton;
  std::uint64_t m_ConfirmListener = 0;
  std::function<void()> m_Callback;
};

}  // namespace Vesko
