#pragma once
// The case-file list ("CaseFileSelectionMenu"): one card per theme, each
// opening its case file's menu; a theme's extra case files on the card's
// second tab open theirs. The cards are refreshed every time the list is
// about to show, so coming back from a case file shows the new progress.
// The list scrolls only when a card is not fully on screen. It logs
// "[VQA: PROMPT CaseFileSelection] <cards>" when it takes input.

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Vesko::CaseFileScreens {

class CaseFileEntry;
class ExtraCaseEntry;

class CaseFileSelectionMenu : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "CaseFileSelectionMenu";
  static constexpr const char* kPromptName = "CaseFileSelection";
  static constexpr float kListHeight = 820.0f;
  static constexpr float kCardGap = 100.0f;

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnPreShow() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void Update() override;

  const std::vector<CaseFileEntry*>& Entries() const { return m_Entries; }
  bool ScrollEnabled() const;
  // True when every card lies inside the list's view.
  bool AllCardsVisible() const;

  void _OnCaseFileEntryPressed(CaseFileEntry& entry);
  void _OnExtraCaseFileEntryPressed(ExtraCaseEntry& entry);

private:
  std::vector<CaseFileEntry*> m_Entries;
  Engine::Ref<Engine::UI::ScrollRect> m_ScrollRect;
  Engine::Ref<Engine::UI::RectTransform> m_EntryContainer;
  std::uint64_t m_BackListener = 0;
  bool m_SelectNextFrame = false;
  Engine::SceneObject* m_LastSelected = nullptr;
};

}  // namespace Vesko::CaseFileScreens
