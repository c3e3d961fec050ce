/*
 * Builds and drives one card of the case-file list. Build creates the widgets and keeps references
 * to them; Init then fills them from a theme, connects the clicks and adds the extra cards, so
 * Build has to come first. RefreshEntry rereads progress and badge counts from the case files.
 * Choosing a tab swaps the two areas at once and tweens the width through _SetWidths, which keeps
 * the current width in m_Width as the start of the next tween. Cleanup stops the tween and undoes
 * the connections.
 */
#include "progression/screens/CaseFileEntry.h"

#include <algorithm>

#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/tween/GlidexDescr.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Theme.h"
#include "game/utils/ULocalization.h"
#include "progression/CaseFiles.h"
#include "progression/screens/CaseFileLook.h"
#include "progression/screens/CaseFileProgressBar.h"
#include "progression/screens/CaseFileServices.h"
#include "progression/screens/ExtraCaseEntry.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/NotificationIcon.h"

namespace Vesko::CaseFileScreens {

using Engine::SceneObject;
using Engine::UI::RectTransform;

namespace {
constexpr const char* kCaseFileTabTerm = "GeneralFrontend/Text/CaseFile";
constexpr const char* kExtraTabTerm = "GeneralFrontend/Text/CaseFiles/ExtraCaseFiles";
constexpr const char* kNoExtraTerm = "GeneralFrontend/Text/CaseFiles/NoExtraCaseFiles";
constexpr const char* kRunningTerm = "GeneralFrontend/Text/CaseFiles/RunningNow";
constexpr float kExtraGap = 24.0f;
constexpr float kExtraPadding = 80.0f;
}  // namespace

CaseFileEntry* CaseFileEntry::Build(SceneObject* parent) {
  RectTransform* slot = UI::PopupView::Element("CaseFileEntry", parent, {0.0f, 0.0f}, {kCaseFileDefaultWidth, kHeight});
  SceneObject* root = slot->sceneObject();
  auto* entry = root->AddComponent<CaseFileEntry>();
  entry->m_Slot = slot;
  // The frame is larger than the slot: 1000 + 115 = 1115 wide and 280 + 30 = 310 high. _SetWidths
  // repeats both sums, so a new margin has to be entered in both places.
  RectTransform* wrapper =
      Look::Box("Wrapper", root, {0.0f, 0.0f}, {kCaseFileDefaultWidth + kWrapperOffset, kHeight + 30.0f}, Look::kFolder);
  entry->m_Wrapper = wrapper;
  SceneObject* highlight = Look::Box("HighlightFrame", root, {0.0f, -kHeight / 2.0f - 22.0f},
                                     {kCaseFileDefaultWidth, 8.0f}, Look::kTitle)->sceneObject();
  highlight->SetActive(false);
  entry->m_HighlightFrame = highlight;

  // The two tabs above the card.
  const float tabY = kHeight / 2.0f + 52.0f;
  entry->m_CrimeSceneTabButton = Look::Button("CaseFileTab", root, kCaseFileTabTerm, {-260.0f, tabY}, {420.0f, 64.0f});
  entry->m_ExtraCaseFilesTabButton = Look::Button("ExtraCaseFilesTab", root, kExtraTabTerm, {260.0f, tabY}, {420.0f, 64.0f});
  for (UI::VeskoButton* tab : {entry->m_CrimeSceneTabButton.get(), entry->m_ExtraCaseFilesTabButton.get()}) {
    tab->SetInteractable(true);
    if (auto* word = tab->Label()) word->SetFontSize(32.0f);
  }
  entry->m_CaseFileTabNotificationIcon = Look::Badge(entry->m_CrimeSceneTabButton->sceneObject(), {200.0f, 24.0f});
  entry->m_ExtraCaseFileNotificationIcon = Look::Badge(entry->m_ExtraCaseFilesTabButton->sceneObject(), {200.0f, 24.0f});
  SceneObject* running = Look::Box("ActiveExtraCaseFile", entry->m_ExtraCaseFilesTabButton->sceneObject(),
                                   {-150.0f, 30.0f}, {150.0f, 34.0f}, Look::kAccent)->sceneObject();
  Look::Text("Running", running, {0.0f, 0.0f}, {150.0f, 34.0f}, 22.0f, Look::kText)
      ->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(kRunningTerm);
  entry->m_ActiveExtraCaseFile = running;
  // Takes the same place and size as the extra tab; Init shows one or the other, depending on
  // whether the theme has extra case files to list.
  SceneObject* none = Look::Text("NoExtraCaseFiles", root, {260.0f, tabY}, {420.0f, 64.0f}, 26.0f, Look::kTitle)->sceneObject();
  none->AddComponent<Engine::Localization::Localize>()->SetTerm(kNoExtraTerm);
  entry->m_NoExtraCaseFilesAvailableSignal = none;

  // The case-file tab's area: the whole card is its button.
  UI::VeskoButton* card = Look::Button("CaseFileButton", root, "", {0.0f, 0.0f}, {kCaseFileDefaultWidth, kHeight});
  card->SetInteractable(true);
  if (auto* background = card->sceneObject()->GetComponent<Engine::UI::Image>()) background->SetColor(Look::kPaper);
  entry->m_CaseFileButton = card;
  SceneObject* area = card->sceneObject();
  entry->m_CrimeSceneGO = area;
  entry->m_CaseFileImage = Look::Picture("CaseFileImage", area, {-330.0f, 0.0f}, {250.0f, 250.0f});
  entry->m_ThemeNameLabel = Look::Text("ThemeName", area, {160.0f, 80.0f}, {600.0f, 90.0f}, 60.0f, Look::kInk);
  entry->m_CaseFileProgressBar = CaseFileProgressBar::Build(area, "CaseFileProgress", {160.0f, -40.0f}, {560.0f, 50.0f});
  entry->m_CaseFileEntryNotificationIcon = Look::Badge(area, {kCaseFileDefaultWidth / 2.0f - 10.0f, kHeight / 2.0f - 10.0f});

  SceneObject* extra = Look::Box("ExtraCaseFiles", root, {0.0f, 0.0f}, {kCaseFileDefaultWidth, kHeight}, Look::kPaperDark)->sceneObject();
  extra->SetActive(false);
  entry->m_ExtraCaseGO = extra;
  return entry;
}

// Takes one call per Build, since listeners and extra cards are appended, not replaced. A null
// theme leaves an empty id and returns before anything is connected, so the buttons do nothing.
void CaseFileEntry::Init(const std::shared_ptr<DataStore::Theme>& theme, Click onClick, ExtraClick onExtraClick) {
  m_Theme = theme;
  m_CaseFileId = theme ? theme->UniqueId : std::string();
  if (!theme) return;
  if (Engine::UI::Image* image = m_CaseFileImage.get())
    image->SetSprite(Look::AssetSprite(*theme, Look::Lower(theme->UniqueId) + "_shop", {"CaseFile"}));
  if (Engine::UI::TextLabel* name = m_ThemeNameLabel.get()) name->SetText(U::GetLocalization(theme->GetLocalisationKey()));
  // The listeners hold this reference and resolve it at each click, so a click that arrives after
  // the entry is gone finds null and is ignored.
  Engine::Ref<CaseFileEntry> self(this);
  // Cleanup matches listener ids to buttons by position, so these three additions have to stay in
  // its order: case-file tab, extra tab, card.
  m_Listeners.push_back(m_CrimeSceneTabButton->onClick().Add([self] {
    if (CaseFileEntry* e = self.get()) e->_OnCrimeSceneTabSelected();
  }));
  m_Listeners.push_back(m_ExtraCaseFilesTabButton->onClick().Add([self] {
    if (CaseFileEntry* e = self.get()) e->_OnExtraCaseFileTabSelected();
  }));
  m_Listeners.push_back(m_CaseFileButton->onClick().Add([self] {
    if (CaseFileEntry* e = self.get(); e && e->m_ClickCallback) e->m_ClickCallback(*e);
  }));
  m_ExtraCaseGO->SetActive(false);
  m_CrimeSceneGO->SetActive(true);
  m_CurrentTab = ECurrentTab::CaseFile;
  // The card's listener reads this member at the click, not when it is connected, so setting it
  // here is early enough and clearing it in Cleanup disarms the click.
  m_ClickCallback = std::move(onClick);
  m_ExtraClickCallback = std::move(onExtraClick);

  const CaseFileServices services = CaseFileServices::Current();
  std::vector<std::shared_ptr<DataStore::ExtraCaseFile>> extras;
  if (services.caseFiles) extras = services.caseFiles->GetExtraCaseFilesForTheme(m_CaseFileId, true);
  // Centres the row on the area: n cards have n - 1 gaps, hence the one gap taken off. For two
  // cards of width w the span is 2w + 24, which puts their centres at -(w + 24) / 2 and +(w + 24)
  // / 2. With no cards the value is negative, but the loop does not use it.
  const float span = static_cast<float>(extras.size()) * (ExtraCaseEntry::kWidth + kExtraGap) - kExtraGap;
  for (std::size_t i = 0; i < extras.size(); ++i) {
    const float x = -span / 2.0f + ExtraCaseEntry::kWidth / 2.0f + static_cast<float>(i) * (ExtraCaseEntry::kWidth + kExtraGap);
    ExtraCaseEntry* card = ExtraCaseEntry::Build(m_ExtraCaseGO.get(), {x, 0.0f});
    // Each card's callback owns a copy, so it does not depend on this entry's member, which
    // Cleanup resets.
    ExtraClick click = m_ExtraClickCallback;
    card->Init(extras[i]->CaseFileId, [click](ExtraCaseEntry& e) {
      if (click) click(e);
    });
    m_ExtraCaseEntries.push_back(card);
  }
  m_NoExtraCaseFilesAvailableSignal->SetActive(extras.empty());
  m_ExtraCaseFilesTabButton->sceneObject()->SetActive(!extras.empty());
  m_ActiveExtraCaseFile->SetActive(services.caseFiles &&
                                   services.caseFiles->GetActiveTimeLimitedExtraCaseFileForTheme(m_CaseFileId));
  SetSelected(false);
  // Has to follow the loop above, because the refresh updates the extra cards and adds up their
  // badges.
  RefreshEntry();
  // Also sets m_Width to 1000, the width from which the first tab switch starts.
  _SetWidths(kCaseFileDefaultWidth);
}

// The padding is added once for the whole row. With no cards the sum is -24 + 80 = 56, which the
// minimum raises to 1000, so the extra tab is never narrower than the case-file tab.
float CaseFileEntry::GetExtraCaseFileTabWidth() const {
  const float cards = static_cast<float>(m_ExtraCaseEntries.size()) * (ExtraCaseEntry::kWidth + kExtraGap) - kExtraGap +
                      kExtraPadding;
  return std::max(cards, kCaseFileDefaultWidth);
}

// Shows or hides the highlight only; the entry keeps no selected state of its own.
void CaseFileEntry::SetSelected(bool selected) {
  if (SceneObject* o = m_HighlightFrame.get()) o->SetActive(selected);
}

void CaseFileEntry::RefreshEntry() { UpdateVisualState(); }

// Without case files this returns at once and the bar and badges keep their previous values. It
// does more than draw: each refresh also reports the completion milestones, so callers trigger
// that too.
void CaseFileEntry::UpdateVisualState() {
  const CaseFileServices services = CaseFileServices::Current();
  if (!services.caseFiles) return;
  const int total = static_cast<int>(services.caseFiles->GetAllTasksForCaseFile(m_CaseFileId).size());
  const int done = services.caseFiles->GetNumCompletedTasksForCaseFile(m_CaseFileId);
  services.caseFiles->ReportCompletionMilestones(m_CaseFileId);
  if (CaseFileProgressBar* bar = m_CaseFileProgressBar.get()) bar->SetProgress(total, done);
  m_BadgeCount = services.caseFiles->GetUncoveredViriCount(m_CaseFileId);
  if (UI::NotificationIcon* badge = m_CaseFileEntryNotificationIcon.get()) badge->SetCount(m_BadgeCount);
  if (UI::NotificationIcon* badge = m_CaseFileTabNotificationIcon.get()) badge->SetCount(m_BadgeCount);
  // Restarting from 0 keeps repeated refreshes from piling up. Each card is updated before its
  // badge is read, so the sum uses fresh numbers: badges of 2, 0 and 3 put 5 on the tab.
  m_ExtraBadgeCount = 0;
  for (ExtraCaseEntry* card : m_ExtraCaseEntries) {
    card->UpdateView();
    m_ExtraBadgeCount += card->Badge();
  }
  if (UI::NotificationIcon* badge = m_ExtraCaseFileNotificationIcon.get()) badge->SetCount(m_ExtraBadgeCount);
}

// Runs once per tween step as well as from Init. Both areas are resized, the inactive one
// included, so the two agree when the tab changes. A width of 1300 gives a slot of 1300 and a
// frame of 1415.
void CaseFileEntry::_SetWidths(float width) {
  m_Width = width;
  if (RectTransform* slot = m_Slot.get()) slot->SetSizeDelta({width, kHeight});
  if (RectTransform* wrapper = m_Wrapper.get()) wrapper->SetSizeDelta({width + kWrapperOffset, kHeight + 30.0f});
  for (SceneObject* area : {m_CrimeSceneGO.get(), m_ExtraCaseGO.get()})
    if (area) area->GetComponent<RectTransform>()->SetSizeDelta({width, kHeight});
}

// The areas change at once and only the width is animated. The tween starts from m_Width, the
// width last applied, so a switch made halfway through another continues from there without a
// jump.
void CaseFileEntry::_ChangeTab(bool toExtra, float width) {
  m_CrimeSceneGO->SetActive(!toExtra);
  m_ExtraCaseGO->SetActive(toExtra);
  Engine::Ref<CaseFileEntry> self(this);
  Engine::Tween::Glidex::Value(
      sceneObject(),
      [self](float w) {
        if (CaseFileEntry* e = self.get()) e->_SetWidths(w);
      },
      m_Width, width, kTabSeconds);
}

void CaseFileEntry::_OnCrimeSceneTabSelected() {
  m_CurrentTab = ECurrentTab::CaseFile;
  _ChangeTab(false, GetCrimeSceneTabWidth());
}

void CaseFileEntry::_OnExtraCaseFileTabSelected() {
  m_CurrentTab = ECurrentTab::ExtraCaseFile;
  _ChangeTab(true, GetExtraCaseFileTabWidth());
}

// The tween is cancelled first so that no further step resizes the card during the teardown. The
// case-file id is left in place, so CaseFileId still answers afterwards.
void CaseFileEntry::Cleanup() {
  Engine::Tween::Glidex::Cancel(sceneObject());
  std::size_t i = 0;
  for (UI::VeskoButton* button : {m_CrimeSceneTabButton.get(), m_ExtraCaseFilesTabButton.get(), m_CaseFileButton.get()}) {
    // The bound check covers an entry whose Init stopped at a null theme and so has no listeners.
    // The index advances for a missing button too, which keeps the later ids paired with their own
    // buttons.
    if (button && i < m_Listeners.size()) button->onClick().Remove(m_Listeners[i]);
    ++i;
  }
  m_Listeners.clear();
  for (ExtraCaseEntry* card : m_ExtraCaseEntries) card->Cleanup();
  if (Engine::UI::Image* image = m_CaseFileImage.get()) image->SetSprite(nullptr);
  m_ClickCallback = nullptr;
  m_ExtraClickCallback = nullptr;
  m_Theme.reset();
}

int CaseFileEntry::Badge() const { return m_BadgeCount; }
int CaseFileEntry::CaseFileTabBadge() const { return m_BadgeCount; }
int CaseFileEntry::ExtraTabBadge() const { return m_ExtraBadgeCount; }
bool CaseFileEntry::ExtraTabShown() const {
  const UI::VeskoButton* tab = m_ExtraCaseFilesTabButton.get();
  return tab && tab->sceneObject()->activeSelf();
}
bool CaseFileEntry::NoExtraSignalShown() const {
  const SceneObject* o = m_NoExtraCaseFilesAvailableSignal.get();
  return o && o->activeSelf();
}
// Reports the marker's own flag; the marker is a child of the extra tab, whose state is not
// considered here.
bool CaseFileEntry::RunningMarkerShown() const {
  const SceneObject* o = m_ActiveExtraCaseFile.get();
  return o && o->activeSelf();
}
std::string CaseFileEntry::ProgressText() const {
  const CaseFileProgressBar* bar = m_CaseFileProgressBar.get();
  return bar ? bar->LabelText() : std::string();
}
// Reads the slot itself instead of m_Width, so during a tab switch it gives the width reached so
// far.
float CaseFileEntry::ContentWidth() const {
  const RectTransform* slot = m_Slot.get();
  return slot ? slot->sizeDelta().x : 0.0f;
}
float CaseFileEntry::FrameWidth() const {
  const RectTransform* wrapper = m_Wrapper.get();
  return wrapper ? wrapper->sizeDelta().x : 0.0f;
}

}  // namespace Vesko::CaseFileScreens
