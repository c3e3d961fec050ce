/*
 * Drives the shared title view through the screen's life: load attaches it to the window's size
 * and gives it its picture, pre-show resets it, and unload detaches it. The presentation is a
 * sequence of a 0.5 s wait, a parallel group of music, pulse and overlay fade, and then the view's
 * own press and fade-out steps.
 */
#include "frontend/boot/TitleScreenCompanion.h"

#include "app/AppController.h"
#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "frontend/boot/TitleSteps.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "presentation/steps/common/FeedbackWait.h"

namespace Vesko {

void TitleScreenCompanion::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  m_View.BuildBack(root);
  // BuildBack leaves the picture inactive; with no clip to show instead, it has to be switched on
  // here or the ground would stay black.
  if (Engine::UI::Image* picture = m_View.CharacterImage()) picture->sceneObject()->SetActive(true);
  m_View.BuildFront(root);
}

void TitleScreenCompanion::OnLoad() {
  UI::MenuSystem::TitleScreen::OnLoad();
  m_View.FollowScreenSize();
  _InitFallback();
}

void TitleScreenCompanion::OnUnload() {
  UI::MenuSystem::TitleScreen::OnUnload();
  m_View.StopFollowingScreenSize();
}

void TitleScreenCompanion::OnPreShow() {
  UI::MenuSystem::TitleScreen::OnPreShow();
  m_View.PreShow();
}

void TitleScreenCompanion::OnFocusGained() {
  QztLogger::M::Log(TitleScreenView::kLogChannel, "OnFocusGained");
  UI::MenuSystem::TitleScreen::OnFocusGained();
  if (AppController* app = AppController::Instance()) app->BeginPollingInvites();
}

void TitleScreenCompanion::Update() {
  UI::MenuSystem::TitleScreen::Update();
  if (_HasPresentationCallback()) _HandOverPresentation();
}

Feedback::FeedbackPtr TitleScreenCompanion::_CreateTitleFeedback() {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackWait>(TitleScreenView::kFirstWait));
  auto together = std::make_shared<Feedback::ParallelFeedback>();
  together->Add(std::make_shared<Feedback::FeedbackPlayTitleAudio>());
  together->Add(m_View.CreatePulse());
  together->Add(m_View.CreateOverlayFadeIn());
  sequence->Add(together);
  // True adds the music's fade-out after the press.
  m_View.AddPressAndFadeOut(*sequence, true);
  return sequence;
}

}  // namespace Vesko
