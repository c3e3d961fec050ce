#pragma once
// The splash: the licensor's picture fades in, holds and fades out, a plain
// layer fades in and the maker's picture shows on it, about 11 s in all.
// The screen builds its presentation when it is about to show and hands it
// to the boot task's callback. Each fade's tween is made when its step
// starts. A time scale below 1 shortens every wait and fade (0: the steps
// run in order and each ends at once, over the maker's picture), for
// development runs that skip the splash.

#include "engine/scene/Ref.h"
#include "ui/menus/BootScreenMenu.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Vesko {

class SplashScreen : public UI::MenuSystem::SplashScreen {
public:
  static constexpr const char* kLicensorPicture = "UI/Splash/SplashLicensor";
  static constexpr const char* kMakerPicture = "UI/Splash/SplashMaker";
  static constexpr float kFirstWait = 2.0f;
  static constexpr float kFade = 1.0f;
  static constexpr float kHold = 2.0f;
  static constexpr float kLastWait = 4.0f;

  explicit SplashScreen(float timeScale = 1.0f);

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;

  // Background layer and licensor transparent, maker hidden; the authored
  // splash may call it, the boot does not.
  void _Reset();
  // The whole screen transparent and inactive; as _Reset, not on the boot path.
  void _EndSplashScreenFlow();
  Feedback::FeedbackPtr _CreateSplashFeedback();

  Engine::UI::CanvasGroup* LicensorSplash() const;
  Engine::UI::CanvasGroup* BackgroundLayer() const;
  Engine::SceneObject* MakerSplash() const;

protected:
  Feedback::FeedbackPtr _CreatePresentation() override { return _CreateSplashFeedback(); }

private:
  Feedback::FeedbackPtr _Fade(Engine::UI::CanvasGroup* group, float from, float to) const;
  Feedback::FeedbackPtr _Wait(float seconds) const;

  float m_TimeScale;
  Engine::Ref<Engine::SceneObject> m_Root;
  Engine::Ref<Engine::UI::CanvasGroup> m_Background;
  Engine::Ref<Engine::UI::CanvasGroup> m_CorvaneSplash;
  Engine::Ref<Engine::SceneObject> m_TolleranSplash;
  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
};

}  // namespace Vesko
