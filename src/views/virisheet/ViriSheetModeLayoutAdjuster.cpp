/*
 * Moves one rectangle's anchors to the pair authored for the current viri-sheet mode. Init
 * resolves the rectangle, subscribes to the match's and the device's mode events and applies a
 * first mode at once. Each event then looks up its pair and either snaps to it or starts a routine
 * that eases towards it frame by frame. Cleanup ends the subscriptions.
 */
#include "views/virisheet/ViriSheetModeLayoutAdjuster.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/LocalEventDispatchers.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/logic/GameContext.h"
#include "game/utils/Interpolation.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ViriSheetFeedbackSettings.h"
#include "ui/utils/RectTransformExtensions.h"
#include "views/virisheet/ViriSheetLayout.h"

namespace Vesko::View {

using Engine::UI::RectTransform;
using Engine::Vector2;
using Utils::RectTransformExtensions;

namespace {

// Sets both anchors and writes the horizontal edge offsets back, so that the
// rectangle keeps its distance to its anchors on the left and right.
void PlaceAnchors(RectTransform& rect, const Vector2& min, const Vector2& max, float left, float right) {
  // The edge offsets are written after the anchors, so whatever the anchor change does to them is
  // overwritten.
  rect.SetAnchorMin(min);
  rect.SetAnchorMax(max);
  RectTransformExtensions::SetLeftOffset(rect, left);
  RectTransformExtensions::SetRightOffset(rect, right);
}

}  // namespace

// The dispatcher pointers and the routine handle stay behind: with them, the copy would
// unsubscribe from events it never subscribed to and treat the original's adjustment as its own.
// The copy moves nothing until its own Init.
ViriSheetModeLayoutAdjuster::ViriSheetModeLayoutAdjuster(const ViriSheetModeLayoutAdjuster& other)
    : Cloneable(other),
      m_Adjustments(other.m_Adjustments),
      m_OverrideReferenceTransform(other.m_OverrideReferenceTransform) {}

// The override is read only in Init, so setting it later has no effect until the next Init.
void ViriSheetModeLayoutAdjuster::SetOverrideReferenceTransform(RectTransform* rect) {
  m_OverrideReferenceTransform = rect;
}

void ViriSheetModeLayoutAdjuster::Init(Logic::GameContext& gameContext) {
  LocalDataSystemLogic* notes = gameContext.GetLocalDataSystemLogic();
  Init(gameContext.GetEventDispatcher(), notes ? &notes->EventDispatchersRegistry() : nullptr);
}

void ViriSheetModeLayoutAdjuster::Init(Events::EventDispatcherRegistry* eventDispatcher,
                                       Events::LocalEventDispatchers* localEventDispatchers) {
  // This must run before the pointers are replaced, since it unsubscribes through the old ones; it
  // also keeps a repeated Init from subscribing twice.
  Cleanup();
  m_EventDispatcher = eventDispatcher;
  m_LocalEventDispatchers = localEventDispatchers;
  m_Rect = m_OverrideReferenceTransform ? m_OverrideReferenceTransform.get() : GetComponent<RectTransform>();
  namespace Settings = Feedback::Settings;
  m_BaseDuration = Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings::ViriSheetFeedbackSettings>()
                       ->TimeToTransionBetweenStates;
  m_Duration = m_BaseDuration;
  if (m_EventDispatcher)
    m_EventDispatcher->InputDispachers.ViriSheetModeChangeDispatcher
        .Subscribe<&ViriSheetModeLayoutAdjuster::_OnMatchModeChanged>(this);
  if (m_LocalEventDispatchers)
    m_LocalEventDispatchers->LocalInputEventDispatchers.ViriSheetModeChangeDispatcher
        .Subscribe<&ViriSheetModeLayoutAdjuster::_OnLocalModeChanged>(this);
  _OnViriSheetModeChanged(U::IsViriSheetOnlyHasOverviewMode() ? EViriSheetMode::Overview : EViriSheetMode::Hide, true);
}

// The dispatchers are held as plain pointers, so they must still exist when this runs. An
// adjustment already running is not stopped.
void ViriSheetModeLayoutAdjuster::Cleanup() {
  if (m_EventDispatcher)
    m_EventDispatcher->InputDispachers.ViriSheetModeChangeDispatcher
        .Unsubscribe<&ViriSheetModeLayoutAdjuster::_OnMatchModeChanged>(this);
  if (m_LocalEventDispatchers)
    m_LocalEventDispatchers->LocalInputEventDispatchers.ViriSheetModeChangeDispatcher
        .Unsubscribe<&ViriSheetModeLayoutAdjuster::_OnLocalModeChanged>(this);
  m_EventDispatcher = nullptr;
  m_LocalEventDispatchers = nullptr;
}

void ViriSheetModeLayoutAdjuster::_OnViriSheetModeChanged(EViriSheetMode mode, bool instant) {
  const auto it = std::find_if(m_Adjustments.begin(), m_Adjustments.end(),
                               [mode](const ViriSheetModeAdjustment& a) { return a.ViriSheetMode == mode; });
  // Leaving here does not touch a running adjustment, which goes on to its earlier target. If a
  // mode has several pairs, the first one counts.
  if (it == m_Adjustments.end()) return;
  _Apply(*it, instant || !sceneObject()->activeSelf());
}

void ViriSheetModeLayoutAdjuster::_Apply(const ViriSheetModeAdjustment& adjustment, bool atOnce) {
  // The replacement gets the time the interrupted adjustment had left; an
  // adjustment that starts from rest gets the whole transition time again.
  float duration = m_BaseDuration;
  if (Engine::RoutineScheduler::IsRunning(m_AdjustmentRoutine)) {
    StopRoutine(m_AdjustmentRoutine);
    // m_Duration is that of the interrupted run, so repeated interruptions keep shortening: 0.4 s
    // stopped at progress 0.25 leaves 0.3 s, and stopping that at 0.5 leaves 0.15 s.
    duration = m_Duration * (1.0f - m_AdjustmentProgress);
  }
  m_AdjustmentRoutine = {};
  m_Duration = duration;
  RectTransform* rect = m_Rect.get();
  if (!rect) return;
  if (atOnce) {
    PlaceAnchors(*rect, adjustment.AnchorMin, adjustment.AnchorMax, RectTransformExtensions::GetLeftOffset(*rect),
                 RectTransformExtensions::GetRightOffset(*rect));
    return;
  }
  // The earlier routine has already been stopped, so the rectangle stays where that one left it.
  if (!sceneObject()->activeInHierarchy()) return;
  m_AdjustmentRoutine = StartRoutine(_AdjustRoutine(adjustment.AnchorMin, adjustment.AnchorMax, m_Duration));
}

Engine::Routine ViriSheetModeLayoutAdjuster::_AdjustRoutine(Vector2 targetMin, Vector2 targetMax, float duration) {
  RectTransform* rect = m_Rect.get();
  if (!rect) co_return;
  // The offsets and starting anchors are read once, so each step is computed from the same start
  // and rounding does not add up. After an interruption the start is the position reached.
  const float left = RectTransformExtensions::GetLeftOffset(*rect);
  const float right = RectTransformExtensions::GetRightOffset(*rect);
  const Vector2 startMin = rect->anchorMin();
  const Vector2 startMax = rect->anchorMax();
  float time = 0.0f;
  m_AdjustmentProgress = 0.0f;
  // With a duration of 0.25 s and frames of 0.1 s, the steps are at progress 0, 0.4 and 0.8. A
  // duration of 0 or less skips the loop and goes straight to the target.
  while (time < duration) {
    const float progress = std::clamp(time / duration, 0.0f, 1.0f);
    m_AdjustmentProgress = progress;
    const float e = std::clamp(Utils::Interpolation::EaseOut(progress), 0.0f, 1.0f);
    PlaceAnchors(*rect, startMin + (targetMin - startMin) * e, startMax + (targetMax - startMax) * e, left, right);
    time += Engine::Time::deltaTime();
    co_await Engine::WaitForEndOfFrame{};
    // The rectangle may have been destroyed while the routine was suspended, so it is fetched
    // again after each wait.
    rect = m_Rect.get();
    if (!rect) co_return;
  }
  // The loop ends before it places progress 1, so this step puts the anchors exactly on the
  // target.
  PlaceAnchors(*rect, targetMin, targetMax, left, right);
  m_AdjustmentProgress = 0.0f;
}

}  // namespace Vesko::View
