#pragma once
// A card of the case-file list: one theme's picture, name, completed tasks
// and viris ready to uncover, and, when the theme has extra case files that
// are open now, a second tab listing them (ExtraCaseEntry cards, with the
// sum of their badges on the tab). Switching tabs animates the card's
// width over 0.3 s: the case-file tab's content is 1000 wide, the extra
// tab's its cards' width but at least that, and the frame 115 wider.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class Image;
class RectTransform;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::DataStore {
class Theme;
}
namespace Vesko::UI {
class NotificationIcon;
class VeskoButton;
}  // namespace Vesko::UI

namespace Vesko::CaseFileScreens {

class CaseFileProgressBar;
class ExtraCaseEntry;

class CaseFileEntry : public Engine::Component {
public:
  enum class ECurrentTab { CaseFile = 0, ExtraCaseFile = 1 };
  static constexpr float kWrapperOffset = 115.0f;
  static constexpr float kCaseFileDefaultWidth = 1000.0f;
  static constexpr float kHeight = 280.0f;
  static constexpr float kTabSeconds = 0.3f;
  static constexpr float SCALE_FACTOR = 0.95f;

  using Click = std::function<void(CaseFileEntry&)>;
  using ExtraClick = std::function<void(ExtraCaseEntry&)>;

  static CaseFileEntry* Build(Engine::SceneObject* parent);

  void Init(const std::shared_ptr<DataStore::Theme>& theme, Click onClick, ExtraClick onExtraClick);
  void RefreshEntry();
  void UpdateVisualState();
  void Cleanup();
  void SetSelected(bool selected);

  void _OnCrimeSceneTabSelected();
  void _OnExtraCaseFileTabSelected();
  float GetCrimeSceneTabWidth() const { return kCaseFileDefaultWidth; }
  float GetExtraCaseFileTabWidth() const;

  const std::string& CaseFileId() const { return m_CaseFileId; }
  const std::shared_ptr<DataStore::Theme>& Theme() const { return m_Theme; }
  ECurrentTab CurrentTab() const { return m_CurrentTab; }
  const std::vector<ExtraCaseEntry*>& ExtraCaseEntries() const { return m_ExtraCaseEntries; }
  int Badge() const;
  int CaseFileTabBadge() const;
  int ExtraTabBadge() const;
  bool ExtraTabShown() const;
  bool NoExtraSignalShown() const;
  bool RunningMarkerShown() const;
  std::string ProgressText() const;
  // The card's width as it stands now: the slot's and the frame's.
  float ContentWidth() const;
  float FrameWidth() const;
  UI::VeskoButton* CardButton() const { return m_CaseFileButton.get(); }
  UI::VeskoButton* ExtraTabButton() const { return m_ExtraCaseFilesTabButton.get(); }
  UI::VeskoButton* CaseFileTabButton() const { return m_CrimeSceneTabButton.get(); }

private:
  void _ChangeTab(bool toExtra, float width);
  void _SetWidths(float width);

  std::string m_CaseFileId;
  std::shared_ptr<DataStore::Theme> m_Theme;
  Click m_ClickCallback;
  ExtraClick m_ExtraClickCallback;
  ECurrentTab m_CurrentTab = ECurrentTab::CaseFile;
  std::vector<ExtraCaseEntry*> m_ExtraCaseEntries;
  std::vector<std::uint64_t> m_Listeners;
  float m_Width = kCaseFileDefaultWidth;
  int m_BadgeCount = 0;
  int m_ExtraBadgeCount = 0;

  Engine::Ref<Engine::UI::RectTransform> m_Slot;
  Engine::Ref<Engine::UI::RectTransform> m_Wrapper;
  Engine::Ref<Engine::UI::Image> m_CaseFileImage;
  Engine::Ref<Engine::UI::TextLabel> m_ThemeNameLabel;
  Engine::Ref<Engine::SceneObject> m_HighlightFrame;
  Engine::Ref<UI::VeskoButton> m_CaseFileButton;
  Engine::Ref<UI::NotificationIcon> m_CaseFileEntryNotificationIcon;
  Engine::Ref<UI::NotificationIcon> m_CaseFileTabNotificationIcon;
  Engine::Ref<UI::NotificationIcon> m_ExtraCaseFileNotificationIcon;
  Engine::Ref<CaseFileProgressBar> m_CaseFileProgressBar;
  Engine::Ref<Engine::SceneObject> m_NoExtraCaseFilesAvailableSignal;
  Engine::Ref<Engine::SceneObject> m_ActiveExtraCaseFile;
  Engine::Ref<UI::VeskoButton> m_CrimeSceneTabButton;
  Engine::Ref<UI::VeskoButton> m_ExtraCaseFilesTabButton;
  Engine::Ref<Engine::SceneObject> m_CrimeSceneGO;
  Engine::Ref<Engine::SceneObject> m_ExtraCaseGO;
};

}  // namespace Vesko::CaseFileScreens
