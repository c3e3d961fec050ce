/*
 * Waits on a timeline through a shared flag: OnStart binds the stop listener and starts the
 * cutscene, the listener sets the flag that IsFinished reads, and OnEnd or the destructor unbinds
 * it.
 */
#include "views/steps/board/FeedbackPlayCutscene.h"

#include "core/logging/M.h"

namespace Vesko::Feedback {

namespace {

const char* NameOf(View::CutsceneView::ECutscene cutscene) {
  return cutscene == View::CutsceneView::ECutscene::Arrest ? "Arrest" : "Intro";
}

}  // namespace

FeedbackPlayCutscene::~FeedbackPlayCutscene() { _Unbind(); }

void FeedbackPlayCutscene::OnStart() {
  View::CutsceneView* view = m_CutsceneView.get();
  if (!view || !view->GetTimeline(m_ToPlay)) {
    QztLogger::M::LogError(kLogChannel, std::string("No timeline to play for the cutscene ") + NameOf(m_ToPlay));
    *m_Finished = true;
    return;
  }
  // The listener holds only the flag: it may hear a stop after the step is gone.
  m_Listener = view->BindStoppedEvent(m_ToPlay, [finished = m_Finished](Engine::ITimeline&) { *finished = true; });
  // Started only after the listener is bound, so a stop raised during this call is still heard.
  view->StartCutscene(m_ToPlay);
}

void FeedbackPlayCutscene::OnEnd() {
  View::CutsceneView* view = m_CutsceneView.get();
  if (view && m_DeactivateOnEnd) view->CleanupCutscene(m_ToPlay);
  _Unbind();
}

void FeedbackPlayCutscene::_Unbind() {
  // 0 means no listener, so the destructor's call after OnEnd does nothing.
  if (m_Listener == 0) return;
  if (View::CutsceneView* view = m_CutsceneView.get()) view->UnbindStoppedEvent(m_ToPlay, m_Listener);
  m_Listener = 0;
}

}  // namespace Vesko::Feedback
