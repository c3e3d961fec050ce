#pragma once
// One page of a case-file menu, by the kind of its tab: the story (the
// theme's or an extra case file's), the case, the weapons, the rooms, the
// suspects, and an extra case file's pre- and post-event pages. A page
// shows its tasks as viri tiles, three to a sub-page (the suspects page: one
// sub-page per suspect, each with its tab), and its reward box; it is built
// anew by every LoadContent, so it always shows the model's state, and it
// keeps the sub-page (the suspect) shown across reloads.
//
// Content that breaks the page relations is tolerated: a rooms (weapons)
// task without a room (weapon) of its index is skipped with one warning.

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "progression/CaseFiles.h"

namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::UI {
class NotificationIcon;
class VeskoButton;
}  // namespace Vesko::UI

namespace Vesko::CaseFileScreens {

class CaseFilePageReward;
class CaseFileViri;

class CaseFilePage : public Engine::Component {
public:
  // The kinds of tab; from Case on the values are the model's page types.
  enum class EEntryType { Story = -1, Case = 0, Weapons = 1, Rooms = 2, Suspects = 3, PreEvent = 4, PostEvent = 5 };

  static constexpr const char* kLogChannel = "CaseFilePage";
  static constexpr float kSelectedFrameScale = 1.25f;
  static constexpr float kSelectedBadgeScale = 0.92f;

  // Raised when a page was shown and when a sub-page was selected.
  static Engine::Event<>& SetupPageNavigationEvent();

  static CaseFilePage* Build(Engine::SceneObject* parent, EEntryType type, bool extraCaseFile);

  void Init(const std::string& caseFileId, std::vector<SCaseFilePage> pageData);
  void LoadContent();
  void Show();
  void Cleanup();
  void SetupNavigation();
  void SetViriAdvancedCallback(std::function<void()> callback);
  // The tiles of the sub-page shown (every tile on a page without sub-pages).
  std::vector<CaseFileViri*> GetActiveViris() const;

  // A sub-page's tab: a page-number button, or a suspect's portrait and name.
  struct SubPageEntry {
    Engine::Ref<UI::VeskoButton> Toggle;
    Engine::Ref<Engine::SceneObject> SubPage;
    Engine::Ref<UI::NotificationIcon> Badge;
    Engine::Ref<Engine::SceneObject> Highlight;
    Engine::Ref<Engine::SceneObject> Frame;
    Engine::Ref<Engine::SceneObject> PickerBarLeft, PickerBarRight, LeftEnd, RightEnd;
    std::vector<CaseFileViri*> Viris;
    CaseFilePageReward* Reward = nullptr;
    std::string SuspectId;
    std::uint64_t Listener = 0;
  };

  void SelectSubPage(int index);
  int SelectedSubPage() const { return m_SelectedSubpage; }
  const std::vector<SubPageEntry>& SubPages() const { return m_SubPageEntries; }
  EEntryType Type() const { return m_Type; }
  // The suspects page's suspect shown.
  const std::string& ActiveSuspect() const { return m_ActiveSuspect; }
  void GoToSuspect(const std::string& suspectId);
  void SetActiveTokenVisibility(bool visible);
  CaseFilePageReward* Reward() const;
  std::string StoryText() const;
  // Sub-page tabs with the picker bars' end markers (-1 the first, 1 the last, 0 between).
  static int PickerExtremity(std::size_t index, std::size_t count);

private:
  void _LoadStory();
  void _LoadExtraStory();
  void _LoadTiles();
  void _LoadSuspects();
  void _ClearSubPages();
  void _OnSubPageSelected(int index);
  SubPageEntry _MakeEntry(int index, std::size_t count, const std::string& label);

  EEntryType m_Type = EEntryType::Story;
  bool m_ExtraCaseFile = false;
  std::string m_CaseFileId;
  std::vector<SCaseFilePage> m_PageData;
  std::vector<SubPageEntry> m_SubPageEntries;
  int m_SelectedSubpage = 0;
  std::string m_ActiveSuspect;
  std::function<void()> m_ViriCallback;
  CaseFileViri* m_StoryViri = nullptr;
  Engine::Ref<Engine::SceneObject> m_TabRow;
  Engine::Ref<Engine::SceneObject> m_Content;
  Engine::Ref<Engine::UI::TextLabel> m_StoryTitle;
  Engine::Ref<Engine::UI::TextLabel> m_StoryLabel;
  Engine::Ref<CaseFilePageReward> m_Reward;
};

}  // namespace Vesko::CaseFileScreens
