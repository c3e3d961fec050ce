#pragma once
// The play menu, opened by the main menu's Play: single player (or the
// offer to resume its unfinished autosave), play with friends, online play
// and local play. It records the choice in the front end's game settings
// and hands over to the theme selection, the create-or-join screen, the
// online screen or, for local play, the application's match start; the
// networked choices connect first and go on only when the connection is
// ready. Before the first friends or online connection the player is asked
// about cross-play, and the connection follows the answer.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "frontend/play/PlayScreen.h"
#include "ui/menus/Menu.h"


namespace Vesko::Play {

class PlayMenu : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "PlayMenu";
  static constexpr const char* kChannel = "PlayMenu";
  static constexpr const char* kMarker = "[VQA: PLAY MENU REACHED]";
  static constexpr const char* kEndedLine = "Valid save game file found but game has ended, skipping.";
  static constexpr const char* kLocalPlayTheme = "Harrowmere";
  static constexpr const char* kLastPlayedDifficulty = "last_played_difficulty";
  static constexpr float kDefaultTextOffset = 155.0f;

  PlayMenu();

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnPreShow() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void Update() override;

  // [SECTION] Handlers (public for the QA commands and tests).
  void _OnSinglePlayerModePressed();
  void _OnPlayWithFriendsModePressed();
  void _OnOnlineModePressed();
  void _OnLocalPlayPressed();
  void _ResizeButtonsForLocalPlay();

  UI::VeskoButton* SinglePlayerButton() const { return m_SinglePlayerModeButton.get(); }
  UI::VeskoButton* PlayWithFriendsButton() const { return m_PlayWithFriendsModeButton.get(); }
  UI::VeskoButton* OnlineButton() const { return m_OnlineModeButton.get(); }
  UI::VeskoButton* LocalPlayButton() const { return m_LocalPlayModeButton.get(); }
  Engine::UI::GridLayoutGroup* Grid() const { return m_GridLayoutGroup.get(); }
  // The label rectangles of the four buttons.
  Engine::UI::RectTransform* LabelRect(int index) const;
  float TextOffset() const { return m_TextOffset; }

  // The difficulty a new match starts with: the stored last one, else the
  // settings' default.
  static std::string StartDifficulty();

private:
  // Asks the cross-play question first when it has not been answered, then
  // runs the full connection process.
  void _ConnectThen(std::function<void()> onConnected);
  void _Connect(std::function<void()> onConnected);
  void _SizeLabel(Engine::UI::RectTransform* label);
  void _ShowOver(const std::shared_ptr<UI::MenuSystem::Menu>& menu);
  void _OpenThemeSelection();

  PlayScreen m_Screen;
  Engine::Ref<UI::VeskoButton> m_SinglePlayerModeButton;
  Engine::Ref<UI::VeskoButton> m_PlayWithFriendsModeButton;
  Engine::Ref<UI::VeskoButton> m_OnlineModeButton;
  Engine::Ref<UI::VeskoButton> m_LocalPlayModeButton;
  Engine::Ref<Engine::UI::GridLayoutGroup> m_GridLayoutGroup;
  Engine::Ref<Engine::UI::RectTransform> m_SPTextRectTransform;
  Engine::Ref<Engine::UI::RectTransform> m_OwFTextRectTransform;
  Engine::Ref<Engine::UI::RectTransform> m_OMTextRectTransform;
  Engine::Ref<Engine::UI::RectTransform> m_LMTextRectTransform;
  float m_TextOffset = kDefaultTextOffset;
  // The connection waiting for the cross-play answer.
  std::function<void()> m_AfterCrossPlay;
  std::weak_ptr<UI::MenuSystem::Menu> m_CrossPlayPopup;
};

}  // namespace Vesko::Play
