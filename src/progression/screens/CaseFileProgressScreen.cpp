/*
 * Builds the list of case-file rows from the stored progression and runs the sequence in which
 * they move. OnLoad asks CaseFileProgression for the rows, sets each one up at its progress before
 * the match, and starts a tween on those that animate. When such a tween ends on a finished task,
 * its callback reaches _Replace, which crossfades a second row into the first. Focus and Update
 * handle selection and logging, and ClickToContinue leaves the screen. The views are held as raw
 * pointers, so _ClearRows must cancel their tweens and empty both lists together.
 */
#include "progression/screens/CaseFileProgressScreen.h"

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/json/EnumInfo.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/tween/GlidexDescr.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/CaseFileTask.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/ULocalization.h"
#include "progression/screens/CaseFileLook.h"
#include "progression/screens/CaseFileServices.h"
#include "progression/screens/CaseFileProgressTask.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/NavigationPress.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/PopupView.h"
#include "views/base/PromptTargets.h"

namespace Vesko::CaseFileScreens {

using DataStore::ECaseFilePage;
using Engine::SceneObject;
using Engine::Tween::Glidex;
using QztLogger::M;

namespace {

constexpr const char* kTitleTerm = "GeneralFrontend/Text/CaseFiles/ProgressTitle";
constexpr const char* kContinueTerm = "Orbix/Button/Continue";
constexpr float kListTop = 360.0f, kListHeight = 760.0f;

// A row without a task ends early as a complete page. Otherwise the line reads like "T1 3 -> 5 of
// 5, complete, next T2", with the last two parts present only when they apply.
std::string RowTrace(ECaseFilePage page, const TaskProgression& row) {
  std::string line = "row " + Engine::Json::EnumToString(page) + ": ";
  if (!row.Task) return line + "page complete";
  line += row.Task->TaskData->UniqueId + " " + std::to_string(row.ProgressBeforeLastGame) + " -> " +
          std::to_string(row.ProgressAfterLastGame) + " of " + std::to_string(row.Task->TaskData->Target);
  if (row.IsNowComplete) line += ", complete";
  if (row.NextTask) line += ", next " + row.NextTask->TaskData->UniqueId;
  return line;
}

}  // namespace

void CaseFileProgressScreen::BuildView(SceneObject* root) {
  if (!root) return;
  UI::PopupView::Stretched("Shade", root)->sceneObject()->AddComponent<Engine::UI::Image>()->SetColor(Look::kShade);
  Engine::UI::TextLabel* title =
      Look::Text("Title", root, {0.0f, 450.0f}, {1400.0f, 110.0f}, 72.0f, Look::kTitle);
  title->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(kTitleTerm);
  Engine::UI::RectTransform* content = nullptr;
  // The position is the list's centre: 360 - 760 / 2 = -20, so the list runs from 360 down to -400
  // and ends above the Continue button.
  m_ScrollRect = Look::ScrollList(root, {0.0f, kListTop - kListHeight / 2.0f},
                                  {CaseFileProgressTask::kWidth + 40.0f, kListHeight}, &content);
  m_RowContainer = content;
  m_BackButton = Look::Button("ContinueButton", root, kContinueTerm, {700.0f, -470.0f}, {340.0f, 96.0f});
}

// Runs on load as well as on unload, so loading again starts from an empty list. Replacement rows
// are children of the rows they replace and go with them. That is why their tweens are cancelled
// first, while the pointers are still valid, and why they are not destroyed separately.
void CaseFileProgressScreen::_ClearRows() {
  // Only this screen's tweens: other menus' keep running.
  for (CaseFileProgressTask* row : m_Replacements) row->CancelTweens();
  for (CaseFileProgressTask* row : m_RowViews) {
    row->CancelTweens();
    Engine::Object::DestroyImmediate(row->sceneObject());
  }
  m_RowViews.clear();
  m_Replacements.clear();
}

void CaseFileProgressScreen::OnLoad() {
  CaseFileProgressMenu::OnLoad();
  _ClearRows();
  // The listener is added before the early returns below, so the player can still leave the screen
  // when there is no data to show.
  if (UI::VeskoButton* button = m_BackButton.get())
    m_ContinueListener = button->onClick().Add([this] { ClickToContinue(); });
  if (Engine::UI::ScrollRect* scroll = m_ScrollRect.get()) scroll->SetScrollSensitivity(Look::ScrollSensitivity());

  const CaseFileServices services = CaseFileServices::Current();
  if (!services.caseFiles || !services.dataStore) {
    M::LogError(kLogChannel, "No case files to show the progress of");
    return;
  }
  const DataStore::VeskoDataStore& store = *services.dataStore;
  m_Rows = CaseFileProgression::GetProgression(*services.caseFiles, store);
  const auto theme = store.GetThemeById(m_Rows.ThemeId);
  if (!theme) {
    M::LogError(kLogChannel, "No theme " + m_Rows.ThemeId + " to show the progress of");
    return;
  }
  M::Log(kLogChannel, "progress of " + m_Rows.ThemeId + " (suspect " + m_Rows.LastSuspectId + ")");

  Engine::UI::RectTransform* container = m_RowContainer.get();
  // Only rows that animate use up delay, so the first moving row starts at 0.5 s and the second at
  // 1.5 s, however many still rows lie between them.
  float delay = kFirstDelay;
  float y = 0.0f;
  for (const auto& [page, progression] : m_Rows.Rows) {
    CaseFileProgressTask* row = CaseFileProgressTask::Build(container->sceneObject(), "CaseFileProgressTask");
    auto* rect = row->sceneObject()->GetComponent<Engine::UI::RectTransform>();
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // Rows hang from the container's top centre, so y counts the height already used and the row's
    // middle lies half a row further down.
    rect->SetAnchoredPosition({0.0f, -y - CaseFileProgressTask::kHeight / 2.0f});
    y += CaseFileProgressTask::kHeight + kRowGap;
    m_RowViews.push_back(row);
    M::Log(kLogChannel, RowTrace(page, progression));
    // No task means the page was finished already, so the row shows its finished label and has
    // nothing to animate.
    if (!progression.Task) {
      row->ShowPageComplete(page, *theme, m_Rows.ExtraCaseFileId);
      continue;
    }
    const DataStore::CaseFileTask& task = *progression.Task->TaskData;
    std::shared_ptr<DataStore::Theme> shown = theme;
    std::shared_ptr<DataStore::Suspect> suspect;
    if (page == ECaseFilePage::Suspects) {
      // On the suspects page the task's ExtraData is a suspect id. That suspect may belong to
      // another theme, and then the row shows the suspect's own theme. If the suspect or the theme
      // is not found, the theme of the progression stays.
      suspect = store.GetSuspectById(progression.Task->ExtraData);
      if (suspect && suspect->ThemeId != theme->UniqueId)
        if (auto other = store.GetThemeById(suspect->ThemeId)) shown = other;
    }
    // The row starts at the progress before the match, which is also where the tween below begins,
    // so the bar does not jump when its delay runs out.
    row->SetupTask(*progression.Task, *shown, progression.ProgressBeforeLastGame, suspect.get(), store);
    if (!progression.Animates()) continue;
    Engine::Ref<CaseFileProgressTask> ref(row);
    // The callback runs long after this loop, so it holds its own copy of the progression and
    // shares ownership of the theme and suspect. The Ref tells it whether the row still exists.
    const TaskProgression copy = progression;
    row->AnimateProgression(progression.ProgressBeforeLastGame, progression.ProgressAfterLastGame, task.Target, delay,
                            [this, ref, copy, shown, suspect] {
                              if (CaseFileProgressTask* r = ref.get(); r && copy.IsNowComplete)
                                _Replace(r, copy, *shown, suspect.get());
                            });
    delay += kDelayStep;
  }
  // The content is at least as tall as the view, and scrolling is turned on only when the rows,
  // with the gap after the last one, need more than 760.
  container->SetSizeDelta({0.0f, std::max(y, kListHeight)});
  if (Engine::UI::ScrollRect* scroll = m_ScrollRect.get()) scroll->SetVertical(y > kListHeight);
}

// Called when a finished task's mark has played. The new row is built under the old row's
// NextTaskParent, which lies outside the part that fades, so the two can be faded against each
// other.
void CaseFileProgressScreen::_Replace(CaseFileProgressTask* row, const TaskProgression& progression,
                                      const DataStore::Theme& theme, const DataStore::Suspect* suspect) {
  const CaseFileServices services = CaseFileServices::Current();
  if (!services.dataStore) return;
  CaseFileProgressTask* clone = CaseFileProgressTask::Build(row->NextTaskParent(), "NextTask");
  const ECaseFilePage page = progression.Task->TaskData->Page;
  if (progression.NextTask) {
    // The next task starts from zero, with the theme and suspect of the task it follows.
    clone->SetupTask(*progression.NextTask, theme, 0, suspect, *services.dataStore);
    M::Log(kLogChannel, "replacing " + progression.Task->TaskData->UniqueId + " by " +
                            progression.NextTask->TaskData->UniqueId);
  } else {
    clone->ShowPageComplete(page, theme, m_Rows.ExtraCaseFileId);
    M::Log(kLogChannel, "replacing " + progression.Task->TaskData->UniqueId + " by the page complete row");
  }
  m_Replacements.push_back(clone);
  const float width = row->OldTaskHandle()->rect().width;
  Engine::UI::RectTransform* handle = clone->OldTaskHandle();
  // The starting state is set here because the tween waits kReplaceDelay first: until then the new
  // row stays transparent, one row width to the left.
  handle->SetAnchoredPosition({-width, 0.0f});
  clone->MainCanvasGroup()->SetAlpha(0.0f);
  Engine::Ref<CaseFileProgressTask> oldRef(row), newRef(clone);
  Glidex::Value(
      row->sceneObject(),
      [oldRef, newRef, width](float t) {
        // The fade is linear and the slide eased. At t = 0.25 the old row has alpha 0.75 and the
        // new one 0.25, while the eased value is 0.125, so the new row is still 0.875 of its width
        // away.
        const float eased = Engine::Tween::EvaluateEase(Engine::Tween::EGlidexEase::EaseInOutQuad, t);
        if (CaseFileProgressTask* o = oldRef.get()) o->MainCanvasGroup()->SetAlpha(1.0f - t);
        if (CaseFileProgressTask* n = newRef.get()) {
          n->MainCanvasGroup()->SetAlpha(t);
          n->OldTaskHandle()->SetAnchoredPosition({-width * (1.0f - eased), 0.0f});
        }
      },
      0.0f, 1.0f, kReplaceSeconds)
      .SetDelay(kReplaceDelay)
      .SetOnStart([] { Look::PlaySound("SFX_TaskReplacement"); })
      .SetOnComplete([] { M::Log(kLogChannel, "replacement done"); });
}

void CaseFileProgressScreen::OnUnload() {
  // The listener captures this screen, so it is taken off the button before the screen unloads.
  // Zero stands for no listener.
  if (UI::VeskoButton* button = m_BackButton.get(); button && m_ContinueListener)
    button->onClick().Remove(m_ContinueListener);
  m_ContinueListener = 0;
  _ClearRows();
  CaseFileProgressMenu::OnUnload();
}

void CaseFileProgressScreen::OnFocusGained() {
  CaseFileProgressMenu::OnFocusGained();
  if (UI::VeskoButton* button = m_BackButton.get()) button->SetInteractable(true);
  std::string words = U::GetLocalization(kTitleTerm);
  // Rows with a task give their description and the bar's current numbers, and finished pages give
  // their label. Replacement rows are not in this list.
  for (CaseFileProgressTask* row : m_RowViews)
    words += " | " + (row->Task() ? row->Description() + " " + row->ProgressText() : row->PageCompleteText());
  M::Log("VQA", std::string("[VQA: PROMPT ") + kPromptName + "] " + words);
  // Continue is selected at once: Return or the pad's south button goes on.
  m_SelectNextFrame = true;
  m_TargetsLogged = false;
}

void CaseFileProgressScreen::OnFocusLost() {
  CaseFileProgressMenu::OnFocusLost();
  if (UI::VeskoButton* button = m_BackButton.get()) button->SetInteractable(false);
}

void CaseFileProgressScreen::Update() {
  CaseFileProgressMenu::Update();
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  // Logging and selection both wait until the menu accepts input, so a selection asked for in
  // OnFocusGained is carried out by the first Update that gets past this point.
  if (!events || !CanAcceptInput()) return;
  UI::VeskoButton* button = m_BackButton.get();
  if (button && !m_TargetsLogged) {
    View::PromptTargets::List targets;
    View::PromptTargets::Add(targets, View::PromptTargets::AtComponent("Continue", button));
    // An empty list leaves the flag unset, so the targets are tried again on the next frame and
    // logged once for each time focus is gained.
    if (!targets.empty()) {
      View::PromptTargets::Log(kPromptName, targets);
      m_TargetsLogged = true;
    }
  }
  if (m_SelectNextFrame && button) {
    m_SelectNextFrame = false;
    events->SetSelectedGameObject(button->sceneObject());
  } else if (events->currentSelectedGameObject() == nullptr && UI::Input::NavigationPressedThisFrame()) {
    // If the selection was lost, a navigation press brings it back on the next Update, not in the
    // same frame as the press.
    m_SelectNextFrame = true;
  }
}

void CaseFileProgressScreen::ClickToContinue() {
  using namespace UI::MenuSystem;
  MenuManager* manager = MenuManager::Instance();
  // The button and the back action both lead here, and a further press after the menu has closed
  // does nothing.
  if (!manager || !IsOpen()) return;
  M::Log(kLogChannel, "continue to the main menu");
  manager->CloseMenu(shared_from_this(), false);
  std::shared_ptr<Menu> mainMenu;
  // Creating the menu by name can throw. The error is logged and mainMenu stays null, which skips
  // Show.
  try {
    mainMenu = MenuFactory::CreateInstanceByName("MainMenu", Look::kContextTag);
  } catch (const std::exception& error) {
    M::LogError(kLogChannel, std::string("The main menu cannot be opened: ") + error.what());
  }
  if (mainMenu) manager->Show(mainMenu);
}

}  // namespace Vesko::CaseFileScreens
