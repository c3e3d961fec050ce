#pragma once
// Steps that play a sound or music record by name. They are finished in the
// frame they start; the sound plays on (a looped one until something stops
// it) while the presentation goes on. onStop, when given, is called once
// the record has finished playing; for a name without a record the audio
// system logs an error, plays nothing and never calls it.

#include <functional>
#include <string>
#include <vector>

#include "game/feedback/Feedback.h"

namespace Vesko::Utils {
class SeededRandom;
}

namespace Vesko::Feedback {

class FeedbackAudio : public Feedback {
public:
  using OnStop = std::function<void()>;

  // A blank name is logged ("blank/null file given") and still asked for.
  FeedbackAudio(std::string file, bool loop = false, bool interruptPrevious = false, OnStop onStop = {});

  void OnStart() override;

  const std::string& File() const { return m_File; }

protected:
  std::string m_File;
  bool m_Loop;
  bool m_InterruptPrevious;
  OnStop m_OnStop;
};

// Plays the record once, then its follow-up clip, looped with loopFollowUp.
class FeedbackAudioWithFollowUp : public FeedbackAudio {
public:
  FeedbackAudioWithFollowUp(std::string file, bool interruptPrevious, bool loopFollowUp, OnStop onStop = {});

  void OnStart() override;

private:
  bool m_LoopFollowUp;
};

// Plays one of the names, drawn uniformly with the presentation's own
// generator (never the match's). An empty list is logged and plays nothing.
class FeedbackAudioMultiple : public Feedback {
public:
  FeedbackAudioMultiple(std::vector<std::string> files, bool loop = false, bool interruptPrevious = false,
                        FeedbackAudio::OnStop onStop = {});
  // Draws from the given generator, which outlives the step.
  FeedbackAudioMultiple(std::vector<std::string> files, bool loop, bool interruptPrevious,
                        FeedbackAudio::OnStop onStop, Utils::SeededRandom& random);

  void OnStart() override;

private:
  std::vector<std::string> m_Files;
  bool m_Loop;
  bool m_InterruptPrevious;
  FeedbackAudio::OnStop m_OnStop;
  Utils::SeededRandom* m_Random;
};

class FeedbackStopMusic : public Feedback {
public:
  void OnStart() override;
};

}  // namespace Vesko::Feedback
