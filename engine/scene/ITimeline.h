#pragma once
// What the game asks of a timeline (a directed sequence such as a
// cutscene): play it from its start, stop it, whether it plays, the length
// of its content, and the event it raises each time it stops, at the end of
// its content or when stopped. RecordingTimeline is the stand-in until the
// engine plays timelines itself.

#include "engine/runtime/Event.h"

namespace Engine {

class ITimeline {
public:
  virtual ~ITimeline() = default;

  // From the start; a timeline that plays starts over.
  virtual void Play() = 0;
  // Nothing when it does not play.
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  // Seconds of content.
  virtual double Duration() const = 0;
  // Raised with the timeline once each time it stops playing.
  virtual Event<ITimeline&>& Stopped() = 0;
};

}  // namespace Engine
