#pragma once
// The screen of one case file ("CaseFileMenu"): a row of page tabs (the
// story, the case, the weapons, the rooms, the suspects), the page of the
// tab chosen with its viri tiles, and Back. Uncovering a viri rebuilds the
// page; when it finishes the page, the page's rewards play in order (the
// sound, the item's popup, the token's popup, the achievements, the
// cloud-save offer for a player signed out of the platform), and after each
// popup closes the whole case file's completion reward when it is done.
// Unloading restores the front end's previous theme background.
//
// It logs "[VQA: PROMPT CaseFileMenu] <tab> | <tiles>" when it takes input
// and "[VQA: TARGETS CaseFileMenu] <control>" when the selection moves.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/content/EVanityItemType.h"
#include "progression/CaseFiles.h"
#include "progression/screens/CaseFilePage.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class TextLabel;
}
namespace Vesko::UI {
class NotificationIcon;
class VeskoButton;
}  // namespace Vesko::UI

namespace Vesko::CaseFileScreens {

class CaseFileMenu : public UI::MenuSystem::Menu {
public:
  using EEntryType = CaseFilePage::EEntryType;
  static constexpr const char* kMenuName = "CaseFileMenu";
  static constexpr const char* kLogChannel = "CaseFileMenu";
  static constexpr const char* kPromptName = "CaseFileMenu";
  static constexpr const char* kCloudSaveTriggerKey = "cloud_save_trigger";

  struct CaseFilePageEntry {
    EEntryType Type = EEntryType::Story;
    CaseFilePage* Page = nullptr;
    Engine::Ref<UI::VeskoButton> PageToggle;
    Engine::Ref<UI::NotificationIcon> Badge;
    Engine::Ref<Engine::SceneObject> Highlight;
    bool Active = false;
    std::uint64_t Listener = 0;
  };

  void BuildView(Engine::SceneObject* root) override;

  virtual void Setup(const std::string& caseFileId, const std::string& previousThemeId);
  virtual void Setup(const std::string& caseFileId, DataStore::EVanityItemType itemToViewProgressOf,
                     const std::string& previousThemeId);
  virtual bool AssignPageForItemType(DataStore::EVanityItemType item);
  virtual void LoadThemedBackground();

  void OnLoad() override;
  void OnUnload() override;
  void OnPreShow() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void Update() override;

  void ShowCaseFilePage(EEntryType type);
  void OnViriRevealed();
  void ShowReward(const SCaseFilePage& page);
  void RefreshPages();

  const std::string& CaseFileId() const { return m_CaseFileId; }
  const std::vector<CaseFilePageEntry>& Entries() const { return m_Entries; }
  const CaseFilePageEntry* ActiveEntry() const;
  CaseFilePage* PageOf(EEntryType type) const;
  bool HasSpecificPath() const { return m_SpecificPath; }
  const SCaseFilePage& Path() const { return m_Path; }
  std::string HeaderText() const;
  std::string StoryTabText() const;

protected:
  // The tabs, in their order.
  virtual std::vector<EEntryType> EntryTypes() const;
  virtual bool IsExtraCaseFile() const { return false; }
  void _EvaluateCaseFileCompletion();
  std::function<void()> _CompletionCheck();
  void _CheckOpenedReward();
  void _RefreshToggle(CaseFilePageEntry& entry);
  void _InitEntry(CaseFilePageEntry& entry);
  std::shared_ptr<Menu> _NewRewardPopup();
  std::string _PromptWords() const;

  std::string m_CaseFileId;
  std::string m_PreviousThemeId;
  SCaseFilePage m_Path;
  std::vector<SCaseFilePage> m_PageData;
  bool m_SpecificPath = false;
  std::vector<CaseFilePageEntry> m_Entries;
  int m_ActiveEntry = -1;
  Engine::Ref<Engine::UI::TextLabel> m_HeaderLabel;
  Engine::Ref<Engine::SceneObject> m_PageArea;
  std::uint64_t m_BackListener = 0;
  bool m_SelectNextFrame = false;
  Engine::SceneObject* m_LastSelected = nullptr;
};

}  // namespace Vesko::CaseFileScreens
