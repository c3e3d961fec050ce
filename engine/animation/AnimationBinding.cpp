/*
 * Turns a clip's curves into indices of a shared channel table, then blends and writes values
 * through those indices. Accumulate adds weighted samples of one or more clips to a pose, Write
 * divides each channel's sum by its weight and puts it on the object, and Apply does both for a
 * single clip. Channels are only appended until Clear empties the table, so a filled pose must not
 * be carried across SetRoot. Renderers whose material values change are gathered until
 * TakeTouchedRenderers hands them over.
 */
#include "engine/animation/AnimationBinding.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// Curve values keep w last, while Quaternion's constructor takes it first.
Quaternion ToQuat(const Vector4& v) { return Quaternion(v.w, v.x, v.y, v.z); }
Vector4 FromQuat(const Quaternion& q) { return Vector4(q.x, q.y, q.z, q.w); }

}  // namespace

// Leaves both arrays equally long and zeroed; a weight of 0 marks a channel that no clip has
// reached.
void AnimationPose::Reset(size_t channels) {
  values.assign(channels, Vector4(0.0f));
  weights.assign(channels, 0.0f);
}

void AnimationBinding::SetRoot(SceneObject* root) {
  // Clear also nulls the root, so it has to run before the new one is stored.
  Clear();
  m_Root = root;
}

void AnimationBinding::Clear() {
  m_Root = nullptr;
  m_Channels.clear();
  m_ChannelByKey.clear();
  m_ClipChannels.clear();
  m_Reported.clear();
  m_Touched.clear();
}

const std::vector<int>& AnimationBinding::Channels(const AnimationClip& clip) {
  auto found = m_ClipChannels.find(&clip);
  // A clip whose curves changed since (or a new clip where a freed one was)
  // binds again.
  if (found != m_ClipChannels.end() && found->second.size() == clip.curves.size()) return found->second;
  // emplace at the end keeps an existing entry, so the outdated list has to go first.
  if (found != m_ClipChannels.end()) m_ClipChannels.erase(found);
  std::vector<int> channels;
  channels.reserve(clip.curves.size());
  SceneObject* root = m_Root.get();
  for (const AnimationCurve& curve : clip.curves) {
    // An empty path means the root itself. Without a root every curve gets -1 and nothing is
    // logged.
    SceneObject* object = root == nullptr ? nullptr : curve.path.empty() ? root : root->FindChild(curve.path);
    std::string problem;
    if (root != nullptr && object == nullptr) {
      problem = "animates '" + curve.path + "', which is not below it";
    } else if (object != nullptr && curve.target == CurveTarget::MaterialFloat && object->GetComponent<Renderer>() == nullptr) {
      problem = "animates '" + curve.property + "' on '" + curve.path + "', which has no renderer";
      object = nullptr;
    }
    // A problem is set only when there is a root, so its name can be read here. The insert
    // succeeds once per path and property, which keeps repeated bindings from logging again.
    if (!problem.empty() && m_Reported.insert(curve.path + "|" + curve.property).second)
      Log::Warning("Animation on '" + root->name() + "': clip '" + clip.name + "' " + problem);
    if (object == nullptr) {
      channels.push_back(-1);
      continue;
    }
    // For example "12:3:1:" is the rotation of the object with handle index 12 and generation 3.
    // The generation keeps a new object in a reused slot apart from the old one.
    const std::string key = std::to_string(object->handle().index) + ":" + std::to_string(object->handle().generation) + ":" +
                            std::to_string(static_cast<int>(curve.target)) + ":" + curve.property;
    // The table's present size is the index the new channel gets from push_back below, so the two
    // must stay in step.
    auto [it, added] = m_ChannelByKey.try_emplace(key, static_cast<int>(m_Channels.size()));
    if (added) {
      Channel channel;
      channel.target = curve.target;
      channel.object = object;
      if (curve.target == CurveTarget::MaterialFloat) channel.property = Shader::PropertyToID(curve.property);
      m_Channels.push_back(channel);
    }
    channels.push_back(it->second);
  }
  return m_ClipChannels.emplace(&clip, std::move(channels)).first->second;
}

void AnimationBinding::Accumulate(const AnimationClip& clip, float time, float weight, AnimationPose& pose) {
  if (weight <= 0.0f) return;
  // Has to come before the size check below, since binding a new clip can append channels that the
  // pose has no slots for yet.
  const std::vector<int>& channels = Channels(clip);
  if (pose.values.size() < m_Channels.size()) {
    pose.values.resize(m_Channels.size(), Vector4(0.0f));
    pose.weights.resize(m_Channels.size(), 0.0f);
  }
  for (size_t i = 0; i < clip.curves.size(); ++i) {
    const int c = channels[i];
    if (c < 0) continue;
    const size_t slot = static_cast<size_t>(c);
    Vector4 v = clip.curves[i].Evaluate(time);
    // Rotations add up on one side of the sphere (q and -q are the same
    // rotation).
    if (m_Channels[slot].target == CurveTarget::Rotation && pose.weights[slot] > 0.0f &&
        glm::dot(v, pose.values[slot]) < 0.0f)
      v = -v;
    pose.values[slot] += v * weight;
    pose.weights[slot] += weight;
  }
}

// Gives values in the layout WriteChannel takes: rotations as (x, y, z, w), flags and floats
// readable from x. A bad index or an object that is gone gives zero.
Vector4 AnimationBinding::Read(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(m_Channels.size())) return Vector4(0.0f);
  const Channel& c = m_Channels[static_cast<size_t>(channel)];
  SceneObject* object = c.object.get();
  if (object == nullptr) return Vector4(0.0f);
  switch (c.target) {
    case CurveTarget::Position: return Vector4(object->transform()->localPosition(), 0.0f);
    case CurveTarget::Rotation: return FromQuat(object->transform()->localRotation());
    case CurveTarget::Scale: return Vector4(object->transform()->localScale(), 0.0f);
    case CurveTarget::Active: return Vector4(object->activeSelf() ? 1.0f : 0.0f);
    case CurveTarget::MaterialFloat: {
      Renderer* renderer = object->GetComponent<Renderer>();
      if (renderer == nullptr) return Vector4(0.0f);
      // A value in the renderer's own block wins over the shared material's.
      if (renderer->propertyBlock().HasProperty(c.property)) return Vector4(renderer->propertyBlock().GetFloat(c.property));
      const auto material = renderer->sharedMaterial();
      return Vector4(material ? material->GetFloat(c.property) : 0.0f);
    }
  }
  return Vector4(0.0f);
}

void AnimationBinding::WriteChannel(int channel, const Vector4& value) {
  const Channel& c = m_Channels[static_cast<size_t>(channel)];
  SceneObject* object = c.object.get();
  if (object == nullptr) return;
  switch (c.target) {
    case CurveTarget::Position: object->transform()->SetLocalPosition(Vector3(value)); break;
    case CurveTarget::Rotation: object->transform()->SetLocalRotation(Quat::Normalize(ToQuat(value))); break;
    case CurveTarget::Scale: object->transform()->SetLocalScale(Vector3(value)); break;
    case CurveTarget::Active: {
      // Blended flags are settled here: "on" at weight 0.3 with "off" at 0.7 gives 0.3, so the
      // object is switched off.
      const bool active = value.x > 0.5f;
      if (object->activeSelf() != active) object->SetActive(active);
      break;
    }
    case CurveTarget::MaterialFloat: {
      Renderer* renderer = object->GetComponent<Renderer>();
      if (renderer == nullptr) break;
      // Through the renderer's property block: the materials stay shared.
      const MaterialPropertyBlock& current = renderer->propertyBlock();
      // An unchanged value skips the block copy and does not list the renderer as touched.
      if (current.HasProperty(c.property) && current.GetFloat(c.property) == value.x) break;
      MaterialPropertyBlock block = current;
      block.SetFloat(c.property, value.x);
      renderer->SetPropertyBlock(block);
      if (std::find(m_Touched.begin(), m_Touched.end(), renderer) == m_Touched.end()) m_Touched.emplace_back(renderer);
      break;
    }
  }
}

void AnimationBinding::Write(const AnimationPose& pose) {
  const size_t n = std::min(pose.values.size(), m_Channels.size());
  for (size_t i = 0; i < n; ++i) {
    const float w = pose.weights[i];
    // Channels no clip reached keep what their object has; this also avoids dividing by zero.
    if (w <= 0.0f) continue;
    // Example: 2 at weight 0.5 plus 4 at weight 0.25 is stored as 2 with weight 0.75, and is
    // written as about 2.67.
    WriteChannel(static_cast<int>(i), pose.values[i] / w);
  }
}

void AnimationBinding::Apply(const AnimationClip& clip, float time) {
  // Clears the last call's sums but keeps the allocation; Accumulate grows the pose if the clip
  // binds new channels.
  m_Scratch.Reset(m_Channels.size());
  Accumulate(clip, time, 1.0f, m_Scratch);
  Write(m_Scratch);
}

void AnimationBinding::TakeTouchedRenderers(std::vector<Ref<Renderer>>& out) {
  out.insert(out.end(), m_Touched.begin(), m_Touched.end());
  m_Touched.clear();
}

}  // namespace Engine
