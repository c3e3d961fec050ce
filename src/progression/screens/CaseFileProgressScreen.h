#pragma once
// The post-game progress screen (the registry's "CaseFileProgressMenu"):
// one row per case-file page of the theme last played, the moved task's bar
// filling from its progress before the match to its progress after it
// (0.5 s, then one second later for each further moving row), a finished
// task replaced two seconds after its mark by the page's next task or its
// finished label. Continue (the button, Return, Space, Escape, the pad's
// south or east button) goes to the main menu. Every row logs on
// "CaseFileProgressMenu" what it shows, the trace the tests read; it logs
// "[VQA: PROMPT CaseFileProgress] <words>" when it takes input.

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "progression/screens/CaseFileProgression.h"
#include "ui/menus/CaseFileProgressMenu.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI
namespace Vesko::DataStore {
class Suspect;
class Theme;
}  // namespace Vesko::DataStore

namespace Vesko::CaseFileScreens {

class CaseFileProgressTask;

class CaseFileProgressScreen : public UI::MenuSystem::CaseFileProgressMenu {
public:
  static constexpr const char* kLogChannel = "CaseFileProgressMenu";
  static constexpr const char* kPromptName = "CaseFileProgress";
  static constexpr float kFirstDelay = 0.5f;
  static constexpr float kDelayStep = 1.0f;
  static constexpr float kReplaceDelay = 2.0f;
  static constexpr float kReplaceSeconds = 0.5f;
  static constexpr float kRowGap = 16.0f;

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override { ClickToContinue(); }
  void Update() override;

  void ClickToContinue();

  const ProgressionRows& Rows() const { return m_Rows; }
  const std::vector<CaseFileProgressTask*>& RowViews() const { return m_RowViews; }
  // The rows that replaced a finished task, in the order they came.
  const std::vector<CaseFileProgressTask*>& Replacements() const { return m_Replacements; }

private:
  void _ClearRows();
  void _Replace(CaseFileProgressTask* row, const TaskProgression& progression, const DataStore::Theme& theme,
                const DataStore::Suspect* suspect);

  ProgressionRows m_Rows;
  std::vector<CaseFileProgressTask*> m_RowViews;
  std::vector<CaseFileProgressTask*> m_Replacements;
  Engine::Ref<Engine::UI::ScrollRect> m_ScrollRect;
  Engine::Ref<Engine::UI::RectTransform> m_RowContainer;
  std::uint64_t m_ContinueListener = 0;
  bool m_SelectNextFrame = false;
  bool m_TargetsLogged = false;
};

}  // namespace Vesko::CaseFileScreens
