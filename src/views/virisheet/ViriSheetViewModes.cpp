// ViriSheetView: its modes, the taps on cells, row headers, tools and the
// owner's hand indicator, and the steps that show presented note changes.

#include <algorithm>
#include <functional>

#include "core/logging/M.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/LocalInputEventDispatchers.h"
#include "game/events/payloads/NewViriSheetNote.h"
#include "game/events/payloads/ViriSheetEraseManualNotes.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/host/IPresentationServices.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/UNotes.h"
#include "presentation/steps/common/FeedbackLT.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/steps/virisheet/FeedbackViriSheetChangeMode.h"
#include "views/steps/virisheet/FeedbackViriSheetChangePlayerHandCounter.h"
#include "ui/utils/UScene.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/PlayerPortraitView.h"
#include "views/virisheet/ViriSheetCellOutline.h"
#include "views/virisheet/ViriSheetRowHeader.h"
#include "views/virisheet/ViriSheetToolbar.h"
#include "views/virisheet/ViriSheetView.h"
#include "vocabulary/AudioFiles.h"

namespace Vesko::View {

using Data::EViriSheetNote;
using QztLogger::M;

namespace {

// Shared length of the fades and slides below, so steps started together also end together.
constexpr float kButtonTime = 0.15f;

void PlaySound(const char* name) {
  if (Feedback::IPresentationServices* services = Feedback::IPresentationServices::Get())
    services->PlayAudio(name, false, false, {}, false);
}

// One shared bit is enough: a mask of several notes matches as soon as one of them is set.
bool HasNote(Utils::BitSet32 notes, EViriSheetNote note) { return (notes.RawValue() & Data::ToBits(note)) != 0; }
bool HasNote(EViriSheetNote notes, EViriSheetNote note) { return (Data::ToBits(notes) & Data::ToBits(note)) != 0; }

// A waiting tween step over an image's alpha (nothing when it is gone).
Feedback::FeedbackPtr FadeImage(const Engine::Ref<Engine::UI::Image>& image, float to) {
  // Copied into the lambda, because the step may run long after the caller's reference has gone.
  // The image is looked up again when the tween is made.
  Engine::Ref<Engine::UI::Image> target = image;
  return std::make_shared<Feedback::FeedbackLT>(
      [target, to]() -> Engine::Tween::GlidexDescr* {
        Engine::UI::Image* i = target.get();
        return i ? &Engine::Tween::Glidex::Alpha(i, to, kButtonTime).SetEase(Engine::Tween::EGlidexEase::EaseOutCubic)
                 : nullptr;
      },
      true);
}

// A waiting step sliding an object to a local x.
Feedback::FeedbackPtr SlideX(Engine::SceneObject* object, float to, Engine::Tween::EGlidexEase ease) {
  // Held as a Ref for the same reason as in FadeImage: the object may be destroyed while the step
  // still waits in a queue.
  Engine::Ref<Engine::SceneObject> target = object;
  return std::make_shared<Feedback::FeedbackLT>(
      [target, to, ease]() -> Engine::Tween::GlidexDescr* {
        Engine::SceneObject* o = target.get();
        return o ? &Engine::Tween::Glidex::MoveLocalX(o, to, kButtonTime).SetEase(ease) : nullptr;
      },
      true);
}

// Switches an object on or off when it starts.
class FeedbackSetObjectActive : public ::Vesko::Feedback::Feedback {
public:
  FeedbackSetObjectActive(Engine::SceneObject* object, bool active) : m_Object(object), m_Active(active) {}
  void OnStart() override {
    // The switch happens when the step starts, not when it is built, so it keeps its place among
    // queued steps. A null or destroyed object is passed over.
    if (Engine::SceneObject* object = m_Object.get()) object->SetActive(m_Active);
  }

private:
  Engine::Ref<Engine::SceneObject> m_Object;
  bool m_Active;
};

// Raises a presenter's mode request on the match's view event when it
// starts, and plays what the listeners answer.
class FeedbackRequestViriSheetMode : public ::Vesko::Feedback::Feedback {
public:
  FeedbackRequestViriSheetMode(Events::EventDispatcherRegistry* registry, EViriSheetMode mode)
      : m_Registry(registry), m_Mode(mode) {}
  void OnStart() override {
    // Dispatched on start rather than in the constructor, so the listeners answer for the moment
    // the queue reaches this step. The answer is then driven through the calls below as if it were
    // part of this step.
    if (m_Registry) m_Steps = m_Registry->ViewFeedbackDispatchers.ViriSheetChangeModeDispatcher.Dispatch(m_Mode);
    if (m_Steps) m_Steps->OnStart();
  }
  void OnUpdate() override {
    if (m_Steps) m_Steps->OnUpdate();
  }
  void OnEnd() override {
    if (m_Steps) m_Steps->OnEnd();
  }
  // With no registry or no answer there is nothing to wait for, and the step counts as finished at
  // once, so it can't hold up the queue.
  bool IsFinished() override { return !m_Steps || m_Steps->IsFinished(); }

private:
  // Not owned: the registry has to outlive the queued step.
  Events::EventDispatcherRegistry* m_Registry;
  EViriSheetMode m_Mode;
  std::shared_ptr<::Vesko::Feedback::ParallelFeedback> m_Steps;
};

// A mode step that announces its mode only while no newer mode change has
// been made: the sheet's own container and the presenter's queue play mode
// steps side by side, and an older one ending late must not take back a
// newer request (set-up's Hide after a quick load's Overview).
class FeedbackLatestModeOnly : public ::Vesko::Feedback::Feedback {
public:
  FeedbackLatestModeOnly(::Vesko::Feedback::FeedbackPtr step, std::function<bool()> latest)
      : m_Step(std::move(step)), m_Latest(std::move(latest)) {}
  void OnStart() override { m_Step->OnStart(); }
  void OnUpdate() override { m_Step->OnUpdate(); }
  void OnEnd() override {
    // Only the ending is held back. Start and update still run for an outdated step, so it
    // finishes normally and doesn't block the container that plays it.
    if (m_Latest()) m_Step->OnEnd();
  }
  bool IsFinished() override { return m_Step->IsFinished(); }

private:
  ::Vesko::Feedback::FeedbackPtr m_Step;
  // Called without a test for emptiness, so a callable must be passed.
  std::function<bool()> m_Latest;
};

}  // namespace

// [SECTION] Modes

ItemPlayerHypothesisView* ViriSheetView::ActiveCellView() const { return m_ActiveCellView.get(); }

int ViriSheetView::QueuedInternalSteps() const { return m_InternalFeedbackController->Count(); }

void ViriSheetView::_AddInternalFeedback(Feedback::FeedbackPtr feedback) {
  // Builders such as EditIndicatorFeedback may return null for "nothing to do"; dropping it here
  // spares the callers the test.
  if (feedback) m_InternalFeedbackController->Add(std::move(feedback));
}

// Points into the notes system's own registry and is null without a game context or notes system.
// Callers fetch it for each use and don't keep it.
Events::Input::LocalInputEventDispatchers* ViriSheetView::_LocalInput() const {
  LocalDataSystemLogic* notes = m_GameContext ? m_GameContext->GetLocalDataSystemLogic() : nullptr;
  return notes ? &notes->EventDispatchersRegistry().LocalInputEventDispatchers : nullptr;
}

// For changes made on this device: the steps go to the sheet's own container, and the local
// listeners are told at once, not after the animation. The match's dispatcher is reached
// separately, through FEEDBACK_SetMode.
void ViriSheetView::ChangeViriSheetMode(EViriSheetMode newMode) {
  m_ViriSheetMode = newMode;
  _AddInternalFeedback(ConstructChangeModeFeedback(newMode));
  if ((!U::IsViriSheetOnlyHasOverviewMode() || m_AllowAnimationDuringGameSetup) && _IsLocalOwner())
    if (Events::Input::LocalInputEventDispatchers* local = _LocalInput())
      local->ViriSheetModeChangeDispatcher.Dispatch(newMode, false);
}

// For changes asked for from outside: the steps are returned for the caller to play and are not
// put in the sheet's own container. Null means the request is refused, as with Edit while only the
// overview is allowed.
Feedback::FeedbackPtr ViriSheetView::OnModeChangeRequestedAutomatically(EViriSheetMode newMode) {
  if (U::IsViriSheetOnlyHasOverviewMode() && newMode == EViriSheetMode::Edit) return nullptr;
  const bool known = newMode == EViriSheetMode::Hide || newMode == EViriSheetMode::Edit || newMode == EViriSheetMode::Overview;
  // Must come before ConstructChangeModeFeedback, which overwrites m_ViriSheetMode and would make
  // every request look like no change. Compare, None and a repeated mode stay silent.
  if (known && newMode != m_ViriSheetMode) PlaySound(Audio::AudioFiles::SFX_VIRI_SHEET_STATES);
  Feedback::FeedbackPtr steps = ConstructChangeModeFeedback(newMode);
  // The device's own listeners (the in-game layout's own step container
  // among them) may still be playing an older change made here, such as
  // set-up's Hide: they hear the newer mode too, so that it is the one they
  // end in.
  if ((!U::IsViriSheetOnlyHasOverviewMode() || m_AllowAnimationDuringGameSetup) && _IsLocalOwner())
    if (Events::Input::LocalInputEventDispatchers* local = _LocalInput())
      local->ViriSheetModeChangeDispatcher.Dispatch(newMode, false);
  return steps;
}

// Building the steps already changes state: the mode, the serial, the edit indicator's flag and
// the input priority are set here, before anything plays. A result that is built and then dropped
// leaves the sheet in the new mode without its visuals.
Feedback::FeedbackPtr ViriSheetView::ConstructChangeModeFeedback(EViriSheetMode newMode) {
  m_ViriSheetMode = newMode;
  // Marks this change as the newest. If Hide takes serial 4 and Overview then takes 5, the Hide
  // step compares 4 with 5 when it ends and doesn't announce itself.
  const int serial = ++m_ModeChangeSerial;
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  // The returned steps may outlive the view, so the lambda goes through a Ref and treats a
  // vanished view as outdated.
  Engine::Ref<ViriSheetView> self(this);
  parallel->Add(std::make_shared<FeedbackLatestModeOnly>(
      std::make_shared<Feedback::FeedbackViriSheetChangeMode>(static_cast<IViriSheetView*>(this), newMode),
      [self, serial] {
        const ViriSheetView* view = self.get();
        return view && view->m_ModeChangeSerial == serial;
      }));

  const bool showTools =
      newMode == EViriSheetMode::Edit || (newMode == EViriSheetMode::Overview && m_ShowToolbarInOverview);
  if (showTools) {
    if (m_SidebarLink.Enabled()) parallel->Add(m_SidebarLink.CreateOpenToolbarFeedback());
  } else {
    if (m_SidebarLink.Enabled()) parallel->Add(m_SidebarLink.CreateCloseToolbarFeedback());
    // The floating bar is only ever closed by a mode change. It opens for a chosen cell, in
    // _UpdateFloatingToolbar.
    if (m_FloatingLink.Enabled()) parallel->Add(m_FloatingLink.CreateCloseToolbarFeedback());
  }

  const bool hidden = newMode == EViriSheetMode::Hide;
  const bool editing = newMode == EViriSheetMode::Edit;
  if (!U::IsViriSheetOnlyHasOverviewMode()) {
    // The slide and the icon fade run one after the other, so the zoom button takes about 0.3
    // seconds while the rest of the parallel steps take 0.15.
    auto zoom = std::make_shared<Feedback::SequentialFeedback>();
    Engine::UI::Button* button = m_ZoomButton.Button();
    Engine::UI::RectTransform* rect = button ? button->sceneObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
    // From where the template rests it: aside by its width while hidden.
    if (button) {
      // Stored once, on the first change. Reading it again later could catch the button aside or
      // halfway through a slide, and the resting place would drift. With a rest of 100 and a width
      // of 40 it hides at 140 and comes back to 100.
      if (!m_ZoomButtonRestX) m_ZoomButtonRestX = button->transform()->localPosition().x;
      const float rest = *m_ZoomButtonRestX;
      zoom->Add(hidden ? SlideX(button->sceneObject(), rest + (rect ? rect->rect().width : 0.0f),
                                Engine::Tween::EGlidexEase::EaseInCubic)
                       : SlideX(button->sceneObject(), rest, Engine::Tween::EGlidexEase::EaseOutCubic));
    }
    auto icons = std::make_shared<Feedback::ParallelFeedback>();
    // The two icons cross-fade: in Edit m_IconOff is opaque and m_IconOn clear, in other modes the
    // reverse. The open button below does the same, with Hide as the mode that shows m_IconOn.
    icons->Add(FadeImage(m_ZoomButton.m_IconOff, editing ? 1.0f : 0.0f));
    icons->Add(FadeImage(m_ZoomButton.m_IconOn, editing ? 0.0f : 1.0f));
    zoom->Add(icons);
    parallel->Add(zoom);
  }
  parallel->Add(FadeImage(m_OpenButton.m_IconOff, hidden ? 0.0f : 1.0f));
  parallel->Add(FadeImage(m_OpenButton.m_IconOn, hidden ? 1.0f : 0.0f));
  // Null when the indicator is already in the wanted state, as on a change from Hide to Overview.
  if (auto indicator = EditIndicatorFeedback(editing)) parallel->Add(std::move(indicator));
  // Reads m_ViriSheetMode, so it has to follow the assignment at the top.
  _UpdateInputPriority();
  return parallel;
}

const char* ViriSheetView::ModeName(EViriSheetMode mode) {
  switch (mode) {
    case EViriSheetMode::Hide: return "Hide";
    case EViriSheetMode::Edit: return "Edit";
    case EViriSheetMode::Overview: return "Overview";
    case EViriSheetMode::Compare: return "Compare";
    // Leaves the switch, so None and a value outside the enumeration share the name returned
    // below.
    case EViriSheetMode::None: break;
  }
  return "None";
}

void ViriSheetView::FEEDBACK_SetMode(EViriSheetMode mode) {
  m_ViriSheetMode = mode;
  // The local player's sheet, once per mode it arrives in.
  if (mode != m_LoggedMode && _IsLocalOwner()) {
    m_LoggedMode = mode;
    // Shown once the sheet holds still: a click on the places its targets
    // give then lands on the controls.
    m_Prompt.Update(false, [] { return std::string(); });
    m_PromptPendingMode = mode;
    // Targets gathered for the previous mode no longer fit the new layout and are gathered afresh.
    m_PendingTargets.clear();
    m_PendingTargetsSeen = false;
  }
  // The mode and the prompt state are already updated at this point; only the announcement to the
  // match's listeners is left out.
  if (U::IsViriSheetOnlyHasOverviewMode() && !m_AllowAnimationDuringGameSetup) return;
  if (Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr)
    registry->InputDispachers.ViriSheetModeChangeDispatcher.Dispatch(mode);
}

// Builds the slide and cross-fade between the two ends of the edit indicator, or returns null if
// it already stands, or is on its way, there.
Feedback::FeedbackPtr ViriSheetView::EditIndicatorFeedback(bool editing) {
  _EditIndicatorIcon& icon = m_EditIndicatorIcon;
  if (icon.m_State == editing) return nullptr;
  // Flipped while building, so a second request made before the tween plays doesn't queue the same
  // movement twice.
  icon.m_State = editing;
  Engine::Ref<ViriSheetView> self(this);
  Engine::Ref<Engine::SceneObject> object(sceneObject());
  const float from = editing ? 0.0f : 1.0f;
  const float to = editing ? 1.0f : 0.0f;
  return std::make_shared<Feedback::FeedbackLT>(
      [self, object, from, to]() -> Engine::Tween::GlidexDescr* {
        // The tween needs its object and its callback needs the view; with either gone the step
        // has nothing to animate.
        if (!self.get() || !object.get()) return nullptr;
        return &Engine::Tween::Glidex::Value(
                    object.get(),
                    [self](float v) {
                      if (ViriSheetView* view = self.get()) view->SetEditIndicatorValue(v);
                    },
                    from, to, kButtonTime)
                    .SetEase(Engine::Tween::EGlidexEase::EaseOutCubic);
      },
      true);
}

// Takes 0 for not editing and 1 for editing, and places everything between from that one number.
void ViriSheetView::SetEditIndicatorValue(float value) {
  _EditIndicatorIcon& icon = m_EditIndicatorIcon;
  const float f = std::clamp(value, 0.0f, 1.0f);
  if (Engine::SceneObject* object = icon.m_Scenode.get())
    if (auto* rect = object->GetComponent<Engine::UI::RectTransform>()) {
      // Linear between the two offsets: with 10 for off and 50 for on, a value of 0.25 gives 10 +
      // 0.25 * 40 = 20. The alphas below are then 0.25 for the on image and 0.75 for the off
      // image.
      const float x = icon.m_EditOffLeftXOffset + f * (icon.m_EditOnXLeftOffset - icon.m_EditOffLeftXOffset);
      rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    }
  if (Engine::UI::Image* on = icon.m_EditOn.get()) U::SetAlpha(*on, value);
  if (Engine::UI::Image* off = icon.m_EditOff.get()) U::SetAlpha(*off, 1.0f - value);
}

void ViriSheetView::OnOpenCloseButtonPressed() {
  if (!Interactable()) return;
  // Opens to Overview from Hide only; from any other mode the button closes the sheet.
  ChangeViriSheetMode(m_ViriSheetMode == EViriSheetMode::Hide ? EViriSheetMode::Overview : EViriSheetMode::Hide);
}

void ViriSheetView::OnZoomButtonPressed() {
  if (!Interactable()) return;
  // Leaves Edit for Overview, and goes to Edit from any other mode.
  ChangeViriSheetMode(m_ViriSheetMode == EViriSheetMode::Edit ? EViriSheetMode::Overview : EViriSheetMode::Edit);
}

void ViriSheetView::_PlayViriSheetChangeStateSound() { PlaySound(Audio::AudioFiles::SFX_VIRI_SHEET_STATES); }

// Returns a step instead of switching the button at once, so the caller decides when it happens.
// Null means that the mode buttons play no part while only the overview is allowed.
// OnToggleModeAction reads the resulting active flag to decide whether the key may act.
Feedback::FeedbackPtr ViriSheetView::_ChangeOpenCloseButtonState(bool active) {
  if (U::IsViriSheetOnlyHasOverviewMode()) return nullptr;
  Engine::UI::Button* button = m_OpenButton.Button();
  return std::make_shared<FeedbackSetObjectActive>(button ? button->sceneObject() : nullptr, active);
}

Feedback::FeedbackPtr ViriSheetView::_ChangeZoomButtonState(bool active) {
  if (U::IsViriSheetOnlyHasOverviewMode()) return nullptr;
  Engine::UI::Button* button = m_ZoomButton.Button();
  // Switching this button off also takes Edit out of the cycle in OnToggleModeAction.
  return std::make_shared<FeedbackSetObjectActive>(button ? button->sceneObject() : nullptr, active);
}

void ViriSheetView::ChangeModeToCompare() {
  // Input stops immediately, while the mode request waits its turn behind the steps already
  // queued. The mode requested is Overview.
  SetInteractable(false);
  _AddInternalFeedback(std::make_shared<FeedbackRequestViriSheetMode>(
      m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr, EViriSheetMode::Overview));
}

// Leaves the interactable state as it is, unlike ChangeModeToCompare.
void ViriSheetView::ChangeModeToHide() {
  _AddInternalFeedback(std::make_shared<FeedbackRequestViriSheetMode>(
      m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr, EViriSheetMode::Hide));
}

// [SECTION] Input

void ViriSheetView::ChangeInputMode(EInputMode inputMode) {
  // At most one tool bar link is enabled: the floating one for CellFirst, the sidebar for
  // ToolFirst, and neither for None. Handlers below test the links rather than m_InputMode.
  m_InputMode = inputMode;
  m_FloatingLink.SetEnabled(inputMode == EInputMode::CellFirst);
  m_SidebarLink.SetEnabled(inputMode == EInputMode::ToolFirst);
  // A cell chosen under the old input mode must not stay active, or the next tool press would
  // still be applied to it.
  _ChangeActiveCellView(nullptr);
}

// Decides whether taps write notes. Overview counts only where Edit can't be reached or is
// switched off, since notes could not be taken otherwise. Hide, Compare and None never accept
// them.
bool ViriSheetView::_IsEditable() const {
  switch (m_ViriSheetMode) {
    case EViriSheetMode::Edit:
      return true;
    case EViriSheetMode::Overview:
      return U::IsViriSheetOnlyHasOverviewMode() || U::IsViriSheetEditModeDisabledForCompanionApp();
    default:
      return false;
  }
}

// Callers return right after this, so the tap that switches to Edit writes no note; it takes
// another tap to do so.
void ViriSheetView::_SwitchToEditOnTap() {
  if (m_ViriSheetMode == EViriSheetMode::Overview && !U::IsViriSheetOnlyHasOverviewMode() && m_EditModeOnViriSheetClick)
    ChangeViriSheetMode(EViriSheetMode::Edit);
}

// Notes the player set by hand, from this device's local data. A missing context, notes object or
// column gives an empty set, the same as a cell without notes.
Utils::BitSet32 ViriSheetView::_ManualNotes(const std::string& playerId, int cardIndex) const {
  const LocalGameData* local = m_GameContext ? m_GameContext->GetLocalGameData() : nullptr;
  const Data::ViriSheetNotes* notes = local ? local->LocalViriSheetNotes().get() : nullptr;
  const auto* column = notes ? notes->GetColumn(playerId) : nullptr;
  return column ? column->GetCell(cardIndex) : Utils::BitSet32();
}

// The counterpart of _ManualNotes, read from the sheet owner's player data in the match state.
// Here too a missing link in the chain gives an empty set.
Utils::BitSet32 ViriSheetView::_AutomaticNotes(const std::string& playerId, int cardIndex) const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const auto owner = gameData ? gameData->GetPlayerById(m_ViriSheetOwnerId) : nullptr;
  const Data::ViriSheetNotes* notes = owner ? owner->AssistedViriSheetNotes().get() : nullptr;
  const auto* column = notes ? notes->GetColumn(playerId) : nullptr;
  return column ? column->GetCell(cardIndex) : Utils::BitSet32();
}

// Brings the floating bar in line with a cell, or closes it for null. It does nothing under
// ToolFirst, where this link is disabled.
void ViriSheetView::_UpdateFloatingToolbar(ItemPlayerHypothesisView* cell) {
  if (!m_FloatingLink.Enabled()) return;
  if (!cell) {
    if (m_FloatingLink.IsOpen()) _AddInternalFeedback(m_FloatingLink.CreateCloseToolbarFeedback());
    return;
  }
  // Filled before the opening step is queued, so the bar appears with the cell's notes. A bar that
  // is already open is refilled in place for the new cell.
  m_FloatingLink.FillToolbarWithNotes(cell, _AutomaticNotes(cell->PlayerId(), cell->CardIndex()),
                                      _ManualNotes(cell->PlayerId(), cell->CardIndex()));
  if (!m_FloatingLink.IsOpen()) _AddInternalFeedback(m_FloatingLink.CreateOpenToolbarFeedback());
}

void ViriSheetView::_ChangeActiveCellView(ItemPlayerHypothesisView* cell) {
  ItemPlayerHypothesisView* previous = m_ActiveCellView.get();
  // Makes the call a toggle: choosing A and then A again clears the choice, while A and then B
  // moves it to B. Callers use this to close by passing the active cell, and it means a plain
  // refresh must not go through here.
  if (cell && cell == previous) cell = nullptr;
  _UpdateFloatingToolbar(cell);
  m_ActiveCellView = cell;
  // Under a gamepad the selection follows: into the floating bar when it
  // opens for a cell, back to that cell when it closes.
  if (m_UsingGamepad && m_IsActiveProvider && m_FloatingLink.Enabled()) {
    if (cell) {
      // The selection has to enter the bar for its tools to be reached without a pointer.
      if (ViriSheetToolbar* bar = m_FloatingLink.Toolbar()) _SelectNavigable(bar->GetDefaultNavigable());
    } else if (previous) {
      _SelectNavigable(previous->sceneObject());
    }
  }
  if (ViriSheetCellOutline* outline = m_ActiveCellOutlineRenderer.get()) {
    if (cell) {
      // The outline is one shared object moved from cell to cell, so it is set up and placed for
      // the new cell before it is shown.
      outline->Init(cell);
      _PlaceOutline(*outline);
      outline->Show();
    } else if (outline->sceneObject()->activeSelf()) {
      outline->sceneObject()->SetActive(false);
    }
  }
}

// Two ways of noting meet here. With the sidebar the tool is chosen first and a tap applies it;
// with the floating bar the tap chooses the cell and the tool follows in _OnToolButtonPressed.
void ViriSheetView::_OnCellClicked(ItemPlayerHypothesisView* cell) {
  if (!cell) return;
  if (!_IsEditable()) {
    _SwitchToEditOnTap();
    return;
  }
  if (m_SidebarLink.Enabled()) {
    // While the sidebar is closed the tap is swallowed, even if a tool is still chosen.
    if (!m_SidebarLink.IsOpen()) return;
    const auto& tool = m_SidebarLink.ActiveTool();
    if (!tool) return;  // no tool: the tap changes nothing at all
    _ApplyCellAction(cell, *tool);
    _ChangeActiveCellView(nullptr);
    return;
  }
  if (m_FloatingLink.Enabled()) _ChangeActiveCellView(cell);
}

void ViriSheetView::_OnToolButtonPressed(ViriSheetToolbar* toolbar, const ViriSheetChangeManualAction& action) {
  // Only the sidebar remembers a pressed tool for later taps. The floating bar's tools act on the
  // active cell straight away.
  if (m_SidebarLink.IsToolbar(toolbar)) m_SidebarLink.OnToolPressed(action);
  ItemPlayerHypothesisView* cell = m_ActiveCellView.get();
  // Under ToolFirst there is normally no active cell, because _OnCellClicked clears it, so a press
  // there ends here with just the tool chosen.
  if (!_IsEditable() || !cell) return;
  _ApplyCellAction(cell, action);
}

void ViriSheetView::_OnToolbarCloseButtonPressed(ViriSheetToolbar* /*toolbar*/) {
  // Passing the active cell back clears it, which also queues the closing of the bar.
  if (m_ActiveCellView.get()) _ChangeActiveCellView(m_ActiveCellView.get());
  // Stamped so that OnCloseEditAction, if the same press reaches it in this frame, doesn't leave
  // Edit as well.
  m_FloatingClosedFrame = Engine::Time::frameCount();
}

// Only sends a request to the local notes system. The cell isn't redrawn here; its display changes
// through the steps of ConstructChangePlayerNotesFeedback.
void ViriSheetView::_ApplyCellAction(ItemPlayerHypothesisView* cell, const ViriSheetChangeManualAction& action) {
  PlaySound(Audio::AudioFiles::SFX_VIRI_SHEET_NOTE);
  Events::Input::LocalInputEventDispatchers* local = _LocalInput();
  if (!local) {
    M::LogError(kLogChannel, "A note tool was used without a notes system: nothing is noted");
    return;
  }
  switch (action.ActionType) {
    case EViriSheetActionType::Eraser:
      local->ViriSheetManualNotesErasureRequestedDispatcher.Dispatch(
          ViriSheetEraseManualNotes{cell->PlayerId(), cell->CardIndex()});
      break;
    case EViriSheetActionType::NoteChange: {
      NewViriSheetNote note;
      note.PlayerId = cell->PlayerId();
      note.CardIndex = cell->CardIndex();
      note.Note = action.NoteToApply;
      // The tool toggles against what the cell shows: using Cross on a cell that shows a Cross
      // asks for its removal, and on one without it asks for it to be set.
      note.Enable = !HasNote(cell->GetPlayerCurrentNotes(), action.NoteToApply);
      note.Automatic = false;
      local->ViriSheetManualChangeRequestedDispatcher.Dispatch(note);
      break;
    }
    default:
      break;
  }
}

void ViriSheetView::_OnRowHeaderPressed(ViriSheetRowHeader* /*header*/, const ViriSheetItemHypothesisChange& change) {
  if (!_IsEditable()) {
    _SwitchToEditOnTap();
    return;
  }
  PlaySound(Audio::AudioFiles::SFX_VIRI_SHEET_NOTE);
  Events::Input::LocalInputEventDispatchers* local = _LocalInput();
  if (!local) {
    M::LogError(kLogChannel, "A row header was tapped without a notes system: nothing is noted");
    return;
  }
  NewViriSheetNote note;
  // Row headers stand for the envelope, so their notes are kept under its id in place of a
  // player's.
  note.PlayerId = Data::ViriSheetNotes::EnvelopeId;
  note.CardIndex = change.CardIndex;
  note.Automatic = false;
  // A change that names a note sets it. None means "clear", but the request has to name the note
  // to remove.
  if (change.NewNote != EViriSheetNote::None) {
    note.Note = change.NewNote;
    note.Enable = true;
  } else {
    // Picks the Tick if the envelope's manual notes hold one for this card, and the Cross
    // otherwise. A header with a manual Tick thus sends Tick with Enable false.
    note.Note = HasNote(_ManualNotes(Data::ViriSheetNotes::EnvelopeId, change.CardIndex), EViriSheetNote::Tick)
                    ? EViriSheetNote::Tick
                    : EViriSheetNote::Cross;
    note.Enable = false;
  }
  local->ViriSheetManualChangeRequestedDispatcher.Dispatch(note);
}

void ViriSheetView::_OnHandIndicatorPressed() {
  if (!Interactable()) return;
  // Sends the owner of this sheet, who need not be the local player.
  if (Events::Input::LocalInputEventDispatchers* local = _LocalInput())
    local->ShowPlayerHandDispatcher.Dispatch(m_ViriSheetOwnerId);
}

// [SECTION] Presented note changes

Feedback::FeedbackPtr ViriSheetView::ConstructChangePlayerNotesFeedback(NewViriSheetNote n) {
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  // A change about the sheet's own owner shows nothing, and this is not treated as an error.
  if (n.PlayerId == m_ViriSheetOwnerId) return parallel;
  // Must precede the lookups below, which use the card index as a row.
  if (n.CardIndex < 0 || n.CardIndex >= kNumRowHeaders) {
    M::LogError(kLogChannel, "A note change for card " + std::to_string(n.CardIndex) + " that the sheet has no row for");
    return parallel;
  }
  if (n.PlayerId == Data::ViriSheetNotes::EnvelopeId) {
    if (static_cast<std::size_t>(n.CardIndex) >= m_RowHeaders.size()) return parallel;
    // An automatic Tick settles the category, as only one of its cards can be in the envelope. The
    // other headers of that category are therefore updated too; manual notes and Crosses touch
    // just their own header.
    if (n.Automatic && n.Enable && n.Note == EViriSheetNote::Tick) {
      const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
      const auto& deck = gameData ? gameData->CardDeck() : nullptr;
      const Data::GameCardDeck::Category* category = nullptr;
      if (deck)
        for (const auto& c : deck->Categories())
          if (n.CardIndex >= c.Offset && n.CardIndex < c.Offset + c.Count) category = &c;
      if (category) {
        // Cut to the headers that exist. Offset 6 and Count 6 cover rows 6 to 11, but with only 10
        // headers the loops stop after row 9.
        const int end = std::min(category->Offset + category->Count, static_cast<int>(m_RowHeaders.size()));
        for (int i = category->Offset; i < end; ++i)
          if (ViriSheetRowHeader* header = m_RowHeaders[static_cast<std::size_t>(i)].get();
              header && header->DisplayedNotes() == EViriSheetNote::Tick) {
            // Takes away the Tick shown so far, which may have been set by hand on another card.
            // The search stops at the first one found.
            parallel->Add(header->Feedback_UpdateRowHeader(EViriSheetNote::Tick, false, false));
            break;
          }
        auto disable = std::make_shared<Feedback::ParallelFeedback>();
        // Runs over the whole category, the newly ticked header included, so none of its rows can
        // be ticked by hand any more.
        for (int i = category->Offset; i < end; ++i)
          if (ViriSheetRowHeader* header = m_RowHeaders[static_cast<std::size_t>(i)].get())
            disable->Add(header->Feedback_DisableTickOnHeader());
        parallel->Add(disable);
      }
    }
    if (ViriSheetRowHeader* header = m_RowHeaders[static_cast<std::size_t>(n.CardIndex)].get())
      parallel->Add(header->Feedback_UpdateRowHeader(n.Note, n.Enable, n.Automatic));
    return parallel;
  }
  const int column = _GetPlayerColumnIndex(n.PlayerId);
  // An unknown player is logged and shows nothing; the negative index must not reach the array
  // lookups below.
  if (column < 0) {
    M::LogError(kLogChannel, "A note change about '" + n.PlayerId + "', who has no column on this sheet");
    return parallel;
  }
  // Same row by row layout as in _CellAt, with the card index as the row.
  ItemPlayerHypothesisView* cell = m_Cells[static_cast<std::size_t>(n.CardIndex * kNumColumnHeaders + column)].get();
  PlayerPortraitView* portrait = m_ColumnHeaders[static_cast<std::size_t>(column)].get();
  if (!cell) return parallel;
  // Read while the steps are being built, so it tells what the cell shows before this change. The
  // counter below depends on that.
  const bool showsTick = HasNote(cell->GetPlayerCurrentNotes(), EViriSheetNote::Tick);
  if (portrait) {
    // Setting a Cross over a shown Tick replaces it, so the counter is told that a Tick goes, just
    // as if the Tick itself were removed.
    if (n.Note == EViriSheetNote::Cross && showsTick && n.Enable)
      parallel->Add(std::make_shared<Feedback::FeedbackViriSheetChangePlayerHandCounter>(portrait, false));
    // Counts real changes only. Setting a Tick that is missing passes true and removing one that
    // is shown passes false; repeating a Tick or removing an absent one adds no counter step, so a
    // duplicate note can't be counted twice.
    if (n.Note == EViriSheetNote::Tick) {
      if (showsTick && !n.Enable)
        parallel->Add(std::make_shared<Feedback::FeedbackViriSheetChangePlayerHandCounter>(portrait, false));
      else if (!showsTick && n.Enable)
        parallel->Add(std::make_shared<Feedback::FeedbackViriSheetChangePlayerHandCounter>(portrait, true));
    }
  }
  parallel->Add(cell->Feedback_UpdateCell(n.Note, n.Enable, n.Automatic));
  // Refreshes the open bar for the cell being edited. It calls the bar's update directly, since
  // _ChangeActiveCellView would take the same cell as a request to close.
  if (cell == m_ActiveCellView.get()) _UpdateFloatingToolbar(cell);
  return parallel;
}

}  // namespace Vesko::View
