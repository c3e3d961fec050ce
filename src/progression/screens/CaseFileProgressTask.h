#pragma once
// One row of the post-game progress screen: a page's task (its description,
// the theme's name, the page's icon and ornament, the task's bar and the
// page's "level/tasks" count) or the page's finished label. A row animates
// its bar from the progress before the match to the progress after it; a
// finished task gets its complete mark (faded in and punched), and the
// screen then slides the next task of the page over it.

#include <functional>
#include <optional>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/content/ECaseFilePage.h"
#include "progression/CaseFiles.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::DataStore {
class Suspect;
class Theme;
class VeskoDataStore;
}  // namespace Vesko::DataStore

namespace Vesko::CaseFileScreens {

class CaseFileProgressBar;

class CaseFileProgressTask : public Engine::Component {
public:
  static constexpr const char* kLogChannel = "CaseFileProgressTask";
  static constexpr const char* kSpritesName = "m_pageIconSprites";
  static constexpr float kWidth = 1400.0f;
  static constexpr float kHeight = 150.0f;
  static constexpr float kAnimationSeconds = 1.0f;
  static constexpr float kCompleteFadeSeconds = 0.5f;
  static constexpr float kPunchDelaySeconds = 0.1f;
  static constexpr float kPunchSeconds = 1.0f;
  static constexpr float kPunchScale = 1.1f;
  static constexpr int kPageIconCount = 6;

  static CaseFileProgressTask* Build(Engine::SceneObject* parent, const char* name);

  void SetupTask(const SCaseFileTask& task, const DataStore::Theme& theme, int progress,
                 const DataStore::Suspect* suspect, const DataStore::VeskoDataStore& store);
  // extraCaseFileId: the extra case file of the last match's dice (the event pages' ornament and label).
  void ShowPageComplete(DataStore::ECaseFilePage page, const DataStore::Theme& theme,
                        const std::string& extraCaseFileId);
  // onComplete runs once the finished mark's punch ends (only when end reaches target).
  void AnimateProgression(int start, int end, int target, float delay, std::function<void()> onComplete);

  // Stops the row's own tweens (its bar, its mark's fade and punch, its replacement).
  void CancelTweens();

  // The page icon shown: its index, or nullopt after an out-of-range page.
  std::optional<int> PageIconIndex() const { return m_PageIcon; }
  std::string Description() const;
  std::string ProgressText() const;
  std::string PageProgressText() const;
  std::string PageCompleteText() const;
  bool TaskCompleteShown() const;
  bool PageCompleteShown() const;
  float BarFraction() const;
  const std::optional<SCaseFileTask>& Task() const { return m_Task; }

  Engine::UI::RectTransform* OldTaskHandle() const;
  Engine::SceneObject* NextTaskParent() const;
  Engine::UI::CanvasGroup* MainCanvasGroup() const;

private:
  void _SetPageIcon(DataStore::ECaseFilePage page);
  void _SetOrnament(const std::string& caseFileOrThemeId, bool extraCaseFile, const DataStore::Theme& theme);

  std::optional<SCaseFileTask> m_Task;
  std::optional<int> m_PageIcon;
  Engine::Ref<Engine::UI::RectTransform> m_OldTask;
  Engine::Ref<Engine::UI::RectTransform> m_NextTaskParent;
  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
  Engine::Ref<Engine::UI::Image> m_PageIconBack;
  Engine::Ref<Engine::UI::TextLabel> m_PageIconLetter;
  Engine::Ref<Engine::UI::Image> m_Ornament;
  Engine::Ref<Engine::UI::TextLabel> m_Description;
  Engine::Ref<Engine::UI::TextLabel> m_ThemeName;
  Engine::Ref<Engine::UI::TextLabel> m_PageComplete;
  Engine::Ref<Engine::UI::TextLabel> m_Progress;
  Engine::Ref<Engine::UI::TextLabel> m_PageProgress;
  Engine::Ref<CaseFileProgressBar> m_Bar;
  Engine::Ref<Engine::SceneObject> m_TaskIncomplete;
  Engine::Ref<Engine::SceneObject> m_TaskComplete;
  Engine::Ref<Engine::UI::CanvasGroup> m_TaskCompleteGroup;
  Engine::Ref<Engine::SceneObject> m_PageIncomplete;
  Engine::Ref<Engine::SceneObject> m_PageCompleteState;
};

}  // namespace Vesko::CaseFileScreens
