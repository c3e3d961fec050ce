#pragma once
// TimelineDirector: plays a TimelineAsset over the children of its object
// in scaled frame time (in Update). Bindings are looked up by name each
// time it starts, so objects named just before Play are found; a binding
// that is missing is logged and its track does nothing for that run.
//
// Clips that start at 0 take effect in Play itself; after that each frame
// applies what starts in (last time, this time]. At the end of its content,
// on Stop, or when its object or it is disabled, it stops and raises
// Stopped once; shot cameras go off then, activated objects stay as they
// are. A director that is disabled never runs Update, so it never plays
// on unnoticed; playOnEnable plays it each time it is enabled.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ITimeline.h"
#include "engine/scene/Ref.h"
#include "engine/timeline/TimelineAsset.h"

namespace Engine {

class SceneObject;

class TimelineDirector : public Cloneable<TimelineDirector>, public ITimeline {
public:
  TimelineDirector() = default;
  // A copy has the content and the flag, not the listeners or the run.
  TimelineDirector(const TimelineDirector& other);

  std::shared_ptr<const TimelineAsset> asset;
  bool playOnEnable = false;

  void Play() override;
  void Stop() override;
  bool IsPlaying() const override { return m_Playing; }
  double Duration() const override { return asset ? asset->duration : 0.0; }
  Event<ITimeline&>& Stopped() override { return m_Stopped; }

  // Seconds since the last Play (held at the end).
  double time() const { return m_Time; }
  // Raised with the signal's name when a signal clip is reached.
  Event<const std::string&>& SignalRaised() { return m_Signal; }

protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  struct Bound {
    Ref<SceneObject> object;
    std::vector<Ref<SceneObject>> clipObjects;  // camera shots
    // Activation: the state last applied (-1 none yet).
    int applied = -1;
    std::vector<int> shotApplied;
  };

  void Resolve();
  // Applies spans at time to, and fires what starts in (from, to] (or
  // [from, to] with inclusive). Stops early when a listener stops it.
  void Evaluate(double from, double to, bool inclusive);
  void ApplySpans(double t);
  // Stops, turns the shot cameras off and raises Stopped.
  void Finish();

  Event<ITimeline&> m_Stopped;
  Event<const std::string&> m_Signal;
  std::vector<Bound> m_Bound;
  std::shared_ptr<const TimelineAsset> m_Running;
  double m_Time = 0.0;
  bool m_Playing = false;
};

}  // namespace Engine
