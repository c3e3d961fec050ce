#pragma once
// The themed loading screen between the lobby and the board, and while a
// saved match is resumed: a full-screen overlay for the fades, the theme's
// loading artwork ("Prefabs/UI/LoadingScreen/<theme>" of the "loading"
// collection) with its description, a loading mark and label, and, once
// loading is done, the pulsing Continue button (Escape presses it too
// while it is shown and interactable). It logs "[VQA: LOADING DONE]" on
// "VQA" when it starts waiting for Continue.

#include <cstdint>
#include <memory>
#include <string>

#include "app/ILoadingScreenView.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::DataStore {
class Theme;
}
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko {

class FrontendController;

class LoadingScreenView : public Engine::Component, public ILoadingScreenView {
public:
  static constexpr const char* kLogChannel = "LoadingScreenView";
  static constexpr const char* kDoneMarker = "[VQA: LOADING DONE]";
  static constexpr const char* kArtworkPath = "Prefabs/UI/LoadingScreen/";
  static constexpr const char* kCollection = "loading";
  static constexpr const char* kContextTag = "loading";
  static constexpr float kShowFadeSeconds = 0.5f;
  static constexpr float kHideFadeSeconds = 0.35f;
  static constexpr float kPulseSeconds = 2.0f;
  static constexpr int kSortOrder = 6000;

  // The screen's object with its overlay canvas and widgets, under parent,
  // handed to the front end's controller.
  static LoadingScreenView* Install(Engine::SceneObject* parent, FrontendController& frontend);

  // [SECTION] ILoadingScreenView
  std::shared_ptr<Feedback::IFeedback> CreateWaitForLoadingContinuePressed() override;
  std::shared_ptr<Feedback::IFeedback> CreateToggleLoadingScreenFeedback(Logic::GameContext& gameContext,
                                                                         bool show) override;
  void FEEDBACK_SetLoadingScreen(bool loading) override;
  void FEEDBACK_SetLoadingInProgress(bool inProgress);

  Engine::Event<> ContinueEvent;
  // The Continue button's press: a soft rumble, then ContinueEvent.
  void OnContinuePressed();

  // [SECTION] What it shows
  struct Parts {
    Engine::UI::Image* overlay = nullptr;
    Engine::SceneObject* themedContainer = nullptr;
    Engine::UI::TextLabel* description = nullptr;
    Engine::UI::TextLabel* loadingLabel = nullptr;
    Engine::SceneObject* loadingIcon = nullptr;
    UI::VeskoButton* continueButton = nullptr;
  };
  // Widgets of a layout built elsewhere (tests); any part may be null but the overlay.
  void SetParts(const Parts& parts);
  static Parts BuildLayout(Engine::SceneObject* root);
  Engine::UI::Image* Overlay() const { return m_Overlay.get(); }
  UI::VeskoButton* ContinueButton() const { return m_ContinueButton.get(); }
  Engine::SceneObject* LoadingIcon() const { return m_LoadingIcon.get(); }
  Engine::SceneObject* Artwork() const { return m_LoadingScreen.get(); }
  std::string DescriptionText() const;
  const std::shared_ptr<DataStore::Theme>& ThemeShown() const { return m_Theme; }
  bool IsPulsing() const;

protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

private:
  void _SetOverlayAlpha(float alpha);
  bool _ContinueUsable() const;

  Engine::Ref<Engine::UI::Image> m_Overlay;
  Engine::Ref<Engine::SceneObject> m_ThemedLoadingContainer;
  Engine::Ref<Engine::UI::TextLabel> m_ThemeDescription;
  Engine::Ref<Engine::UI::TextLabel> m_LoadingLabel;
  Engine::Ref<Engine::SceneObject> m_LoadingIcon;
  Engine::Ref<UI::VeskoButton> m_ContinueButton;
  Engine::Ref<Engine::SceneObject> m_LoadingScreen;
  std::shared_ptr<DataStore::Theme> m_Theme;
  std::uint64_t m_ContinueListener = 0;
  int m_PulseTween = 0;
};

}  // namespace Vesko
