#pragma once
// The companion app's title: the title screen without clip and logo. Its
// picture loads with the screen, and the presentation (the music, the
// button's pulse and the overlay's fade, then the start press and the fade
// to black) is handed over on the first frame it has a callback.

#include "frontend/boot/TitleScreenView.h"
#include "ui/menus/BootScreenMenu.h"

namespace Vesko {

class TitleScreenCompanion : public UI::MenuSystem::TitleScreen {
public:
  void BuildView(Engine::SceneObject* root) override;
  void Update() override;
  void OnLoad() override;
  void OnUnload() override;
  void OnPreShow() override;
  void OnFocusGained() override;

  TitleScreenView& View() { return m_View; }

protected:
  Feedback::FeedbackPtr _CreatePresentation() override { return _CreateTitleFeedback(); }
  bool _PresentsOnPreShow() const override { return false; }

private:
  void _InitFallback() { m_View.InitFallback(); }
  Feedback::FeedbackPtr _CreateTitleFeedback();

  TitleScreenView m_View;
};

}  // namespace Vesko
