/*
 * Builds and runs one tab page of a case-file menu. Build creates the fixed frame for the page's
 * type, Init stores the id and page data, LoadContent fills the frame from the current services,
 * and Show picks the sub-page to display. The tiled and suspect loaders both make their tabs
 * through _MakeEntry and append to m_SubPageEntries, so Cleanup has to run before a second
 * LoadContent. The selected index, the active suspect and the tile callback survive Cleanup, which
 * lets a reloaded page return to where it was.
 */
#include "progression/screens/CaseFilePage.h"

#include <algorithm>
#include <cmath>

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/CaseFileTask.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Room.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/Weapon.h"
#include "game/utils/ULocalization.h"
#include "progression/screens/CaseFileLook.h"
#include "progression/screens/CaseFilePageReward.h"
#include "progression/screens/CaseFileServices.h"
#include "progression/screens/CaseFileTexts.h"
#include "progression/screens/CaseFileViri.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/NotificationIcon.h"

namespace Vesko::CaseFileScreens {

using DataStore::ECaseFilePage;
using Engine::SceneObject;
using Engine::UI::TextLabel;
using QztLogger::M;
using Kind = CaseFileViri::EViewKind;

namespace {

constexpr float kTabY = 320.0f;
constexpr float kTileY = -50.0f;
constexpr float kTileGap = 570.0f;
constexpr float kRewardY = -405.0f;
// Taken from CaseFiles because sub-page numbers are handed back to it for the badge counts; a
// different split here would put counts on the wrong tabs. The tile positions use (j - 1) *
// kTileGap, which centres a row of three at x = -570, 0 and 570.
constexpr int kTilesPerSubPage = CaseFiles::kTasksPerSubPage;

// Picks the log channel for the page's type. Both event types share one channel, and only the
// story distinguishes an extra case file.
const char* PageChannel(CaseFilePage::EEntryType type, bool extra) {
  switch (type) {
    case CaseFilePage::EEntryType::Case: return "CasePage";
    case CaseFilePage::EEntryType::Weapons: return "WeaponsPage";
    case CaseFilePage::EEntryType::Rooms: return "RoomsPage";
    case CaseFilePage::EEntryType::Suspects: return "SuspectsPage";
    case CaseFilePage::EEntryType::PreEvent:
    case CaseFilePage::EEntryType::PostEvent: return "DynamicCaseFilePage";
    case CaseFilePage::EEntryType::Story: return extra ? "ExtraCaseFileStoryPage" : "StoryPage";
  }
  // Reached only by a value outside the enumerators, since the switch returns for each of them.
  return "CaseFilePage";
}

// The case, suspect and event pages choose the tile's look by its place in the row, so the pattern
// repeats after three: on a case page, index 4 gives 4 % 3 = 1, the CaseID kind. Weapons and rooms
// use one kind throughout.
Kind TileKind(CaseFilePage::EEntryType type, std::size_t index) {
  static const Kind caseKinds[] = {Kind::CasePicture, Kind::CaseID, Kind::CasePhone};
  static const Kind suspectKinds[] = {Kind::SuspectPhone, Kind::SuspectEvidence, Kind::SuspectMotive};
  static const Kind eventKinds[] = {Kind::SimpleImage, Kind::PhoneMessages, Kind::SimpleImage};
  switch (type) {
    case CaseFilePage::EEntryType::Case: return caseKinds[index % 3];
    case CaseFilePage::EEntryType::Weapons: return Kind::Weapon;
    case CaseFilePage::EEntryType::Rooms: return Kind::Room;
    case CaseFilePage::EEntryType::Suspects: return suspectKinds[index % 3];
    default: return eventKinds[index % 3];
  }
}

}  // namespace

// One event shared by all pages, created on first use. Listeners are told that something changed
// but not which page raised it.
Engine::Event<>& CaseFilePage::SetupPageNavigationEvent() {
  static Engine::Event<> event;
  return event;
}

// The first test wins, so a row with a single tab counts as the first and gets only the left end
// marker. With three tabs the results are -1, 0 and 1.
int CaseFilePage::PickerExtremity(std::size_t index, std::size_t count) {
  if (index == 0) return -1;
  return index + 1 == count ? 1 : 0;
}

CaseFilePage* CaseFilePage::Build(SceneObject* parent, EEntryType type, bool extraCaseFile) {
  SceneObject* root = UI::PopupView::Stretched("CaseFilePage", parent)->sceneObject();
  auto* page = root->AddComponent<CaseFilePage>();
  page->m_Type = type;
  page->m_ExtraCaseFile = extraCaseFile;
  page->m_TabRow = UI::PopupView::Stretched("SubPageTabs", root)->sceneObject();
  page->m_Content = UI::PopupView::Stretched("SubPages", root)->sceneObject();
  if (type == EEntryType::Story) {
    // An extra case file's story is narrower and moved left, spanning x = -840 to 260, which
    // leaves the right side for the viri placed at x = 580. A theme's story is centred and has no
    // viri.
    Look::Box("StoryPaper", root, {extraCaseFile ? -290.0f : 0.0f, 40.0f}, {extraCaseFile ? 1100.0f : 1500.0f, 560.0f},
              Look::kPaper);
    page->m_StoryTitle = Look::Text("StoryTitle", root, {extraCaseFile ? -290.0f : 0.0f, 260.0f},
                                    {1000.0f, 80.0f}, 52.0f, Look::kAccent);
    TextLabel* story = Look::Text("StoryLabel", root, {extraCaseFile ? -290.0f : 0.0f, 10.0f},
                                  {extraCaseFile ? 1000.0f : 1400.0f, 400.0f}, 32.0f, Look::kInk);
    story->SetEnableAutoSizing(true);
    story->SetFontSizeMin(18.0f);
    story->SetFontSizeMax(32.0f);
    page->m_StoryLabel = story;
    if (extraCaseFile)
      page->m_StoryViri = CaseFileViri::Build(root, "InitialViri", {580.0f, 40.0f}, Kind::ExtraCaseFileStory);
  }
  // The suspects page gets no shared reward box, because _LoadSuspects builds one inside each
  // suspect's sub-page. The last argument selects the story form of the box, the one with a
  // progress bar.
  if (type != EEntryType::Suspects)
    page->m_Reward = CaseFilePageReward::Build(root, {0.0f, kRewardY}, type == EEntryType::Story);
  return page;
}

// Only stores its arguments. Nothing on screen changes until LoadContent runs.
void CaseFilePage::Init(const std::string& caseFileId, std::vector<SCaseFilePage> pageData) {
  m_CaseFileId = caseFileId;
  m_PageData = std::move(pageData);
}

// On the suspects page the reward belongs to the active suspect, so the result is null until Show
// or GoToSuspect has chosen one, and also for a suspect the store doesn't know, whose entry has no
// reward box.
CaseFilePageReward* CaseFilePage::Reward() const {
  if (m_Type == EEntryType::Suspects) {
    for (const SubPageEntry& entry : m_SubPageEntries)
      if (entry.SuspectId == m_ActiveSuspect) return entry.Reward;
    return nullptr;
  }
  return m_Reward.get();
}

// Themes and extra case files differ in their story loader only; the default branch serves the
// case, weapons, rooms and both event pages.
void CaseFilePage::LoadContent() {
  switch (m_Type) {
    case EEntryType::Story: m_ExtraCaseFile ? _LoadExtraStory() : _LoadStory(); break;
    case EEntryType::Suspects: _LoadSuspects(); break;
    default: _LoadTiles(); break;
  }
}

void CaseFilePage::_LoadStory() {
  // The empty page data is ignored here: a reward box built in its story form works from the case
  // file id alone.
  if (CaseFilePageReward* reward = m_Reward.get()) reward->Init(m_CaseFileId, SCaseFilePage{});
  if (TextLabel* title = m_StoryTitle.get()) title->SetText(U::GetLocalization(m_CaseFileId + "/CaseFile/StoryTitle"));
  if (TextLabel* story = m_StoryLabel.get()) story->SetText(U::GetLocalization(m_CaseFileId + "/CaseFile/Story"));
}

void CaseFilePage::_LoadExtraStory() {
  const CaseFileServices services = CaseFileServices::Current();
  // Ready is tested first, so that caseFiles is used only when the services are there. On failure
  // the title, text, reward and viri all keep their previous state.
  if (!services.Ready() || !services.caseFiles->GetExtraCaseFile(m_CaseFileId)) {
    M::LogError("ExtraCaseFileStoryPage", "a ExtraCaseFileStoryPage expects to have a Extra Case File: " + m_CaseFileId);
    return;
  }
  _LoadStory();
  if (m_StoryViri) m_StoryViri->InitExtraCaseFileStoryPage(m_CaseFileId);
}

// Makes one tab and its empty sub-page for both kinds of loader. The caller fills in the tiles,
// reward and suspect id, then moves the entry into m_SubPageEntries, whose order must match the
// index given here because the click listener selects by it.
CaseFilePage::SubPageEntry CaseFilePage::_MakeEntry(int index, std::size_t count, const std::string& label) {
  SubPageEntry entry;
  const bool suspect = m_Type == EEntryType::Suspects;
  const Engine::Vector2 size = suspect ? Engine::Vector2(220.0f, 84.0f) : Engine::Vector2(200.0f, 64.0f);
  // Tabs are spaced by their width plus 20, so 240 apart for suspects and 220 for page numbers.
  const float x = UI::PopupView::RowX(static_cast<std::size_t>(index), count, size.x + 20.0f);
  UI::VeskoButton* toggle = Look::Button("SubPageTab", m_TabRow.get(), "", {x, kTabY}, size);
  toggle->SetInteractable(true);
  entry.Toggle = toggle;
  SceneObject* tab = toggle->sceneObject();
  if (TextLabel* word = toggle->Label()) {
    word->SetText(label);
    word->SetFontSize(suspect ? 26.0f : 30.0f);
  }
  SceneObject* frame = UI::PopupView::Stretched("Frame", tab)->sceneObject();
  entry.Frame = frame;
  SceneObject* highlight = Look::Box("Highlight", frame, {0.0f, -size.y / 2.0f - 5.0f}, {size.x, 8.0f}, Look::kTitle)->sceneObject();
  entry.Highlight = highlight;
  highlight->SetActive(false);
  // The badge hangs on the tab and not on the frame, so the scaling of a selected frame doesn't
  // reach it; _OnSubPageSelected scales it separately.
  entry.Badge = Look::Badge(tab, {size.x / 2.0f - 6.0f, size.y / 2.0f - 6.0f});
  if (suspect) {
    // The picker bars under the suspect tabs, with the row's end markers.
    SceneObject* left = Look::Box("PickerBarLeft", tab, {-size.x / 4.0f, -size.y / 2.0f - 14.0f}, {size.x / 2.0f, 4.0f}, Look::kFolder)->sceneObject();
    SceneObject* right = Look::Box("PickerBarRight", tab, {size.x / 4.0f, -size.y / 2.0f - 14.0f}, {size.x / 2.0f, 4.0f}, Look::kFolder)->sceneObject();
    // The markers are placed relative to their half bar. The left bar's centre is at -220 / 4 =
    // -55 and the marker another -55 from there, which puts it at -110, the tab's left edge. The
    // right side mirrors this.
    entry.LeftEnd = Look::Box("End", left, {-size.x / 4.0f, 0.0f}, {10.0f, 18.0f}, Look::kFolder)->sceneObject();
    entry.RightEnd = Look::Box("End", right, {size.x / 4.0f, 0.0f}, {10.0f, 18.0f}, Look::kFolder)->sceneObject();
    const int extremity = PickerExtremity(static_cast<std::size_t>(index), count);
    entry.LeftEnd->SetActive(extremity == -1);
    entry.RightEnd->SetActive(extremity == 1);
    entry.PickerBarLeft = left;
    entry.PickerBarRight = right;
  }
  SceneObject* subPage = UI::PopupView::Stretched("SubPage", m_Content.get())->sceneObject();
  entry.SubPage = subPage;
  // The listener holds a Ref and looks the page up at the time of the click, so a click that
  // arrives after the page is gone does nothing.
  Engine::Ref<CaseFilePage> self(this);
  entry.Listener = toggle->onClick().Add([self, index] {
    if (CaseFilePage* page = self.get()) page->SelectSubPage(index);
  });
  return entry;
}

void CaseFilePage::_LoadTiles() {
  const CaseFileServices services = CaseFileServices::Current();
  const char* channel = PageChannel(m_Type, m_ExtraCaseFile);
  if (!services.Ready()) return;
  const DataStore::VeskoDataStore& store = *services.dataStore;
  // The cast relies on EEntryType and ECaseFilePage having equal numbers. Story, with -1, doesn't
  // get here because LoadContent sends it to the story loaders.
  const ECaseFilePage pageType = static_cast<ECaseFilePage>(static_cast<int>(m_Type));
  const bool eventPage = pageType == ECaseFilePage::PreEvent || pageType == ECaseFilePage::PostEvent;
  std::shared_ptr<DataStore::Theme> theme;
  std::shared_ptr<DataStore::ExtraCaseFile> extra;
  // Event pages need an extra case file and the other pages a theme; only the one that applies is
  // set. Without it the page stays with no sub-pages, and Show then does nothing.
  if (eventPage) {
    extra = services.caseFiles->GetExtraCaseFile(m_CaseFileId);
    if (!extra) {
      M::LogError(channel, "a DynamicCaseFilePage expects to have a Extra Case File: " + m_CaseFileId);
      return;
    }
  } else {
    theme = store.GetThemeById(m_CaseFileId);
    if (!theme) {
      M::LogError(channel, std::string("a ") + channel + " expects to have a Regular Theme Case File: " + m_CaseFileId);
      return;
    }
  }
  // Stands in for missing page data, so an empty list still gives the tiles and the reward a valid
  // page type, with an empty ExtraData.
  const SCaseFilePage first = m_PageData.empty() ? SCaseFilePage{pageType, ""} : m_PageData.front();
  const auto tasks = store.GetCaseFileTasksForPage(
      pageType, eventPage ? std::optional<std::string>(extra->CaseFileId) : std::nullopt);
  std::vector<std::shared_ptr<DataStore::Card>> cards;
  if (pageType == ECaseFilePage::Rooms)
    for (auto& room : store.GetRoomsForTheme(m_CaseFileId)) cards.push_back(room);
  if (pageType == ECaseFilePage::Weapons)
    for (auto& weapon : store.GetWeaponsForTheme(m_CaseFileId)) cards.push_back(weapon);
  // Room and weapon tiles pair task i with card i, so the count must not exceed the cards or
  // cards[i] below would read past the end. With 9 tasks and 7 cards, 7 tiles are shown. Cards
  // beyond the number of tasks get no tile.
  std::size_t shown = tasks.size();
  if ((pageType == ECaseFilePage::Rooms || pageType == ECaseFilePage::Weapons) && cards.size() < tasks.size()) {
    M::LogWarning(channel, "the page has " + std::to_string(tasks.size()) + " tasks but the theme only " +
                               std::to_string(cards.size()) + " cards: the surplus tasks are skipped");
    shown = cards.size();
  }
  // Rounds up. With three tiles to a sub-page, 7 tiles give (7 + 2) / 3 = 3 sub-pages, the last
  // holding one tile, and 0 tiles give none.
  const std::size_t subPages = (shown + kTilesPerSubPage - 1) / kTilesPerSubPage;
  for (std::size_t s = 0; s < subPages; ++s) {
    SubPageEntry entry = _MakeEntry(static_cast<int>(s), subPages, PageNumberText(static_cast<int>(s)));
    for (std::size_t j = 0; j < kTilesPerSubPage && s * kTilesPerSubPage + j < shown; ++j) {
      const std::size_t i = s * kTilesPerSubPage + j;
      CaseFileViri* tile = CaseFileViri::Build(entry.SubPage.get(), "CaseFileViri",
                                               {(static_cast<float>(j) - 1.0f) * kTileGap, kTileY}, TileKind(m_Type, i));
      // Event tiles take their viri id from the task, case tiles use the theme, and the remaining
      // two types also need the card paired with the task.
      if (eventPage)
        tile->InitViri(m_CaseFileId, tasks[i], tasks[i]->ViriId);
      else if (pageType == ECaseFilePage::Case)
        tile->InitCaseViri(*theme, tasks[i], first.ExtraData);
      else
        tile->InitCardViri(cards[i], *theme, tasks[i], first.ExtraData);
      entry.Viris.push_back(tile);
    }
    if (UI::NotificationIcon* badge = entry.Badge.get())
      badge->SetCount(services.caseFiles->GetUncoveredViriCount(m_CaseFileId, pageType, static_cast<int>(s)));
    m_SubPageEntries.push_back(std::move(entry));
  }
  if (CaseFilePageReward* reward = m_Reward.get()) reward->Init(m_CaseFileId, first);
  // The tiles are new and don't carry the callback yet, so one set before this load has to be
  // applied again.
  if (m_ViriCallback) SetViriAdvancedCallback(m_ViriCallback);
}

// Makes one sub-page for each element of m_PageData, whose ExtraData is the suspect's id. Every
// suspect gets the same tasks, up to one row of them.
void CaseFilePage::_LoadSuspects() {
  const CaseFileServices services = CaseFileServices::Current();
  if (!services.Ready()) return;
  const DataStore::VeskoDataStore& store = *services.dataStore;
  const auto theme = store.GetThemeById(m_CaseFileId);
  if (!theme) {
    M::LogError("SuspectsPage", "a SuspectsPage expects to have a Regular Theme Case File: " + m_CaseFileId);
    return;
  }
  const auto tasks = store.GetCaseFileTasksForPage(ECaseFilePage::Suspects, std::nullopt);
  for (std::size_t i = 0; i < m_PageData.size(); ++i) {
    const SCaseFilePage& data = m_PageData[i];
    const auto suspect = store.GetSuspectById(data.ExtraData);
    SubPageEntry entry = _MakeEntry(static_cast<int>(i), m_PageData.size(), PageNumberText(static_cast<int>(i)));
    entry.SuspectId = data.ExtraData;
    // An unknown suspect still keeps its tab, labelled with its number, so that the entries stay
    // in step with m_PageData. Its sub-page has no banner, tiles or reward.
    if (suspect) {
      if (TextLabel* word = entry.Toggle->Label()) {
        word->SetText(U::GetLocalization(suspect->LocKey));
        // Beside the portrait.
        auto* rect = word->sceneObject()->GetComponent<Engine::UI::RectTransform>();
        rect->SetAnchoredPosition({34.0f, 0.0f});
        rect->SetSizeDelta({-76.0f, 0.0f});
        word->SetEnableAutoSizing(true);
        word->SetFontSizeMin(16.0f);
        word->SetFontSizeMax(26.0f);
      }
      Engine::UI::Image* avatar = Look::Picture("SuspectImage", entry.Toggle->sceneObject(), {-80.0f, 0.0f}, {64.0f, 64.0f});
      avatar->SetSprite(Look::AssetSprite(*suspect, "", {"Avatar", "Small"}));
      if (UI::NotificationIcon* badge = entry.Badge.get()) badge->SetCount(services.caseFiles->GetUncoveredViriCount(*suspect));
      SceneObject* subPage = entry.SubPage.get();
      Engine::UI::RectTransform* banner = Look::Box("SuspectBanner", subPage, {0.0f, 255.0f}, {820.0f, 50.0f}, suspect->Colour);
      TextLabel* name = Look::Text("SuspectName", banner->sceneObject(), {0.0f, 0.0f}, {800.0f, 50.0f}, 36.0f, Look::kText);
      name->SetText(U::GetLocalization(suspect->LocKeyFullName));
      for (std::size_t j = 0; j < tasks.size() && j < static_cast<std::size_t>(kTilesPerSubPage); ++j) {
        CaseFileViri* tile = CaseFileViri::Build(subPage, "CaseFileViri",
                                                 {(static_cast<float>(j) - 1.0f) * kTileGap, kTileY},
                                                 TileKind(m_Type, j));
        tile->InitCardViri(suspect, *theme, tasks[j], suspect->UniqueId);
        entry.Viris.push_back(tile);
      }
      // Placed inside the sub-page, so it is shown, hidden and destroyed together with it.
      entry.Reward = CaseFilePageReward::Build(subPage, {0.0f, kRewardY}, false);
      entry.Reward->Init(m_CaseFileId, data);
    }
    m_SubPageEntries.push_back(std::move(entry));
  }
  if (m_ViriCallback) SetViriAdvancedCallback(m_ViriCallback);
}

// Restores the selection kept from before a reload, or makes the first one. It calls
// _OnSubPageSelected even when the index is unchanged, because newly built sub-pages haven't been
// switched on or off yet.
void CaseFilePage::Show() {
  if (m_Type == EEntryType::Story) {
    // Read again on each showing, so that progress made since the page was loaded appears.
    if (CaseFilePageReward* reward = m_Reward.get()) reward->Init(m_CaseFileId, SCaseFilePage{});
    return;
  }
  if (m_SubPageEntries.empty()) return;
  if (m_Type == EEntryType::Suspects) {
    if (m_ActiveSuspect.empty()) m_ActiveSuspect = m_SubPageEntries.front().SuspectId;
    GoToSuspect(m_ActiveSuspect);
    return;
  }
  // The new content may have fewer sub-pages than the old: a kept index of 3 with two sub-pages
  // becomes 1. The list isn't empty at this point, so the upper bound is at least 0.
  m_SelectedSubpage = std::clamp(m_SelectedSubpage, 0, static_cast<int>(m_SubPageEntries.size()) - 1);
  _OnSubPageSelected(m_SelectedSubpage);
}

// Looks the suspect up by id and not by a remembered index, so the selection stays right if the
// order of the page data changes. An id that isn't found is logged and leaves the current
// selection alone.
void CaseFilePage::GoToSuspect(const std::string& suspectId) {
  for (std::size_t i = 0; i < m_SubPageEntries.size(); ++i)
    if (m_SubPageEntries[i].SuspectId == suspectId) {
      m_SelectedSubpage = static_cast<int>(i);
      _OnSubPageSelected(static_cast<int>(i));
      return;
    }
  M::LogError("SuspectsPage", "Can't navigate to a null suspect page");
}

void CaseFilePage::SelectSubPage(int index) {
  // Clicking the open tab again does nothing and raises no event. Show and GoToSuspect bypass this
  // test to force a refresh.
  if (index == m_SelectedSubpage) return;
  if (index < 0 || index >= static_cast<int>(m_SubPageEntries.size())) return;
  m_SelectedSubpage = index;
  _OnSubPageSelected(index);
}

// Puts every entry into its chosen or unchosen state, so exactly one sub-page is active for a
// valid index, whatever was shown before. The event is raised last, when listeners can already
// read the new selection.
void CaseFilePage::_OnSubPageSelected(int index) {
  for (std::size_t i = 0; i < m_SubPageEntries.size(); ++i) {
    SubPageEntry& entry = m_SubPageEntries[i];
    const bool chosen = static_cast<int>(i) == index;
    if (SceneObject* o = entry.SubPage.get()) o->SetActive(chosen);
    if (SceneObject* o = entry.Highlight.get()) o->SetActive(chosen);
    if (m_Type == EEntryType::Suspects) {
      const float scale = chosen ? kSelectedFrameScale : 1.0f;
      if (SceneObject* frame = entry.Frame.get()) frame->transform()->SetLocalScale(Engine::Vector3(scale));
      // The tolerance keeps the float comparison from depending on exact equality. A chosen tab
      // has |1.25 - 1| = 0.25, so its frame grows while its badge shrinks to 0.92; the others
      // return to 1.
      if (UI::NotificationIcon* badge = entry.Badge.get())
        badge->sceneObject()->transform()->SetLocalScale(
            Engine::Vector3(std::abs(scale - 1.0f) > 0.01f ? kSelectedBadgeScale : 1.0f));
      if (chosen) m_ActiveSuspect = entry.SuspectId;
    }
  }
  SetupNavigation();
}

void CaseFilePage::SetupNavigation() { SetupPageNavigationEvent().Invoke(); }

void CaseFilePage::SetViriAdvancedCallback(std::function<void()> callback) {
  // Stored before anything else, so that later loads can apply it to their new tiles. If there are
  // no tiles yet, the error is logged but the callback is still kept.
  m_ViriCallback = callback;
  if (m_Type == EEntryType::Story) return;
  bool any = false;
  for (SubPageEntry& entry : m_SubPageEntries)
    for (CaseFileViri* tile : entry.Viris) {
      tile->OnUncovered = callback;
      any = true;
    }
  if (!any)
    M::LogError(m_Type == EEntryType::Suspects ? "SuspectsPage" : kLogChannel,
                m_Type == EEntryType::Suspects ? std::string("suspect sub page entries are not set up")
                                               : "Viris haven't been set up yet " + sceneObject()->name());
}

// Returns a copy of the list, but the tiles it points to belong to the sub-page, so the pointers
// must not be kept past Cleanup.
std::vector<CaseFileViri*> CaseFilePage::GetActiveViris() const {
  if (m_SelectedSubpage >= 0 && m_SelectedSubpage < static_cast<int>(m_SubPageEntries.size()))
    return m_SubPageEntries[static_cast<std::size_t>(m_SelectedSubpage)].Viris;
  return {};
}

void CaseFilePage::SetActiveTokenVisibility(bool visible) {
  // On pages without suspects both ids are empty and match, but those entries have no reward of
  // their own, so nothing happens.
  for (SubPageEntry& entry : m_SubPageEntries)
    if (entry.SuspectId == m_ActiveSuspect && entry.Reward) entry.Reward->SetRewardVisibility(visible);
}

// Tiles and reward are cleaned up first because they sit inside the sub-page and their raw
// pointers dangle once it is destroyed. The listener is removed before its button goes, and the
// list is cleared last.
void CaseFilePage::_ClearSubPages() {
  for (SubPageEntry& entry : m_SubPageEntries) {
    for (CaseFileViri* tile : entry.Viris) tile->Cleanup();
    if (entry.Reward) entry.Reward->Cleanup();
    if (UI::VeskoButton* toggle = entry.Toggle.get()) {
      if (entry.Listener) toggle->onClick().Remove(entry.Listener);
      // Destroyed at once, so a reload that follows doesn't find the old tabs still beside the new
      // ones in the row.
      Engine::Object::DestroyImmediate(toggle->sceneObject());
    }
    if (SceneObject* o = entry.SubPage.get()) Engine::Object::DestroyImmediate(o);
  }
  m_SubPageEntries.clear();
}

// Empties the page but keeps the frame made by Build, so Init and LoadContent can fill it again.
void CaseFilePage::Cleanup() {
  _ClearSubPages();
  if (CaseFilePageReward* reward = m_Reward.get()) reward->Cleanup();
  if (m_StoryViri) m_StoryViri->Cleanup();
}

// Only story pages have the label; for the others the text is empty.
std::string CaseFilePage::StoryText() const {
  const TextLabel* label = m_StoryLabel.get();
  return label ? label->text() : std::string();
}

}  // namespace Vesko::CaseFileScreens
