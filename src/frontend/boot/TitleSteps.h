#pragma once
// The title's own steps: the title music (started only when neither of its
// two parts plays), and the two start-up steps of the step set that nothing
// builds today (both finish at once).

#include "game/feedback/Feedback.h"

namespace Vesko::Feedback {

class FeedbackPlayTitleAudio : public Feedback {
public:
  static constexpr const char* kIntro = "Music_FrontEnd_Intro";
  static constexpr const char* kLoop = "Music_FrontEnd_Loop";
  void OnStart() override;
};

class FeedbackStartInputInitialization : public Feedback {};

class FeedbackWaitForStartScreenInitialization : public Feedback {};

}  // namespace Vesko::Feedback
