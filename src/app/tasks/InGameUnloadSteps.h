#pragma once
// The steps that tear a match's scenes and assets down after it ends. The
// scene unloads finish when the engine reports the unload done (the board's
// after the light probes were rebuilt); a scene that is not loaded finishes
// at once. The unload task runs each instantly (start then end), so the
// unloads go on in the background there.

#include <memory>
#include <string>

#include "engine/runtime/Event.h"
#include "game/feedback/Feedback.h"

namespace Engine {
class AsyncOperation;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

// Holds a subscription to an engine operation's completion and to the
// light-probe rebuild, dropped when the step ends or goes.
class SceneOperationWait {
public:
  SceneOperationWait() = default;
  SceneOperationWait(const SceneOperationWait&) = delete;
  SceneOperationWait& operator=(const SceneOperationWait&) = delete;
  ~SceneOperationWait();

  // onDone runs once, when the operation completes; false for no operation.
  bool WaitFor(std::shared_ptr<Engine::AsyncOperation> op, std::function<void()> onDone);
  // Starts the light-probe rebuild; onDone runs when it completes.
  void RebuildLightProbes(std::function<void()> onDone);
  void DropOperation();
  void DropRebuild();

private:
  std::shared_ptr<Engine::AsyncOperation> m_Operation;
  Engine::ListenerId m_OperationListener = 0;
  Engine::ListenerId m_RebuildListener = 0;
};

// Unloads the dice scene when it is loaded and valid.
class FeedbackUnloadDice : public Feedback::Feedback {
public:
  explicit FeedbackUnloadDice(std::string diceSceneName) : m_DiceSceneName(std::move(diceSceneName)) {}
  void OnStart() override;
  bool IsFinished() override { return m_Finished; }
  std::string ToString() const override { return "FeedbackUnloadDice(" + m_DiceSceneName + ")"; }

private:
  std::string m_DiceSceneName;
  bool m_Finished = false;
  SceneOperationWait m_Wait;
};

// Unloads the match's board scene (the extra case file's custom scene, else
// the theme's), then rebuilds the light probes. The scene is read from the
// match when the step is made: by the time a leave's step starts, the match
// it came from has ended and its data is gone.
class FeedbackUnloadBoard : public Feedback::Feedback {
public:
  explicit FeedbackUnloadBoard(Logic::GameContext& gameContext);
  void OnStart() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Finished; }

private:
  bool m_Finished = false;
  std::string m_SceneName;
  SceneOperationWait m_Wait;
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
