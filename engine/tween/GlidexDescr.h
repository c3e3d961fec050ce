#pragma once
// One tween of the Glidex library: what it moves, over how long, on which
// curve and clock, how it loops, and what it calls. Made by the Glidex
// factories, which hand back a reference for chained set-up:
//
//   int id = Glidex::Scale(card, Vector3(1.07f), 0.84f).SetLoopPingPong().SetEase(EGlidexEase::EaseInCubic).Id();
//
// A descriptor belongs to the library: it is valid until the tween
// completes or is cancelled, after which the library reuses it for another
// tween. Keep the id, not the reference, and look it up (Glidex::Descr).
//
// Its first tick after creation (or after its delay ran out) applies the
// start and consumes no time, so a tween of 1 s ticked every 0.25 s shows
// 0, 0.25, 0.5, 0.75 and 1 and completes on the fifth tick.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/ObjectHandle.h"
#include "engine/tween/GlidexEase.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Engine::Tween {

// NotUsed: no loop was asked for; the tween plays once.
enum class EGlidexLoop { NotUsed, Once, Clamp, PingPong };

class GlidexDescr {
public:
  // (serial << 16) | slot; never reused while the tween lives.
  int Id() const { return m_Id; }
  bool IsSequence() const { return m_IsSequence; }

  GlidexDescr& SetEase(EGlidexEase ease);
  GlidexDescr& SetEase(GlidexEaseFunction ease);
  // Seconds before the tween starts (its start values are taken then).
  GlidexDescr& SetDelay(float seconds);
  // Counts real seconds, not scaled ones.
  GlidexDescr& SetUnscaledTime(bool unscaled = true);
  GlidexDescr& SetLoopOnce();
  // Restarts from the start; loops < 0: for ever.
  GlidexDescr& SetLoopClamp(int loops = -1);
  // There and back again counts one loop; loops < 0: for ever.
  GlidexDescr& SetLoopPingPong(int loops = -1);
  GlidexDescr& SetOnStart(std::function<void()> onStart);
  GlidexDescr& SetOnComplete(std::function<void()> onComplete);
  bool HasOnComplete() const { return static_cast<bool>(m_OnComplete); }
  const std::function<void()>& OnComplete() const { return m_OnComplete; }

  // A sequence plays its parts one after another: tweens (which it then
  // owns: they play only as its parts), pauses and calls.
  GlidexDescr& Append(GlidexDescr& tween);
  GlidexDescr& AppendDelay(float seconds);
  GlidexDescr& AppendCallback(std::function<void()> callback);

  GlidexDescr& Pause();
  GlidexDescr& Resume();
  bool IsPaused() const { return m_Paused; }

  EGlidexLoop LoopType() const { return m_Loop; }
  float Duration() const { return m_Time; }
  float Delay() const { return m_Delay; }
  // Seconds played into the current loop.
  float Passed() const { return m_Passed; }
  // The scene object it runs on and that object's transform; null when it
  // runs on none or the object is gone.
  SceneObject* TargetObject() const;
  Transform* Target() const;
  bool HasTarget() const { return m_HasTarget; }

  // Puts the tween at once where it would end (ping-pong back at its
  // start) without completing it; Glidex::Cancel then stops it.
  void UpdateLast();

private:
  friend class Glidex;
  friend class GlidexPool;

  struct Part {
    int tweenId = -1;
    float offset = 0.0f;
    float length = 0.0f;
    std::function<void()> callback;
    bool completed = false;
  };

  void _Reset(int id);
  bool _Alive() const;
  void _Begin();
  // Applies the tween at this point of its loop (0..1, before easing).
  void _Apply(float ratio);
  void _ApplySequence(float seconds);
  // Advances by dt; false once the tween completed.
  bool _Tick(float dt);
  float _SequenceLength() const;

  int m_Id = -1;
  bool m_Live = false;
  bool m_Fresh = true;
  bool m_Started = false;
  bool m_Paused = false;
  bool m_Unscaled = false;
  bool m_HasTarget = false;
  bool m_HasComponent = false;
  ObjectHandle m_Object;
  ObjectHandle m_Component;
  float m_Time = 0.0f;
  float m_Delay = 0.0f;
  float m_Passed = 0.0f;
  int m_Direction = 1;
  EGlidexLoop m_Loop = EGlidexLoop::NotUsed;
  int m_Loops = 0;
  EGlidexEase m_EaseKind = EGlidexEase::Linear;
  GlidexEaseFunction m_Ease;
  // Takes the start values when the tween starts; applies an eased ratio.
  std::function<void()> m_Capture;
  std::function<void(float)> m_Set;
  std::function<void()> m_OnStart;
  std::function<void()> m_OnComplete;
  bool m_IsSequence = false;
  int m_SequenceId = -1;
  std::vector<Part> m_Parts;
};

}  // namespace Engine::Tween
