/*
 * Builds one row of the progress list and switches it between a running task, a finished task and
 * a finished page. Build creates the parts for all three states at once, and SetupTask or
 * ShowPageComplete then fills the labels and picks which parts are active. AnimateProgression
 * moves the bar and, if the target is reached, swaps it for the complete mark, punches the mark's
 * scale and calls back to the owner. The parts are held as Refs and checked before use, since
 * tweens run later than the call that started them. CancelTweens must come before the owner
 * destroys a row.
 */
#include "progression/screens/CaseFileProgressTask.h"

#include <cmath>
#include <numbers>

#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Glidex.h"
#include "engine/tween/GlidexDescr.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/CaseFileTask.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/ULocalization.h"
#include "progression/screens/CaseFileLook.h"
#include "progression/screens/CaseFileProgressBar.h"
#include "progression/screens/CaseFileTexts.h"
#include "ui/popups/PopupView.h"

namespace Vesko::CaseFileScreens {

using DataStore::ECaseFilePage;
using Engine::SceneObject;
using Engine::Tween::Glidex;

namespace {

constexpr const char* kTaskCompleteTerm = "GeneralFrontend/Text/CaseFiles/TaskComplete";
constexpr const char* kOrnamentBundle = "menus";

// The page icons: a tinted seal with the page's letter.
struct PageIcon {
  Engine::Color colour;
  const char* letterTerm;
};
// Indexed by the page's enum value in _SetPageIcon, so the order here must follow ECaseFilePage. A
// page added without its entry would leave a null letterTerm in this fixed-size array.
const PageIcon kPageIcons[CaseFileProgressTask::kPageIconCount] = {
    {{0.55f, 0.16f, 0.16f, 1.0f}, "GeneralFrontend/Text/Case"},
    {{0.36f, 0.38f, 0.45f, 1.0f}, "GeneralFrontend/Text/Weapons"},
    {{0.30f, 0.45f, 0.32f, 1.0f}, "GeneralFrontend/Text/Rooms"},
    {{0.45f, 0.30f, 0.52f, 1.0f}, "GeneralFrontend/Text/Suspects"},
    {{0.72f, 0.52f, 0.18f, 1.0f}, "GeneralFrontend/Text/CaseFiles/EventIcon"},
    {{0.18f, 0.42f, 0.55f, 1.0f}, "GeneralFrontend/Text/CaseFiles/EventIcon"},
};

// The tweening package's punch: out and back, shaking less and less.
float Punch(float t) { return std::sin(t * std::numbers::pi_v<float> * 4.0f) * (1.0f - t); }

// Bytes of the form 10xxxxxx continue a UTF-8 character, so they are taken along with the first
// byte: "É" is C3 89 and gives two bytes, while "Case" stops after one. Empty text gives an empty
// letter.
std::string Initial(const std::string& text) {
  if (text.empty()) return {};
  // One letter, a whole UTF-8 sequence.
  std::size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
  return text.substr(0, length);
}

}  // namespace

// The root has two children: OldTask, with everything the row shows, and NextTaskParent, which is
// empty until a replacement is built into it. The caller must still call SetupTask or
// ShowPageComplete, as the row has no texts of its own yet.
CaseFileProgressTask* CaseFileProgressTask::Build(SceneObject* parent, const char* name) {
  Engine::UI::RectTransform* root = UI::PopupView::Element(name, parent, {0.0f, 0.0f}, {kWidth, kHeight});
  auto* row = root->sceneObject()->AddComponent<CaseFileProgressTask>();
  Engine::UI::RectTransform* old = UI::PopupView::Stretched("OldTask", root->sceneObject());
  row->m_OldTask = old;
  // The task's own look fades out under the replacing row, which sits beside it.
  row->m_CanvasGroup = old->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
  SceneObject* content = Look::Box("Paper", old->sceneObject(), {0.0f, 0.0f}, {kWidth, kHeight}, Look::kPaper)->sceneObject();
  // The strip is 12 wide, so a centre 6 in from the left puts it flush with the paper's edge.
  Look::Box("Edge", content, {-kWidth / 2.0f + 6.0f, 0.0f}, {12.0f, kHeight}, Look::kFolder);

  Engine::UI::RectTransform* icon = Look::Box("PageIcon", content, {-615.0f, 0.0f}, {104.0f, 104.0f}, kPageIcons[0].colour);
  row->m_PageIconBack = icon->sceneObject()->GetComponent<Engine::UI::Image>();
  row->m_PageIconLetter = Look::Text("Letter", icon->sceneObject(), {0.0f, 0.0f}, {104.0f, 104.0f}, 64.0f, Look::kText);

  row->m_ThemeName = Look::Text("ThemeName", content, {-240.0f, 42.0f}, {560.0f, 44.0f}, 30.0f, Look::kFolder, true);
  row->m_Description = Look::Text("Description", content, {-240.0f, -18.0f}, {560.0f, 90.0f}, 32.0f, Look::kInk, true);
  row->m_Description->SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Top);

  // The bar and the page count have separate parents because they are hidden separately: a
  // finished task loses its bar but keeps the page count, while a finished page loses both.
  SceneObject* taskIncomplete = UI::PopupView::Stretched("TaskIncomplete", content)->sceneObject();
  row->m_TaskIncomplete = taskIncomplete;
  SceneObject* pageIncomplete = UI::PopupView::Stretched("PageIncomplete", content)->sceneObject();
  row->m_PageIncomplete = pageIncomplete;
  row->m_PageProgress = Look::Text("PageProgress", pageIncomplete, {300.0f, 42.0f}, {340.0f, 40.0f}, 28.0f, Look::kFolder);
  // The bar while the task runs; the complete mark takes its place.
  row->m_Bar = CaseFileProgressBar::Build(taskIncomplete, "TaskProgress", {300.0f, -12.0f}, {340.0f, 46.0f});

  SceneObject* taskComplete = Look::Box("TaskComplete", content, {300.0f, -12.0f}, {220.0f, 64.0f}, Look::kDone)->sceneObject();
  row->m_TaskComplete = taskComplete;
  // The group lets AnimateProgression fade the whole mark, box and words together.
  row->m_TaskCompleteGroup = taskComplete->AddComponent<Engine::UI::CanvasGroup>();
  Engine::UI::TextLabel* done = Look::Text("Done", taskComplete, {0.0f, 0.0f}, {220.0f, 64.0f}, 34.0f, Look::kText);
  done->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(kTaskCompleteTerm);
  taskComplete->SetActive(false);

  SceneObject* pageComplete = UI::PopupView::Stretched("PageComplete", content)->sceneObject();
  row->m_PageCompleteState = pageComplete;
  row->m_PageComplete = Look::Text("PageCompleteLabel", pageComplete, {150.0f, -12.0f}, {640.0f, 70.0f}, 40.0f, Look::kDone);
  pageComplete->SetActive(false);

  row->m_Ornament = Look::Picture("Ornament", content, {610.0f, 0.0f}, {128.0f, 128.0f});

  // It must stay a child of the root and not of OldTask, or the replacing row would fade out
  // together with the old one.
  row->m_NextTaskParent = UI::PopupView::Stretched("NextTaskParent", root->sceneObject());
  return row;
}

Engine::UI::RectTransform* CaseFileProgressTask::OldTaskHandle() const { return m_OldTask.get(); }
Engine::UI::CanvasGroup* CaseFileProgressTask::MainCanvasGroup() const { return m_CanvasGroup.get(); }

// Gives null once the parent is gone.
SceneObject* CaseFileProgressTask::NextTaskParent() const {
  Engine::UI::RectTransform* parent = m_NextTaskParent.get();
  return parent ? parent->sceneObject() : nullptr;
}

void CaseFileProgressTask::_SetPageIcon(ECaseFilePage page) {
  const int index = static_cast<int>(page);
  // A page outside the table is logged and the row keeps the icon it had, so the table is not read
  // past its end.
  if (index < 0 || index >= kPageIconCount) {
    QztLogger::M::LogError(kLogChannel, "Index " + std::to_string(index) + " " + Engine::Json::EnumToString(page) +
                                            " is out of range for sprites " + kSpritesName);
    return;
  }
  m_PageIcon = index;
  if (Engine::UI::Image* back = m_PageIconBack.get()) back->SetColor(kPageIcons[index].colour);
  if (Engine::UI::TextLabel* letter = m_PageIconLetter.get())
    letter->SetText(Initial(U::GetLocalization(kPageIcons[index].letterTerm)));
}

void CaseFileProgressTask::_SetOrnament(const std::string& id, bool extraCaseFile, const DataStore::Theme& theme) {
  Engine::UI::Image* ornament = m_Ornament.get();
  if (!ornament) return;
  std::shared_ptr<Engine::Sprite> sprite;
  if (extraCaseFile) {
    // A temporary ExtraCaseFile with only its ids set is enough to look the picture up, so the
    // real record need not be loaded.
    DataStore::ExtraCaseFile extra;
    extra.UniqueId = id;
    extra.CaseFileId = id;
    sprite = Look::AssetSprite(extra, kOrnamentBundle, {"Ornament"});
  }
  // Reached for ordinary pages, and also for an extra case file whose ornament was not found.
  if (!sprite) sprite = Look::AssetSprite(theme, kOrnamentBundle, {"Ornament"});
  ornament->SetSprite(sprite);
  ornament->SetPreserveAspect(true);
}

void CaseFileProgressTask::SetupTask(const SCaseFileTask& task, const DataStore::Theme& theme, int progress,
                                     const DataStore::Suspect* suspect, const DataStore::VeskoDataStore& store) {
  // The row keeps its own copy of the task. While it is set, the row counts as a task row for
  // callers that ask Task().
  m_Task = task;
  const DataStore::CaseFileTask& data = *task.TaskData;
  _SetPageIcon(data.Page);
  const bool eventPage = data.Page == ECaseFilePage::PreEvent || data.Page == ECaseFilePage::PostEvent;
  // Filled in although the label is hidden here, so PageCompleteText gives words even while the
  // task still runs.
  if (Engine::UI::TextLabel* label = m_PageComplete.get())
    label->SetText(U::GetLocalization(PageCompleteLocKey(data.Page, data.ExtraCaseFileId)));
  // The suspect may be null. When given, the description is worded for the suspect instead of the
  // theme.
  if (Engine::UI::TextLabel* label = m_Description.get())
    label->SetText(suspect ? data.LocalizeTaskDescription(*suspect) : data.LocalizeTaskDescription(theme));
  if (Engine::UI::TextLabel* label = m_ThemeName.get()) label->SetText(U::GetLocalization(theme.GetLocalisationKey()));
  _SetOrnament(data.ExtraCaseFileId, eventPage, theme);
  // Event pages count just the tasks of this task's case file, the others all tasks of the page.
  // The label then sets the task's level against that count: level 2 of 5 tasks reads "2/5".
  const int pageTasks = static_cast<int>(
      store.GetCaseFileTasksForPage(data.Page, eventPage ? std::optional<std::string>(task.CaseFileId) : std::nullopt)
          .size());
  if (Engine::UI::TextLabel* label = m_PageProgress.get())
    label->SetText(std::to_string(data.Level) + "/" + std::to_string(pageTasks));
  if (CaseFileProgressBar* bar = m_Bar.get()) bar->SetProgress(data.Target, progress);
  // Exactly one of the bar and the mark is active: progress 4 of 5 shows the bar, 5 of 5 the mark
  // at once, without a tween.
  if (SceneObject* o = m_TaskIncomplete.get()) o->SetActive(progress < data.Target);
  if (SceneObject* o = m_TaskComplete.get()) o->SetActive(progress >= data.Target);
  if (SceneObject* o = m_PageIncomplete.get()) o->SetActive(true);
  if (SceneObject* o = m_PageCompleteState.get()) o->SetActive(false);
}

void CaseFileProgressTask::ShowPageComplete(ECaseFilePage page, const DataStore::Theme& theme,
                                            const std::string& extraCaseFileId) {
  // Clearing the task is what tells the screen to read PageCompleteText instead of a description
  // and numbers.
  m_Task.reset();
  const bool eventPage = page == ECaseFilePage::PreEvent || page == ECaseFilePage::PostEvent;
  if (Engine::UI::TextLabel* label = m_PageComplete.get())
    label->SetText(U::GetLocalization(PageCompleteLocKey(page, extraCaseFileId)));
  if (Engine::UI::TextLabel* label = m_ThemeName.get()) label->SetText(U::GetLocalization(theme.GetLocalisationKey()));
  if (Engine::UI::TextLabel* label = m_Description.get()) label->SetText("");
  // An event page without a case-file id has no ornament of its own to look up, so it takes the
  // theme's.
  _SetOrnament(extraCaseFileId, eventPage && !extraCaseFileId.empty(), theme);
  _SetPageIcon(page);
  if (SceneObject* o = m_TaskIncomplete.get()) o->SetActive(false);
  if (SceneObject* o = m_TaskComplete.get()) o->SetActive(false);
  if (SceneObject* o = m_PageIncomplete.get()) o->SetActive(false);
  if (SceneObject* o = m_PageCompleteState.get()) o->SetActive(true);
}

// The chain is delay, bar tween, then the mark's fade and delayed punch, then onComplete. If end
// is below target it stops after the bar, and onComplete is not called.
void CaseFileProgressTask::AnimateProgression(int start, int end, int target, float delay,
                                              std::function<void()> onComplete) {
  SceneObject* object = sceneObject();
  Engine::Ref<CaseFileProgressTask> self(this);
  // The tween belongs to the row's object, which is how CancelTweens finds it. With the cubic
  // ease-out, a bar going from 2 to 10 is already at 9 halfway through: 2 + 8 * 0.875.
  Glidex::Value(
      object,
      [self, target](float value) {
        CaseFileProgressTask* row = self.get();
        if (!row) return;
        // The bar takes the fraction, the label the whole number (halves to even).
        if (CaseFileProgressBar* bar = row->m_Bar.get()) bar->SetRounded(target, value);
      },
      static_cast<float>(start), static_cast<float>(end), kAnimationSeconds)
      .SetDelay(delay)
      .SetEase(Engine::Tween::EGlidexEase::EaseOutCubic)
      .SetOnStart([start, end] {
        // A tween that does not change the number plays no update sound.
        if (start != end) Look::PlaySound("SFX_TaskUpdate");
      })
      .SetOnComplete([self, end, target, onComplete = std::move(onComplete)] {
        CaseFileProgressTask* row = self.get();
        // The row may be gone by now, and a task that only moved forward keeps its bar.
        if (!row || end < target) return;
        if (SceneObject* o = row->m_TaskIncomplete.get()) o->SetActive(false);
        SceneObject* complete = row->m_TaskComplete.get();
        if (complete) complete->SetActive(true);
        Look::PlaySound("SFX_TaskCompleted");
        if (Engine::UI::CanvasGroup* group = row->m_TaskCompleteGroup.get()) {
          // The mark has just been made active, so it is set transparent before the fade brings it
          // in.
          group->SetAlpha(0.0f);
          Glidex::Alpha(group, 1.0f, kCompleteFadeSeconds);
        }
        // The resting scale is read once, before the punch. Each step multiplies this value and
        // not the current scale, so the swings do not add up.
        const Engine::Vector3 unit = complete ? complete->transform()->localScale() : Engine::Vector3(1.0f);
        Glidex::Value(
            complete,
            [self, unit](float t) {
              CaseFileProgressTask* r = self.get();
              SceneObject* c = r ? r->m_TaskComplete.get() : nullptr;
              // Punch makes two full swings: 0.875 at t = 0.125, -0.625 at t = 0.375, and 0 at the
              // end, which brings the mark back to its resting scale.
              if (c) c->transform()->SetLocalScale(unit * (1.0f + (kPunchScale - 1.0f) * Punch(t)));
            },
            0.0f, 1.0f, kPunchSeconds)
            .SetDelay(kPunchDelaySeconds)
            .SetOnComplete([onComplete] {
              // Calling an empty std::function throws, so a caller may pass none. The owner hears
              // of completion only here, after the punch, so any delay it adds counts from this
              // moment.
              if (onComplete) onComplete();
            });
      });
}

// Two objects carry tweens: the row has the bar's and the screen's crossfade, the mark has its
// punch. Cancelling only the row would let the punch finish and still call onComplete.
void CaseFileProgressTask::CancelTweens() {
  Glidex::Cancel(sceneObject());
  if (SceneObject* complete = m_TaskComplete.get()) Glidex::Cancel(complete);
}

std::string CaseFileProgressTask::Description() const {
  const Engine::UI::TextLabel* label = m_Description.get();
  return label ? label->text() : std::string();
}
// Reads the live label, so during the tween it gives the rounded number shown at that moment, not
// the final one.
std::string CaseFileProgressTask::ProgressText() const {
  const CaseFileProgressBar* bar = m_Bar.get();
  return bar ? bar->LabelText() : std::string();
}
std::string CaseFileProgressTask::PageProgressText() const {
  const Engine::UI::TextLabel* label = m_PageProgress.get();
  return label ? label->text() : std::string();
}
// Text here does not mean the page is finished, since SetupTask fills the label too.
// PageCompleteShown answers that.
std::string CaseFileProgressTask::PageCompleteText() const {
  const Engine::UI::TextLabel* label = m_PageComplete.get();
  return label ? label->text() : std::string();
}
// Tests the active flag and not the alpha, so it is true from the start of the fade.
bool CaseFileProgressTask::TaskCompleteShown() const {
  const SceneObject* o = m_TaskComplete.get();
  return o && o->activeSelf();
}
bool CaseFileProgressTask::PageCompleteShown() const {
  const SceneObject* o = m_PageCompleteState.get();
  return o && o->activeSelf();
}
// The fraction is clamped to the range 0 to 1, and is 0 when the bar is gone.
float CaseFileProgressTask::BarFraction() const {
  const CaseFileProgressBar* bar = m_Bar.get();
  return bar ? bar->Fraction() : 0.0f;
}

}  // namespace Vesko::CaseFileScreens
