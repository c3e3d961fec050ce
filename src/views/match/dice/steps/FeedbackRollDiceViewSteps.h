#pragma once
// The steps that set the roll-dice view's texts: the roll prompt, the
// result banner, and a message shown in the result banner for a while.
// Each holds the view by a weak handle and does nothing once it is gone.
// An empty text hides the banner.

#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"

namespace Vesko::View {
class RollDiceView;
}

namespace Vesko::Feedback {

// The shared shape of the instant text steps: the work is done on start.
class FeedbackRollDiceViewTextStep : public IFeedback {
public:
  void OnUpdate() override {}
  void OnEnd() override {}
  bool IsFinished() override { return true; }

protected:
  FeedbackRollDiceViewTextStep(View::RollDiceView* rollDiceView, std::string text);
  View::RollDiceView* RollDiceView() const { return m_RollDiceView.get(); }
  const std::string& Text() const { return m_Text; }

private:
  Engine::Ref<View::RollDiceView> m_RollDiceView;
  std::string m_Text;
};

// On start, the prompt banner shows the text (empty: hidden).
class FeedbackRollDiceViewSetRollPrompt : public FeedbackRollDiceViewTextStep {
public:
  FeedbackRollDiceViewSetRollPrompt(View::RollDiceView* rollDiceView, std::string promptText)
      : FeedbackRollDiceViewTextStep(rollDiceView, std::move(promptText)) {}
  void OnStart() override;
};

// On start, the result banner shows the text (empty: hidden) until
// something else sets it.
class FeedbackRollDiceViewDisplayRollResultMessage : public FeedbackRollDiceViewTextStep {
public:
  FeedbackRollDiceViewDisplayRollResultMessage(View::RollDiceView* rollDiceView, std::string resultString)
      : FeedbackRollDiceViewTextStep(rollDiceView, std::move(resultString)) {}
  void OnStart() override;
};

// The result banner shows the message from the start for duration seconds
// of frame time, then the end clears it. Each update adds the frame time
// while time / duration is below 1 and finishes the step once it is not.
class FeedbackRollDiceViewDisplayRollMessage : public IFeedback {
public:
  FeedbackRollDiceViewDisplayRollMessage(View::RollDiceView* rollDiceView, std::string msg, float duration);
  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Finished; }

private:
  Engine::Ref<View::RollDiceView> m_RollDiceView;
  std::string m_Msg;
  float m_Duration;
  float m_Time = 0.0f;
  bool m_Finished = false;
};

}  // namespace Vesko::Feedback
