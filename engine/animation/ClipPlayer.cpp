/*
 * Keeps a list of named clip states and advances at most one of them per frame. PlayState is the
 * one place that starts a state: it stops the others, records the name that Current looks up and
 * begins an event pass. Animate then moves that state's time, collects the events the step
 * crossed, writes the pose and sends the events. Stopping keeps the recorded name, so Sample still
 * writes the pose of the state last played.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

ClipState::ClipState(std::string name, std::shared_ptr<AnimationClip> clip)
    : wrapMode(clip ? clip->wrapMode : WrapMode::Once), m_Name(std::move(name)), m_Clip(std::move(clip)) {}

void ClipState::SetTime(float seconds) {
  // std::clamp lets NaN through, so non-finite input becomes 0 first. With a length of 2, 5 gives
  // 2 and -1 gives 0.
  m_Time = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length()) : 0.0f;
  // Were this left set, PlayState would rewind and lose the time just given.
  m_Ended = false;
}

float ClipState::normalizedTime() const { return length() > 0.0f ? m_Time / length() : 0.0f; }

void ClipState::SetNormalizedTime(float normalized) { SetTime(normalized * length()); }

void ClipPlayer::SetClip(std::shared_ptr<AnimationClip> clip) {
  if (!clip) {
    m_Default.reset();
    return;
  }
  if (GetState(clip->name) == nullptr) AddClip(clip);
  m_Default = std::move(clip);
}

void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
  if (!clip) {
    Log::Error("ClipPlayer on '" + (sceneObject() ? sceneObject()->name() : std::string()) + "': no clip to add");
    return;
  }
  if (name.empty()) name = clip->name;
  if (ClipState* existing = GetState(name)) {
    *existing = ClipState(name, clip);
    Rebind();
  } else {
    // May reallocate the list, so ClipState pointers obtained earlier must be fetched again.
    m_States.emplace_back(name, clip);
  }
  if (!m_Default) m_Default = clip;
}

ClipState* ClipPlayer::GetState(std::string_view name) {
  for (ClipState& s : m_States)
    if (s.m_Name == name) return &s;
  return nullptr;
}

ClipState* ClipPlayer::defaultState() {
  if (!m_Default) return nullptr;
  // Matched by clip pointer, so a default added under a name other than its clip's is still found.
  for (ClipState& s : m_States)
    if (s.m_Clip == m_Default) return &s;
  return nullptr;
}

ClipState* ClipPlayer::Current() {
  if (ClipState* s = GetState(m_CurrentName)) return s;
  return defaultState();
}

bool ClipPlayer::Play() {
  ClipState* s = defaultState();
  if (s == nullptr) {
    Log::Warning("ClipPlayer on '" + (sceneObject() ? sceneObject()->name() : std::string()) + "': no default clip to play");
    return false;
  }
  return PlayState(*s);
}

bool ClipPlayer::Play(std::string_view name) {
  ClipState* s = GetState(name);
  if (s == nullptr) {
    Log::Warning("ClipPlayer on '" + (sceneObject() ? sceneObject()->name() : std::string()) + "': no clip '" +
                 std::string(name) + "' to play");
    return false;
  }
  return PlayState(*s);
}

void ClipPlayer::Rewind(ClipState& state) {
  // At speed -1 a clip of length 2 starts from 2; speed 0 counts as forward.
  state.m_Time = state.speed < 0.0f ? state.length() : 0.0f;
  state.m_Ended = false;
}

bool ClipPlayer::PlayState(ClipState& state) {
  for (ClipState& other : m_States)
    if (&other != &state) other.m_Playing = false;
  m_CurrentName = state.m_Name;
  // A state already playing keeps its time and event pass, so calling Play every frame does not
  // restart it.
  if (state.m_Playing) return true;
  if (state.m_Ended) Rewind(state);
  state.m_Playing = true;
  state.m_Pass.Begin(state.m_Clip.get());
  return true;
}

void ClipPlayer::Stop() {
  for (ClipState& s : m_States) {
    s.m_Playing = false;
    Rewind(s);
  }
}

void ClipPlayer::Stop(std::string_view name) {
  if (ClipState* s = GetState(name)) {
    s->m_Playing = false;
    Rewind(*s);
  }
}

bool ClipPlayer::isPlaying() const {
  return std::any_of(m_States.begin(), m_States.end(), [](const ClipState& s) { return s.m_Playing; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return std::any_of(m_States.begin(), m_States.end(), [&](const ClipState& s) { return s.m_Playing && s.m_Name == name; });
}

void ClipPlayer::Sample() {
  ClipState* s = Current();
  if (s == nullptr || !s->m_Clip || sceneObject() == nullptr) return;
  binding().Apply(*s->m_Clip, s->m_Time);
}

void ClipPlayer::OnEnable() {
  AnimationDriver::OnEnable();
  if (playAutomatically && m_Default) Play();
}

void ClipPlayer::Animate(float deltaSeconds) {
  ClipState* s = nullptr;
  for (ClipState& state : m_States)
    if (state.m_Playing) s = &state;
  if (s == nullptr || !s->m_Clip) return;
  const float length = s->length();
  const float step = deltaSeconds * s->speed;
  std::vector<AnimationEvent> due;
  if (s->wrapMode == WrapMode::Loop && length > 0.0f) {
    float from = s->m_Time;
    float to = from + step;
    // Pass by pass: each wrap starts a new one; a frame covers a bounded
    // number of passes.
    for (int passes = 0; passes < 64; ++passes) {
      // With length 1, time 0.75 and step 0.5, this sweeps 0.75 to 1, then leaves 0 to 0.25 for
      // the sweep after the loop.
      if (step > 0.0f && to >= length) {
        s->m_Pass.Sweep(from, length, due);
        from = 0.0f;
        to -= length;
      } else if (step < 0.0f && to <= 0.0f) {
        s->m_Pass.Sweep(from, 0.0f, due);
        from = length;
        to += length;
      } else {
        break;
      }
      s->m_Pass.Begin(s->m_Clip.get());
    }
    // Takes effect when the 64 passes run out with time still outside the clip; the rest of the
    // step is dropped.
    to = std::clamp(to, 0.0f, length);
    s->m_Pass.Sweep(from, to, due);
    s->m_Time = to;
  } else {
    const float from = s->m_Time;
    const float to = std::clamp(from + step, 0.0f, length);
    s->m_Pass.Sweep(from, to, due);
    s->m_Time = to;
    const bool atEnd = s->speed > 0.0f ? to >= length : s->speed < 0.0f ? to <= 0.0f : false;
    if (atEnd) {
      s->m_Ended = true;
      if (s->wrapMode == WrapMode::Once) s->m_Playing = false;
    }
  }
  binding().Apply(*s->m_Clip, s->m_Time);
  // Events last: a method may play, stop or destroy.
  const ObjectHandle self = handle();
  // Copied because an event method may add or replace states, leaving s dangling.
  const std::string clipName = s->m_Clip->name;
  for (const AnimationEvent& e : due) {
    // Resolved again for each event, since the one before may have destroyed this player; no
    // member is read until the handle matches.
    SceneObject* object = Object::Resolve(self) == this ? sceneObject() : nullptr;
    if (object == nullptr) break;
    m_Sender.Send(*object, clipName, e);
  }
}

}  // namespace Engine
