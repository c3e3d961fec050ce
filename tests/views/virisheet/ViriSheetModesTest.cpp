// The sheet's modes: the buttons' and the presenters' transitions frame by
// frame, the state sound, the per-device and the match's mode events, and
// near-4:3 screens that keep to Overview.

#include <gtest/gtest.h>

#include "views/virisheet/ViriSheetViewTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "core/resources/ResourceSystem.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/local/LocalDataSystemLogic.h"
#include "tests/views/virisheet/ViriSheetModesSupport.h"
#include "ui/widgets/PointerDownListener.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/ViriSheetView.h"

namespace {

using Engine::SceneObject;
using Vesko::View::EViriSheetMode;
using Vesko::View::ViriSheetView;
using Vesko::View::ViriSheetViewTemplate;
using namespace ViriSheetTesting;

enum class EPress { OpenButton, ZoomButton, TapCell, Presenter };

const char* Name(EViriSheetMode mode) {
  switch (mode) {
    case EViriSheetMode::Hide: return "Hide";
    case EViriSheetMode::Edit: return "Edit";
    case EViriSheetMode::Overview: return "Overview";
    case EViriSheetMode::Compare: return "Compare";
    default: return "None";
  }
}

class ViriSheetModesTest : public ModesFixture {};

// Each row starts from a mode, presses once and follows the frames: the
// mode is set at once, the per-device event (a change made here) at once,
// the match's event only when the mode step ends.
TEST_F(ViriSheetModesTest, TransitionsFrameByFrame) {
  const struct {
    EViriSheetMode from;
    EPress press;
    EViriSheetMode request;  // the presenter's
    EViriSheetMode to;
    bool stateSound;
    bool localEvent;
  } rows[] = {
      {EViriSheetMode::Hide, EPress::OpenButton, {}, EViriSheetMode::Overview, false, true},
      {EViriSheetMode::Overview, EPress::OpenButton, {}, EViriSheetMode::Hide, false, true},
      {EViriSheetMode::Edit, EPress::OpenButton, {}, EViriSheetMode::Hide, false, true},
      {EViriSheetMode::Hide, EPress::ZoomButton, {}, EViriSheetMode::Edit, false, true},
      {EViriSheetMode::Overview, EPress::ZoomButton, {}, EViriSheetMode::Edit, false, true},
      {EViriSheetMode::Edit, EPress::ZoomButton, {}, EViriSheetMode::Overview, false, true},
      {EViriSheetMode::Overview, EPress::TapCell, {}, EViriSheetMode::Edit, false, true},
      {EViriSheetMode::Hide, EPress::TapCell, {}, EViriSheetMode::Hide, false, false},
      {EViriSheetMode::Hide, EPress::Presenter, EViriSheetMode::Overview, EViriSheetMode::Overview, true, false},
      {EViriSheetMode::Overview, EPress::Presenter, EViriSheetMode::Edit, EViriSheetMode::Edit, true, false},
      // The same mode again: the steps still come, without the sound.
      {EViriSheetMode::Overview, EPress::Presenter, EViriSheetMode::Overview, EViriSheetMode::Overview, false, false},
      {EViriSheetMode::Edit, EPress::Presenter, EViriSheetMode::Compare, EViriSheetMode::Compare, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(Name(row.from)) + " -> " + Name(row.to) + " press " + std::to_string(static_cast<int>(row.press)));
    ViriSheetView* view = StartedSheet(3);
    AddButtonIcons(*view);
    view->ChangeViriSheetMode(row.from);
    Settle();
    Clear();
    std::shared_ptr<Vesko::Feedback::ParallelFeedback> returned;
    switch (row.press) {
      case EPress::OpenButton: view->m_OpenButton.Button()->onClick().Invoke(); break;
      case EPress::ZoomButton: view->m_ZoomButton.Button()->onClick().Invoke(); break;
      case EPress::TapCell: view->Cells()[0]->Click(); break;
      case EPress::Presenter:
        returned = registry.ViewFeedbackDispatchers.ViriSheetChangeModeDispatcher.Dispatch(row.request);
        break;
    }
    EXPECT_EQ(view->ViriSheetMode(), row.to) << "set at once";
    EXPECT_EQ(Sounds("SFX_ViriSheetStates"), row.stateSound ? 1 : 0);
    // A presenter's request reaches the device's own listeners too, so that
    // none of them ends in an older change made here.
    const bool local = row.localEvent || row.press == EPress::Presenter;
    EXPECT_EQ(modes.local, local ? std::vector<EViriSheetMode>{row.to} : std::vector<EViriSheetMode>{});
    EXPECT_TRUE(modes.match.empty()) << "announced when the mode step ends";
    // The mode step ends on the first frame; the zoom button's slide and
    // then its fades (0.15 s each) keep the steps running for about 0.3 s.
    const bool changes = row.press == EPress::Presenter || row.localEvent;
    if (returned) returned->OnStart();
    int announcedAt = -1, doneAt = -1;
    for (int frame = 1; frame <= 40 && doneAt < 0; ++frame) {
      Engine::FrameLoop::Step(0.02f);
      if (returned) {
        returned->OnUpdate();
        if (returned->IsFinished()) returned->OnEnd();
      }
      if (announcedAt < 0 && !modes.match.empty()) announcedAt = frame;
      if (returned ? returned->IsFinished() : view->QueuedInternalSteps() == 0) doneAt = frame;
    }
    if (changes) {
      EXPECT_EQ(modes.match, std::vector<EViriSheetMode>{row.to});
      EXPECT_LE(announcedAt, 1);
      EXPECT_GE(doneAt, 15) << "0.3 s at 0.02 s a frame";
      EXPECT_LE(doneAt, 21) << "a frame or two to hand over between the steps";
    } else {
      EXPECT_TRUE(modes.match.empty());
      EXPECT_LE(doneAt, 1);
    }
    view->Cleanup();
  }
}

TEST_F(ViriSheetModesTest, ButtonsSlideAndFadeForTheNewMode) {
  ViriSheetView* view = StartedSheet(3);
  AddButtonIcons(*view);
  auto* zoomRect = view->m_ZoomButton.Button()->sceneObject()->GetComponent<Engine::UI::RectTransform>();
  const struct {
    EViriSheetMode mode;
    float zoomX, zoomOff, zoomOn, openOff, openOn;
  } rows[] = {{EViriSheetMode::Overview, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f},
              {EViriSheetMode::Edit, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f},
              {EViriSheetMode::Hide, ViriSheetViewTemplate::kSheetButtonSize, 0.0f, 1.0f, 0.0f, 1.0f}};
  // The zoom button slides from where the template rests it, left of the
  // sheet's edge, aside by its width while hidden.
  const float rest = -ViriSheetViewTemplate::kSheetButtonSize / 2.0f;
  for (const auto& row : rows) {
    SCOPED_TRACE(Name(row.mode));
    view->ChangeViriSheetMode(row.mode);
    Settle();
    EXPECT_NEAR(zoomRect->transform()->localPosition().x, rest + row.zoomX, 1e-3f);
    EXPECT_NEAR(view->m_ZoomButton.m_IconOff->color().a, row.zoomOff, 1e-3f);
    EXPECT_NEAR(view->m_ZoomButton.m_IconOn->color().a, row.zoomOn, 1e-3f);
    EXPECT_NEAR(view->m_OpenButton.m_IconOff->color().a, row.openOff, 1e-3f);
    EXPECT_NEAR(view->m_OpenButton.m_IconOn->color().a, row.openOn, 1e-3f);
  }
  // Not interactable: the buttons change nothing.
  view->SetInteractable(false);
  view->m_ZoomButton.Button()->onClick().Invoke();
  EXPECT_EQ(view->ViriSheetMode(), EViriSheetMode::Hide);
  view->Cleanup();
}

TEST_F(ViriSheetModesTest, NearFourByThreeKeepsToOverviewAndAnnouncesOnlyDuringSetup) {
  Engine::Screen::SetHeadlessSize(1024, 768);
  ViriSheetView* view = StartedSheet(3);
  view->ChangeViriSheetMode(EViriSheetMode::Overview);
  Settle();
  Clear();
  EXPECT_EQ(registry.ViewFeedbackDispatchers.ViriSheetChangeModeDispatcher.Dispatch(EViriSheetMode::Edit)->Count(), 0)
      << "an Edit request gives no step";
  EXPECT_EQ(view->ViriSheetMode(), EViriSheetMode::Overview);
  EXPECT_EQ(Sounds("SFX_ViriSheetStates"), 0);

  const struct {
    bool allowed;
    bool announced;
  } rows[] = {{false, false}, {true, true}};
  for (const auto& row : rows) {
    view->SetAllowAnimationDuringGameSetup(row.allowed);
    Clear();
    view->ChangeViriSheetMode(EViriSheetMode::Hide);
    Settle();
    EXPECT_EQ(modes.local.size(), row.announced ? 1u : 0u) << row.allowed;
    EXPECT_EQ(modes.match.size(), row.announced ? 1u : 0u) << row.allowed;
  }
  // No ability steps for the buttons the screen does not have.
  EXPECT_EQ(registry.ViewFeedbackDispatchers.ViriSheetChangeZoomInOutAbilityState.Dispatch(true)->Count(), 0);
  // In Overview the near-4:3 sheet is editable: a tap does not switch modes.
  view->ChangeViriSheetMode(EViriSheetMode::Overview);
  Settle();
  view->Cells()[0]->Click();
  EXPECT_EQ(view->ViriSheetMode(), EViriSheetMode::Overview);
  view->Cleanup();
}

TEST_F(ViriSheetModesTest, StateEventsAskThePresenterWayAndAbilityEventsSwitchTheButtons) {
  ViriSheetView* view = StartedSheet(3);
  view->ChangeViriSheetMode(EViriSheetMode::Edit);
  Settle();
  Clear();
  registry.StateDispatchers.GoToCompareViriSheet.Dispatch();
  EXPECT_FALSE(view->Interactable());
  Settle();
  EXPECT_EQ(view->ViriSheetMode(), EViriSheetMode::Overview);
  EXPECT_EQ(Sounds("SFX_ViriSheetStates"), 1);
  registry.StateDispatchers.GotoScoreScreenDispatcher.Dispatch();
  Settle();
  EXPECT_EQ(view->ViriSheetMode(), EViriSheetMode::Hide);
  EXPECT_EQ(modes.match, (std::vector<EViriSheetMode>{EViriSheetMode::Overview, EViriSheetMode::Hide}));

  // A press starting on either button sounds the state change.
  for (auto* button : {&view->m_OpenButton, &view->m_ZoomButton})
    button->m_PointerDownListener = button->Button()->sceneObject()->AddComponent<Vesko::UI::PointerDownListener>();
  view->BindEvents(true);
  Clear();
  view->m_OpenButton.m_PointerDownListener->onButtonBeganClick.Invoke();
  view->m_ZoomButton.m_PointerDownListener->onButtonBeganClick.Invoke();
  EXPECT_EQ(Sounds("SFX_ViriSheetStates"), 2);

  auto steps = registry.ViewFeedbackDispatchers.ViriSheetChangeOpenCloseAbilityState.Dispatch(false);
  steps->OnStart();
  EXPECT_FALSE(view->m_OpenButton.Button()->sceneObject()->activeSelf());
  view->Cleanup();
}

// The edit indicator moves from its off offset to its on offset and
// cross-fades its icons; a step only when its state changes.
TEST_F(ViriSheetModesTest, TheEditIndicatorFollowsEditing) {
  ViriSheetView* view = StartedSheet(3);
  auto& icon = view->m_EditIndicatorIcon;
  auto* rect = icon.m_Scenode->AddComponent<Engine::UI::RectTransform>();
  rect->SetAnchoredPosition({0.0f, 12.0f});
  icon.m_EditOn = SceneObject::Create("On", icon.m_Scenode.get())->AddComponent<Engine::UI::Image>();
  icon.m_EditOff = SceneObject::Create("Off", icon.m_Scenode.get())->AddComponent<Engine::UI::Image>();
  const struct {
    float value, x, on, off;
  } rows[] = {{0.0f, -170.0f, 0.0f, 1.0f}, {0.5f, -225.0f, 0.5f, 0.5f}, {1.0f, -280.0f, 1.0f, 0.0f}, {2.0f, -280.0f, 2.0f, -1.0f}};
  for (const auto& row : rows) {
    view->SetEditIndicatorValue(row.value);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, row.x) << row.value;
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 12.0f);
    if (row.value > 1.0f) continue;  // only the position is clamped
    EXPECT_FLOAT_EQ(icon.m_EditOn->color().a, row.on);
    EXPECT_FLOAT_EQ(icon.m_EditOff->color().a, row.off);
  }
  EXPECT_EQ(view->EditIndicatorFeedback(false), nullptr) << "already off";
  ASSERT_NE(view->EditIndicatorFeedback(true), nullptr);
  EXPECT_EQ(view->EditIndicatorFeedback(true), nullptr) << "already on";
  view->Cleanup();
}

}  // namespace
