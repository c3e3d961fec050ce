/*
 * Puts a seat's token on the companion's flat board and links that seat to the board's
 * highlighting. Init tints the image, keeps the board and player, and subscribes to the
 * potential-moves event, so it has to run before the token can answer anything. When the event
 * names this seat, the handler returns a feedback step built with the moves and this token;
 * ShowPlayerPotentialMoves is what hands such moves to the board. Release, OnDestroy and the
 * destructor all end the subscription through one helper.
 */
#include "views/board/companion/CompanionPlayerView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/PlayerData.h"
#include "views/steps/board/FeedbackTokenSteps.h"
#include "views/board/companion/CompanionBoardSpaceView.h"
#include "views/board/companion/CompanionBoardView.h"

namespace Vesko::View {

CompanionPlayerView::CompanionPlayerView(const CompanionPlayerView& other)
    : Cloneable(other), m_Representation(other.m_Representation) {}

CompanionPlayerView::~CompanionPlayerView() { _Unsubscribe(); }

void CompanionPlayerView::SetRepresentation(Engine::UI::Image* image) { m_Representation = image; }

Engine::UI::Image* CompanionPlayerView::Representation() const {
  if (Engine::UI::Image* image = m_Representation.get()) return image;
  return GetComponent<Engine::UI::Image>();
}

void CompanionPlayerView::Init(Logic::GameContext& context, CompanionBoardView& boardView,
                               std::shared_ptr<Data::PlayerData> player) {
  // A repeated Init would otherwise leave the token subscribed twice, or still listening to the
  // former context's dispatcher.
  _Unsubscribe();
  Engine::Color colour(1.0f, 1.0f, 1.0f, 1.0f);
  const DataStore::VeskoDataStore* store = context.GetDataStore();
  if (store && player && player->SuspectId()) {
    if (const auto suspect = store->GetSuspectById(*player->SuspectId())) colour = suspect->Colour;
  }
  if (Engine::UI::Image* image = Representation()) image->SetColor(colour);
  m_BoardView = &boardView;
  // Moves the pointer out of player, so the suspect lookup above has to come first.
  m_PlayerData = std::move(player);
  m_EventDispatcher = context.GetEventDispatcher();
  if (m_EventDispatcher)
    m_EventDispatcher->ViewFeedbackDispatchers.ShowPlayerPotencialMoves
        .Subscribe<&CompanionPlayerView::OnShowPlayerPotencialMoves>(this);
}

void CompanionPlayerView::_Unsubscribe() {
  if (m_EventDispatcher)
    m_EventDispatcher->ViewFeedbackDispatchers.ShowPlayerPotencialMoves
        .Unsubscribe<&CompanionPlayerView::OnShowPlayerPotencialMoves>(this);
  // Null marks the token as unsubscribed: after Release, the later OnDestroy and destructor calls
  // skip a registry that may be gone by then.
  m_EventDispatcher = nullptr;
}

void CompanionPlayerView::Release() {
  _Unsubscribe();
  m_PlayerData.reset();
}

void CompanionPlayerView::OnDestroy() { _Unsubscribe(); }

void CompanionPlayerView::SetVisibility(bool visible) {
  if (Engine::SceneObject* self = sceneObject()) self->SetActive(visible);
}

void CompanionPlayerView::SetBoardPosition(Utils::Coord coord, IBoardView& boardView) {
  auto* board = dynamic_cast<CompanionBoardView*>(&boardView);
  const CompanionBoardSpaceView* square = board ? board->FindBoardSpaceView(coord) : nullptr;
  if (square == nullptr) return;
  const Engine::Transform* place = square->transform();
  const Engine::Transform* parent = place->parent();
  Engine::Vector3 point = parent ? parent->TransformPoint(place->localPosition()) : place->localPosition();
  point.z = 0.0f;
  transform()->SetPosition(point);
  // World z 0 need not be the parent's own plane, so a rect's anchored depth is zeroed as well.
  // This comes last because SetPosition would overwrite it.
  if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(transform())) {
    Engine::Vector3 anchored = rect->anchoredPosition3D();
    anchored.z = 0.0f;
    rect->SetAnchoredPosition3D(anchored);
  }
}

void CompanionPlayerView::ShowPlayerPotentialMoves(const ReachableSpaces& reachableSpaces) {
  CompanionBoardView* board = m_BoardView.get();
  // The address is never null, so even an empty map counts as a map and does not select the
  // board's light-everything case.
  if (board && m_PlayerData) board->HighlightReachablePositions(*m_PlayerData, &reachableSpaces);
}

std::shared_ptr<Feedback::IFeedback> CompanionPlayerView::OnShowPlayerPotencialMoves(
    const std::string& playerId, const ReachableSpaces& potentialMoves) {
  // A token before Init or after Release has no player data, so it answers null for every seat.
  if (!m_PlayerData || playerId != m_PlayerData->PlayerId()) return nullptr;
  return std::make_shared<Feedback::FeedbackShowPlayerPotentialMoves>(potentialMoves, this);
}

}  // namespace Vesko::View
