#pragma once
// ClipPlayer: plays one clip at a time on its object's tree (doors, rings,
// labels). It holds named clip states, the first added being the default:
//
//   auto* player = door->AddComponent<ClipPlayer>();
//   player->SetClip(openClip);
//   ClipState* s = player->defaultState();
//   s->SetNormalizedTime(1.0f);
//   s->speed = -1.0f;        // backward from the end
//   player->Play();
//
// A Once state that ends stops there and reads normalised time 1 after a
// forward pass and 0 after a backward one (never below 0) until it is given
// a time or played again; played again, it starts over from the start of
// its direction. ClampForever holds the last pose and keeps playing; Loop
// wraps. Play leaves a state's time as it is otherwise. Stop stops every
// state and rewinds it to the start of its direction; the pose stays as
// last written. Sample writes the current state's pose at once. Events
// fire once per pass, in either direction, on the object's components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationDriver.h"
#include "engine/animation/AnimationEventPass.h"

namespace Engine {

class ClipState {
public:
  ClipState(std::string name, std::shared_ptr<AnimationClip> clip);

  const std::string& name() const { return m_Name; }
  const std::shared_ptr<AnimationClip>& clip() const { return m_Clip; }
  float length() const { return m_Clip ? m_Clip->length : 0.0f; }

  // Seconds into the clip, in [0, length].
  float time() const { return m_Time; }
  void SetTime(float seconds);
  // time / length; 0 for a clip of no length.
  float normalizedTime() const;
  void SetNormalizedTime(float normalized);

  // Scales playback; negative plays backward.
  float speed = 1.0f;
  WrapMode wrapMode = WrapMode::Once;

  bool isPlaying() const { return m_Playing; }

private:
  friend class ClipPlayer;

  std::string m_Name;
  std::shared_ptr<AnimationClip> m_Clip;
  float m_Time = 0.0f;
  bool m_Playing = false;
  // A Once or ClampForever pass reached its end (and no time was set since).
  bool m_Ended = false;
  AnimationEventPass m_Pass;
};

class ClipPlayer : public Cloneable<ClipPlayer, AnimationDriver> {
public:
  // Plays the default clip whenever the player becomes enabled.
  bool playAutomatically = false;

  // Makes the clip the default (adding it under its name when not there).
  void SetClip(std::shared_ptr<AnimationClip> clip);
  const std::shared_ptr<AnimationClip>& clip() const { return m_Default; }
  // Adds a state under that name (the clip's when empty); the first added
  // becomes the default. A name already there gets the new clip.
  void AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
  int clipCount() const { return static_cast<int>(m_States.size()); }

  ClipState* GetState(std::string_view name);
  ClipState* defaultState();

  // Plays the default clip, or the named one; false (logged) when there is
  // no such clip. Other states stop.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;

  // Writes the pose of the state last played (else the default's) at its
  // time, now. Fires no events.
  void Sample();

protected:
  void OnEnable() override;
  void Animate(float deltaSeconds) override;

private:
  bool PlayState(ClipState& state);
  ClipState* Current();
  static void Rewind(ClipState& state);

  std::vector<ClipState> m_States;
  std::shared_ptr<AnimationClip> m_Default;
  std::string m_CurrentName;
  AnimationEventSender m_Sender;
};

}  // namespace Engine
