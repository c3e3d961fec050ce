#pragma once
// A scripted step for the step-framework tests: it writes every call it
// receives into a shared trace ("A+" start, "A~" update, "A-" end) and is
// finished after a set number of updates (0: finished at its start; -1:
// only when told).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/feedback/IFeedback.h"

namespace Testing {

class Trace {
public:
  void Write(const std::string& entry) { m_Entries.push_back(entry); }
  // Closes the current frame: entries are joined by " " and frames by " | ".
  void EndFrame() { m_Entries.push_back("|"); }
  std::string Text() const {
    std::string text;
    for (const auto& entry : m_Entries) {
      if (!text.empty()) text += " ";
      text += entry;
    }
    return text;
  }
  void Clear() { m_Entries.clear(); }

private:
  std::vector<std::string> m_Entries;
};

class FeedbackProbe : public Vesko::Feedback::IFeedback {
public:
  FeedbackProbe(Trace& trace, std::string name, int updatesToFinish)
      : m_Trace(&trace), m_Name(std::move(name)), m_UpdatesLeft(updatesToFinish) {}

  void OnStart() override {
    m_Trace->Write(m_Name + "+");
    if (onStart) onStart();
  }
  void OnUpdate() override {
    m_Trace->Write(m_Name + "~");
    if (m_UpdatesLeft > 0) --m_UpdatesLeft;
    if (onUpdate) onUpdate();
  }
  void OnEnd() override {
    m_Trace->Write(m_Name + "-");
    if (onEnd) onEnd();
  }
  bool IsFinished() override { return m_Finished || m_UpdatesLeft == 0; }

  void Finish() { m_Finished = true; }

  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onEnd;

private:
  Trace* m_Trace;
  std::string m_Name;
  int m_UpdatesLeft;
  bool m_Finished = false;
};

inline std::shared_ptr<FeedbackProbe> Probe(Trace& trace, const std::string& name, int updatesToFinish) {
  return std::make_shared<FeedbackProbe>(trace, name, updatesToFinish);
}

// Ticks a controller (or any step) for a number of frames, closing each frame
// in the trace; gives IsFinished after each frame.
inline std::vector<bool> RunFrames(Vesko::Feedback::IFeedback& controller, Trace& trace, int frames) {
  std::vector<bool> finished;
  for (int i = 0; i < frames; ++i) {
    controller.OnUpdate();
    trace.EndFrame();
    finished.push_back(controller.IsFinished());
  }
  return finished;
}

}  // namespace Testing
