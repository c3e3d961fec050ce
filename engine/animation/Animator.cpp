/*
 * Plays a controller's states layer by layer and blends them into one pose. Play and CrossFade go
 * through Enter, which just records the state to play; the tree is written in Animate. There each
 * layer's clock is advanced and its events collected, the entered and left states are mixed into a
 * layer pose, and that is laid over the result of the layers below. The pose is written once,
 * after all layers, and the events are sent last. Layer plays run parallel to the controller's
 * layers, so SetController rebuilds them together.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/AnimationHash.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

float Phase(float time, float length) {
  const float p = time - std::floor(time / length) * length;
  return p >= length ? 0.0f : p;
}

// Rotations are blended on the sphere, other targets component by component. The channel holds a
// quaternion as x, y, z, w, while the constructor takes w first.
Vector4 Mix(CurveTarget target, const Vector4& a, const Vector4& b, float t) {
  if (target != CurveTarget::Rotation) return a + (b - a) * t;
  const Quaternion q = Quat::SlerpUnclamped(Quaternion(a.w, a.x, a.y, a.z), Quaternion(b.w, b.x, b.y, b.z), t);
  return Vector4(q.x, q.y, q.z, q.w);
}

}  // namespace

// Drops all playback, so each layer starts in its default state on the next pose unless one is
// entered before. The binding is dropped too, since it was made for the former clips.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  m_Controller = std::move(controller);
  m_Layers.clear();
  m_Clips.clear();
  m_LastEntered = 0;
  if (m_Controller) {
    m_Clips = m_Controller->Clips();
    m_Layers.resize(m_Controller->layers.size());
    for (size_t l = 0; l < m_Layers.size(); ++l) m_Layers[l].weight = m_Controller->layers[l].weight;
    // Keeps a value that is already there, so a parameter set before the controller arrived is not
    // reset to its default.
    for (const AnimatorParameter& p : m_Controller->parameters) m_Parameters.try_emplace(p.hash, p.defaultValue);
  }
  Rebind();
}

const AnimatorState* Animator::StateOf(int layer, int state) const {
  if (!m_Controller || layer < 0 || layer >= static_cast<int>(m_Controller->layers.size())) return nullptr;
  const auto& states = m_Controller->layers[static_cast<size_t>(layer)].states;
  if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
  return &states[static_cast<size_t>(state)];
}

void Animator::Play(std::string_view stateName) { Enter(AnimationHash(stateName), -1, 0.0f, 0.0f, stateName); }

void Animator::Play(std::int32_t stateHash, int layer, float normalizedTime) {
  Enter(stateHash, layer, normalizedTime, 0.0f, {});
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration) {
  Enter(AnimationHash(stateName), -1, 0.0f, normalizedTransitionDuration, stateName);
}

void Animator::CrossFade(std::int32_t stateHash, float normalizedTransitionDuration, int layer, float normalizedTime) {
  Enter(stateHash, layer, normalizedTime, normalizedTransitionDuration, {});
}

// Finds the state by either of its hashes and makes it the layer's current one. On failure it logs
// and returns before anything is changed.
bool Animator::Enter(std::int32_t hash, int layer, float normalizedTime, float transition, std::string_view name) {
  const std::string what = name.empty() ? "#" + std::to_string(hash) : "'" + std::string(name) + "'";
  const std::string owner = sceneObject() ? sceneObject()->name() : std::string();
  if (!m_Controller) {
    Log::Warning("Animator on '" + owner + "': no controller, so no state " + what + " to enter");
    return false;
  }
  int l = -1;
  int index = -1;
  const AnimatorState* state = m_Controller->FindState(hash, layer, &l, &index);
  if (state == nullptr) {
    Log::Warning("Animator on '" + owner + "': no state " + what +
                 (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()) + "; the state is left as it was");
    return false;
  }
  LayerPlay& play = m_Layers[static_cast<size_t>(l)];
  const float length = state->length();
  // A fade needs a state to leave and a length to measure the fraction by; otherwise the change is
  // a cut.
  if (transition > 0.0f && length > 0.0f && play.entered && play.current.state >= 0) {
    // The left state keeps its time and goes on playing. If a fade was already running, the state
    // it was leaving is dropped here.
    play.leaving = play.current;
    play.fade = 0.0f;
    // The fraction is of the entered state's length: 0.25 into a 2 second state fades for 0.5
    // seconds.
    play.fadeDuration = transition * length;
  } else {
    play.leaving.state = -1;
    play.fade = play.fadeDuration = 0.0f;
  }
  play.current.state = index;
  play.current.time = std::isfinite(normalizedTime) ? normalizedTime * length : 0.0f;
  play.current.pass.Begin(state->clip.get());
  play.entered = true;
  // Kept as the caller gave it, so it may be the hash of the name or of the full path.
  m_LastEntered = hash;
  return true;
}

void Animator::SetFloat(std::int32_t parameterHash, float value) { m_Parameters[parameterHash] = value; }

float Animator::GetFloat(std::int32_t parameterHash) const {
  const auto it = m_Parameters.find(parameterHash);
  return it == m_Parameters.end() ? 0.0f : it->second;
}

void Animator::SetFloat(std::string_view name, float value) { SetFloat(AnimationHash(name), value); }
float Animator::GetFloat(std::string_view name) const { return GetFloat(AnimationHash(name)); }

std::vector<AnimationClipInfo> Animator::GetClips() const {
  std::vector<AnimationClipInfo> clips;
  if (!m_Controller) return clips;
  for (const auto& clip : m_Controller->Clips()) clips.push_back({clip->name, clip->length});
  return clips;
}

int Animator::layerCount() const { return static_cast<int>(m_Layers.size()); }

std::string Animator::GetLayerName(int layer) const {
  if (!m_Controller || layer < 0 || layer >= layerCount()) return {};
  return m_Controller->layers[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
  // Without a controller there are no layers, so the loop body does not run and the pointer is not
  // followed.
  for (int l = 0; l < layerCount(); ++l)
    if (m_Controller->layers[static_cast<size_t>(l)].name == name) return l;
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer == 0 && layerCount() > 0) return 1.0f;
  return layer > 0 && layer < layerCount() ? m_Layers[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer > 0 && layer < layerCount() && std::isfinite(weight)) m_Layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Not wrapped: a looping state 3 seconds into a 2 second clip reports 1.5. A parameter hash of 0
// means that the state runs on its own clock.
float Animator::NormalizedTime(const AnimatorState& state, const StatePlay& play) const {
  if (state.motionTimeParameter != 0) return GetFloat(state.motionTimeParameter);
  return state.length() > 0.0f ? play.time / state.length() : 0.0f;
}

// The time at which the clip is read, within its length: looping states wrap, others hold at the
// ends.
float Animator::SampleTime(const AnimatorState& state, const StatePlay& play) const {
  const float length = state.length();
  if (length <= 0.0f) return 0.0f;
  const float time = state.motionTimeParameter != 0 ? GetFloat(state.motionTimeParameter) * length : play.time;
  return state.loop ? Phase(time, length) : std::clamp(time, 0.0f, length);
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer < 0 || layer >= layerCount()) return info;
  const LayerPlay& play = m_Layers[static_cast<size_t>(layer)];
  // Before the first pose the layer has entered nothing, so the default state is reported at time
  // 0.
  const int index = play.entered ? play.current.state : m_Controller->layers[static_cast<size_t>(layer)].defaultState;
  const AnimatorState* state = StateOf(layer, index);
  if (state == nullptr) return info;
  info.nameHash = state->nameHash;
  info.fullPathHash = state->fullPathHash;
  info.name = state->name;
  info.normalizedTime = play.entered ? NormalizedTime(*state, play.current) : 0.0f;
  info.length = state->length();
  info.loop = state->loop;
  return info;
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && m_Layers[static_cast<size_t>(layer)].leaving.state >= 0;
}

float Animator::GetTransitionWeight(int layer) const {
  if (!IsInTransition(layer)) return 1.0f;
  const LayerPlay& play = m_Layers[static_cast<size_t>(layer)];
  return play.fadeDuration > 0.0f ? std::clamp(play.fade / play.fadeDuration, 0.0f, 1.0f) : 1.0f;
}

// Moves one state's clock and collects the events it crosses. Without a due list they are still
// marked as fired but thrown away, as for a state being left.
void Animator::Advance(int layer, StatePlay& play, float delta, std::vector<AnimationEvent>* due) {
  const AnimatorState* state = StateOf(layer, play.state);
  if (state == nullptr || !state->clip) return;
  const float length = state->length();
  std::vector<AnimationEvent> ignored;
  std::vector<AnimationEvent>& out = due ? *due : ignored;
  if (state->motionTimeParameter != 0) {
    // The parameter moves the state; its events fire as it passes them.
    const float from = SampleTime(*state, play);
    play.time = GetFloat(state->motionTimeParameter) * length;
    play.pass.Sweep(from, SampleTime(*state, play), out);
    return;
  }
  const float from = play.time;
  const float to = from + delta * speed * state->speed;
  // Clamping makes the state hold its end pose: at 0.9 of a 1 second clip, a step of 0.3 stops at
  // 1.0 and sweeps 0.9 to 1.0. Later steps sweep 1.0 to 1.0, and the fired flags keep an event
  // there from repeating.
  if (!state->loop || length <= 0.0f) {
    play.time = length > 0.0f ? std::clamp(to, 0.0f, length) : 0.0f;
    play.pass.Sweep(std::clamp(from, 0.0f, length), play.time, out);
    return;
  }
  // Looping: a new pass at every wrap, in either direction (a frame
  // covers a bounded number of them).
  float a = from;
  // With length 1, going from 0.8 to 2.3 sweeps 0.8 to 1, then 0 to 1, then 0 to 0.3, with a new
  // pass begun at each wrap.
  if (to >= from) {
    for (int passes = 0; passes < 64; ++passes) {
      const float next = (std::floor(a / length) + 1.0f) * length;
      if (to < next) break;
      play.pass.Sweep(Phase(a, length), length, out);
      play.pass.Begin(state->clip.get());
      a = next;
    }
    play.pass.Sweep(Phase(a, length), Phase(to, length), out);
  } else {
    for (int passes = 0; passes < 64; ++passes) {
      // A time exactly on a boundary belongs to the pass below it when going backward. With length
      // 1, going from 1.2 to 0.7 sweeps 0.2 to 0, begins a new pass, then sweeps 1 to 0.7.
      const float below = std::ceil(a / length) * length - length;
      if (to > below) break;
      play.pass.Sweep(a - below, 0.0f, out);
      play.pass.Begin(state->clip.get());
      a = below;
    }
    const float base = std::ceil(a / length) * length - length;
    play.pass.Sweep(a - base, to - base, out);
  }
  // Stored unwrapped, so that the normalised time counts the loops; SampleTime wraps it for
  // reading.
  play.time = to;
}

void Animator::Animate(float deltaSeconds) {
  if (!m_Controller || sceneObject() == nullptr) return;
  AnimationBinding& bind = binding();
  // The channel count is taken after all clips have been put to the binding, because both poses
  // are sized by it.
  for (const auto& clip : m_Clips) bind.Channels(*clip);
  const size_t channels = bind.channelCount();
  m_Pose.Reset(channels);
  m_Due.clear();
  auto& due = m_Due;
  for (int l = 0; l < layerCount(); ++l) {
    LayerPlay& play = m_Layers[static_cast<size_t>(l)];
    const AnimatorLayer& layer = m_Controller->layers[static_cast<size_t>(l)];
    // A layer nobody has directed enters its default state here, at time 0, and is then advanced
    // by this same step.
    if (!play.entered) {
      if (layer.states.empty()) continue;
      play.current.state = layer.defaultState;
      play.current.time = 0.0f;
      play.current.pass.Begin(layer.states[static_cast<size_t>(layer.defaultState)].clip.get());
      play.entered = true;
    }
    std::vector<AnimationEvent> events;
    Advance(l, play.current, deltaSeconds, &events);
    if (play.leaving.state >= 0) {
      Advance(l, play.leaving, deltaSeconds, nullptr);
      play.fade += deltaSeconds * speed;
      // Ended before the weights are read below, so the entered state has full weight on the frame
      // that completes the fade.
      if (play.fade >= play.fadeDuration) play.leaving.state = -1;
    }
    if (const AnimatorState* s = StateOf(l, play.current.state); s && s->clip && !events.empty())
      due.emplace_back(s->clip->name, std::move(events));

    const float layerWeight = l == 0 ? 1.0f : play.weight;
    // Skipped after the clocks and events are handled: a layer of weight 0 keeps time and still
    // fires its events.
    if (layerWeight <= 0.0f) continue;
    m_LayerPose.Reset(channels);
    // The two states share a weight of 1: 0.2 seconds into a 0.5 second fade, the entered state
    // has 0.4 and the left one 0.6.
    const float entering = GetTransitionWeight(l);
    if (const AnimatorState* s = StateOf(l, play.current.state); s && s->clip)
      bind.Accumulate(*s->clip, SampleTime(*s, play.current), entering, m_LayerPose);
    if (const AnimatorState* s = StateOf(l, play.leaving.state); s && s->clip && play.leaving.state >= 0)
      bind.Accumulate(*s->clip, SampleTime(*s, play.leaving), 1.0f - entering, m_LayerPose);
    for (size_t c = 0; c < channels; ++c) {
      const float w = m_LayerPose.weights[c];
      // A channel this layer's clips do not animate keeps what the layers below gave it.
      if (w <= 0.0f) continue;
      const CurveTarget target = bind.target(static_cast<int>(c));
      // Turns the weighted sum into a mean, so a channel that just one of the two states animates
      // still gets its full value.
      Vector4 value = m_LayerPose.values[c] / w;
      if (layerWeight < 1.0f) {
        // Where no lower layer animated the channel, the blend starts from the value read through
        // the binding. At layer weight 0.25, 2 below and 6 here give 3.
        const Vector4 below = m_Pose.weights[c] > 0.0f ? m_Pose.values[c] : bind.Read(static_cast<int>(c));
        value = Mix(target, below, value, layerWeight);
      }
      m_Pose.values[c] = value;
      m_Pose.weights[c] = 1.0f;
    }
  }
  // Written before the events go out, so their methods find the tree already posed.
  bind.Write(m_Pose);
  if (due.empty()) return;
  const ObjectHandle self = handle();
  // Moved to a local because an event's method may evaluate this animator again, which clears the
  // member list.
  const auto sending = std::move(due);
  for (const auto& [clipName, events] : sending) {
    for (const AnimationEvent& e : events) {
      // An event's method may destroy this animator, so the handle is resolved before each send;
      // once it fails, the remaining events are dropped.
      SceneObject* object = Object::Resolve(self) == this ? sceneObject() : nullptr;
      if (object == nullptr) return;
      m_Sender.Send(*object, clipName, e);
    }
  }
}

}  // namespace Engine
