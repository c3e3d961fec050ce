#pragma once
// Keys and gamepad buttons for an on-screen button: while the button of the
// same object is active and interactable, each of the shortcut's input
// actions presses it (as a click does) and the shortcut's action map is on
// (switched on by the shortcut only when nobody had it on). With a prompt
// name, the prompt line of the local person's input ("[VQA: PROMPT <Name>]"
// and the button's words) is written each time the button becomes
// answerable, and the button's place as its target (named by its words). A press comes at most once a frame, and the UI's submit
// leaves a button that is the UI's selection to the UI.
//
// Set up in a template: the button is a reference the template's copies
// keep; the bindings are made when the shortcut first runs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/input/InputEnums.h"

namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::View {

class PromptMarker;
class ViewInputBinding;

class ButtonShortcut : public Engine::Cloneable<ButtonShortcut> {
public:
  ButtonShortcut();
  // Copies the settings; the bindings are the copy's own.
  ButtonShortcut(const ButtonShortcut& other);
  ~ButtonShortcut() override;

  // The gamepad's glyph of the action just left of the button, at two
  // thirds of its height (shown while a gamepad is in use).
  static void AddGlyph(UI::VeskoButton* button, UI::Input::EInputAction action);
  // A shortcut on the button's object, pressing it on those actions, with
  // the first action's glyph.
  static ButtonShortcut* Add(UI::VeskoButton* button, std::vector<UI::Input::EInputAction> actions,
                             UI::Input::EInputActionMap map = UI::Input::EInputActionMap::None,
                             std::string promptName = {});

  void SetButton(UI::VeskoButton* button);
  UI::VeskoButton* Button() const;
  void SetActions(std::vector<UI::Input::EInputAction> actions) { m_Actions = std::move(actions); }
  const std::vector<UI::Input::EInputAction>& Actions() const { return m_Actions; }
  void SetActionMap(UI::Input::EInputActionMap map) { m_Map = map; }
  void SetPromptName(std::string name) { m_PromptName = std::move(name); }
  const std::string& PromptName() const { return m_PromptName; }

  // Whether the button answers now (active, enabled and interactable).
  bool Answering() const;
  // The bound actions press the button now.
  bool Bound() const;

  std::string_view className() const override { return "ButtonShortcut"; }

protected:
  void Update() override;
  void OnDisable() override;

private:
  void _Refresh(bool answering);
  void _Press(UI::Input::EInputAction action);
  // The prompt's name, else the button's object's.
  std::string _Name() const;

  static constexpr const char* kLogChannel = "ButtonShortcut";

  Engine::Ref<UI::VeskoButton> m_Button;
  std::vector<UI::Input::EInputAction> m_Actions;
  UI::Input::EInputActionMap m_Map = UI::Input::EInputActionMap::None;
  std::string m_PromptName;
  std::unique_ptr<ViewInputBinding> m_Binding;
  std::unique_ptr<PromptMarker> m_Prompt;
  std::int64_t m_LastPressFrame = -1;
};

}  // namespace Vesko::View
