/*
 * Runs the tabbed screen of one case file and hands out the rewards for finished pages. BuildView
 * creates one entry per tab, Setup then fetches the page data and names the tabs, OnLoad fills the
 * pages, and OnPreShow picks the first one to show; each step relies on the ones before it. The
 * entries, the fetched page data and the index of the active entry are the state the methods
 * share. A page reports an uncovered viri through a callback, which refetches the data, rebuilds
 * that page and may open reward popups over this menu.
 */
#include "progression/screens/CaseFileMenu.h"

#include <algorithm>

#include "app/AppController.h"
#include "app/FrontendController.h"
#include "app/platforms/VeskoOrbixEditorPlatformResolver.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/json/EnumInfo.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/UFrontEnd.h"
#include "frontend/tutorials/FTUEController.h"
#include "game/content/Theme.h"
#include "game/content/Token.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/ULocalization.h"
#include "orbix/HubManager.h"
#include "progression/VanityController.h"
#include "progression/screens/CaseFileAchievements.h"
#include "progression/screens/CaseFileLook.h"
#include "progression/screens/CaseFileRewardPopup.h"
#include "progression/screens/CaseFileServices.h"
#include "progression/screens/CaseFileTexts.h"
#include "progression/screens/CaseFileViri.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/NavigationPress.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/NotificationIcon.h"

namespace Vesko::CaseFileScreens {

using DataStore::ECaseFilePage;
using Engine::SceneObject;
using Engine::UI::TextLabel;
using QztLogger::M;
using UI::MenuSystem::MenuManager;

namespace {

constexpr float kTabY = 420.0f;
constexpr float kTabWidth = 300.0f;

// Null when there is no app instance or it has no front end. Callers test for this and skip their
// background changes.
FrontendController* Frontend() {
  AppController* app = AppController::Instance();
  return app ? app->FrontendController() : nullptr;
}

// The event tabs take their term from the case file itself: an id of "Abc" gives
// "Abc/Text/TabName/PreEvent". The other tabs share fixed terms across all case files.
std::string TabTerm(CaseFilePage::EEntryType type, const std::string& caseFileId) {
  using T = CaseFilePage::EEntryType;
  switch (type) {
    case T::Story: return "GeneralFrontend/Text/CaseFiles/Story";
    case T::Case: return "GeneralFrontend/Text/Case";
    case T::Weapons: return "GeneralFrontend/Text/Weapons";
    case T::Rooms: return "GeneralFrontend/Text/Rooms";
    case T::Suspects: return "GeneralFrontend/Text/Suspects";
    case T::PreEvent: return caseFileId + "/Text/TabName/PreEvent";
    case T::PostEvent: return caseFileId + "/Text/TabName/PostEvent";
  }
  // Reached only for a value outside the listed enumerators; the tab then gets an empty term.
  return {};
}

// Story is named by hand, while every other type is cast to ECaseFilePage for its name. The same
// cast is used for viri counts and page matching, so the two enums must keep equal numbers for the
// shared pages.
std::string TypeName(CaseFilePage::EEntryType type) {
  return type == CaseFilePage::EEntryType::Story ? "Story"
                                                 : Engine::Json::EnumToString(static_cast<ECaseFilePage>(type));
}

}  // namespace

// BuildView makes one tab and one page per element, using the index for the tab's place in the
// row. PreEvent and PostEvent are not in this list; an override has to supply them.
std::vector<CaseFilePage::EEntryType> CaseFileMenu::EntryTypes() const {
  return {EEntryType::Story, EEntryType::Case, EEntryType::Weapons, EEntryType::Rooms, EEntryType::Suspects};
}

void CaseFileMenu::BuildView(SceneObject* root) {
  if (!root) return;
  UI::PopupView::Stretched("Shade", root)->sceneObject()->AddComponent<Engine::UI::Image>()->SetColor(Look::kShade);
  m_HeaderLabel = Look::Text("Header", root, {0.0f, 500.0f}, {1600.0f, 80.0f}, 56.0f, Look::kTitle);
  m_PageArea = UI::PopupView::Stretched("PageArea", root)->sceneObject();
  const std::vector<EEntryType> types = EntryTypes();
  for (std::size_t i = 0; i < types.size(); ++i) {
    CaseFilePageEntry entry;
    entry.Type = types[i];
    // The step given to RowX is 320: the tab width of 300 plus a gap of 20.
    const float x = UI::PopupView::RowX(i, types.size(), kTabWidth + 20.0f);
    UI::VeskoButton* toggle = Look::Button("PageTab", root, "", {x, kTabY}, {kTabWidth, 80.0f});
    entry.PageToggle = toggle;
    if (TextLabel* word = toggle->Label()) word->SetFontSize(36.0f);
    // The bar is 10 high and centred 46 below the tab's middle, so it spans 41 to 51 below it,
    // just clear of the tab's lower edge at 40.
    entry.Highlight = Look::Box("Highlight", toggle->sceneObject(), {0.0f, -46.0f}, {kTabWidth, 10.0f}, Look::kTitle)->sceneObject();
    entry.Highlight->SetActive(false);
    // The offset is 300 / 2 - 8 = 142 across and 32 up, which puts the badge's centre 8 units
    // inside the tab's corner at (150, 40).
    entry.Badge = Look::Badge(toggle->sceneObject(), {kTabWidth / 2.0f - 8.0f, 32.0f});
    entry.Page = CaseFilePage::Build(m_PageArea.get(), types[i], IsExtraCaseFile());
    entry.Page->sceneObject()->SetActive(false);
    m_Entries.push_back(std::move(entry));
  }
  m_BackButton = Look::Button("BackButton", root, "Buttons/Button/Back", {-800.0f, -490.0f}, {260.0f, 80.0f});
}

// Needs the entries from BuildView, because it writes their tab terms, and must run before OnLoad,
// which reads the id and page data stored here. Without a case-file service the page data is
// empty.
void CaseFileMenu::Setup(const std::string& caseFileId, const std::string& previousThemeId) {
  m_CaseFileId = caseFileId;
  m_PreviousThemeId = previousThemeId;
  const CaseFileServices services = CaseFileServices::Current();
  m_PageData = services.caseFiles ? services.caseFiles->GetCaseFilePages(caseFileId) : std::vector<SCaseFilePage>{};
  m_SpecificPath = false;
  for (CaseFilePageEntry& entry : m_Entries)
    if (TextLabel* word = entry.PageToggle->Label()) {
      // BuildView made the tabs without a term, so the first Setup adds the component and a later
      // one reuses it instead of stacking a second on the same label.
      auto* localize = word->sceneObject()->GetComponent<Engine::Localization::Localize>();
      if (!localize) localize = word->sceneObject()->AddComponent<Engine::Localization::Localize>();
      localize->SetTerm(TabTerm(entry.Type, caseFileId));
    }
}

void CaseFileMenu::Setup(const std::string& caseFileId, DataStore::EVanityItemType itemToViewProgressOf,
                         const std::string& previousThemeId) {
  // This has to come first: it loads the page data that AssignPageForItemType searches, and it
  // resets m_SpecificPath, which would wipe a result assigned earlier.
  Setup(caseFileId, previousThemeId);
  m_CaseFileId = caseFileId;
  m_PreviousThemeId = previousThemeId;
  m_SpecificPath = AssignPageForItemType(itemToViewProgressOf);
}

// Maps the item type to a page type and keeps the first page of that type in m_Path. It returns
// false, leaving m_Path as it was, when the type has no page or this case file lacks it; OnPreShow
// then opens the story.
bool CaseFileMenu::AssignPageForItemType(DataStore::EVanityItemType item) {
  const std::optional<ECaseFilePage> page = PageForItemType(item, IsExtraCaseFile());
  if (!page) return false;
  for (const SCaseFilePage& data : m_PageData)
    if (data.Page == *page) {
      m_Path = data;
      return true;
    }
  return false;
}

void CaseFileMenu::LoadThemedBackground() {
  if (FrontendController* frontend = Frontend()) frontend->ShowMainThemeBackground(m_CaseFileId);
}

// Gives the entry's page only the data rows of its own type. Suspects may have several rows, told
// apart by ExtraData. OnLoad calls this on new pages, while RefreshPages calls Cleanup first.
void CaseFileMenu::_InitEntry(CaseFilePageEntry& entry) {
  std::vector<SCaseFilePage> pages;
  for (const SCaseFilePage& data : m_PageData)
    if (static_cast<int>(data.Page) == static_cast<int>(entry.Type)) pages.push_back(data);
  entry.Page->Init(m_CaseFileId, std::move(pages));
  entry.Page->LoadContent();
  _RefreshToggle(entry);
  entry.Page->SetViriAdvancedCallback([this] { OnViriRevealed(); });
}

void CaseFileMenu::OnLoad() {
  Menu::OnLoad();
  const CaseFileServices services = CaseFileServices::Current();
  const auto theme = services.dataStore ? services.dataStore->GetThemeById(m_CaseFileId) : nullptr;
  LoadThemedBackground();
  if (FrontendController* frontend = Frontend()) frontend->LoadCaseFileBG(m_CaseFileId);
  if (TextLabel* header = m_HeaderLabel.get())
    header->SetText(U::GetLocalization("GeneralFrontend/Text/CaseFile") + " - " +
                    U::GetLocalization(theme ? theme->GetLocalisationKey()
                                             : m_CaseFileId + "/Text/Name/" + m_CaseFileId));
  for (std::size_t i = 0; i < m_Entries.size(); ++i) {
    CaseFilePageEntry& entry = m_Entries[i];
    const EEntryType type = entry.Type;
    // The handle is kept so that OnUnload can remove the listener, with zero meaning none. The
    // lambda captures the type by value, so it does not depend on the loop's reference.
    entry.Listener = entry.PageToggle->onClick().Add([this, type] { ShowCaseFilePage(type); });
    _InitEntry(entry);
    entry.Active = false;
    entry.Page->sceneObject()->SetActive(false);
    _RefreshToggle(entry);
  }
  M::Log(kLogChannel, "Case file " + m_CaseFileId + ": " + std::to_string(m_PageData.size()) + " pages");
}

// Brings the tab's highlight and badge in line with entry.Active and the service's current count,
// so callers change Active first. The story has no viri count and stays at zero, as does every tab
// when the service is absent.
void CaseFileMenu::_RefreshToggle(CaseFilePageEntry& entry) {
  if (SceneObject* highlight = entry.Highlight.get()) highlight->SetActive(entry.Active);
  const CaseFileServices services = CaseFileServices::Current();
  int count = 0;
  if (entry.Type != EEntryType::Story && services.caseFiles)
    count = services.caseFiles->GetUncoveredViriCount(m_CaseFileId, static_cast<ECaseFilePage>(entry.Type));
  if (UI::NotificationIcon* badge = entry.Badge.get()) badge->SetCount(count);
}

void CaseFileMenu::OnPreShow() {
  Menu::OnPreShow();
  if (FrontendController* frontend = Frontend()) frontend->SetBackgroundMode(FrontendController::EBackground::Themed);
  if (!m_SpecificPath) {
    ShowCaseFilePage(EEntryType::Story);
    return;
  }
  M::Log(kLogChannel, "Got specific path " + Engine::Json::EnumToString(m_Path.Page) +
                          (m_Path.ExtraData.empty() ? std::string() : "(" + m_Path.ExtraData + ")"));
  // Only the page type selects the tab; ExtraData is used just for the log line above.
  ShowCaseFilePage(static_cast<EEntryType>(static_cast<int>(m_Path.Page)));
}

// Hides the active page, switches the background, then shows the first entry of the wanted type.
// Asking for the tab already shown is allowed and runs its Show and SetupNavigation again, which
// RefreshPages relies on.
void CaseFileMenu::ShowCaseFilePage(EEntryType type) {
  if (m_ActiveEntry >= 0) {
    CaseFilePageEntry& old = m_Entries[static_cast<std::size_t>(m_ActiveEntry)];
    old.Active = false;
    old.Page->sceneObject()->SetActive(false);
    _RefreshToggle(old);
  }
  if (FrontendController* frontend = Frontend())
    frontend->SetBackgroundMode(type == EEntryType::Story ? FrontendController::EBackground::ThemedBlurred
                                                          : FrontendController::EBackground::ThemeCaseFile);
  // Cleared before the search, so a type without a tab leaves no active entry and ActiveEntry
  // returns null.
  m_ActiveEntry = -1;
  for (std::size_t i = 0; i < m_Entries.size(); ++i)
    if (m_Entries[i].Type == type) {
      m_ActiveEntry = static_cast<int>(i);
      CaseFilePageEntry& entry = m_Entries[i];
      entry.Active = true;
      entry.Page->sceneObject()->SetActive(true);
      entry.Page->Show();
      entry.Page->SetupNavigation();
      _RefreshToggle(entry);
      break;
    }
  M::Log(kLogChannel, "Showing page " + TypeName(type));
  if (type == EEntryType::Case) FTUEController::ShowFrontendFtue(EFTUEStep::VANITY_ITEMS, nullptr);
  // OnPreShow can get here before the menu has focus. The prompt is then left to OnFocusGained,
  // which logs it itself.
  if (IsFocused()) M::Log("VQA", std::string("[VQA: PROMPT ") + kPromptName + "] " + _PromptWords());
}

const CaseFileMenu::CaseFilePageEntry* CaseFileMenu::ActiveEntry() const {
  return m_ActiveEntry >= 0 ? &m_Entries[static_cast<std::size_t>(m_ActiveEntry)] : nullptr;
}

// Null when the menu has no such tab, and also after OnUnload has cleared the page pointers, so
// callers must check.
CaseFilePage* CaseFileMenu::PageOf(EEntryType type) const {
  for (const CaseFilePageEntry& entry : m_Entries)
    if (entry.Type == type) return entry.Page;
  return nullptr;
}

// Works on the active entry only. It first refetches the data and rebuilds the page, then checks
// whether that page is now fully uncovered and, if so, calls ShowReward. The rebuild comes first
// so that the page already shows the new states when a popup opens over it.
void CaseFileMenu::OnViriRevealed() {
  if (m_ActiveEntry < 0) return;
  CaseFilePageEntry& entry = m_Entries[static_cast<std::size_t>(m_ActiveEntry)];
  const CaseFileServices services = CaseFileServices::Current();
  if (!services.Ready()) return;
  m_PageData = services.caseFiles->GetCaseFilePages(m_CaseFileId);
  std::vector<SCaseFilePage> pages;
  for (const SCaseFilePage& data : m_PageData)
    if (static_cast<int>(data.Page) == static_cast<int>(entry.Type)) pages.push_back(data);
  // The page rebuilt with the new states.
  entry.Page->Cleanup();
  // The rows are passed without std::move, unlike in _InitEntry, because the reward check below
  // still reads them.
  entry.Page->Init(m_CaseFileId, pages);
  entry.Page->LoadContent();
  entry.Page->Show();
  entry.Page->SetupNavigation();
  _RefreshToggle(entry);
  entry.Page->SetViriAdvancedCallback([this] { OnViriRevealed(); });
  if (IsFocused()) M::Log("VQA", std::string("[VQA: PROMPT ") + kPromptName + "] " + _PromptWords());

  if (entry.Type == EEntryType::Story) return;
  // Each suspect has a row of its own, so only the row whose ExtraData equals the active suspect
  // is tested. Finishing one suspect earns its reward even while others are still covered.
  if (entry.Type == EEntryType::Suspects) {
    const std::string& suspect = entry.Page->ActiveSuspect();
    for (const SCaseFilePage& page : pages)
      if (page.ExtraData == suspect) {
        if (services.caseFiles->AreAllPageVirisUncovered(m_CaseFileId, page)) ShowReward(page);
        return;
      }
    return;
  }
  // The remaining types must have exactly one row. With none or several it is unclear which page
  // was finished, so an error is logged and no reward is given.
  if (pages.size() != 1) {
    M::LogError(kLogChannel, "Got unexpected number of pages for " + m_CaseFileId + " " + TypeName(entry.Type));
    return;
  }
  if (services.caseFiles->AreAllPageVirisUncovered(m_CaseFileId, pages.front())) ShowReward(pages.front());
}

// Returns null when the factory throws a std::exception, so each caller tests the result before
// use. The overlay options tie the popup to this menu through shared_from_this, which requires the
// menu to be held by a shared_ptr.
std::shared_ptr<UI::MenuSystem::Menu> CaseFileMenu::_NewRewardPopup() {
  std::shared_ptr<CaseFileRewardPopup> popup;
  try {
    popup = UI::MenuSystem::MenuFactory::CreateInstance<CaseFileRewardPopup>(Look::kContextTag);
  } catch (const std::exception& error) {
    M::LogError(kLogChannel, std::string("No reward popup: ") + error.what());
  }
  if (popup) popup->options = UI::MenuSystem::MenuOptions::Overlay(shared_from_this());
  return popup;
}

// Item and token are looked up separately, so a page can give both, one or neither, and the
// achievements and cloud-save steps follow in each case. Notifications are added before the popup
// is created, so they do not depend on it.
void CaseFileMenu::ShowReward(const SCaseFilePage& page) {
  const CaseFileServices services = CaseFileServices::Current();
  if (!services.Ready()) return;
  M::Log(kLogChannel, "Reward of page " + Engine::Json::EnumToString(page.Page) +
                          (page.ExtraData.empty() ? std::string() : " (" + page.ExtraData + ")"));
  Look::PlaySound("SFX_VanityItemUnlocked");
  MenuManager* manager = MenuManager::Instance();
  if (const auto item = services.vanity->GetVanityItemReward(m_CaseFileId, page.Page)) {
    VanityController::AddNotificationsForVanityItems({item->UniqueId});
    if (auto popup = std::static_pointer_cast<CaseFileRewardPopup>(_NewRewardPopup()); popup && manager) {
      popup->Init(item);
      popup->SetCloseCallback(_CompletionCheck());
      manager->Show(popup);
    }
  }
  // The token is looked up by ExtraData, the field that names the suspect on suspect pages. It is
  // hidden on that page here and made visible again by _EvaluateCaseFileCompletion when a reward
  // popup closes.
  if (const auto token = services.vanity->GetRewardToken(page.ExtraData)) {
    VanityController::AddNotificationsForTokenItem({token->UniqueId});
    if (CaseFilePage* suspects = PageOf(EEntryType::Suspects)) suspects->SetActiveTokenVisibility(false);
    if (auto popup = std::static_pointer_cast<CaseFileRewardPopup>(_NewRewardPopup()); popup && manager) {
      popup->Init(token);
      popup->SetCloseCallback(_CompletionCheck());
      manager->Show(popup);
    }
  }
  CaseFileAchievements::UnlockAchievements(*services.caseFiles, page, m_CaseFileId, false,
                                           CaseFileAchievements::MenuQueueGrant());
  using Qzt::Storage::PersistentStorage;
  const auto hub = VeskoOrbixEditorPlatformResolver::GetHubManager();
  // Only a hub that exists and reports no login leads to the flag. It is stored and saved here,
  // and nothing is shown from this method.
  if (hub && !hub->IsHubLoggedIn() && PersistentStorage::Handler()) {
    PersistentStorage::SetInt(kCloudSaveTriggerKey, 1);
    PersistentStorage::Save();
  }
}

std::function<void()> CaseFileMenu::_CompletionCheck() {
  // The popup may close after this menu has gone.
  std::weak_ptr<Menu> weak = weak_from_this();
  return [weak] {
    // The id is checked as well as the pointer: OnUnload clears it, so a menu that is unloaded but
    // still referenced does nothing.
    if (auto self = std::dynamic_pointer_cast<CaseFileMenu>(weak.lock()); self && !self->m_CaseFileId.empty())
      self->_EvaluateCaseFileCompletion();
  };
}

void CaseFileMenu::_EvaluateCaseFileCompletion() {
  // Done before the early returns, because the token must reappear even when the case file is not
  // finished yet.
  if (CaseFilePage* suspects = PageOf(EEntryType::Suspects)) suspects->SetActiveTokenVisibility(true);
  const CaseFileServices services = CaseFileServices::Current();
  if (!services.Ready() || !services.caseFiles->AreAllCaseFileVirisUncovered(m_CaseFileId)) return;
  const auto item = services.vanity->GetRewardForCaseFileCompletion(m_CaseFileId);
  if (!item) {
    M::LogWarning(kLogChannel, "No CaseFileComplete VanityItem found for " + m_CaseFileId);
    return;
  }
  VanityController::AddNotificationsForVanityItems({item->UniqueId});
  // This popup gets no close callback, so closing it does not start the completion check again.
  if (auto popup = std::static_pointer_cast<CaseFileRewardPopup>(_NewRewardPopup()))
    if (MenuManager* manager = MenuManager::Instance()) {
      popup->Init(item);
      manager->Show(popup);
    }
}

// Runs on each focus gain and after RefreshPages. The menu keeps no record of a reward already
// shown; the answer of GetRewardForCaseFileOpened decides every time.
void CaseFileMenu::_CheckOpenedReward() {
  const CaseFileServices services = CaseFileServices::Current();
  if (!services.vanity) return;
  const auto item = services.vanity->GetRewardForCaseFileOpened(m_CaseFileId);
  if (!item) return;
  M::Log(kLogChannel, "Opening reward of " + m_CaseFileId + ": " + item->UniqueId);
  if (auto popup = std::static_pointer_cast<CaseFileRewardPopup>(_NewRewardPopup()))
    if (MenuManager* manager = MenuManager::Instance()) {
      popup->Init(item);
      popup->SetupForExtraCaseFileOpenReward(m_CaseFileId);
      manager->Show(popup);
    }
}

// Reloads every page, not just the active one, and then shows the same tab again, or the story if
// none was active. If the service is missing, the pages are rebuilt from the data already held.
void CaseFileMenu::RefreshPages() {
  const CaseFileServices services = CaseFileServices::Current();
  if (services.caseFiles) m_PageData = services.caseFiles->GetCaseFilePages(m_CaseFileId);
  for (CaseFilePageEntry& entry : m_Entries) {
    entry.Page->Cleanup();
    _InitEntry(entry);
  }
  const CaseFilePageEntry* active = ActiveEntry();
  ShowCaseFilePage(active ? active->Type : EEntryType::Story);
  _CheckOpenedReward();
}

void CaseFileMenu::OnFocusGained() {
  Menu::OnFocusGained();
  if (UI::VeskoButton* back = m_BackButton.get()) {
    back->SetInteractable(true);
    // Removing the earlier listener first keeps a second focus gain, with no loss in between, from
    // making one press call OnBackPressed twice.
    if (m_BackListener) back->onClick().Remove(m_BackListener);
    m_BackListener = back->onClick().Add([this] { OnBackPressed(); });
  }
  for (CaseFilePageEntry& entry : m_Entries)
    if (UI::VeskoButton* toggle = entry.PageToggle.get()) toggle->SetInteractable(true);
  M::Log("VQA", std::string("[VQA: PROMPT ") + kPromptName + "] " + _PromptWords());
  _CheckOpenedReward();
}

void CaseFileMenu::OnFocusLost() {
  if (UI::VeskoButton* back = m_BackButton.get()) {
    back->SetInteractable(false);
    if (m_BackListener) back->onClick().Remove(m_BackListener);
  }
  // Zeroed even when the button is gone, so the next focus gain does not try to remove a stale
  // handle.
  m_BackListener = 0;
  Menu::OnFocusLost();
}

void CaseFileMenu::OnBackPressed() {
  // A press that arrives once the menu is no longer open is ignored.
  if (!IsOpen()) return;
  if (MenuManager* manager = MenuManager::Instance()) manager->CloseMenu(shared_from_this(), false);
}

void CaseFileMenu::OnUnload() {
  if (FrontendController* frontend = Frontend())
    frontend->ShowThemeBackground(Look::IsBlank(m_PreviousThemeId) ? U::GetThemeIdForFrontendBackground()
                                                                   : m_PreviousThemeId,
                                  {});
  for (CaseFilePageEntry& entry : m_Entries) {
    if (entry.Page) {
      // Cleanup needs the page alive, so it precedes the destruction. Page is a raw pointer and is
      // cleared by hand, which makes PageOf return null from here on.
      entry.Page->Cleanup();
      Engine::Object::DestroyImmediate(entry.Page->sceneObject());
      entry.Page = nullptr;
    }
    if (UI::VeskoButton* toggle = entry.PageToggle.get(); toggle && entry.Listener) toggle->onClick().Remove(entry.Listener);
    entry.Listener = 0;
  }
  // Resetting the index keeps ActiveEntry from returning an entry whose page was just destroyed.
  // Clearing the id below also turns pending popup callbacks into no-ops.
  m_ActiveEntry = -1;
  m_PageData.clear();
  m_CaseFileId.clear();
  Menu::OnUnload();
}

void CaseFileMenu::Update() {
  Menu::Update();
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  if (!events || !CanAcceptInput()) return;
  // Selection takes two frames: a navigation press with nothing selected only sets the flag, and
  // the next update that accepts input selects the active tab.
  if (m_SelectNextFrame) {
    m_SelectNextFrame = false;
    const CaseFilePageEntry* active = ActiveEntry();
    if (active && active->PageToggle.get()) events->SetSelectedGameObject(active->PageToggle->sceneObject());
  } else if (events->currentSelectedGameObject() == nullptr && UI::Input::NavigationPressedThisFrame()) {
    m_SelectNextFrame = true;
  }
  SceneObject* selected = events->currentSelectedGameObject();
  // The stored pointer is only compared, never dereferenced. It follows a cleared selection as
  // well, so selecting the same control again afterwards logs it once more.
  if (selected != m_LastSelected) {
    m_LastSelected = selected;
    if (selected) {
      std::string words = selected->name();
      if (auto* button = selected->GetComponent<UI::VeskoButton>(); button && button->Label())
        words += " " + button->Label()->text();
      M::Log("VQA", std::string("[VQA: TARGETS ") + kPromptName + "] " + words);
    }
  }
}

// Joins the header, the tab name and the active tiles with bars, for example "Case File - Abc |
// Weapons | Objective [Uncover]". A tile that can be uncovered gets only that mark, even if its
// viri is shown too; one with neither state adds just its objective.
std::string CaseFileMenu::_PromptWords() const {
  std::string words = HeaderText();
  const CaseFilePageEntry* active = ActiveEntry();
  if (!active) return words;
  words += " | " + TypeName(active->Type);
  for (CaseFileViri* tile : active->Page->GetActiveViris()) {
    words += " | " + tile->Objective();
    if (tile->UncoverShown()) words += " [Uncover]";
    else if (tile->ViriShown()) words += " [Uncovered]";
  }
  return words;
}

std::string CaseFileMenu::HeaderText() const {
  const TextLabel* header = m_HeaderLabel.get();
  return header ? header->text() : std::string();
}

// Translates the Localize term directly where there is one, so the result does not depend on the
// label's text having been updated yet.
std::string CaseFileMenu::StoryTabText() const {
  for (const CaseFilePageEntry& entry : m_Entries)
    if (entry.Type == EEntryType::Story)
      if (const TextLabel* word = entry.PageToggle.get() ? entry.PageToggle->Label() : nullptr) {
        const auto* localize = word->sceneObject()->GetComponent<Engine::Localization::Localize>();
        return localize ? U::GetLocalization(localize->Term()) : word->text();
      }
  return {};
}

}  // namespace Vesko::CaseFileScreens
