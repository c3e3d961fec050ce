#pragma once
// A player's token on the main screen's 3D board: its mover, its animator,
// its material (whose "_FadeVertical" fades it while another token passes
// through it), the player it stands for and its selection and collider
// state. Dispatchers carry it by pointer (the door triggers learn which
// token passes). The board scene fills in the references when it builds
// the token.
//
// The token's state and the operations the presentation steps call are
// header only (the steps use them without linking the views); the board
// view's set-up of the token (Init, its model, ring and collider, its
// dispatcher handler) is in PlayerView.cpp.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/logging/M.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureRef.h"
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
namespace Vesko::Feedback {
class IFeedback;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class BoardView;
class ITokenColliderFactory;

class PlayerView : public Engine::Cloneable<PlayerView>, public IPlayerView {
public:
  // The material property of the token's vertical fade (1 shown, 0 gone).
  static constexpr std::string_view kFadeVerticalProperty = "_FadeVertical";
  static constexpr std::string_view kMatcapProperty = "_MatcapTex";
  static constexpr std::string_view kColorProperty = "_Color";
  // The ring's material: drawn after the token's, in the suspect's colour.
  static constexpr std::string_view kQueueOffsetProperty = "_QueueOffset";
  static constexpr std::string_view kMainColourProperty = "_MainColour";
  static constexpr float kHighlightQueueOffset = 50.0f;
  static constexpr const char* kLogChannel = "PlayerView";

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
  // The token's trigger collider, by which the doors notice it; a token
  // without one keeps only the flag.
  void FEEDBACK_ChangeColliderState(bool state) {
    m_ColliderEnabled = state;
    if (Engine::Component* collider = m_BoxCollider.get()) collider->SetEnabled(state);
  }
  bool ColliderEnabled() const { return m_ColliderEnabled; }
  // Null for a token made without door triggers in the scene.
  Engine::Component* BoxCollider() const { return m_BoxCollider.get(); }

  // Shows or hides the token model (the view's own object while it has no
  // model yet).
  void SetVisibility(bool visible) override {
    Engine::SceneObject* object = CharacterToken();
    if (object == nullptr) object = sceneObject();
    if (object == nullptr) return;
    QztLogger::M::LogF(kLogChannel, "{0} # {1}", object->name(), visible);
    object->SetActive(visible);
  }
  // At the navigation mesh's point of the square of the main screen's board;
  // a board without one leaves the token where it is.
  void SetBoardPosition(Utils::Coord coord, IBoardView& boardView) override;
  // Kept, and lit on the owning board (its HighlightReachablePositions with
  // this view's player); without a board or a player only kept.
  void ShowPlayerPotentialMoves(const ReachableSpaces& reachableSpaces) override;
  // Forgets them without touching the board (the board's own reset).
  void ClearPotentialMoves() { m_PotentialMoves.clear(); }
  const ReachableSpaces& PotentialMoves() const { return m_PotentialMoves; }

  // [SECTION] The board view's set-up (PlayerView.cpp)
  // Keeps the match, the owning board and the seat, clears the selection,
  // takes the mover and animator of the view's object (unless given) and
  // subscribes OnShowPlayerPotencialMoves. A second Init moves the
  // subscription.
  void Init(Logic::GameContext& gameContext, BoardView* boardView, std::shared_ptr<Data::PlayerData> playerData);
  // Undoes Init's subscription (also when the view is destroyed).
  void Cleanup();
  // Loads the seat's suspect model (its token record's variant, under
  // "ingame") and sets it up as the token's (SetUpTokenModel, with the
  // installed collider factory when addColliders is set, the match theme's
  // matcap), the view moved onto the navigation mesh below it. A null player
  // does nothing; a missing suspect, token record or model is logged and
  // leaves the view without a model.
  void InstantiateTokenObj(std::shared_ptr<Data::PlayerData> playerData, Logic::GameContext& gameContext,
                           bool addColliders);
  // Takes an instantiated token model as the token's: under the view's first
  // child (else the view), a disabled box collider from the factory when
  // door triggers exist (factory non-null), the matcap on its material (an
  // error naming the theme when there is none), the suspect's colour, the
  // ring (the model's first child) set up and off, and the token hidden.
  void SetUpTokenModel(Engine::SceneObject& model, const Engine::Color& suspectColour,
                       std::shared_ptr<Engine::Texture2D> matcap, const std::string& themeId,
                       ITokenColliderFactory* colliderFactory);
  Engine::SceneObject* CharacterToken() const { return m_CharacterToken.get(); }
  Engine::MeshRenderer* Highlight() const { return m_Highlight.get(); }
  Engine::ClipPlayer* HighlightAnimation() const { return m_HighlightAnimation.get(); }
  // The ring shows as enable says and animates only when animate is true.
  void ToggleHighlight(bool enable, bool animate);
  // For this token's player: a step that shows the reachable squares; for
  // any other player: none.
  std::shared_ptr<Feedback::IFeedback> OnShowPlayerPotencialMoves(const std::string& playerId,
                                                                  const ReachableSpaces& potentialMoves);
  const std::string& PlayerId() const;
  BoardView* OwningBoardView() const;

protected:
  // A view destroyed while subscribed unsubscribes its handler.
  void OnDestroy() override { m_Subscription.Release(); }

private:
  // Init's subscription, undone once; a cloned token starts without one.
  struct Subscription {
    std::function<void()> undo;
    Subscription() = default;
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Release(); }
    void Release() {
      if (auto call = std::exchange(undo, nullptr)) call();
    }
  };

  Subscription m_Subscription;
  Logic::GameContext* m_GameContext = nullptr;
  Engine::Ref<BoardView> m_BoardView;
  Engine::Ref<Engine::SceneObject> m_CharacterToken;
  Engine::Ref<Engine::Component> m_BoxCollider;
  Engine::Ref<Engine::MeshRenderer> m_Highlight;
  Engine::Ref<Engine::ClipPlayer> m_HighlightAnimation;
  Engine::Ref<NavMeshAgentMover> m_AgentMover;
  Engine::Ref<Engine::IAnimator> m_Animator;
  ReachableSpaces m_PotentialMoves;
  bool m_ColliderEnabled = false;
};

}  // namespace Vesko::View

// PlayerView::SetBoardPosition is defined after IBoardSceneView, which
// names PlayerView in its own declarations.
#include "views/board/IBoardSceneView.h"
