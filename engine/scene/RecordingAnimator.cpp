/*
 * Logs the animator calls it gets and answers state and parameter queries from what they left
 * behind. Calls are stored by hash; names go to a separate map and are joined back only when the
 * log is written out as text.
 */
#include "engine/scene/RecordingAnimator.h"

#include <cstdio>

#include "engine/core/AnimationHash.h"

namespace Engine {

namespace {

// %g keeps six significant digits, which hides float rounding: 0.2f prints as 0.2.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

RecordingAnimator::RecordingAnimator(const RecordingAnimator& other)
    : Cloneable<RecordingAnimator>(other), IAnimator(other), clips(other.clips), m_Names(other.m_Names) {}

std::int32_t RecordingAnimator::_Know(std::string_view name) {
  const std::int32_t hash = AnimationHash(name);
  // try_emplace keeps the first name seen for a hash; a later name with the same hash does not
  // replace it.
  m_Names.try_emplace(hash, name);
  return hash;
}

void RecordingAnimator::KnowName(std::string_view name) { _Know(name); }

// Goes through the hash overload, so a Play by name logs one call, not two.
void RecordingAnimator::Play(std::string_view stateName) { Play(_Know(stateName)); }

void RecordingAnimator::Play(std::int32_t stateHash) {
  m_CurrentState = stateHash;
  m_Calls.push_back({ECall::Play, stateHash, 0.0f});
}

void RecordingAnimator::CrossFade(std::string_view stateName, float normalizedTransitionDuration) {
  m_CurrentState = _Know(stateName);
  m_Calls.push_back({ECall::CrossFade, m_CurrentState, normalizedTransitionDuration});
}

void RecordingAnimator::SetFloat(std::int32_t parameterHash, float value) {
  m_Parameters[parameterHash] = value;
  m_Calls.push_back({ECall::SetFloat, parameterHash, value});
}

float RecordingAnimator::GetFloat(std::int32_t parameterHash) const {
  const auto it = m_Parameters.find(parameterHash);
  return it == m_Parameters.end() ? 0.0f : it->second;
}

// The lookup happens when the text is made, so a name learned after a call still labels it; hash
// 42 with no name gives "#42".
std::string RecordingAnimator::NameOf(std::int32_t hash) const {
  const auto it = m_Names.find(hash);
  return it != m_Names.end() ? it->second : "#" + std::to_string(hash);
}

std::vector<std::string> RecordingAnimator::Describe() const {
  std::vector<std::string> lines;
  lines.reserve(m_Calls.size());
  for (const Call& call : m_Calls) {
    switch (call.kind) {
      case ECall::Play:
        lines.push_back("Play " + NameOf(call.hash));
        break;
      case ECall::CrossFade:
        lines.push_back("CrossFade " + NameOf(call.hash) + " " + Number(call.value));
        break;
      case ECall::SetFloat:
        lines.push_back("SetFloat " + NameOf(call.hash) + " " + Number(call.value));
        break;
    }
  }
  return lines;
}

}  // namespace Engine
