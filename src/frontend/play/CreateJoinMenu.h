#pragma once
// The play-with-friends step: create a private room (through the theme and
// mode screens) or join a friend's by its four-character code. Join can be
// pressed exactly while the field holds four characters; the field is
// cleared once the connection has answered, whatever the answer.

#include <string>

#include "engine/scene/Ref.h"
#include "frontend/play/PlayScreen.h"
#include "ui/menus/CreateOrJoinGameMenu.h"
#include "ui/widgets/VeskoInputField.h"

namespace Vesko::Play {

class CreateJoinMenu : public UI::MenuSystem::CreateOrJoinGameMenu {
public:
  static constexpr const char* kChannel = "CreateJoinMenu";
  static constexpr const char* kMarker = "[VQA: OWF MENU REACHED]";
  static constexpr const char* kCreateButtonName = "CreateGameButton";
  static constexpr int kCodeLength = 4;

  CreateJoinMenu();

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void Update() override;

  void _OnCreatePressed();
  void _OnJoinPressed();
  void _OnCodeValueChanged(const std::string& text);

  UI::VeskoButton* CreateButton() const { return m_CreateButton.get(); }
  UI::VeskoButton* JoinButton() const { return m_JoinButton.get(); }
  UI::VeskoInputField* CodeInputField() const { return m_CodeInputField.get(); }

private:
  PlayScreen m_Screen;
  Engine::Ref<UI::VeskoButton> m_CreateButton;
  Engine::Ref<UI::VeskoButton> m_JoinButton;
  Engine::Ref<UI::VeskoInputField> m_CodeInputField;
  std::uint64_t m_CodeListener = 0;
};

}  // namespace Vesko::Play
