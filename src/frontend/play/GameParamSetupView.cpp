/*
 * Keeps three multiple-choice groups, the tabs that sum them up and the page that is open in step.
 * Init builds the parts, fills the groups and attaches the listeners. After that a changed choice
 * runs through its handler into _ShowOnTab, which writes the tab and raises OnParamChanged, while
 * a changed tab runs through _OnPageSelected into _ShowPage, which raises OnPageChanged. The three
 * lists of available values are shared by the getters, the Any button and the test for a complete
 * choice, so they are filled before the handlers can run.
 */
#include "frontend/play/GameParamSetupView.h"

#include <algorithm>
#include <cctype>

#include "engine/json/EnumInfo.h"
#include "engine/scene/SceneObject.h"
#include "frontend/play/PlayServices.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/ULocalization.h"

namespace Vesko::Play {

namespace {

using UI::MenuSystem::ESelectionMode;

// Works byte by byte on its own copy. The lambda takes unsigned char because std::tolower is
// undefined for negative values, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

// Init calls this too, so an owner may build early to reach the parts; the flag keeps a second
// call from building them again.
void GameParamSetupView::Build() {
  if (m_Built) return;
  m_Built = true;
  m_Parts = BuildFilterParts(sceneObject());
  m_AnyButton = m_Parts.anyButton;
  m_CloseButton = m_Parts.closeButton;
}

void GameParamSetupView::Init() {
  Build();
  m_Parts.tabs->Init();
  m_Parts.themes->Init(ESelectionMode::Multiple, {});
  m_Parts.modes->Init(ESelectionMode::Multiple, {});
  m_Parts.seats->Init(ESelectionMode::Multiple, {});
  // Must come before the listeners: whoever hears OnParamChanged may call a getter, and with
  // nothing chosen the getters answer from these lists.
  _RefreshAvailableItems();
  m_PageListener = m_Parts.tabs->OnSelectionChanged.Add(this, [this](const std::vector<EPage>& p) { _OnPageSelected(p); });
  // No tab marked, no page open.
  m_Parts.tabs->SetSelection({EPage::None});
  m_ThemeListener =
      m_Parts.themes->OnSelectionChanged.Add(this, [this](const std::vector<std::string>& v) { _OnThemeSelectionChanged(v); });
  m_ModeListener = m_Parts.modes->OnSelectionChanged.Add(
      this, [this](const std::vector<Data::EGameMode>& v) { _OnGameModeSelectionChanged(v); });
  m_SeatListener =
      m_Parts.seats->OnSelectionChanged.Add(this, [this](const std::vector<int>& v) { _OnNumberOfPlayersSelectionChanged(v); });
  // Cleared only now that the listeners are attached, so that a change event reaches the handlers,
  // which write the "Any" text for an empty choice.
  m_Parts.themes->SetSelection({});
  m_Parts.modes->SetSelection({});
  m_Parts.seats->SetSelection({});
}

// Rebuilds all three lists from scratch. Without a data store the theme list stays empty, and
// GetSelectedThemeIds then returns an empty list when nothing is chosen. The seat list comes out
// as 3, 4, 5, 6, both limits included.
void GameParamSetupView::_RefreshAvailableItems() {
  m_AvailableThemeIds.clear();
  PlayServices& services = PlayServices::Current();
  if (auto store = services.dataStore ? services.dataStore() : nullptr)
    for (const auto& theme : store->GetAllThemes())
      if (theme) m_AvailableThemeIds.push_back(theme->UniqueId);
  m_AvailableGameModes = GameModeSelectionView::Modes();
  m_AvailableNumberOfPlayers.clear();
  for (int n = NumberOfPlayersSelectionView::kMinPlayers; n <= NumberOfPlayersSelectionView::kMaxPlayers; ++n)
    m_AvailableNumberOfPlayers.push_back(n);
}

void GameParamSetupView::Cleanup() {
  if (m_Parts.tabs) m_Parts.tabs->OnSelectionChanged.Remove(m_PageListener);
  m_PageListener = 0;
  if (m_Parts.themes) m_Parts.themes->Cleanup(nullptr);
}

// Needs Build to have run, since the groups are used without a null test. Pair each call with
// BecomeInactive: the listener ids are overwritten here, and a listener whose id is lost can no
// longer be removed.
void GameParamSetupView::BecomeActive() {
  if (UI::VeskoButton* close = m_CloseButton.get()) m_CloseListener = close->onClick().Add(this, [this] { _OnCloseButtonPressed(); });
  if (UI::VeskoButton* any = m_AnyButton.get()) m_AnyListener = any->onClick().Add(this, [this] { _OnAnyButtonPressed(); });
  for (UI::VeskoButton* button : {m_CloseButton.get(), m_AnyButton.get()})
    if (button) button->SetInteractable(true);
  m_Parts.tabs->BecomeActive();
  m_Parts.themes->BecomeActive();
  m_Parts.modes->BecomeActive();
  m_Parts.seats->BecomeActive();
}

void GameParamSetupView::BecomeInactive() {
  if (UI::VeskoButton* close = m_CloseButton.get()) close->onClick().Remove(m_CloseListener);
  if (UI::VeskoButton* any = m_AnyButton.get()) any->onClick().Remove(m_AnyListener);
  m_CloseListener = m_AnyListener = 0;
  for (UI::VeskoButton* button : {m_CloseButton.get(), m_AnyButton.get()})
    if (button) button->SetInteractable(false);
  m_Parts.tabs->BecomeInactive();
  m_Parts.themes->BecomeInactive();
  m_Parts.modes->BecomeInactive();
  m_Parts.seats->BecomeInactive();
}

// The open page is not stored but read from the tabs' selection. The tabs are single choice, so
// the first element is the whole answer; no tabs or no selection gives None.
GameParamSetupView::EPage GameParamSetupView::GetCurrentPage() const {
  const std::vector<EPage> selection = m_Parts.tabs ? m_Parts.tabs->Selection() : std::vector<EPage>{};
  return selection.empty() ? EPage::None : selection.front();
}

// The result for an empty choice holds the same values as for a full one, so a caller cannot tell
// the two apart from it.
std::vector<std::string> GameParamSetupView::GetSelectedThemeIds() const {
  std::vector<std::string> selection = m_Parts.themes->Selection();
  return selection.empty() ? m_AvailableThemeIds : selection;
}

std::vector<Data::EGameMode> GameParamSetupView::GetSelectedGameModes() const {
  std::vector<Data::EGameMode> selection = m_Parts.modes->Selection();
  return selection.empty() ? m_AvailableGameModes : selection;
}

// Choosing nothing gives 3, 4, 5, 6; choosing only 4 gives just 4.
std::vector<int> GameParamSetupView::GetSelectedNumberOfPlayers() const {
  std::vector<int> selection = m_Parts.seats->Selection();
  return selection.empty() ? m_AvailableNumberOfPlayers : selection;
}

// Sorts its own copy, so the caller's order is untouched. For 5, 3, 4 the loop writes "3, 4",
// every number but the last, and the return adds the joining word and "5". The empty case must
// leave first because back() needs an element.
std::string GameParamSetupView::SortAndFormatNumberOptions(std::vector<int> numbers) {
  if (numbers.empty()) return {};
  std::sort(numbers.begin(), numbers.end());
  std::string text;
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) text += (i ? ", " : "") + std::to_string(numbers[i]);
  return text + " " + Lower(U::GetLocalization(kContinueTerm)) + " " + std::to_string(numbers.back());
}

void GameParamSetupView::_OnPageSelected(const std::vector<EPage>& pages) {
  _ShowPage(pages.empty() ? EPage::None : pages.front());
}

// The two flags from SetButtonsEnabled are read only here, so changing them shows at the next page
// change. Each page is set active or inactive by comparing it with the wanted one, which closes
// the previous page without remembering it. Listeners are told last and find the new page already
// in place.
void GameParamSetupView::_ShowPage(EPage page) {
  const bool open = page != EPage::None;
  if (UI::VeskoButton* close = m_CloseButton.get()) close->sceneObject()->SetActive(m_CloseButtonFunctionalityEnabled && open);
  if (UI::VeskoButton* any = m_AnyButton.get()) any->sceneObject()->SetActive(open && m_AnyButtonFunctionalityEnabled);
  for (const FilterPageEntry& entry : m_Parts.pages)
    if (Engine::SceneObject* content = entry.Content.get()) content->SetActive(entry.Page == page);
  OnPageChanged.Invoke(*this);
}

// OnPageChanged is raised here as well as in _ShowPage, so listeners hear of the close even if
// clearing the tabs raises no event.
void GameParamSetupView::_OnCloseButtonPressed() {
  m_Parts.tabs->SetSelection({});
  OnPageChanged.Invoke(*this);
}

// Acts on the open page only and does nothing when none is open. A partial choice is cleared, not
// completed: with seat 4 chosen, the first press leaves nothing chosen and the second chooses 3,
// 4, 5 and 6.
void GameParamSetupView::_OnAnyButtonPressed() {
  switch (GetCurrentPage()) {
    case EPage::Theme:
      m_Parts.themes->SetSelection(m_Parts.themes->Selection().empty() ? m_AvailableThemeIds : std::vector<std::string>{});
      break;
    case EPage::GameMode:
      m_Parts.modes->SetSelection(m_Parts.modes->Selection().empty() ? m_AvailableGameModes : std::vector<Data::EGameMode>{});
      break;
    case EPage::NumberOfPlayers:
      m_Parts.seats->SetSelection(m_Parts.seats->Selection().empty() ? m_AvailableNumberOfPlayers : std::vector<int>{});
      break;
    default: break;
  }
}

template <class T>
void GameParamSetupView::_ShowOnTab(EPage page, const std::vector<T>& selection, const std::vector<T>& available,
                                    const std::vector<std::string>& texts) {
  // The emptiness test matters when no values are available: _IsComplete is then true for an empty
  // choice as well.
  const bool complete = !selection.empty() && _IsComplete(available, selection);
  if (GameParamEntry* tab = m_Parts.tabs->GetEntry(page)) {
    // A full choice reads "Any" only when it has more values than the tab has value entries. With
    // all four seats chosen, a tab with three entries shows "Any" and one with four shows the
    // texts. The values chosen are counted, not the texts, because the seat handler may join
    // several numbers into one text.
    if (selection.empty() || (complete && static_cast<int>(selection.size()) > tab->NumAvailableValueEntries()))
      tab->SetValue(U::GetLocalization(kAnyTerm));
    else
      tab->SetValues(texts);
  }
  // Raised even when the page has no tab, since the filter has changed either way.
  OnParamChanged.Invoke(*this);
}

// Makes one name per id, in the order given. An id the store does not know, or a missing store,
// falls back to a term built from the id itself, so the theme still gets an entry on the tab.
void GameParamSetupView::_OnThemeSelectionChanged(const std::vector<std::string>& ids) {
  std::vector<std::string> names;
  PlayServices& services = PlayServices::Current();
  auto store = services.dataStore ? services.dataStore() : nullptr;
  for (const std::string& id : ids) {
    auto theme = store ? store->GetThemeById(id) : nullptr;
    names.push_back(U::GetLocalization(theme ? theme->GetLocalisationKey() : id + "/Text/CrimeSceneName"));
  }
  _ShowOnTab(EPage::Theme, ids, m_AvailableThemeIds, names);
}

void GameParamSetupView::_OnGameModeSelectionChanged(const std::vector<Data::EGameMode>& modes) {
  std::vector<std::string> names;
  // The term is built from the enum value's text, so a new or renamed mode needs a matching
  // localisation term.
  for (Data::EGameMode mode : modes) names.push_back(U::GetLocalization("Buttons/Button/" + Engine::Json::EnumToString(mode)));
  _ShowOnTab(EPage::GameMode, modes, m_AvailableGameModes, names);
}

// One number is written as it is, because SortAndFormatNumberOptions puts the joining word before
// the last number. So 4 gives "4", while 5 and 3 give a single text with 3 first. An empty choice
// makes no text, and _ShowOnTab writes "Any".
void GameParamSetupView::_OnNumberOfPlayersSelectionChanged(const std::vector<int>& numbers) {
  std::vector<std::string> texts;
  if (numbers.size() > 1)
    texts.push_back(SortAndFormatNumberOptions(numbers));
  else
    for (int n : numbers) texts.push_back(std::to_string(n));
  _ShowOnTab(EPage::NumberOfPlayers, numbers, m_AvailableNumberOfPlayers, texts);
}

}  // namespace Vesko::Play
