/*
 * Plays a timeline by moving a clock and comparing it with the clips. Play pins the asset,
 * resolves names to objects and evaluates time 0; Update then evaluates the stretch since the
 * previous frame. Each evaluation first brings activation and camera spans to the state due at the
 * new time, then fires the momentary clips passed on the way. Natural end and Stop both go through
 * Finish. Listeners may stop or restart the director in the middle, so the playing flag is tested
 * again after they run.
 */
#include "engine/timeline/TimelineDirector.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/IAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/TimelineAudio.h"

namespace Engine {

namespace {

// Floating-point frame times that add up to the end reach it.
constexpr double kEndSlack = 1e-6;

// The end is exclusive: of two clips 0 to 1 and 1 to 2, only the second holds at exactly 1.
bool Within(const TimelineClip& clip, double t) { return clip.start <= t && t < clip.end; }

// The bound object's animator, or that of a model placed below it (a slot
// filled with a figure).
IAnimator* AnimatorOn(SceneObject* object) { return object->GetComponentInChildren<IAnimator>(true); }

}  // namespace

TimelineDirector::TimelineDirector(const TimelineDirector& other)
    : Cloneable<TimelineDirector>(other), ITimeline(other), asset(other.asset), playOnEnable(other.playOnEnable) {}

void TimelineDirector::OnEnable() {
  if (playOnEnable) Play();
}

void TimelineDirector::OnDisable() { Stop(); }

void TimelineDirector::Play() {
  if (!asset) {
    Log::Error("TimelineDirector on '" + name() + "': Play without a timeline");
    return;
  }
  // The run keeps its own pointer, so assigning another asset during play does not change the
  // tracks that m_Bound is matched to by index.
  m_Running = asset;
  m_Time = 0.0;
  m_Playing = true;
  // Must come before Evaluate, which reads m_Bound at each track's index.
  Resolve();
  // Inclusive, because no earlier frame has fired the clips that start at 0.
  Evaluate(0.0, 0.0, true);
  // A timeline without length ends here instead of waiting for a frame. The flag is tested because
  // a listener may already have stopped it.
  if (m_Playing && m_Running->duration <= 0.0) Finish();
}

void TimelineDirector::Stop() {
  if (m_Playing) Finish();
}

void TimelineDirector::Update() {
  if (!m_Playing) return;
  const double from = m_Time;
  const double duration = m_Running->duration;
  m_Time += Time::deltaTime();
  // With a duration of 2.0, a summed time of 1.9999995 already counts as the end.
  const bool ended = m_Time + kEndSlack >= duration;
  // Held at exactly the duration, so spans that end there are over in the evaluation below, and
  // clips that start there still fire.
  if (ended) m_Time = duration;
  Evaluate(from, m_Time, false);
  if (ended && m_Playing) Finish();
}

void TimelineDirector::Resolve() {
  m_Bound.clear();
  SceneObject* owner = sceneObject();
  auto find = [&](const std::string& path, const char* what) -> SceneObject* {
    SceneObject* found = owner != nullptr ? owner->FindChild(path) : nullptr;
    if (found == nullptr)
      Log::Warning("TimelineDirector on '" + name() + "': no child '" + path + "' for its " + what + " track");
    return found;
  };
  for (const TimelineTrack& track : m_Running->tracks) {
    Bound bound;
    if (!track.binding.empty()) bound.object = find(track.binding, "bound");
    if (track.kind == TimelineTrackKind::Camera) {
      for (const TimelineClip& clip : track.clips) {
        SceneObject* shot = find(clip.name, "camera");
        if (shot != nullptr && shot->GetComponent<VirtualCamera>() == nullptr) {
          Log::Warning("TimelineDirector on '" + name() + "': '" + clip.name + "' has no VirtualCamera");
          shot = nullptr;
        }
        // Added even when null, so that clipObjects and shotApplied keep the same indices as the
        // track's clips.
        bound.clipObjects.emplace_back(shot);
      }
      // With -1 as the start value, the first evaluation applies on or off to each shot, whatever
      // the camera's state was before.
      bound.shotApplied.assign(track.clips.size(), -1);
    }
    m_Bound.push_back(std::move(bound));
  }
}

void TimelineDirector::ApplySpans(double t) {
  const auto& tracks = m_Running->tracks;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const TimelineTrack& track = tracks[i];
    Bound& bound = m_Bound[i];
    if (track.kind == TimelineTrackKind::Activation) {
      SceneObject* object = bound.object.get();
      if (object == nullptr) continue;
      bool active = false;
      for (const TimelineClip& clip : track.clips) active = active || Within(clip, t);
      // Acts only on a change, so a state set from elsewhere during a span is not overwritten each
      // frame.
      if (bound.applied != static_cast<int>(active)) {
        bound.applied = active;
        object->SetActive(active);
      }
    } else if (track.kind == TimelineTrackKind::Camera) {
      // Shots that end go off before shots that start come on, so a cut
      // between two shots of equal priority lands on the new one.
      for (int pass = 0; pass < 2; ++pass)
        for (std::size_t c = 0; c < track.clips.size(); ++c) {
          const int on = Within(track.clips[c], t) ? 1 : 0;
          // Pass 0 handles the shots that are off at t, pass 1 those that are on; unchanged shots
          // are skipped in both.
          if (on != pass || bound.shotApplied[c] == on) continue;
          bound.shotApplied[c] = on;
          if (SceneObject* shot = bound.clipObjects[c].get())
            if (auto* camera = shot->GetComponent<VirtualCamera>()) camera->SetEnabled(on == 1);
        }
    }
  }
}

void TimelineDirector::Evaluate(double from, double to, bool inclusive) {
  // Keeps the tracks alive while listeners run, and lets the loops notice when one of them has
  // started a different asset.
  const std::shared_ptr<const TimelineAsset> running = m_Running;
  ApplySpans(to);
  const auto& tracks = running->tracks;
  for (std::size_t i = 0; i < tracks.size() && m_Playing && m_Running == running; ++i) {
    const TimelineTrack& track = tracks[i];
    if (track.kind == TimelineTrackKind::Activation || track.kind == TimelineTrackKind::Camera) continue;
    SceneObject* object = m_Bound[i].object.get();
    for (const TimelineClip& clip : track.clips) {
      if (!m_Playing || m_Running != running) return;
      // The start of the stretch is left out because the previous frame covered it. A clip at 0.5
      // fires in the frame from 0.48 to 0.5 and not again in the one from 0.5 to 0.52.
      const bool starts = (inclusive ? clip.start >= from : clip.start > from) && clip.start <= to;
      if (!starts) continue;
      switch (track.kind) {
        case TimelineTrackKind::Animation:
          if (object == nullptr) break;
          if (IAnimator* animator = AnimatorOn(object)) {
            if (clip.blendIn > 0.0f) animator->CrossFade(clip.name, clip.blendIn);
            else animator->Play(clip.name);
          } else {
            Log::Warning("TimelineDirector on '" + name() + "': '" + object->name() + "' has no animator");
          }
          break;
        case TimelineTrackKind::Audio: TimelineAudio::Cue(clip.name, object); break;
        case TimelineTrackKind::Signal: m_Signal.Invoke(clip.name); break;
        default: break;
      }
    }
  }
}

void TimelineDirector::Finish() {
  // Cleared before listeners are told, so that a Stop called from one of them does nothing and
  // Stopped is not raised twice.
  m_Playing = false;
  if (m_Running) {
    const auto& tracks = m_Running->tracks;
    for (std::size_t i = 0; i < tracks.size() && i < m_Bound.size(); ++i)
      for (std::size_t c = 0; c < m_Bound[i].clipObjects.size(); ++c) {
        // Touches only shots that this run has switched on and not yet off.
        if (m_Bound[i].shotApplied[c] != 1) continue;
        m_Bound[i].shotApplied[c] = 0;
        if (SceneObject* shot = m_Bound[i].clipObjects[c].get())
          if (auto* camera = shot->GetComponent<VirtualCamera>()) camera->SetEnabled(false);
      }
  }
  m_Stopped.Invoke(*this);
}

}  // namespace Engine
