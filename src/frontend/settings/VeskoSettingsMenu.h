#pragma once
// The settings screen, built in code: tabs of rows (sound and language,
// play aids, the window's options), the privacy and terms links and the
// back button in the front end; over a match (sort order 100, on the
// theme's blurred background) resume and quit instead. Controls show the
// stored settings when the screen loads, and loading applies nothing.
//
// Volumes change at once and are stored, rounded to two decimals, when the
// screen saves; the switches and the assist mode are stored when they differ
// from their state at load; the language, vertical sync and the window's
// dropdowns are stored at once. The screen saves on back, on resume and
// when the application loses focus; every save flushes the store, logs one
// analytics event per changed play aid (against the state at load, so two
// saves in one visit report a change twice) and raises SettingsSavedEvent.
//
// The screen owns gamepad navigation while it has focus (over a match it
// takes it from the board's views): the open tab's row of tab buttons, its
// rows top to bottom and the bottom line are linked explicitly (up and down
// to the nearest control of the next row, left and right along a row; a
// slider takes left and right as steps), a lost selection comes back to the
// open tab's button, and a frame shows the selected control.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DisplayTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuOptions.h"
#include "ui/menus/settings/SettingsMenu.h"
#include "ui/navigation/INavigableProvider.h"
#include "ui/widgets/VeskoDropdown.h"
#include "ui/widgets/VeskoSlider.h"
#include "ui/widgets/VeskoToggle.h"

namespace Vesko::DataStore {
class ViriSheetAssistantMode;
}

namespace Vesko {

class VeskoSettingsMenu : public UI::MenuSystem::SettingsMenu, public UI::Input::INavigableProvider {
public:
  static constexpr const char* kLogChannel = "SettingsMenu";
  static constexpr const char* kSettingsChannel = "Settings";
  static constexpr const char* kChangelist = "684564";
  static constexpr int kInGameSortOrder = 100;
  static constexpr int kQuitPopupSortOrder = 101;

  struct STab {
    Engine::Ref<UI::VeskoButton> Button;
    Engine::Ref<Engine::SceneObject> Content;
  };

  VeskoSettingsMenu();
  ~VeskoSettingsMenu() override;

  // [SECTION] Layouts
  void SetupFrontEndMenu() override;
  void SetupInGameMenu(Logic::GameContext* gameContext) override;
  void SetAvailableOptions(bool isInGame);
  bool IsInGameLayout() const { return m_InGameLayout; }
  const std::string& AssetBundleContextTag() const { return m_AssetBundleContextTag; }

  // The assist modes to step through; without them, the application's
  // content's (tests give their own).
  void SetAssistModes(std::vector<std::shared_ptr<DataStore::ViriSheetAssistantMode>> modes) {
    m_AssistModes = std::move(modes);
  }

  // [SECTION] Actions
  virtual void OnClickQuit();
  void CreateAndDisplayQuitPopup(std::optional<UI::MenuSystem::MenuOptions> popupDisplayOptions);
  void ChangeLanguage(int delta);
  void ChangeViriSheetAssist(int delta);
  void OnClickTab(int idx);
  void PressedViriSheetAssistanceInfo();
  void OnLocalizeCallback();
  // Save on focus loss of the application (the focus watcher calls it).
  void OnApplicationFocusLost();

  // [SECTION] Menu hooks
  void BuildView(Engine::SceneObject* root) override;
  void OnBackPressed() override;
  void OnLoad() override;
  void OnUnload() override;
  void OnPreShow() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void Update() override;

  // [SECTION] Gamepad navigation
  void SetupNavigation() override;
  std::vector<UI::Input::INavigable*> GetNavigables() override { return {}; }
  Engine::SceneObject* GetDefaultNavigable() override;
  Engine::SceneObject* GetTrackedNavigable() override { return m_TrackedNavigable.get(); }
  void SetActiveProvider(bool active) override { m_IsActiveProvider = active; }
  void UpdateTrackedNavigable(Engine::SceneObject* selectable) override;
  bool HasPriorityOver(const UI::Input::INavigableProvider* other) const override;
  void HandleSelectionLost(UI::Input::INavigable* previousSelection) override;
  bool IsActiveProvider() const { return m_IsActiveProvider; }

  // [SECTION] Controls (tests and the window checks)
  UI::VeskoSlider* MusicSlider() const { return m_MusicSlider.get(); }
  UI::VeskoSlider* SfxSlider() const { return m_SfxSlider.get(); }
  UI::VeskoToggle* AutoHideToggle() const { return m_ViriSheetAutoHideToggle.get(); }
  UI::VeskoToggle* AutoEditToggle() const { return m_ViriSheetAutoEditToggle.get(); }
  UI::VeskoToggle* GameHintsToggle() const { return m_GameHintsToggle.get(); }
  UI::VeskoToggle* CrossPlayToggle() const { return m_CrossPlayToggle.get(); }
  UI::VeskoToggle* RumbleToggle() const { return m_RumbleToggle.get(); }
  UI::VeskoToggle* VsyncToggle() const { return m_VsyncToggle.get(); }
  UI::VeskoDropdown* ResolutionDropdown() const { return m_ResolutionDropdown.get(); }
  UI::VeskoDropdown* DisplayDropdown() const { return m_DisplayDropdown.get(); }
  UI::VeskoDropdown* GraphicsDropdown() const { return m_GraphicsDropdown.get(); }
  UI::VeskoDropdown* FramerateDropdown() const { return m_FramerateDropdown.get(); }
  UI::VeskoDropdown* AntiAliasingDropdown() const { return m_AntiAliasingDropdown.get(); }
  UI::VeskoButton* QuitButton() const { return m_QuitButton.get(); }
  UI::VeskoButton* ResumeButton() const { return m_ResumeButton.get(); }
  // In the in-game layout of a match with friends or an online one.
  UI::VeskoButton* ReportPlayerButton() const { return m_ReportPlayerButton.get(); }
  UI::VeskoButton* BackButton() const { return m_BackButton.get(); }
  UI::VeskoButton* PrivacyPolicyButton() const { return m_PrivacyPolicyButton.get(); }
  UI::VeskoButton* ToSButton() const { return m_ToSButton.get(); }
  Engine::UI::TextLabel* LanguageLabel() const { return m_LanguageLabel.get(); }
  Engine::UI::TextLabel* ViriSheetAssistLabel() const { return m_ViriSheetAssistLabel.get(); }
  Engine::UI::TextLabel* ChangeListLabel() const { return m_ChangeListLabel.get(); }
  Engine::UI::Image* BackgroundImage() const { return m_backgroundImage.get(); }
  const std::vector<STab>& Tabs() const { return m_Tabs; }
  int OpenTab() const { return m_OpenTab; }
  const std::string& CurrentLanguageCode() const { return m_PreviousLanguageCode; }
  const std::vector<Engine::Resolution>& SupportedResolutions() const { return m_SupportedResolutions; }
  std::string SelectedAssistModeId() const;

protected:
  void _SaveSettings();

private:
  // [SECTION] Building
  Engine::SceneObject* _BuildTab(int index, const char* name, const char* term, Engine::SceneObject* panel);
  void _Relabel();
  // [SECTION] Loading
  // The control and its rows are active, up to the menu's own object
  // (which is inactive while the menu loads).
  bool _ShownInLayout(const Engine::Component* control) const;
  void _LoadToggle(UI::VeskoToggle* toggle, const char* key, int defaultValue, bool& previous);
  void _LoadSlider(UI::VeskoSlider* slider, const char* key, float& previous, bool music);
  void _BuildResolutionDropdown();
  void _BuildDisplayDropdowns();
  void _FillDropdown(UI::VeskoDropdown* dropdown, const std::vector<std::string>& texts, const char* key,
                     int defaultValue);
  void _WireDropdowns();
  void _ShowAssistMode();
  // [SECTION] Changes
  void _OnCrossPlayChanged(bool on);
  void _OnVsyncChanged(bool on);
  void _OnResolutionChanged(int index);
  void _OnDisplayChanged(int index);
  void _OnGraphicsChanged(int index);
  void _OnFramerateChanged(int index);
  void _OnAntiAliasingChanged(int index);
  void _StoreSlider(UI::VeskoSlider* slider, const char* key, float previous);
  void _LogPrompt();
  void _SelectDefault();
  // Says which control the selection moved to, once per move.
  void _LogTarget();
  std::vector<std::shared_ptr<DataStore::ViriSheetAssistantMode>> _AssistModes() const;

  // [SECTION] Widgets
  Engine::Ref<UI::VeskoButton> m_PrivacyPolicyButton;
  Engine::Ref<UI::VeskoButton> m_ToSButton;
  Engine::Ref<UI::VeskoButton> m_QuitButton;
  Engine::Ref<UI::VeskoButton> m_ResumeButton;
  Engine::Ref<UI::VeskoButton> m_ReportPlayerButton;
  std::vector<Engine::Ref<Engine::SceneObject>> m_OptionsInFrontEnd;
  std::vector<Engine::Ref<Engine::SceneObject>> m_OptionsInGame;
  Engine::Ref<UI::VeskoSlider> m_MusicSlider;
  Engine::Ref<UI::VeskoSlider> m_SfxSlider;
  Engine::Ref<UI::VeskoToggle> m_ViriSheetAutoHideToggle;
  Engine::Ref<UI::VeskoToggle> m_ViriSheetAutoEditToggle;
  Engine::Ref<UI::VeskoToggle> m_GameHintsToggle;
  Engine::Ref<UI::VeskoButton> m_PrevLanguageButton;
  Engine::Ref<UI::VeskoButton> m_NextLanguageButton;
  Engine::Ref<Engine::UI::TextLabel> m_LanguageLabel;
  Engine::Ref<UI::VeskoButton> m_PrevViriSheetAssistButton;
  Engine::Ref<UI::VeskoButton> m_NextViriSheetAssistButton;
  Engine::Ref<Engine::UI::TextLabel> m_ViriSheetAssistLabel;
  Engine::Ref<UI::VeskoButton> m_AssistInfoButton;
  Engine::Ref<Engine::UI::TextLabel> m_ChangeListLabel;
  Engine::Ref<Engine::UI::Image> m_backgroundImage;
  Engine::Ref<UI::VeskoToggle> m_VsyncToggle;
  Engine::Ref<UI::VeskoDropdown> m_ResolutionDropdown;
  Engine::Ref<UI::VeskoDropdown> m_DisplayDropdown;
  Engine::Ref<UI::VeskoDropdown> m_GraphicsDropdown;
  Engine::Ref<UI::VeskoDropdown> m_FramerateDropdown;
  Engine::Ref<UI::VeskoDropdown> m_AntiAliasingDropdown;
  Engine::Ref<UI::VeskoToggle> m_CrossPlayToggle;
  Engine::Ref<UI::VeskoToggle> m_RumbleToggle;
  Engine::Ref<Engine::UI::TextLabel> m_Header;
  // Each row's name label with its term, relabelled on a language step.
  std::vector<std::pair<Engine::Ref<Engine::UI::TextLabel>, std::string>> m_Labels;
  std::vector<STab> m_Tabs;
  int m_OpenTab = -1;

  // [SECTION] State at load
  bool m_PreviousViriSheetAutoHideValue = false;
  bool m_PreviousViriSheetAutoEditValue = false;
  bool m_PreviousGameHintValue = false;
  bool m_PreviousCrossPlayValue = false;
  bool m_PreviousRumbleValue = false;
  float m_PreviousMusicValue = 0.0f;
  float m_PreviousSfxValue = 0.0f;
  std::string m_PreviousLanguageCode;
  std::shared_ptr<DataStore::ViriSheetAssistantMode> m_PreviousAssistMode;
  std::shared_ptr<DataStore::ViriSheetAssistantMode> m_OnEnterPreviousAssistMode;
  Logic::GameContext* m_GameContext = nullptr;
  std::vector<Engine::Resolution> m_SupportedResolutions;
  std::string m_AssetBundleContextTag = "frontend";
  bool m_InGameLayout = false;
  bool m_Loaded = false;
  bool m_SelectNextFrame = false;
  Engine::Ref<Engine::SceneObject> m_TrackedNavigable;
  Engine::Ref<Engine::SceneObject> m_LoggedTarget;
  bool m_IsActiveProvider = false;
  std::uint64_t m_LanguageSubscription = 0;
  std::vector<std::shared_ptr<DataStore::ViriSheetAssistantMode>> m_AssistModes;
};

}  // namespace Vesko
