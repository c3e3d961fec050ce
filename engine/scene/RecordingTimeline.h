#pragma once
// The timeline's stand-in: a component that plays for the length of its
// content in scaled frame time and then stops, raising Stopped. Content of
// no length stops at the first frame after Play. Its Update runs only while
// its object is active, as a timeline's does.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ITimeline.h"

namespace Engine {

class RecordingTimeline : public Cloneable<RecordingTimeline>, public ITimeline {
public:
  // Seconds of content.
  double duration = 0.0;

  RecordingTimeline() = default;
  // A copy has the content, not the listeners or the playing state.
  RecordingTimeline(const RecordingTimeline& other);

  void Play() override;
  void Stop() override;
  bool IsPlaying() const override { return m_Playing; }
  double Duration() const override { return duration; }
  Event<ITimeline&>& Stopped() override { return m_Stopped; }

  // Seconds played since the last Play.
  double time() const { return m_Time; }
  // "Play", "Stop" (asked) and "Stopped" (raised), in order.
  const std::vector<std::string>& Calls() const { return m_Calls; }

protected:
  void Update() override;

private:
  void _Finish();

  Event<ITimeline&> m_Stopped;
  std::vector<std::string> m_Calls;
  double m_Time = 0.0;
  bool m_Playing = false;
};

}  // namespace Engine
