#pragma once
// The steps of the boot screens: a timed wait on the frame
// clock (unscaled), and a wait for a key, a mouse click or a gamepad button
// that ends at once when no window is up (headless runs have no one to press
// a key).

#include <string>

#include "game/feedback/Feedback.h"

namespace Vesko::UI::MenuSystem {

class TimedWaitStep : public Feedback::Feedback {
public:
  explicit TimedWaitStep(float seconds) : m_Seconds(seconds) {}
  void OnStart() override { m_Elapsed = 0.0f; }
  void OnUpdate() override;
  bool IsFinished() override { return m_Elapsed >= m_Seconds; }
  std::string ToString() const override;

private:
  float m_Seconds;
  float m_Elapsed = 0.0f;
};

// With a window it logs the prompt line "[VQA: PROMPT Title] <words>" as
// it starts waiting.
class WaitForKeyOrClickStep : public Feedback::Feedback {
public:
  explicit WaitForKeyOrClickStep(std::string promptWords = {}) : m_PromptWords(std::move(promptWords)) {}
  void OnStart() override;
  void OnUpdate() override;
  bool IsFinished() override { return m_Finished; }

private:
  std::string m_PromptWords;
  bool m_Finished = false;
};

}  // namespace Vesko::UI::MenuSystem
