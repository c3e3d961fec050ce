#pragma once
// What a match asks of the front end, answered by the front end's own
// controllers: the game settings of the menus that found the match, the
// rate-the-app flow and the first-time tutorials.

#include "game/host/IFrontEnd.h"

namespace Vesko {

class FrontEndServices final : public Host::IFrontEnd {
public:
  std::int64_t MultiplayerGameType() const override;
  void CheckReviewPrompt() override;
  std::shared_ptr<Feedback::IFeedback> HideTutorialHints() override;
  void SetTutorialHintsEnabled(bool enabled) override;
  void SubscribeFtueEvents(Logic::GameContext& gameContext) override;
  void UnSubscribeFtueEvents(Logic::GameContext& gameContext) override;
};

}  // namespace Vesko
