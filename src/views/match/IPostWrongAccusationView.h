#pragma once
// What the auto-close step asks of the notice shown after a wrong
// accusation: start the countdown after which it hides itself. Header only;
// PostWrongAccusationView implements it.

namespace Vesko::View {

class IPostWrongAccusationView {
public:
  virtual ~IPostWrongAccusationView() = default;
  virtual void FEEDBACK_BeginAutoClose() = 0;
};

}  // namespace Vesko::View
