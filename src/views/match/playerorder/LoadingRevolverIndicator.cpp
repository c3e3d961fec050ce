/*
 * Builds the step that spins the revolver drum and lets its owner fade it through a canvas group.
 * CreateFeedback chains three rotation parts and returns them unplayed, so whoever adds the step
 * decides when it starts.
 */
#include "views/match/playerorder/LoadingRevolverIndicator.h"

#include <memory>

#include "engine/tween/Glidex.h"
#include "engine/ui/core/CanvasGroup.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackLT.h"

namespace Vesko::View {

using Engine::Vector3;
using Engine::Tween::Glidex;

LoadingRevolverIndicator::LoadingRevolverIndicator(const LoadingRevolverIndicator& other)
    : Cloneable(other), m_CanvasGroup(other.m_CanvasGroup) {}

void LoadingRevolverIndicator::SetCanvasGroup(Engine::UI::CanvasGroup* canvasGroup) { m_CanvasGroup = canvasGroup; }
Engine::UI::CanvasGroup* LoadingRevolverIndicator::CanvasGroup() const { return m_CanvasGroup.get(); }

void LoadingRevolverIndicator::SetAlpha(float alpha) {
  if (Engine::UI::CanvasGroup* group = m_CanvasGroup.get()) group->SetAlpha(alpha);
}

Feedback::FeedbackPtr LoadingRevolverIndicator::CreateFeedback() {
  Engine::SceneObject* drum = sceneObject();
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  // Rotation about negative z is clockwise on screen, about positive z counterclockwise. The parts
  // add up to -360 + 720 - 60 = 300 degrees, so the drum comes to rest a sixth of a turn clockwise
  // from where it began, after 1 + 0.75 + 0.15 = 1.9 seconds.
  sequence->Add(std::make_shared<Feedback::FeedbackLT>(Glidex::RotateAround(drum, Vector3(0, 0, -1), 360.0f, 1.0f), true));
  auto spin = std::make_shared<Feedback::ParallelFeedback>();
  spin->Add(std::make_shared<Feedback::FeedbackAudio>(kRevolverSound));
  spin->Add(std::make_shared<Feedback::FeedbackLT>(Glidex::RotateAround(drum, Vector3(0, 0, 1), 720.0f, 0.75f), true));
  sequence->Add(spin);
  sequence->Add(std::make_shared<Feedback::FeedbackLT>(
      Glidex::RotateAround(drum, Vector3(0, 0, -1), 60.0f, 0.15f).SetEase(Engine::Tween::EGlidexEase::EaseOutBack),
      true));
  return sequence;
}

}  // namespace Vesko::View
