/*
 * Counts frame time from Play up to the duration and sends both ways of ending, asked for or run
 * out, through one finish step.
 */
#include "engine/scene/RecordingTimeline.h"

#include "engine/runtime/Time.h"

namespace Engine {

RecordingTimeline::RecordingTimeline(const RecordingTimeline& other)
    : Cloneable<RecordingTimeline>(other), ITimeline(other), duration(other.duration) {}

void RecordingTimeline::Play() {
  m_Calls.emplace_back("Play");
  m_Time = 0.0;
  m_Playing = true;
}

void RecordingTimeline::Stop() {
  m_Calls.emplace_back("Stop");
  _Finish();
}

void RecordingTimeline::Update() {
  if (!m_Playing) return;
  m_Time += Time::deltaTime();
  if (m_Time >= duration) _Finish();
}

void RecordingTimeline::_Finish() {
  if (!m_Playing) return;
  // Cleared before the listeners run, so one that calls Play again is not undone afterwards.
  m_Playing = false;
  m_Calls.emplace_back("Stopped");
  m_Stopped.Invoke(*this);
}

}  // namespace Engine
