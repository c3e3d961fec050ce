/*
 * Keeps tweens in a pool of slots and advances them once per frame from a frame loop hook. The
 * factory functions allocate a descriptor and fill in its capture step, which reads the start
 * value, and its set step, which writes the value for a progress. Update ticks descriptors, frees
 * those that are done and then calls their completion. Callers hold ids, which stop matching when
 * a slot is reused. Since callbacks may create or cancel tweens at almost any point, freed slots
 * are wiped only while no callback scope is open.
 */
#include "engine/tween/Glidex.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/TweenRunner.h"

namespace Engine::Tween {

namespace {

// An id holds the slot in its low 16 bits and the serial above them: serial 3 in slot 5 gives 3 *
// 65536 + 5 = 196613.
constexpr int kSlotBits = 16;
constexpr int kMaxSlots = 1 << kSlotBits;
constexpr int kSlotMask = kMaxSlots - 1;
// Serials stay below 2^15 so that every id is a positive int.
constexpr int kMaxSerial = (1 << 15) - 1;

struct State {
  std::vector<std::unique_ptr<GlidexDescr>> slots;
  // Parallel to slots: the serial last handed out for each one.
  std::vector<int> serials;
  std::vector<int> free;
  // Slots freed while callbacks run: their callables may be on the stack,
  // so they are reused only once no callback runs.
  std::vector<int> released;
  // Tweens made during a tick wait for the next one.
  std::vector<int> bornInTick;
  int live = 0;
  int callbackDepth = 0;
  bool ticking = false;
  // Handed out when every slot is taken: never live, never ticked.
  GlidexDescr refused;
};

State& S() {
  static State s_State;
  return s_State;
}

// Marks a stretch in which callbacks may run. It counts, so scopes can nest, and the destructor
// keeps the count right when a callback throws. Leaving a scope does not reclaim by itself; the
// next Allocate, Free or Update does.
struct CallbackScope {
  CallbackScope() { ++S().callbackDepth; }
  ~CallbackScope() { --S().callbackDepth; }
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;
};

// Whether the frame loop holds the tick hook. The hook's own guard clears
// it when the loop lets go of the hook (a reset of the loop drops every
// hook), so a tween made afterwards puts the hook back. Plain statics: the
// guard may go with the loop's state at exit, after the pool's.
bool s_HookInstalled = false;
int s_HookId = 0;

struct HookGuard {
  ~HookGuard() { s_HookInstalled = false; }
};

void EnsureHook() {
  if (s_HookInstalled) return;
  // The hook's callable owns the guard, so the guard's destructor runs when the last copy of that
  // callable is destroyed.
  auto guard = std::make_shared<HookGuard>();
  s_HookId = FrameLoop::AddHook(FrameHook::BeforeLateUpdate, [guard] { Glidex::Update(); });
  s_HookInstalled = true;
}

// Assigning a fresh descriptor destroys the old callables and what they captured, which is why it
// has to wait until the callback depth is 0.
void ReclaimReleased() {
  State& s = S();
  if (s.callbackDepth > 0) return;
  for (int slot : s.released) {
    *s.slots[slot] = GlidexDescr();
    s.free.push_back(slot);
  }
  s.released.clear();
}

}  // namespace

// Friend of GlidexDescr: the pool's bookkeeping.
class GlidexPool {
public:
  static GlidexDescr& Allocate(const SceneObject* object, const Component* component);
  static void Free(GlidexDescr& descr);
  // Colours blend as the UI's cross-fades do (progress kept within 0..1).
  static GlidexDescr& GraphicColour(UI::Graphic* graphic, const Color& to, float time,
                                    UI::ColorTween::ColorTweenMode mode);
};

// Takes a free slot or adds one, gives it a new id and ties it to its target by handle. The
// reference stays valid while the slot vector grows, because the vector holds pointers.
GlidexDescr& GlidexPool::Allocate(const SceneObject* object, const Component* component) {
  State& s = S();
  ReclaimReleased();
  if (s.free.empty()) {
    if (static_cast<int>(s.slots.size()) >= kMaxSlots) {
      Log::Error("Glidex: " + std::to_string(kMaxSlots) + " tweens are running; no further tween is started");
      // Wiped each time, so that what one refused caller has set on it does not reach the next.
      s.refused = GlidexDescr();
      return s.refused;
    }
    s.slots.push_back(std::make_unique<GlidexDescr>());
    s.serials.push_back(0);
    s.free.push_back(static_cast<int>(s.slots.size()) - 1);
  }
  const int slot = s.free.back();
  s.free.pop_back();
  // Runs 1 to 32767 and then back to 1, never 0: 32767 % 32767 + 1 = 1. An old id can therefore
  // match again only after its slot has been reused that many times.
  s.serials[slot] = s.serials[slot] % kMaxSerial + 1;
  GlidexDescr& descr = *s.slots[slot];
  descr._Reset((s.serials[slot] << kSlotBits) | slot);
  descr.m_Live = true;
  if (object != nullptr) {
    descr.m_HasTarget = true;
    descr.m_Object = object->handle();
  }
  if (component != nullptr) {
    descr.m_HasComponent = true;
    descr.m_Component = component->handle();
  }
  // The tick loop looks ids up here, since a new tween may land in a slot the loop has yet to
  // reach.
  if (s.ticking) s.bornInTick.push_back(descr.Id());
  EnsureHook();
  ++s.live;
  return descr;
}

// Ends a tween without calling its completion, together with the parts of a sequence. Freeing
// twice is harmless, as the live flag is tested first and cleared before the parts are visited.
void GlidexPool::Free(GlidexDescr& descr) {
  if (!descr.m_Live) return;
  State& s = S();
  descr.m_Live = false;
  --s.live;
  s.released.push_back(descr.Id() & kSlotMask);
  if (descr.m_IsSequence) {
    for (const GlidexDescr::Part& part : descr.m_Parts) {
      // A negative id marks a part that has no tween of its own.
      GlidexDescr* child = part.tweenId >= 0 ? Glidex::Descr(part.tweenId) : nullptr;
      // A part whose target died is no longer found by id, but holds its slot.
      if (child == nullptr && part.tweenId >= 0) {
        const int slot = part.tweenId & kSlotMask;
        if (slot < static_cast<int>(s.slots.size()) && s.slots[slot]->Id() == part.tweenId) child = s.slots[slot].get();
      }
      // Frees only a tween that still belongs to this sequence.
      if (child != nullptr && child->m_SequenceId == descr.Id()) Free(*child);
    }
  }
  ReclaimReleased();
}

namespace {

// Progress outside 0..1 carries on past the ends: from 0 to 10, a p of 1.1 gives 11.
template <class V>
V LerpUnclamped(const V& from, const V& to, float p) {
  return from + (to - from) * p;
}

}  // namespace

GlidexDescr& GlidexPool::GraphicColour(UI::Graphic* graphic, const Color& to, float time,
                                       UI::ColorTween::ColorTweenMode mode) {
  GlidexDescr& descr = Allocate(graphic != nullptr ? graphic->sceneObject() : nullptr, graphic);
  // The caller still gets a live descriptor to chain settings on; it has no set step and so
  // changes nothing.
  if (graphic == nullptr) return descr;
  // Shared because the capture step writes the start colour and the set step reads it; copies of
  // the two callables must keep using the same object.
  auto blend = std::make_shared<UI::ColorTween>();
  blend->tweenMode = mode;
  blend->onColorChange = [graphic](const Color& colour) { graphic->SetColor(colour); };
  descr.m_Time = time;
  descr.m_Capture = [graphic, blend, to] {
    blend->startColor = graphic->color();
    blend->targetColor = to;
  };
  descr.m_Set = [blend](float p) { blend->TweenValue(p); };
  return descr;
}

namespace {

// NaN, infinite, zero and negative times become 0.
float SafeTime(float time) { return std::isfinite(time) && time > 0.0f ? time : 0.0f; }

}  // namespace

// Here rather than with the rest of the descriptor: its callbacks run under
// the pool's callback guard like every other.
void GlidexDescr::UpdateLast() {
  // Puts the tween at its final value without freeing it or calling its completion.
  if (!_Alive()) return;
  CallbackScope scope;
  const int id = m_Id;
  if (!m_Started) {
    _Begin();
    // The tween may have been ended during _Begin, and then its value must not be applied.
    if (!m_Live || m_Id != id) return;
  }
  m_Delay = 0.0f;
  // A ping-pong ends where it began, so its final value is the one at progress 0.
  if (m_Loop == EGlidexLoop::PingPong) {
    m_Passed = 0.0f;
    _Apply(0.0f);
  } else {
    m_Passed = m_Time;
    _Apply(1.0f);
  }
}

// The caller supplies both ends, so there is no capture step. With an empty onUpdate nothing is
// written and the tween only measures time.
GlidexDescr& Glidex::Value(SceneObject* object, std::function<void(float)> onUpdate, float from, float to, float time) {
  GlidexDescr& descr = GlidexPool::Allocate(object, nullptr);
  descr.m_Time = SafeTime(time);
  if (onUpdate) descr.m_Set = [onUpdate, from, to](float p) { onUpdate(from + (to - from) * p); };
  return descr;
}

GlidexDescr& Glidex::Value(SceneObject* object, std::function<void(const Vector3&)> onUpdate, const Vector3& from,
                           const Vector3& to, float time) {
  GlidexDescr& descr = GlidexPool::Allocate(object, nullptr);
  descr.m_Time = SafeTime(time);
  if (onUpdate) descr.m_Set = [onUpdate, from, to](float p) { onUpdate(LerpUnclamped(from, to, p)); };
  return descr;
}

GlidexDescr& Glidex::Value(SceneObject* object, std::function<void(const Engine::Color&)> onUpdate,
                           const Engine::Color& from, const Engine::Color& to, float time) {
  GlidexDescr& descr = GlidexPool::Allocate(object, nullptr);
  descr.m_Time = SafeTime(time);
  if (onUpdate) descr.m_Set = [onUpdate, from, to](float p) { onUpdate(Engine::Color::LerpUnclamped(from, to, p)); };
  return descr;
}

GlidexDescr& Glidex::Scale(SceneObject* object, const Vector3& to, float time) {
  GlidexDescr& descr = GlidexPool::Allocate(object, nullptr);
  if (object == nullptr) return descr;
  Transform* transform = object->transform();
  // Filled by the capture step and read by the set step, so the tween starts from the scale found
  // at capture and not from the one at this call.
  auto from = std::make_shared<Vector3>();
  descr.m_Time = SafeTime(time);
  descr.m_Capture = [transform, from] { *from = transform->localScale(); };
  descr.m_Set = [transform, from, to](float p) { transform->SetLocalScale(LerpUnclamped(*from, to, p)); };
  return descr;
}

GlidexDescr& Glidex::Size(UI::RectTransform* rect, const Vector2& to, float time) {
  GlidexDescr& descr = GlidexPool::Allocate(rect != nullptr ? rect->sceneObject() : nullptr, rect);
  if (rect == nullptr) return descr;
  auto from = std::make_shared<Vector2>();
  descr.m_Time = SafeTime(time);
  descr.m_Capture = [rect, from] { *from = rect->sizeDelta(); };
  descr.m_Set = [rect, from, to](float p) { rect->SetSizeDelta(LerpUnclamped(*from, to, p)); };
  return descr;
}

GlidexDescr& Glidex::RotateAround(SceneObject* object, const Vector3& axis, float degrees, float time) {
  GlidexDescr& descr = GlidexPool::Allocate(object, nullptr);
  if (object == nullptr) return descr;
  Transform* transform = object->transform();
  auto from = std::make_shared<Quaternion>();
  descr.m_Time = SafeTime(time);
  descr.m_Capture = [transform, from] { *from = transform->rotation(); };
  descr.m_Set = [transform, from, axis, degrees](float p) {
    // Turns from the captured rotation by a share of the angle instead of adding to the current
    // one, so errors do not build up. Full turns work too: 360 degrees at p 0.25 is a quarter
    // turn, while a blend between the two end rotations would not move.
    transform->SetRotation(Quat::AngleAxis(degrees * p, axis) * *from);
  };
  return descr;
}

GlidexDescr& Glidex::Alpha(UI::CanvasGroup* group, float to, float time) {
  GlidexDescr& descr = GlidexPool::Allocate(group != nullptr ? group->sceneObject() : nullptr, group);
  if (group == nullptr) return descr;
  auto from = std::make_shared<float>();
  descr.m_Time = SafeTime(time);
  descr.m_Capture = [group, from] { *from = group->alpha(); };
  descr.m_Set = [group, from, to](float p) { group->SetAlpha(*from + (to - *from) * p); };
  return descr;
}

GlidexDescr& Glidex::Alpha(UI::Graphic* graphic, float to, float time) {
  return GlidexPool::GraphicColour(graphic, Engine::Color(0.0f, 0.0f, 0.0f, to), SafeTime(time),
                       UI::ColorTween::ColorTweenMode::Alpha);
}

GlidexDescr& Glidex::Color(UI::Graphic* graphic, const Engine::Color& to, float time) {
  return GlidexPool::GraphicColour(graphic, to, SafeTime(time), UI::ColorTween::ColorTweenMode::All);
}

GlidexDescr& Glidex::MoveLocalX(SceneObject* object, float to, float time) {
  GlidexDescr& descr = GlidexPool::Allocate(object, nullptr);
  if (object == nullptr) return descr;
  Transform* transform = object->transform();
  auto from = std::make_shared<float>();
  descr.m_Time = SafeTime(time);
  descr.m_Capture = [transform, from] { *from = transform->localPosition().x; };
  descr.m_Set = [transform, from, to](float p) {
    // Read afresh on each step so that only x is overwritten; y and z may be changed by others
    // meanwhile.
    Vector3 position = transform->localPosition();
    position.x = *from + (to - *from) * p;
    transform->SetLocalPosition(position);
  };
  return descr;
}

GlidexDescr& Glidex::Sequence() {
  GlidexDescr& descr = GlidexPool::Allocate(nullptr, nullptr);
  descr.m_IsSequence = true;
  return descr;
}

// Finds a tween only while the whole id matches. After slot 5 moves from serial 3 to 4, id 196613
// still leads to slot 5 but no longer equals its id, so the result is null. Null also comes back
// for negative ids and for tweens that are no longer alive.
GlidexDescr* Glidex::Descr(int id) {
  if (id < 0) return nullptr;
  State& s = S();
  const int slot = id & kSlotMask;
  if (slot >= static_cast<int>(s.slots.size())) return nullptr;
  GlidexDescr* descr = s.slots[slot].get();
  return descr->Id() == id && descr->_Alive() ? descr : nullptr;
}

bool Glidex::IsTweening(const SceneObject* object) {
  if (object == nullptr) return false;
  for (const auto& descr : S().slots) {
    if (descr->_Alive() && descr->m_HasTarget && descr->m_Object == object->handle()) return true;
  }
  return false;
}

void Glidex::Pause(int id) {
  if (GlidexDescr* descr = Descr(id)) descr->Pause();
}

void Glidex::Resume(int id) {
  if (GlidexDescr* descr = Descr(id)) descr->Resume();
}

void Glidex::Cancel(int id, bool callOnComplete) {
  GlidexDescr* descr = Descr(id);
  if (descr == nullptr) return;
  // Keeps the descriptor from being wiped or reused until the completion callback has returned.
  CallbackScope scope;
  const std::function<void()> onComplete = callOnComplete ? descr->m_OnComplete : nullptr;
  // Freed before the callback, which thus finds the tween gone and may start another.
  GlidexPool::Free(*descr);
  if (onComplete) onComplete();
}

void Glidex::Cancel(const SceneObject* object) {
  if (object == nullptr) return;
  State& s = S();
  // Holds back reclaiming during the walk, so freeing a sequence and its parts wipes no descriptor
  // the loop has yet to visit.
  CallbackScope scope;
  for (const auto& descr : s.slots) {
    if (descr->m_Live && descr->m_HasTarget && descr->m_Object == object->handle()) GlidexPool::Free(*descr);
  }
}

void Glidex::CancelAll() {
  CallbackScope scope;
  // Free passes over slots that are not live, so no test is needed here.
  for (const auto& descr : S().slots) GlidexPool::Free(*descr);
}

// Counts slots ever made, in use or not; the pool does not shrink while running.
int Glidex::Capacity() { return static_cast<int>(S().slots.size()); }

int Glidex::RunningCount() { return S().live; }

void Glidex::Update() {
  State& s = S();
  // A callback that calls Update would otherwise advance the tweens twice in one frame.
  if (s.ticking) return;
  // Closed by its destructor, so an exception cannot leave the pool marked as ticking, which would
  // block later updates.
  struct TickScope {
    TickScope() { S().ticking = true; }
    ~TickScope() {
      S().ticking = false;
      S().bornInTick.clear();
    }
  } tick;
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  {
    CallbackScope scope;
    // Fixed up front: slots added by callbacks hold tweens born in this tick, which wait anyway.
    const std::size_t count = s.slots.size();
    for (std::size_t i = 0; i < count; ++i) {
      GlidexDescr& descr = *s.slots[i];
      // Tweens that belong to a sequence are not ticked here on their own.
      if (!descr.m_Live || descr.m_SequenceId >= 0) continue;
      const int id = descr.Id();
      if (!descr._Alive()) {
        // The target went away: the tween stops without completing.
        GlidexPool::Free(descr);
        continue;
      }
      if (descr.m_Paused || std::find(s.bornInTick.begin(), s.bornInTick.end(), id) != s.bornInTick.end()) continue;
      bool running = true;
      try {
        running = descr._Tick(descr.m_Unscaled ? unscaled : scaled);
      } catch (const std::exception& e) {
        Log::Error(std::string("Glidex: a tween's callback failed (") + e.what() + "); the tween is cancelled");
        // The callback may have cancelled the tween before it threw, so liveness and id are tested
        // first. The remaining tweens go on as usual.
        if (descr.m_Live && descr.Id() == id) GlidexPool::Free(descr);
        continue;
      }
      // A tween cancelled by its own callback must not go on to complete.
      if (running || !descr.m_Live || descr.Id() != id) continue;
      // Copied out because the tween is freed before its completion runs; the callback sees it as
      // finished.
      const std::function<void()> onComplete = descr.m_OnComplete;
      GlidexPool::Free(descr);
      if (!onComplete) continue;
      try {
        onComplete();
      } catch (const std::exception& e) {
        Log::Error(std::string("Glidex: a tween's completion callback failed (") + e.what() + ")");
      }
    }
  }
  // Runs after the scope above has closed, so slots freed in this tick can be reused at once
  // unless an outer callback is still running.
  ReclaimReleased();
}

// Drops the pool at once, so descriptor references become invalid. Serials start over as well,
// which means ids kept from before may match new tweens.
void Glidex::ResetForTests() {
  State& s = S();
  FrameLoop::RemoveHook(s_HookId);
  s_HookInstalled = false;
  s.slots.clear();
  s.serials.clear();
  s.free.clear();
  s.released.clear();
  s.bornInTick.clear();
  s.live = 0;
  s.callbackDepth = 0;
  s.ticking = false;
}

}  // namespace Engine::Tween
