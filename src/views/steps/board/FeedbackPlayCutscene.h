#pragma once
// Plays one of the board scene's cutscenes and holds the presentation until
// its timeline reports that it stopped: on start it listens to the
// timeline's stop, then starts the cutscene; on end, with deactivateOnEnd,
// the cutscene's timeline object is deactivated, and the listener goes. A
// cutscene view or timeline that is missing is logged and the step
// finishes, so that the presentation does not wait for a stop that cannot
// come.

#include <memory>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "views/board/CutsceneView.h"

namespace Vesko::Feedback {

class FeedbackPlayCutscene : public IFeedback {
public:
  static constexpr const char* kLogChannel = "FeedbackPlayCutscene";

  FeedbackPlayCutscene(View::CutsceneView* view, View::CutsceneView::ECutscene toPlay, bool deactivateOnEnd)
      : m_CutsceneView(view), m_ToPlay(toPlay), m_DeactivateOnEnd(deactivateOnEnd) {}
  ~FeedbackPlayCutscene() override;

  void OnStart() override;
  void OnUpdate() override {}
  void OnEnd() override;
  bool IsFinished() override { return *m_Finished; }

private:
  void _Unbind();

  Engine::Ref<View::CutsceneView> m_CutsceneView;
  View::CutsceneView::ECutscene m_ToPlay;
  // Shared with the stop listener, which may outlive a dropped step.
  std::shared_ptr<bool> m_Finished = std::make_shared<bool>(false);
  bool m_DeactivateOnEnd;
  Engine::ListenerId m_Listener = 0;
};

}  // namespace Vesko::Feedback
