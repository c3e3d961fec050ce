#pragma once
// The previews of a reenactment's figures, played when a suspect or weapon
// is picked: the figure fades in (its "suspect_fadein" state driven by
// "MotionTimeEffects" 0 to 1) and its motion plays up to the preview
// threshold (its state driven by "MotionTime" 0 to the threshold), where
// the full reenactment later takes it on. The victim's preview makes the
// victim anew when it is built. A suspect's preview without a suspect, and
// the suspect's fade-out without one, are skipped.

#include <cstdint>
#include <memory>

#include "engine/scene/Ref.h"
#include "game/feedback/ParallelFeedback.h"

namespace Vesko::Feedback::Settings {
class ReenactmentFeedbackSettings;
}
namespace Vesko::View {
class ReenactmentView;
class SuspectView;
}  // namespace Vesko::View

namespace Vesko::Feedback {

class FeedbackReenactmentPlayVictimPreview : public ParallelFeedback {
public:
  FeedbackReenactmentPlayVictimPreview(View::ReenactmentView* reenactmentView, std::int32_t stateHash);
  void OnStart() override;

private:
  Engine::Ref<View::ReenactmentView> m_ReenactmentView;
  std::shared_ptr<const Settings::ReenactmentFeedbackSettings> m_FeedbackSettings;
  std::int32_t m_StateHash;
};

class FeedbackReenactmentPlaySuspectPreview : public ParallelFeedback {
public:
  FeedbackReenactmentPlaySuspectPreview(View::SuspectView* suspectView, std::int32_t stateHash, bool fade);
  void OnStart() override;

  std::int32_t StateHash() const { return m_StateHash; }
  bool Fade() const { return m_Fade; }

private:
  std::shared_ptr<const Settings::ReenactmentFeedbackSettings> m_FeedbackSettings;
  Engine::Ref<View::SuspectView> m_SuspectView;
  std::int32_t m_StateHash;
  bool m_Fade;
};

class FeedbackReenactmentFadeOutSuspect : public ParallelFeedback {
public:
  explicit FeedbackReenactmentFadeOutSuspect(View::SuspectView* suspectView);
  void OnStart() override;
  // The figure is hidden once its fade has ended.
  void OnEnd() override;

private:
  std::shared_ptr<const Settings::ReenactmentFeedbackSettings> m_FeedbackSettings;
  Engine::Ref<View::SuspectView> m_SuspectView;
};

}  // namespace Vesko::Feedback
