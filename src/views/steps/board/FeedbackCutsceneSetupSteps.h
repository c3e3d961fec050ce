/*
 * Each step stores its arguments when built and makes one call on the cutscene view in OnEnd, so a
 * sequence can place that call exactly between other steps. The view is held through a Ref that is
 * resolved at that moment, not at construction, because it may have gone while earlier steps ran.
 * None of them overrides OnStart or OnUpdate.
 */
#pragma once
// The cutscene steps that act on the cutscene view in their end and finish
// at once: deactivating a cutscene's timeline, and filling the intro's and
// the arrest's figures and their animations. Nothing happens when the view
// is gone.

#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "views/board/CutsceneView.h"

namespace Vesko::Feedback {

class FeedbackDeactivateCutscene : public Feedback {
public:
  FeedbackDeactivateCutscene(View::CutsceneView* view, View::CutsceneView::ECutscene toPlay)
      : m_CutsceneView(view), m_ToPlay(toPlay) {}
  void OnEnd() override {
    // The cutscene cleaned up is the one named at construction, whichever the view is showing by
    // now.
    if (View::CutsceneView* view = m_CutsceneView.get()) view->CleanupCutscene(m_ToPlay);
  }

private:
  Engine::Ref<View::CutsceneView> m_CutsceneView;
  View::CutsceneView::ECutscene m_ToPlay;
};

class FeedbackSetupIntroCutscene : public Feedback {
public:
  explicit FeedbackSetupIntroCutscene(View::CutsceneView* view) : m_CutsceneView(view) {}
  void OnEnd() override {
    if (View::CutsceneView* view = m_CutsceneView.get()) view->SetupIntroCutscene();
  }

private:
  Engine::Ref<View::CutsceneView> m_CutsceneView;
};

// The ids are taken by value and moved into the step, so the caller's strings need not live until
// OnEnd runs.
class FeedbackSetupArrestCutscene : public Feedback {
public:
  FeedbackSetupArrestCutscene(View::CutsceneView* view, std::string winnerId, std::string arrestedSuspectId, bool win)
      : m_CutsceneView(view), m_WinnerId(std::move(winnerId)), m_ArrestedSuspectId(std::move(arrestedSuspectId)),
        m_Win(win) {}
  void OnEnd() override {
    if (View::CutsceneView* view = m_CutsceneView.get()) view->SetupArrestCutscene(m_WinnerId, m_ArrestedSuspectId, m_Win);
  }

private:
  Engine::Ref<View::CutsceneView> m_CutsceneView;
  std::string m_WinnerId;
  std::string m_ArrestedSuspectId;
  bool m_Win;
};

// Takes the same three values as FeedbackSetupArrestCutscene but is a separate step, so the order
// of the two calls is set by whoever queues them. Give both the same ids and result, as neither
// checks the other.
class FeedbackSetupArrestCutsceneAnimations : public Feedback {
public:
  FeedbackSetupArrestCutsceneAnimations(View::CutsceneView* view, std::string winnerId, std::string arrestedSuspectId,
                                        bool win)
      : m_CutsceneView(view), m_WinnerId(std::move(winnerId)), m_ArrestedSuspectId(std::move(arrestedSuspectId)),
        m_Win(win) {}
  void OnEnd() override {
    if (View::CutsceneView* view = m_CutsceneView.get())
      view->SetupArrestCutsceneAnimations(m_WinnerId, m_ArrestedSuspectId, m_Win);
  }

private:
  Engine::Ref<View::CutsceneView> m_CutsceneView;
  std::string m_WinnerId;
  std::string m_ArrestedSuspectId;
  bool m_Win;
};

}  // namespace Vesko::Feedback
