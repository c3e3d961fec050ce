/*
 * Shows one card per theme in a scrolling list and opens the case file or extra case file whose
 * entry is pressed. OnLoad builds the cards inside the content made by BuildView, and OnUnload
 * destroys them; in between, m_Entries holds plain pointers to them that the other methods walk.
 * OnPreShow and OnFocusGained refresh the cards, and Update keeps their highlight in step with the
 * event system's selection. Presses come back through two callbacks that create the matching menu,
 * set it up and hand it to the menu manager.
 */
#include "progression/screens/CaseFileSelectionMenu.h"

#include "app/AppController.h"
#include "app/FrontendController.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/tutorials/FTUEController.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/ULocalization.h"
#include "progression/screens/CaseFileEntry.h"
#include "progression/screens/CaseFileLook.h"
#include "progression/screens/CaseFileMenu.h"
#include "progression/screens/CaseFileServices.h"
#include "progression/screens/ExtraCaseEntry.h"
#include "progression/screens/ExtraCaseFileMenu.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/NavigationPress.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/PopupView.h"

namespace Vesko::CaseFileScreens {

using Engine::SceneObject;
using QztLogger::M;
using UI::MenuSystem::MenuManager;

namespace {
constexpr const char* kSelectionTitleTerm = "MainMenu/CaseFiles";
constexpr float kSelectionListTop = 420.0f;
constexpr const char* kLogChannel = "CaseFileSelectionMenu";

// Opens a menu of type T, which must have a kMenuName and a Setup taking the id and a second
// string. A std::exception during creation is logged and leaves menu null, so the function returns
// and the list stays as it is. Setup runs before Show, so the menu knows its case file when it
// appears.
template <class T>
void Open(const std::string& caseFileId) {
  std::shared_ptr<T> menu;
  try {
    menu = UI::MenuSystem::MenuFactory::CreateInstance<T>(Look::kContextTag);
  } catch (const std::exception& error) {
    M::LogError(kLogChannel, std::string("The ") + T::kMenuName + " cannot be opened: " + error.what());
  }
  MenuManager* manager = MenuManager::Instance();
  if (!menu || !manager) return;
  menu->Setup(caseFileId, std::string());
  manager->Show(menu);
}
}  // namespace

void CaseFileSelectionMenu::BuildView(SceneObject* root) {
  if (!root) return;
  UI::PopupView::Stretched("Shade", root)->sceneObject()->AddComponent<Engine::UI::Image>()->SetColor(Look::kShade);
  Look::Text("Title", root, {0.0f, 480.0f}, {1200.0f, 100.0f}, 72.0f, Look::kTitle)
      ->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(kSelectionTitleTerm);
  Engine::UI::RectTransform* content = nullptr;
  // The list is placed by its centre: a top edge of 420 and a height of 820 give a y of 420 - 410
  // = 10.
  m_ScrollRect = Look::ScrollList(root, {0.0f, kSelectionListTop - kListHeight / 2.0f}, {1500.0f, kListHeight}, &content);
  m_EntryContainer = content;
  m_BackButton = Look::Button("BackButton", root, "Buttons/Button/Back", {-800.0f, -490.0f}, {260.0f, 80.0f});
}

void CaseFileSelectionMenu::OnLoad() {
  Menu::OnLoad();
  const CaseFileServices services = CaseFileServices::Current();
  if (!services.dataStore) return;
  // y is the distance from the content's top down to the centre of the next card. The extra 90
  // leaves room above a card, and AllCardsVisible counts the same 90, so change both together.
  float y = CaseFileEntry::kHeight / 2.0f + 90.0f;
  for (const auto& theme : services.dataStore->GetAllThemes()) {
    CaseFileEntry* card = CaseFileEntry::Build(m_EntryContainer->sceneObject());
    auto* rect = card->sceneObject()->GetComponent<Engine::UI::RectTransform>();
    // The card hangs from the top centre of the content, so moving down means a negative y.
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, -y});
    y += CaseFileEntry::kHeight + kCardGap;
    // Both callbacks capture this; the cards are destroyed in OnUnload and so do not outlive the
    // menu's loaded state.
    card->Init(theme, [this](CaseFileEntry& e) { _OnCaseFileEntryPressed(e); },
               [this](ExtraCaseEntry& e) { _OnExtraCaseFileEntryPressed(e); });
    m_Entries.push_back(card);
  }
  // After the loop y is where one more card would be centred, so taking off half a card leaves the
  // last card's bottom edge plus the gap. For n cards that is 90 + n * (kHeight + 100). An empty
  // list gives 90, which is raised to the view's height of 820.
  m_EntryContainer->SetSizeDelta({0.0f, std::max(y - CaseFileEntry::kHeight / 2.0f, kListHeight)});
}

bool CaseFileSelectionMenu::AllCardsVisible() const {
  // The cards hang from the content's top; the view shows kListHeight of it.
  const Engine::UI::RectTransform* content = m_EntryContainer.get();
  const float scrolled = content ? content->anchoredPosition().y : 0.0f;
  for (const CaseFileEntry* card : m_Entries) {
    const auto* rect = card->sceneObject()->GetComponent<Engine::UI::RectTransform>();
    // Both edges are measured down from the top of the view, with 90 of room above the card and 20
    // below it. The first card's top is 0 when the list is not scrolled; scrolled by 40 it is -40,
    // and the card counts as cut off.
    const float top = -rect->anchoredPosition().y - CaseFileEntry::kHeight / 2.0f - 90.0f - scrolled;
    const float bottom = -rect->anchoredPosition().y + CaseFileEntry::kHeight / 2.0f + 20.0f - scrolled;
    if (top < 0.0f || bottom > kListHeight) return false;
  }
  return true;
}

bool CaseFileSelectionMenu::ScrollEnabled() const {
  const Engine::UI::ScrollRect* scroll = m_ScrollRect.get();
  return scroll && scroll->enabled();
}

void CaseFileSelectionMenu::OnPreShow() {
  Menu::OnPreShow();
  // The cards were built once in OnLoad, so this refresh is what brings in progress made since
  // then.
  for (CaseFileEntry* card : m_Entries) card->RefreshEntry();
  if (Engine::UI::ScrollRect* scroll = m_ScrollRect.get()) {
    // The check uses the present scroll position, so a list that was left scrolled down keeps its
    // scrolling on.
    scroll->SetEnabled(!AllCardsVisible());
    scroll->SetScrollSensitivity(Look::ScrollSensitivity());
  }
  if (Qzt::Storage::PersistentStorage::Handler()) Qzt::Storage::PersistentStorage::Save();
  FTUEController::ShowFrontendFtue(EFTUEStep::CASE_FILES, nullptr);
  AppController* app = AppController::Instance();
  if (FrontendController* frontend = app ? app->FrontendController() : nullptr)
    frontend->SetBackgroundMode(FrontendController::EBackground::ThemedBlurred);
}

// Each card gets its Cleanup while its object still exists. The list is then emptied, so no later
// walk over m_Entries meets a destroyed card.
void CaseFileSelectionMenu::OnUnload() {
  for (CaseFileEntry* card : m_Entries) {
    card->Cleanup();
    Engine::Object::DestroyImmediate(card->sceneObject());
  }
  m_Entries.clear();
  Menu::OnUnload();
}

void CaseFileSelectionMenu::OnFocusGained() {
  Menu::OnFocusGained();
  for (CaseFileEntry* card : m_Entries) card->RefreshEntry();
  if (UI::VeskoButton* back = m_BackButton.get()) {
    back->SetInteractable(true);
    // A listener left from an earlier focus is removed first, so gaining focus twice in a row does
    // not make one press call OnBackPressed twice.
    if (m_BackListener) back->onClick().Remove(m_BackListener);
    m_BackListener = back->onClick().Add([this] { OnBackPressed(); });
  }
  std::string words = U::GetLocalization(kSelectionTitleTerm);
  // Each card adds its id, progress and badge, for example " | X 3/10 badge 2" for an id X with
  // the progress text 3/10. The part for the extra tab follows only when that tab is shown.
  for (const CaseFileEntry* card : m_Entries)
    words += " | " + card->CaseFileId() + " " + card->ProgressText() + " badge " + std::to_string(card->Badge()) +
             (card->ExtraTabShown() ? " extra " + std::to_string(card->ExtraTabBadge()) : std::string());
  M::Log("VQA", std::string("[VQA: PROMPT ") + kPromptName + "] " + words);
}

void CaseFileSelectionMenu::OnFocusLost() {
  if (UI::VeskoButton* back = m_BackButton.get()) {
    back->SetInteractable(false);
    if (m_BackListener) back->onClick().Remove(m_BackListener);
  }
  // The id goes back to 0 even when the button is gone, so the next OnFocusGained does not try to
  // remove an old listener.
  m_BackListener = 0;
  Menu::OnFocusLost();
}

void CaseFileSelectionMenu::OnBackPressed() {
  // A back press that arrives when the list is no longer open is ignored.
  if (!IsOpen()) return;
  if (MenuManager* manager = MenuManager::Instance()) manager->CloseMenu(shared_from_this(), false);
}

void CaseFileSelectionMenu::_OnCaseFileEntryPressed(CaseFileEntry& entry) {
  M::Log(kLogChannel, "Opening the case file " + entry.CaseFileId());
  Open<CaseFileMenu>(entry.CaseFileId());
}

void CaseFileSelectionMenu::_OnExtraCaseFileEntryPressed(ExtraCaseEntry& entry) {
  M::Log(kLogChannel, "Opening the extra case file " + entry.ExtraCaseFileId());
  Open<ExtraCaseFileMenu>(entry.ExtraCaseFileId());
}

void CaseFileSelectionMenu::Update() {
  Menu::Update();
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  if (!events || !CanAcceptInput()) return;
  // A navigation press with nothing selected sets the flag, and a later update selects the first
  // card. With no cards the flag is still cleared and the selection stays as it was.
  if (m_SelectNextFrame) {
    m_SelectNextFrame = false;
    if (!m_Entries.empty()) events->SetSelectedGameObject(m_Entries.front()->CardButton()->sceneObject());
  } else if (events->currentSelectedGameObject() == nullptr && UI::Input::NavigationPressedThisFrame()) {
    m_SelectNextFrame = true;
  }
  SceneObject* selected = events->currentSelectedGameObject();
  // The highlight and the log line are handled only when the selection changes, not in each frame.
  // m_LastSelected is only compared, never read through.
  if (selected != m_LastSelected) {
    m_LastSelected = selected;
    // Only a card's own main button lights it up; selecting the back button, or nothing, clears
    // the highlight on every card.
    for (CaseFileEntry* card : m_Entries) card->SetSelected(selected == card->CardButton()->sceneObject());
    if (selected) M::Log("VQA", std::string("[VQA: TARGETS ") + kPromptName + "] " + selected->name());
  }
}

}  // namespace Vesko::CaseFileScreens
