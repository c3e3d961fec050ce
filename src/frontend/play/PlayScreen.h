#pragma once
// The common ground of the front end's set-up screens (play menu, theme,
// game mode, online, create-or-join, number of seats, room filter, suspect
// selection): wired buttons that are unwired in one go, a default button
// that a gamepad player finds selected and the first key selects, the
// selection rim of the brass buttons following the event system's
// selection, the back button, and the prompt line "[VQA: PROMPT <Name>]
// <words>" each time the screen's buttons become interactable.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/scene/Ref.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"
#include "ui/widgets/VeskoInputField.h"

namespace Engine {
class SceneObject;
}

namespace Vesko::Play {

class PlayScreen {
public:
  static constexpr const char* kContextTag = "frontend";
  static constexpr const char* kBackTerm = "Buttons/Button/Back";

  explicit PlayScreen(UI::MenuSystem::Menu& menu, std::string promptName);
  virtual ~PlayScreen();
  PlayScreen(const PlayScreen&) = delete;
  PlayScreen& operator=(const PlayScreen&) = delete;

  // The button's click runs handler (while the menu lives); undone by Unwire.
  void Wire(UI::VeskoButton* button, std::function<void()> handler);
  void Unwire();
  // Buttons the keys and the pad move between and the prompt names, in order.
  void AddNavigable(UI::VeskoButton* button);
  void ClearNavigable() { m_Navigable.clear(); }
  void SetDefault(UI::VeskoButton* button) { m_Default = button; }
  void SetInteractable(bool interactable);
  // Called from the menu's focus gained: a gamepad player finds the default
  // selected; logs the prompt.
  void FocusGained();
  void FocusLost();
  // Called from the menu's Update.
  void Update();
  void LogPrompt() const;
  // Words the prompt names before the buttons' (a screen's cards or entries).
  void SetPromptWords(std::function<std::vector<std::string>()> words) { m_PromptWords = std::move(words); }
  const std::string& PromptName() const { return m_PromptName; }

  // A menu of the front end by its registered name; a name the menus cannot
  // make is logged on channel and gives null.
  static std::shared_ptr<UI::MenuSystem::Menu> Create(const std::string& menuName, const char* channel);
  // Shows menu (as an overlay of parent when one is given); false without a
  // menu or a menu manager.
  static bool Show(const std::shared_ptr<UI::MenuSystem::Menu>& menu,
                   const std::shared_ptr<UI::MenuSystem::Menu>& parent = nullptr);
  // Closes menu (without clearing the stack).
  static void Close(UI::MenuSystem::Menu& menu);

  // A brass back button at the screen's lower left.
  static UI::VeskoButton* BackButton(Engine::SceneObject* root);
  // A choice entry's look: a brass button (its word the term's text, or
  // text when the term is empty) over a selected frame (a light rim, shown
  // while marked) and a normal one (a dark rim).
  struct EntryLook {
    UI::VeskoButton* button = nullptr;
    Engine::SceneObject* normal = nullptr;
    Engine::SceneObject* selected = nullptr;
  };
  static EntryLook EntryButton(Engine::SceneObject* parent, const char* name, Engine::Vector2 centre,
                               Engine::Vector2 size, const std::string& term, float textSize);
  // A heading of the term's text at the top of the screen.
  static void Heading(Engine::SceneObject* root, const std::string& term);
  // A room-code field: text of textSize, the placeholder term at
  // placeholderSize, alphanumeric, at most characterLimit characters.
  static UI::VeskoInputField* CodeField(Engine::SceneObject* root, const char* name, Engine::Vector2 centre,
                                        Engine::Vector2 size, float textSize, float placeholderSize,
                                        const std::string& placeholderTerm, int characterLimit);

private:
  struct Listener {
    Engine::Ref<UI::VeskoButton> button;
    std::uint64_t id;
  };
  void _SelectDefault();

  UI::MenuSystem::Menu& m_Menu;
  std::string m_PromptName;
  std::vector<Listener> m_Listeners;
  std::vector<Engine::Ref<UI::VeskoButton>> m_Navigable;
  Engine::Ref<UI::VeskoButton> m_Default;
  std::function<std::vector<std::string>()> m_PromptWords;
  bool m_SelectNextFrame = false;
};

}  // namespace Vesko::Play
