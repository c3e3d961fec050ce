/*
 * Turns frame time into the state of one tween or of a sequence. _Tick spends dt on the delay,
 * then moves m_Passed along the loop in m_Direction and hands the position as a ratio to _Apply.
 * That eases it into m_Set or, for a sequence, walks the parts in _ApplySequence. A false result
 * from _Tick reports completion without running this tween's own m_OnComplete, while
 * _ApplySequence does run those of its parts. Callbacks may cancel a tween and let its slot be
 * reused, hence the id checks after them.
 */
#include "engine/tween/GlidexDescr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"

namespace Engine::Tween {

namespace {

// An object marked for destroy counts as gone although its handle still resolves.
bool HandleAlive(ObjectHandle handle) {
  const Object* object = Object::Resolve(handle);
  return object != nullptr && !object->IsMarkedForDestroy();
}

}  // namespace

// Assigning a fresh descriptor also drops the callbacks and parts of the slot's previous tween.
// m_Live is false afterwards.
void GlidexDescr::_Reset(int id) { *this = GlidexDescr(); m_Id = id; }

bool GlidexDescr::_Alive() const {
  if (!m_Live) return false;
  if (m_HasTarget && !HandleAlive(m_Object)) return false;
  return !m_HasComponent || HandleAlive(m_Component);
}

GlidexDescr& GlidexDescr::SetEase(EGlidexEase ease) {
  m_EaseKind = ease;
  // _Apply prefers m_Ease when it is set, so it must be cleared for the curve kind to count.
  m_Ease = nullptr;
  return *this;
}

GlidexDescr& GlidexDescr::SetEase(GlidexEaseFunction ease) {
  m_Ease = std::move(ease);
  return *this;
}

GlidexDescr& GlidexDescr::SetDelay(float seconds) {
  m_Delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  return *this;
}

GlidexDescr& GlidexDescr::SetUnscaledTime(bool unscaled) {
  m_Unscaled = unscaled;
  return *this;
}

GlidexDescr& GlidexDescr::SetLoopOnce() {
  m_Loop = EGlidexLoop::Once;
  m_Loops = 0;
  return *this;
}

GlidexDescr& GlidexDescr::SetLoopClamp(int loops) {
  m_Loop = EGlidexLoop::Clamp;
  // Zero and negative counts both become -1, which the m_Loops > 0 tests in _Tick never count
  // down.
  m_Loops = loops > 0 ? loops : -1;
  return *this;
}

GlidexDescr& GlidexDescr::SetLoopPingPong(int loops) {
  m_Loop = EGlidexLoop::PingPong;
  m_Loops = loops > 0 ? loops : -1;
  return *this;
}

GlidexDescr& GlidexDescr::SetOnStart(std::function<void()> onStart) {
  m_OnStart = std::move(onStart);
  return *this;
}

GlidexDescr& GlidexDescr::SetOnComplete(std::function<void()> onComplete) {
  m_OnComplete = std::move(onComplete);
  return *this;
}

GlidexDescr& GlidexDescr::Append(GlidexDescr& tween) {
  if (!m_IsSequence || !m_Live) {
    Log::Error("Glidex: only a live sequence takes parts");
    return *this;
  }
  if (&tween == this || !tween.m_Live || tween.m_IsSequence || tween.m_SequenceId >= 0) {
    Log::Error("Glidex: a sequence takes only a live tween that belongs to no other sequence");
    return *this;
  }
  tween.m_SequenceId = m_Id;
  Part part;
  part.tweenId = tween.m_Id;
  // Delay and length are copied here, so changing the tween's delay later does not move the part.
  // After 1 s of parts, a 2 s tween delayed by 0.5 s gets offset 1.5 and makes the sequence 3.5 s
  // long.
  part.offset = _SequenceLength() + tween.m_Delay;
  part.length = tween.m_Time;
  m_Parts.push_back(std::move(part));
  m_Time = _SequenceLength();
  return *this;
}

GlidexDescr& GlidexDescr::AppendDelay(float seconds) {
  if (!m_IsSequence) return *this;
  Part part;
  part.offset = _SequenceLength();
  part.length = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  m_Parts.push_back(std::move(part));
  m_Time = _SequenceLength();
  return *this;
}

GlidexDescr& GlidexDescr::AppendCallback(std::function<void()> callback) {
  if (!m_IsSequence) return *this;
  Part part;
  part.offset = _SequenceLength();
  part.callback = std::move(callback);
  m_Parts.push_back(std::move(part));
  return *this;
}

// Each part is placed at or after the end of the one before, so the last part's end is the whole
// length.
float GlidexDescr::_SequenceLength() const {
  return m_Parts.empty() ? 0.0f : m_Parts.back().offset + m_Parts.back().length;
}

GlidexDescr& GlidexDescr::Pause() {
  m_Paused = true;
  return *this;
}

GlidexDescr& GlidexDescr::Resume() {
  m_Paused = false;
  return *this;
}

SceneObject* GlidexDescr::TargetObject() const {
  if (!m_HasTarget || !_Alive()) return nullptr;
  return dynamic_cast<SceneObject*>(Object::Resolve(m_Object));
}

Transform* GlidexDescr::Target() const {
  SceneObject* object = TargetObject();
  return object != nullptr ? object->transform() : nullptr;
}

void GlidexDescr::_Begin() {
  m_Started = true;
  // Start values are captured before m_OnStart runs, so changes that callback makes to the target
  // do not alter them.
  if (m_Capture) m_Capture();
  if (m_OnStart) m_OnStart();
}

void GlidexDescr::_Apply(float ratio) {
  if (m_IsSequence) {
    _ApplySequence(ratio * m_Time);
    return;
  }
  if (!m_Set) return;
  m_Set(m_Ease ? m_Ease(ratio) : EvaluateEase(m_EaseKind, ratio));
}

void GlidexDescr::_ApplySequence(float seconds) {
  const int id = m_Id;
  const bool forward = m_Direction > 0;
  // By index: a call may append to the sequence or cancel it.
  for (std::size_t i = 0; i < m_Parts.size(); ++i) {
    if (!m_Live || m_Id != id) return;
    Part& part = m_Parts[i];
    const float local = seconds - part.offset;
    if (part.tweenId < 0) {
      if (part.callback && forward && local >= 0.0f && !part.completed) {
        part.completed = true;
        // Called through a copy, since the callback may append to m_Parts and move its elements.
        // The completed flag is set first so that a part runs once per loop.
        const std::function<void()> callback = part.callback;
        callback();
      }
      continue;
    }
    GlidexDescr* tween = Glidex::Descr(part.tweenId);
    if (tween == nullptr) continue;
    // A part not reached yet leaves its target to the parts before it.
    if (local < 0.0f && !tween->m_Started) continue;
    if (!tween->m_Started) {
      tween->_Begin();
      if (Glidex::Descr(part.tweenId) != tween) continue;
    }
    // At 2.5 s, a part with offset 1.5 and length 2 gets ratio 0.5. A part of no length jumps from
    // 0 to 1 at its offset, which also avoids dividing by zero.
    const float ratio = part.length > 0.0f ? std::clamp(local / part.length, 0.0f, 1.0f) : (local >= 0.0f ? 1.0f : 0.0f);
    tween->_Apply(ratio);
    if (forward && ratio >= 1.0f && !part.completed) {
      part.completed = true;
      if (Glidex::Descr(part.tweenId) == tween && tween->m_OnComplete) {
        const std::function<void()> onComplete = tween->m_OnComplete;
        onComplete();
      }
    }
  }
}

bool GlidexDescr::_Tick(float dt) {
  if (m_Fresh) {
    m_Fresh = false;
    dt = 0.0f;
  }
  if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
  if (m_Delay > 0.0f) {
    m_Delay -= dt;
    if (m_Delay > 0.0f) return true;
    // Time beyond the delay is played in this same tick: with 0.2 s left and a dt of 0.3, the
    // tween advances by 0.1.
    dt = -m_Delay;
    m_Delay = 0.0f;
  }
  const int id = m_Id;
  auto gone = [this, id] { return !m_Live || m_Id != id; };
  if (!m_Started) {
    _Begin();
    // True here means "not completed", so a tween cancelled by its callback is not reported as
    // finished.
    if (gone()) return true;
  }
  // A tween without duration ends at once whatever its loop setting, and the divisions by m_Time
  // below stay valid.
  if (m_Time <= 0.0f) {
    _Apply(1.0f);
    return false;
  }
  m_Passed += dt * static_cast<float>(m_Direction);
  if (m_Direction > 0 && m_Passed >= m_Time) {
    if (m_Loop == EGlidexLoop::PingPong) {
      // Reflects the overshoot: 1.2 s into a 1 s tween continues backwards from 0.8.
      const float back = std::max(0.0f, 2.0f * m_Time - m_Passed);
      // A sequence plays its last parts out before it turns.
      if (m_IsSequence) _Apply(1.0f);
      if (gone()) return true;
      m_Passed = back;
      m_Direction = -1;
      _Apply(m_Passed / m_Time);
      return true;
    }
    // Without a clamp loop the first end is the last. SetLoopClamp(3) counts 3, 2, 1 and ends on
    // the third pass.
    const bool last = m_Loop != EGlidexLoop::Clamp || (m_Loops > 0 && --m_Loops == 0);
    if (last) {
      m_Passed = m_Time;
      _Apply(1.0f);
      return false;
    }
    // A sequence plays its last parts out before it starts over.
    if (m_IsSequence) _Apply(1.0f);
    if (gone()) return true;
    // Keeps the overshoot, so 1.3 s of a 1 s loop resumes at 0.3. A tick spanning several loops
    // still counts as one.
    m_Passed = std::fmod(m_Passed, m_Time);
    for (Part& part : m_Parts) part.completed = false;
    _Apply(m_Passed / m_Time);
    return true;
  }
  if (m_Direction < 0 && m_Passed <= 0.0f) {
    // Back at the start, one round trip is done; the final one leaves the target at ratio 0.
    if (m_Loops > 0 && --m_Loops == 0) {
      m_Passed = 0.0f;
      _Apply(0.0f);
      return false;
    }
    m_Passed = std::min(m_Time, -m_Passed);
    m_Direction = 1;
    for (Part& part : m_Parts) part.completed = false;
    _Apply(m_Passed / m_Time);
    return true;
  }
  _Apply(m_Passed / m_Time);
  return true;
}

}  // namespace Engine::Tween
