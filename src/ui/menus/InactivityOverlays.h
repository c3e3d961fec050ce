#pragma once
// The two overlays an idle online player sees: the countdown before the
// computer takes the seat, and the notice that it has. Both tell the player
// how to keep playing in the wording of the menu variant (click, press or
// tap) when they load; the warning also asks for a soft gamepad rumble.

#include <string>

#include "engine/scene/Ref.h"
#include "ui/menus/MenuFactory.h"

namespace Engine::UI {
class TextLabel;
}

namespace Vesko::UI::MenuSystem {

// "Buttons/ClickKeepPlaying" on Steam, "Buttons/PressKeepPlaying" on Console
// and Switch, "Buttons/KeepPlaying" on every other variant.
const char* KeepPlayingTerm(MenuFactory::EMenuType menuType);

class InactivityOverlay : public Menu {
public:
  // The localised wording shown (empty before load).
  std::string TextShown() const;

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;

protected:
  Engine::SceneObject* Panel() const;

private:
  Engine::Ref<Engine::UI::TextLabel> m_Text;
  Engine::Ref<Engine::SceneObject> m_Panel;
};

class InactivityWarningOverlay : public InactivityOverlay {
public:
  static constexpr const char* kMenuName = "InactivityWarningOverlay";
  // Whole seconds left before the takeover, shown as decimal text.
  virtual void SetCountdownValue(int seconds);
  std::string CountdownShown() const;

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;

private:
  Engine::Ref<Engine::UI::TextLabel> m_CountdownLabel;
};

class InactivityReplacedOverlay : public InactivityOverlay {
public:
  static constexpr const char* kMenuName = "InactivityReplacedOverlay";
};

}  // namespace Vesko::UI::MenuSystem
