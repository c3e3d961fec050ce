#pragma once
// Makes room for the viri sheet: holds a pair of anchors per sheet mode for
// one UI rectangle and moves the rectangle's anchors to the pair of the new
// mode, eased out over the sheet's transition time or at once, keeping its
// left and right edge offsets. A mode without a pair leaves the rectangle.
//
// A change at once (asked for, or while the component's own object is
// inactive) snaps; an animated change on an object that is active but
// under an inactive parent does nothing. A change that interrupts a running
// adjustment gets only the time the interrupted one had left.
//
// The view that carries it calls Init and Cleanup. Main thread only.

#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "views/virisheet/IViriSheetModeLayoutAdjuster.h"

namespace Engine::UI {
class RectTransform;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
class LocalEventDispatchers;
}  // namespace Vesko::Events

namespace Vesko::View {

struct ViriSheetModeAdjustment {
  EViriSheetMode ViriSheetMode = EViriSheetMode::Hide;
  Engine::Vector2 AnchorMin{0.0f, 0.0f};
  Engine::Vector2 AnchorMax{1.0f, 1.0f};
};

class ViriSheetModeLayoutAdjuster : public Engine::Cloneable<ViriSheetModeLayoutAdjuster>,
                                    public IViriSheetModeLayoutAdjuster {
public:
  ViriSheetModeLayoutAdjuster() = default;
  // A copy has the authored pairs and override, no subscriptions.
  ViriSheetModeLayoutAdjuster(const ViriSheetModeLayoutAdjuster& other);

  // The match's registry and this device's notes dispatchers, from the
  // context.
  void Init(Logic::GameContext& gameContext) override;
  // Either may be null. Takes the duration from the presentation settings,
  // subscribes, and puts the rectangle at once in the first mode (Overview
  // where the sheet offers only that, else Hide).
  void Init(Events::EventDispatcherRegistry* eventDispatcher, Events::LocalEventDispatchers* localEventDispatchers);
  void Cleanup();

  void SetAdjustments(std::vector<ViriSheetModeAdjustment> adjustments) { m_Adjustments = std::move(adjustments); }
  const std::vector<ViriSheetModeAdjustment>& Adjustments() const { return m_Adjustments; }
  // The rectangle to move in place of the component's own.
  void SetOverrideReferenceTransform(Engine::UI::RectTransform* rect);

  // The match's mode change (animated) and this device's (mode, instant).
  void _OnViriSheetModeChanged(EViriSheetMode mode) { _OnViriSheetModeChanged(mode, false); }
  void _OnViriSheetModeChanged(EViriSheetMode mode, bool instant);

  Engine::UI::RectTransform* Rect() const { return m_Rect.get(); }
  float Duration() const { return m_Duration; }
  float AdjustmentProgress() const { return m_AdjustmentProgress; }
  bool IsAdjusting() const { return Engine::RoutineScheduler::IsRunning(m_AdjustmentRoutine); }

private:
  void _OnMatchModeChanged(EViriSheetMode mode) { _OnViriSheetModeChanged(mode, false); }
  void _OnLocalModeChanged(EViriSheetMode mode, bool instant) { _OnViriSheetModeChanged(mode, instant); }
  void _Apply(const ViriSheetModeAdjustment& adjustment, bool atOnce);
  Engine::Routine _AdjustRoutine(Engine::Vector2 targetMin, Engine::Vector2 targetMax, float duration);

  std::vector<ViriSheetModeAdjustment> m_Adjustments;
  Engine::Ref<Engine::UI::RectTransform> m_OverrideReferenceTransform;
  Events::EventDispatcherRegistry* m_EventDispatcher = nullptr;
  Events::LocalEventDispatchers* m_LocalEventDispatchers = nullptr;
  Engine::Ref<Engine::UI::RectTransform> m_Rect;
  Engine::RoutineHandle m_AdjustmentRoutine;
  float m_AdjustmentProgress = 0.0f;
  // The settings' transition time; an interrupting adjustment runs for the
  // part the interrupted one had left.
  float m_BaseDuration = -1.0f;
  float m_Duration = -1.0f;
};

}  // namespace Vesko::View
