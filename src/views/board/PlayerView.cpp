/*
 * Ties a player's token to its model on the 3D board and to the event that shows where it may
 * move. Init stores the board and the player and subscribes; InstantiateTokenObj picks the model
 * from the player's suspect and token ids, loads it and passes it to SetUpTokenModel, which
 * attaches, colours and hides it. The potential-moves event marks nothing itself: its handler
 * returns a feedback step that is given this view, and the squares are highlighted through
 * ShowPlayerPotentialMoves. The board stored by Init is also what snaps a new token to walkable
 * ground, so Init belongs before the model is built.
 */
#include "views/board/PlayerView.h"

#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "engine/assets/TemplateAsset.h"
#include "game/content/Suspect.h"
#include "game/content/Token.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "views/board/BoardView.h"
#include "views/board/MatcapLookup.h"
#include "engine/scene/SceneObject.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/PlayerData.h"
#include "views/steps/board/FeedbackTokenSteps.h"
#include "views/board/tokens/ITokenColliderFactory.h"

namespace Vesko::View {

namespace {

using PotentialMovesHandler =
    Events::Feedback::FeedbackEventDispatcher<std::string, IPlayerView::ReachableSpaces>::Handler;

// PlayerId returns a reference, so the id of a view without player data needs storage that
// outlives the call.
const std::string kNoPlayerId;

}  // namespace

BoardView* PlayerView::OwningBoardView() const { return m_BoardView.get(); }

void PlayerView::Init(Logic::GameContext& gameContext, BoardView* boardView,
                      std::shared_ptr<Data::PlayerData> playerData) {
  // Dropping the earlier subscription first keeps a repeated Init from leaving the handler
  // registered twice.
  m_Subscription.Release();
  m_GameContext = &gameContext;
  m_BoardView = boardView;
  m_PlayerData = std::move(playerData);
  m_IsSelected = false;
  // The mover and the animator of the view's own object, unless given.
  if (Engine::SceneObject* self = sceneObject()) {
    // The getters are asked again for each component, so the first mover and the first animator
    // found win, and ones set beforehand are kept.
    for (Engine::Component* component : self->components()) {
      if (!AgentMover())
        if (auto* mover = dynamic_cast<NavMeshAgentMover*>(component)) SetAgentMover(mover);
      if (!TokenAnimator())
        if (auto* animator = dynamic_cast<Engine::IAnimator*>(component)) SetTokenAnimator(animator);
    }
  }
  Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher();
  if (registry == nullptr) return;
  const auto handler = PotentialMovesHandler::Bind<&PlayerView::OnShowPlayerPotencialMoves>(this);
  registry->ViewFeedbackDispatchers.ShowPlayerPotencialMoves.Subscribe(handler);
  // The undo holds the registry by plain pointer, so it has to run while the registry still
  // exists; Cleanup is the place for that. The handler is copied in so that the very one
  // subscribed is removed.
  m_Subscription.undo = [registry, handler = handler] {
    registry->ViewFeedbackDispatchers.ShowPlayerPotencialMoves.Unsubscribe(handler);
  };
}

void PlayerView::ShowPlayerPotentialMoves(const ReachableSpaces& reachableSpaces) {
  // A copy: the board's highlight starts by clearing every token's moves.
  const ReachableSpaces moves = reachableSpaces;
  if (m_BoardView && m_PlayerData) m_BoardView->HighlightReachablePositions(*m_PlayerData, &moves);
  // Stored only after the highlight call, whose clearing would otherwise wipe the new moves as
  // well.
  m_PotentialMoves = moves;
}

// The player data and the board stay set, so PlayerId still answers afterwards.
void PlayerView::Cleanup() {
  m_Subscription.Release();
  m_GameContext = nullptr;
}

void PlayerView::InstantiateTokenObj(std::shared_ptr<Data::PlayerData> playerData, Logic::GameContext& gameContext,
                                     bool addColliders) {
  if (!playerData) return;
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  const std::string suspectId = playerData->SuspectId().value_or("");
  const std::string tokenId = playerData->TokenId().value_or("");
  const auto suspect = store ? store->GetSuspectById(suspectId) : nullptr;
  std::shared_ptr<DataStore::Token> token;
  if (store) {
    // The token id is looked up only among this suspect's tokens, so a token of another suspect
    // counts as not found. The loop runs to the end: of two equal ids the later one is taken.
    for (const auto& candidate : store->GetTokensForSuspectId(suspectId))
      if (candidate && candidate->UniqueId == tokenId) token = candidate;
  }
  if (!suspect || !token) {
    QztLogger::M::LogError(kLogChannel, "No suspect " + suspectId + " or token " + tokenId + " for player " +
                                            playerData->PlayerId());
    return;
  }
  Engine::SceneObject* self = sceneObject();
  Engine::Vector3 point = self ? self->transform()->position() : Engine::Vector3(0.0f);
  // When the board finds no walkable point, the view's present position is used unchanged.
  if (m_BoardView) point = m_BoardView->SnapToWalkable(point).value_or(point);
  const std::string where = QztLogger::Format("({0}, {1}, {2})", point.x, point.y, point.z);
  QztLogger::M::LogF(kLogChannel, "load token {0} for player {1} at {2}", suspectId, playerData->PlayerId(), where);

  const auto model = ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*suspect, "", "ingame",
                                                                                      {token->GetTokenVariant()});
  Engine::SceneObject* instance = model ? model->Instantiate(nullptr, false) : nullptr;
  if (instance == nullptr) {
    QztLogger::M::LogError(kLogChannel, "No token model for " + suspectId + " (" + token->GetTokenVariant() + ")");
    return;
  }
  instance->transform()->SetPositionAndRotation(Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));

  const Data::GameData* gameData = gameContext.GetGameData();
  const std::string themeId = gameData ? gameData->ThemeId().value_or("") : std::string();
  ITokenColliderFactory* colliders = addColliders ? ITokenColliderFactory::Installed() : nullptr;
  if (addColliders && colliders == nullptr)
    QztLogger::M::LogWarning(kLogChannel, "No collider factory installed: token " + suspectId + " has no collider");
  // The store can be dereferenced here because a null store leaves the suspect null, which has
  // already returned above. Passing no case files makes the matcap key the plain theme id.
  SetUpTokenModel(*instance, suspect->Colour, ThemeMatcapToApply(themeId, *store, nullptr), themeId, colliders);
  // The view's own object is moved rather than the model, which hangs below it and is carried
  // along.
  if (self != nullptr) self->transform()->SetPosition(point);
}

void PlayerView::SetUpTokenModel(Engine::SceneObject& model, const Engine::Color& suspectColour,
                                 std::shared_ptr<Engine::Texture2D> matcap, const std::string& themeId,
                                 ITokenColliderFactory* colliderFactory) {
  Engine::SceneObject* self = sceneObject();
  if (self != nullptr) {
    // The model goes under the view's first child, or under the view itself when it has no
    // children. A model that is already the holder or sits below it stays where it is.
    Engine::SceneObject* holder = self->childCount() > 0 ? self->GetChild(0) : self;
    if (&model != holder && !model.IsChildOf(holder)) model.SetParent(holder, true);
  }
  m_CharacterToken = &model;

  m_BoxCollider = nullptr;
  if (colliderFactory != nullptr) {
    if (Engine::Component* collider = colliderFactory->AddBoxCollider(model)) {
      // The collider starts switched off, in step with m_ColliderEnabled being set to false below.
      collider->SetEnabled(false);
      m_BoxCollider = collider;
    }
  }
  m_ColliderEnabled = false;

  auto* modelRenderer = model.GetComponent<Engine::MeshRenderer>();
  m_TokenMaterial = modelRenderer ? modelRenderer->material() : nullptr;
  // The check has to come before the std::move, which empties the pointer. A missing matcap is
  // only logged, and the rest of the setup still runs.
  if (!matcap) QztLogger::M::LogError(kLogChannel, "Could not find matcap for theme " + themeId);
  if (m_TokenMaterial) m_TokenMaterial->SetTexture(kMatcapProperty, Engine::TextureRef(std::move(matcap)));

  // The first renderer of the view's hierarchy carries the suspect's colour.
  if (self != nullptr) {
    // The search starts at the view's object, so the renderer found need not be the one that
    // received the matcap.
    if (auto* first = self->GetComponentInChildren<Engine::MeshRenderer>(true)) {
      if (const auto material = first->material()) material->SetColor(kColorProperty, suspectColour);
    }
  }

  // Cleared first, so that a model without a ring does not leave the view pointing at the ring of
  // an earlier model.
  m_Highlight = nullptr;
  m_HighlightAnimation = nullptr;
  if (model.childCount() > 0) {
    // The order of the model's children matters: the first one is taken as the highlight ring. Its
    // renderer stays off until ToggleHighlight turns it on.
    Engine::SceneObject* ring = model.GetChild(0);
    if (auto* ringRenderer = ring->GetComponent<Engine::MeshRenderer>()) {
      if (const auto material = ringRenderer->material()) {
        material->SetFloat(kQueueOffsetProperty, kHighlightQueueOffset);
        material->SetColor(kMainColourProperty, suspectColour);
      }
      ringRenderer->SetEnabled(false);
      m_Highlight = ringRenderer;
    }
    m_HighlightAnimation = ring->GetComponent<Engine::ClipPlayer>();
  }
  if (!m_Highlight.get()) QztLogger::M::LogWarning(kLogChannel, "token " + model.name() + " has no highlight ring");

  // A finished token is hidden until SetVisibility(true) is called.
  SetVisibility(false);
}

// The renderer and the clip are switched separately: enable true with animate false shows a ring
// that stands still. Either part may be missing.
void PlayerView::ToggleHighlight(bool enable, bool animate) {
  if (Engine::MeshRenderer* ring = m_Highlight.get()) ring->SetEnabled(enable);
  if (Engine::ClipPlayer* animation = m_HighlightAnimation.get()) {
    if (animate)
      animation->Play();
    else
      animation->Stop();
  }
}

std::shared_ptr<Feedback::IFeedback> PlayerView::OnShowPlayerPotencialMoves(const std::string& playerId,
                                                                            const ReachableSpaces& potentialMoves) {
  // Each view subscribes to the same event, so a view answers only for its own player and returns
  // null, meaning no step, for others.
  if (!m_PlayerData || playerId != m_PlayerData->PlayerId()) return nullptr;
  return std::make_shared<Feedback::FeedbackShowPlayerPotentialMoves>(potentialMoves, this);
}

const std::string& PlayerView::PlayerId() const { return m_PlayerData ? m_PlayerData->PlayerId() : kNoPlayerId; }

}  // namespace Vesko::View
