#pragma once
// The objects a clip's curves animate below one animated object, found by
// path once and kept as channels: one channel for each distinct (object,
// target, property), shared by every clip that animates it, so that
// animators can blend clips channel by channel. Curves whose object is
// not there animate nothing (logged once per path).

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Ref.h"

namespace Engine {

class SceneObject;
class Renderer;

// Sampled channel values: a value and a weight a channel.
struct AnimationPose {
  std::vector<Vector4> values;
  std::vector<float> weights;
  void Reset(size_t channels);
};

class AnimationBinding {
public:
  AnimationBinding() = default;
  // A copy binds afresh (the channels point into the source's tree).
  AnimationBinding(const AnimationBinding&) {}
  AnimationBinding& operator=(const AnimationBinding&) {
    Clear();
    return *this;
  }

  // Channels are found below root from now on; forgets what was bound.
  void SetRoot(SceneObject* root);
  void Clear();

  // The channel of each curve of the clip (-1 where its object is missing).
  const std::vector<int>& Channels(const AnimationClip& clip);
  size_t channelCount() const { return m_Channels.size(); }
  CurveTarget target(int channel) const { return m_Channels[static_cast<size_t>(channel)].target; }

  // Adds the clip's values at that time, with that weight, to the pose.
  void Accumulate(const AnimationClip& clip, float time, float weight, AnimationPose& pose);
  // The channel's present value on its object.
  Vector4 Read(int channel) const;
  // Writes every weighted channel of the pose (weights normalised).
  void Write(const AnimationPose& pose);
  // Samples the clip at that time and writes it at once.
  void Apply(const AnimationClip& clip, float time);

  // Moves the renderers whose material values were written since the last
  // call into out (appended).
  void TakeTouchedRenderers(std::vector<Ref<Renderer>>& out);

private:
  struct Channel {
    CurveTarget target = CurveTarget::Position;
    Ref<SceneObject> object;
    int property = 0;
  };

  void WriteChannel(int channel, const Vector4& value);

  Ref<SceneObject> m_Root;
  std::vector<Channel> m_Channels;
  std::unordered_map<std::string, int> m_ChannelByKey;
  std::unordered_map<const AnimationClip*, std::vector<int>> m_ClipChannels;
  std::unordered_set<std::string> m_Reported;
  std::vector<Ref<Renderer>> m_Touched;
  AnimationPose m_Scratch;
};

}  // namespace Engine
