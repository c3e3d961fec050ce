#pragma once
// The steps that tear a match's scenes and assets down after it ends. Each
// starts its work and is finished at once: scene unloads go on in the
// background without being awaited.

#include <string>

#include "game/feedback/Feedback.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

// Unloads the dice scene when it is loaded.
class FeedbackUnloadDice : public Feedback::Feedback {
public:
  explicit FeedbackUnloadDice(std::string sceneName) : m_SceneName(std::move(sceneName)) {}
  void OnStart() override;
  std::string ToString() const override { return "FeedbackUnloadDice(" + m_SceneName + ")"; }

private:
  std::string m_SceneName;
};

// Unloads the match's board scene. This build loads no board scene, so
// there is nothing to unload yet (logged); the board's scene work fills it.
class FeedbackUnloadBoard : public Feedback::Feedback {
public:
  explicit FeedbackUnloadBoard(Logic::GameContext& gameContext) : m_GameContext(&gameContext) {}
  void OnStart() override;

private:
  Logic::GameContext* m_GameContext;
};

// Releases every resource loaded under the context tag.
class FeedbackUnloadAllWithContextTag : public Feedback::Feedback {
public:
  explicit FeedbackUnloadAllWithContextTag(std::string contextTag) : m_ContextTag(std::move(contextTag)) {}
  void OnStart() override;
  std::string ToString() const override { return "FeedbackUnloadAllWithContextTag(" + m_ContextTag + ")"; }

private:
  std::string m_ContextTag;
};

}  // namespace Vesko
