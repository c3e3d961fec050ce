#pragma once
// A confirm button for picking the key question's target player. The
// presentation picks the target on the turn-order strip instead, which
// raises the same input event, so this view subscribes to no dispatcher and
// stays hidden; a confirm press while interactable with a selected avatar
// frame raises FollowUpQuestionPlayerPickedDispatcher with its player.

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "views/base/BaseView.h"

namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::View {

class AvatarFrameView;

class PickFollowUpQuestionPlayerView : public Engine::Cloneable<PickFollowUpQuestionPlayerView, BaseView> {
public:
  PickFollowUpQuestionPlayerView() = default;
  // Copies the settings; the copy listens to nothing and has no selection.
  PickFollowUpQuestionPlayerView(const PickFollowUpQuestionPlayerView& other)
      : Cloneable(other), m_ConfirmPickButton(other.m_ConfirmPickButton) {}

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // The base flag, passed on to the button.
  void SetInteractable(bool interactable) override;

  void SetSelectedPlayerOption(AvatarFrameView* frame) { m_SelectedPlayerOption = frame; }
  void _OnConfirmPickButtonPressed();

  // Setting.
  Engine::Ref<UI::VeskoButton> m_ConfirmPickButton;

private:
  Engine::Ref<AvatarFrameView> m_SelectedPlayerOption;
  Engine::ListenerId m_ButtonListener = 0;
};

}  // namespace Vesko::View
