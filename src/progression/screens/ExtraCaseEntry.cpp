/*
 * Builds and fills one clickable card for an extra case file. Build creates the scene objects and
 * stores references to them, and Init then binds the card to an id, wires the click and fills in
 * the picture, timer and title. Init ends in UpdateView, which reads the progress and badge count
 * afresh and can also be called alone later. The parts are held through Engine::Ref and tested for
 * null before use, so a missing part is skipped. Cleanup takes back the listener, the callback and
 * the picture.
 */
#include "progression/screens/ExtraCaseEntry.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Theme.h"
#include "game/content/VanityPack.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UTexts.h"
#include "progression/CaseFiles.h"
#include "progression/screens/CaseFileLook.h"
#include "progression/screens/CaseFileProgressBar.h"
#include "progression/screens/CaseFileServices.h"
#include "ui/controls/VeskoButton.h"
#include "ui/widgets/NotificationIcon.h"

namespace Vesko::CaseFileScreens {

using Engine::SceneObject;

ExtraCaseEntry* ExtraCaseEntry::Build(SceneObject* parent, Engine::Vector2 position) {
  UI::VeskoButton* button = Look::Button("ExtraCaseEntry", parent, "", position, {kWidth, kHeight});
  button->SetInteractable(true);
  SceneObject* root = button->sceneObject();
  if (auto* background = root->GetComponent<Engine::UI::Image>()) background->SetColor(Look::kFolder);
  auto* entry = root->AddComponent<ExtraCaseEntry>();
  entry->m_Button = button;
  entry->m_ExtraCaseFileImage = Look::Picture("ExtraCaseFileImage", root, {-120.0f, 10.0f}, {160.0f, 160.0f});
  entry->m_ExtraCaseFileTitle = Look::Text("Title", root, {80.0f, 60.0f}, {240.0f, 60.0f}, 32.0f, Look::kText);
  entry->m_ExtraCaseFileProgressBar = CaseFileProgressBar::Build(root, "Progress", {80.0f, -10.0f}, {240.0f, 36.0f});
  SceneObject* timer = Look::Box("TimerBanner", root, {0.0f, -85.0f}, {kWidth, 46.0f}, Look::kAccent)->sceneObject();
  entry->m_TimerBanner = timer;
  entry->m_TimeRemainingText = Look::Text("TimeRemaining", timer, {0.0f, 0.0f}, {kWidth - 20.0f, 46.0f}, 26.0f, Look::kText);
  // The badge sits 8 units inside the card's top right corner: half of 420 is 210 and half of 230
  // is 115, which gives (202, 107).
  entry->m_NotificationIcon = Look::Badge(root, {kWidth / 2.0f - 8.0f, kHeight / 2.0f - 8.0f});
  return entry;
}

void ExtraCaseEntry::Init(const std::string& extraCaseFileId, Click onClick) {
  m_ExtraCaseFileId = extraCaseFileId;
  m_ClickCallback = std::move(onClick);
  if (UI::VeskoButton* button = m_Button.get()) {
    Engine::Ref<ExtraCaseEntry> self(this);
    // The listener holds a Ref and tests it on each click, so it never relies on the card still
    // being there. The handle stored here is the only one kept for removing the listener, so
    // Cleanup has to come before another Init.
    m_Listener = button->onClick().Add([self] {
      if (ExtraCaseEntry* entry = self.get(); entry && entry->m_ClickCallback) entry->m_ClickCallback(*entry);
    });
  }
  const CaseFileServices services = CaseFileServices::Current();
  // The id and the click are already stored by now, so without the services or the extra case file
  // the card still reports clicks but gets no content.
  if (!services.Ready()) return;
  const auto extra = services.caseFiles->GetExtraCaseFile(extraCaseFileId);
  if (!extra) return;
  // The extra case file's button picture: its theme's case-file picture stands in until it has its own.
  if (Engine::UI::Image* image = m_ExtraCaseFileImage.get())
    if (const auto theme = services.dataStore->GetThemeById(extra->Theme))
      image->SetSprite(Look::AssetSprite(*theme, Look::Lower(theme->UniqueId) + "_shop", {"CaseFile"}));
  // One answer drives both the banner and its text, so outside the time limit the banner is hidden
  // and TimerText returns an empty string.
  const bool timed = services.caseFiles->IsWithinExtraCaseFileTimeLimit(*extra);
  if (SceneObject* timer = m_TimerBanner.get()) timer->SetActive(timed);
  if (Engine::UI::TextLabel* text = m_TimeRemainingText.get())
    text->SetText(timed ? U::GetLocalizationWithParams("Popups/Popup/EndsIn", {U::GetExtraCaseDateWithPrefixes(*extra)})
                        : std::string());
  // The name comes from the vanity pack tied to the case file id, and without a pack the title is
  // cleared.
  const auto pack = services.dataStore->GetVanityPackByCaseFileId(extraCaseFileId);
  if (Engine::UI::TextLabel* title = m_ExtraCaseFileTitle.get())
    title->SetText(pack ? U::GetLocalization(pack->LocKey) : std::string());
  UpdateView();
}

void ExtraCaseEntry::UpdateView() {
  const CaseFileServices services = CaseFileServices::Current();
  if (!services.caseFiles) return;
  // This runs on every refresh, whether or not a task was completed since the last one.
  services.caseFiles->ReportCompletionMilestones(m_ExtraCaseFileId);
  const int total = static_cast<int>(services.caseFiles->GetAllTasksForCaseFile(m_ExtraCaseFileId).size());
  if (CaseFileProgressBar* bar = m_ExtraCaseFileProgressBar.get())
    bar->SetProgress(total, services.caseFiles->GetNumCompletedTasksForCaseFile(m_ExtraCaseFileId));
  // The count is kept in the entry as well, so Badge answers even when the icon is gone.
  m_Count = services.caseFiles->GetUncoveredViriCount(m_ExtraCaseFileId);
  if (UI::NotificationIcon* badge = m_NotificationIcon.get()) badge->SetCount(m_Count);
}

void ExtraCaseEntry::Cleanup() {
  // A handle of 0 means that no listener is registered. It is reset below, so a second Cleanup
  // removes nothing.
  if (UI::VeskoButton* button = m_Button.get(); button && m_Listener) button->onClick().Remove(m_Listener);
  m_Listener = 0;
  m_ClickCallback = nullptr;
  if (Engine::UI::Image* image = m_ExtraCaseFileImage.get()) image->SetSprite(nullptr);
}

int ExtraCaseEntry::Badge() const { return m_Count; }
bool ExtraCaseEntry::TimerShown() const {
  const SceneObject* timer = m_TimerBanner.get();
  return timer && timer->activeSelf();
}
std::string ExtraCaseEntry::TimerText() const {
  const Engine::UI::TextLabel* text = m_TimeRemainingText.get();
  return text ? text->text() : std::string();
}
std::string ExtraCaseEntry::Title() const {
  const Engine::UI::TextLabel* title = m_ExtraCaseFileTitle.get();
  return title ? title->text() : std::string();
}

}  // namespace Vesko::CaseFileScreens
