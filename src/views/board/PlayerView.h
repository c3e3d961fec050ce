#pragma once
// A player's token on the main screen's 3D board: its mover, its animator,
// its material (whose "_FadeVertical" fades it while another token passes
// through it), the player it stands for and its selection and collider
// state. Dispatchers carry it by pointer (the door triggers learn which
// token passes). The board scene fills in the references when it builds
// the token.
//
// Header only: the presentation steps use it without linking the views.

#include <memory>
#include <string_view>
#include <utility>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/IAnimator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/board/IPlayerView.h"
#include "views/board/NavMeshAgentMover.h"

namespace Vesko::Data {
class PlayerData;
}

namespace Vesko::View {

class PlayerView : public Engine::Cloneable<PlayerView>, public IPlayerView {
public:
  // The material property of the token's vertical fade (1 shown, 0 gone).
  static constexpr std::string_view kFadeVerticalProperty = "_FadeVertical";

  std::shared_ptr<Data::PlayerData> m_PlayerData;
  std::shared_ptr<Engine::Material> m_TokenMaterial;
  bool m_IsSelected = false;

  // Null when the token has none (or it was destroyed).
  NavMeshAgentMover* AgentMover() const { return m_AgentMover.get(); }
  void SetAgentMover(NavMeshAgentMover* mover) { m_AgentMover = mover; }
  Engine::IAnimator* TokenAnimator() const { return m_Animator.get(); }
  void SetTokenAnimator(Engine::IAnimator* animator) { m_Animator = animator; }

  // The length of the token's animation of that name; 0 without one.
  float GetAnimLength(std::string_view name) const {
    const Engine::IAnimator* animator = TokenAnimator();
    return animator ? animator->GetClipLength(name) : 0.0f;
  }
  // The token's trigger collider, by which the doors notice it.
  void FEEDBACK_ChangeColliderState(bool state) { m_ColliderEnabled = state; }
  bool ColliderEnabled() const { return m_ColliderEnabled; }

  void SetVisibility(bool visible) override {
    if (Engine::SceneObject* object = sceneObject()) object->SetActive(visible);
  }
  // At the navigation mesh's point of the square of the main screen's board;
  // a board without one leaves the token where it is.
  void SetBoardPosition(Utils::Coord coord, IBoardView& boardView) override;
  // Kept for the board's square highlights, which draw them.
  void ShowPlayerPotentialMoves(const ReachableSpaces& reachableSpaces) override {
    m_PotentialMoves = reachableSpaces;
  }
  const ReachableSpaces& PotentialMoves() const { return m_PotentialMoves; }

private:
  Engine::Ref<NavMeshAgentMover> m_AgentMover;
  Engine::Ref<Engine::IAnimator> m_Animator;
  ReachableSpaces m_PotentialMoves;
  bool m_ColliderEnabled = false;
};

}  // namespace Vesko::View

// PlayerView::SetBoardPosition is defined after IBoardSceneView, which
// names PlayerView in its own declarations.
#include "views/board/IBoardSceneView.h"
