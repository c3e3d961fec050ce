/*
 * Builds and runs the 2D board for one match. Init clears what the last match left, fetches the
 * board definition, loads or adopts the board object, binds squares, tokens and room highlights to
 * it and subscribes to events. Highlighting then lights squares and rooms until Reset, and taps on
 * squares and room outlines meet in one handler. Match events get feedback steps back to run,
 * while local mode changes run on the view's own controller, driven by Update. The view keeps a
 * plain pointer to the game context, so Cleanup must come while that context still exists.
 */
#include "views/board/companion/CompanionBoardView.h"

#include <algorithm>
#include <cctype>

#include "core/resources/ResourceSystem.h"
#include "core/logging/M.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/text/TextLabel.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/LocalInputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackCall.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "presentation/steps/common/FeedbackTranslate.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "ui/utils/UScene.h"
#include "views/board/companion/CompanionBoardSpaceView.h"
#include "views/board/companion/CompanionPlayerView.h"
#include "views/board/companion/RoomInputHandler.h"

namespace Vesko::View {

namespace {

// The first object of that name below root (root excluded), depth first.
Engine::Transform* FindBelow(Engine::Transform* root, std::string_view name) {
  if (root == nullptr) return nullptr;
  for (int i = 0; i < root->childCount(); ++i) {
    Engine::Transform* child = root->GetChild(i);
    if (child->sceneObject()->name() == name) return child;
    if (Engine::Transform* found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

// Looks at direct children only, unlike FindBelow. A null parent gives null, so the result of a
// failed search can be passed straight in.
Engine::Transform* FindChild(Engine::Transform* parent, std::string_view name) {
  if (parent == nullptr) return nullptr;
  for (int i = 0; i < parent->childCount(); ++i)
    if (parent->GetChild(i)->sceneObject()->name() == name) return parent->GetChild(i);
  return nullptr;
}

template <class T>
T* ComponentOf(Engine::Transform* transform) {
  return transform ? transform->sceneObject()->GetComponent<T>() : nullptr;
}

// Text that does not parse as a colour gives opaque white.
Engine::Color Html(const char* text) { return Engine::Color::ParseHtml(text).value_or(Engine::Color(1, 1, 1, 1)); }

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold for bytes outside ASCII.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

// Copies settings and references only. The board object, squares, tokens, highlights and
// subscription stay with the original; the copy makes its own in Init.
CompanionBoardView::CompanionBoardView(const CompanionBoardView& other)
    : Cloneable(other),
      Spacing(other.Spacing),
      TileSize(other.TileSize),
      m_TokenTemplate(other.m_TokenTemplate),
      m_UIAspectFitter(other.m_UIAspectFitter),
      m_CABoardViewRaycaster(other.m_CABoardViewRaycaster),
      m_BlackBG(other.m_BlackBG),
      m_GridHighlighted(other.m_GridHighlighted),
      m_GridDefault(other.m_GridDefault),
      m_DarkenColor(other.m_DarkenColor) {}

// Dispatchers would otherwise keep handlers bound to a destroyed view. After Cleanup this does
// nothing.
CompanionBoardView::~CompanionBoardView() { _Unsubscribe(); }

// [SECTION] Settings

void CompanionBoardView::SetTokenTemplate(Engine::SceneObject* tokenTemplate) { m_TokenTemplate = tokenTemplate; }
void CompanionBoardView::SetAspectFitter(Engine::UI::AspectRatioFitter* fitter) { m_UIAspectFitter = fitter; }
void CompanionBoardView::SetRaycaster(Engine::UI::GraphicRaycaster* raycaster) { m_CABoardViewRaycaster = raycaster; }
Engine::UI::GraphicRaycaster* CompanionBoardView::Raycaster() const { return m_CABoardViewRaycaster.get(); }
void CompanionBoardView::SetBlackBackground(Engine::SceneObject* background) { m_BlackBG = background; }
Engine::SceneObject* CompanionBoardView::BlackBackground() const { return m_BlackBG.get(); }
Engine::SceneObject* CompanionBoardView::BoardObject() const { return m_BoardObject.get(); }

void CompanionBoardView::SetGridSprites(std::shared_ptr<Engine::Sprite> highlighted,
                                        std::shared_ptr<Engine::Sprite> plain) {
  m_GridHighlighted = std::move(highlighted);
  m_GridDefault = std::move(plain);
}

void CompanionBoardView::SetBoardObject(Engine::SceneObject* board) {
  m_BoardObject = board;
  // The flag marks the board as the caller's, which makes Init spare it and skip loading. Passing
  // null goes back to loading by board id.
  m_BoardProvided = board != nullptr;
  if (board != nullptr && sceneObject() != nullptr) board->SetParent(sceneObject(), false);
}

// [SECTION] Lifecycle

void CompanionBoardView::Init(Logic::GameContext& gameContext) {
  // What an earlier match left under the view goes at once; a board handed
  // in by SetBoardObject stays.
  Engine::SceneObject* provided = m_BoardProvided ? m_BoardObject.get() : nullptr;
  if (Engine::Transform* self = transform()) {
    // Runs from the last child to the first, because an immediate destroy takes the child out of
    // the list and would shift the indices still to be visited.
    for (int i = self->childCount() - 1; i >= 0; --i) {
      Engine::SceneObject* child = self->GetChild(i)->sceneObject();
      if (child != provided) Engine::Object::DestroyImmediate(child);
    }
  }
  // Cleanup follows the destruction: references to squares and tokens already destroyed give null
  // there and are skipped. It also clears m_GameBoard, so the definition is fetched again below,
  // but leaves m_BoardObject as set here.
  m_BoardObject = provided;
  Cleanup();

  m_ReachableRoomOutline = Html(kReachableRoomOutline);
  m_ReachableRoomGlow = Html(kReachableRoomGlow);
  m_InRoomOutline = Html(kInRoomOutline);
  m_InRoomGlow = Html(kInRoomGlow);
  // A new controller, so mode moves still queued from an earlier match are not carried on by
  // Update.
  m_InternalFeedbackController = std::make_shared<Feedback::FeedbackController>();

  BaseView::Init(gameContext);
  if (m_GameBoard == nullptr) {
    const Data::GameData* gameData = gameContext.GetGameData();
    const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
    const std::string boardId = gameData ? gameData->BoardId().value_or("") : std::string();
    // m_OwnedBoard keeps the definition alive; m_GameBoard and the bound squares hold plain
    // pointers to it.
    m_OwnedBoard = store ? store->GetGameBoardById(boardId) : nullptr;
    m_GameBoard = m_OwnedBoard.get();
    if (m_GameBoard == nullptr) {
      QztLogger::M::LogError(kLogChannel, "No board " + boardId + " for the companion board");
    } else {
      m_BoardSpaceViewCache.clear();
      // The board comes first, since the room highlights are searched for among the objects below
      // this view, which the board brings with it.
      _LoadBoard(gameContext);
      _LoadRoomHighlights(gameContext);
    }
  }
  _Subscribe(gameContext);
  // No taps get through until an interactability event for the local player switches the raycaster
  // on.
  if (Engine::UI::GraphicRaycaster* raycaster = m_CABoardViewRaycaster.get()) raycaster->SetEnabled(false);
  // The view's own object is active while only the board object below it is hidden, so later
  // showing and hiding goes through SetViewActiveState alone.
  if (Engine::SceneObject* self = sceneObject()) self->SetActive(true);
  SetViewActiveState(false);
}

void CompanionBoardView::_LoadBoard(Logic::GameContext& gameContext) {
  const std::string& boardId = m_GameBoard->GetBoardId();
  // A board handed in is used as it is. Otherwise the id goes into the path unchanged and into the
  // collection name in lower case: "Manor" loads from kBoardDataPath + "Manor" with "manor" +
  // kCollectionSuffix.
  if (!m_BoardObject) {
    const auto board = Qzt::ResourceSystem::ResourceSystem::IsInitialized()
                           ? Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>(
                                 kBoardDataPath + boardId, Lower(boardId) + kCollectionSuffix, kContextTag)
                           : nullptr;
    Engine::SceneObject* instance = board ? board->Instantiate(sceneObject(), false) : nullptr;
    if (instance == nullptr) {
      // The view then stays without squares, tokens and adjustments; lookups by coordinate or
      // player id give null.
      QztLogger::M::LogError(kLogChannel, "No 2D board " + std::string(kBoardDataPath) + boardId);
      return;
    }
    m_BoardObject = instance;
  }
  if (Engine::UI::AspectRatioFitter* fitter = m_UIAspectFitter.get()) {
    const auto* boardRect = m_BoardObject->GetComponent<Engine::UI::RectTransform>();
    const Engine::Vector2 size = boardRect ? boardRect->sizeDelta() : Engine::Vector2(0.0f);
    // A board of 1600 by 900 gives a ratio of about 1.78. The size test also keeps a zero height
    // out of the division.
    if (size.x > 0.0f && size.y > 0.0f) fitter->SetAspectRatio(size.x / size.y);
    if (fitter->aspectMode() == Engine::UI::AspectRatioFitter::AspectMode::None)
      fitter->SetAspectMode(Engine::UI::AspectRatioFitter::AspectMode::FitInParent);
    fitter->SetEnabled(true);
  }
  // Forgetting the last fitted size forces a fit for the new board even when the view's own size
  // has not changed; _FitBoard would otherwise return early.
  m_FittedTo = Engine::Vector2(0.0f);
  _FitBoard();
  _BindSquares();
  _CreateTokens(gameContext);
  // Tokens have just been added to the board, so the labels go to the end of their siblings only
  // now; done earlier, tokens added beside them would come after them.
  if (Engine::Transform* labels = FindBelow(m_BoardObject->transform(), kLabelsName)) labels->SetAsLastSibling();
  const Data::GameData* gameData = gameContext.GetGameData();
  _ReadAdjustments(gameData ? gameData->ThemeId().value_or("") : std::string());
}

void CompanionBoardView::_FitBoard() {
  Engine::UI::RectTransform* own = RectTransform();
  auto* boardRect = m_BoardObject ? m_BoardObject->GetComponent<Engine::UI::RectTransform>() : nullptr;
  if (own == nullptr || boardRect == nullptr || !m_UIAspectFitter) return;
  const Engine::Vector2 room = own->rect().size();
  const Engine::Vector2 board = boardRect->sizeDelta();
  // Runs every frame from Update, so it stops here unless the view's size has changed. A size of
  // zero, as before the first layout, is not recorded and is tried again on the next frame.
  if (room.x <= 0.0f || room.y <= 0.0f || board.x <= 0.0f || board.y <= 0.0f || room == m_FittedTo) return;
  m_FittedTo = room;
  // The whole board inside the view, in its middle.
  const float scale = std::min(room.x / board.x, room.y / board.y);
  // The smaller of the two ratios is the scale: a view of 800 by 600 and a board of 1000 by 1000
  // give min(0.8, 0.6) = 0.6. Centred anchors and pivot with a zero offset put the board's middle
  // on the view's. The sizeDelta is left alone, so the next fit starts from the unscaled size
  // again.
  boardRect->SetAnchors(Engine::Vector2(0.5f), Engine::Vector2(0.5f));
  boardRect->SetPivot(Engine::Vector2(0.5f));
  boardRect->SetAnchoredPosition(Engine::Vector2(0.0f));
  boardRect->SetLocalScale(Engine::Vector3(scale, scale, 1.0f));
}

void CompanionBoardView::_BindSquares() {
  m_BoardSpaceViews.clear();
  m_BoardSpaceViewCache.clear();
  for (CompanionBoardSpaceView* square : m_BoardObject->GetComponentsInChildren<CompanionBoardSpaceView>(true)) {
    // The coordinate comes from the template; Bind hands it back together with the board
    // definition.
    const Utils::Coord coord = square->BoardSpaceId();
    square->Bind(*m_GameBoard, coord);
    const GameBoard::GameBoardSpace* space = m_GameBoard->GetBoardSpace(coord);
    // Only corridor squares show an image of their own. Squares of other types have it disabled,
    // and rooms are lit through their CompanionRoomHighlight instead.
    const bool corridor = space && space->Data && space->Data->HasType(DataStore::EBoardSpaceType::CORRIDOR);
    if (Engine::UI::Image* image = square->Renderer()) {
      image->SetEnabled(corridor);
      image->SetSprite(m_GridDefault);
    }
    square->sceneObject()->SetName(coord.ToString());
    // _UnbindSquares takes this listener off again. A board that is kept for the next match would
    // otherwise report one tap twice.
    square->OnPointerDown.Add(this, &CompanionBoardView::OnCompanionBoardSpaceSelected);
    m_BoardSpaceViews.emplace_back(square);
    // If two squares carry the same coordinate, the later one answers lookups, while both stay in
    // m_BoardSpaceViews and are unbound.
    m_BoardSpaceViewCache[coord] = square;
  }
}

void CompanionBoardView::_CreateTokens(Logic::GameContext& gameContext) {
  m_PlayerViews.clear();
  // A board kept from an earlier match still holds that match's tokens.
  for (CompanionPlayerView* old : m_BoardObject->GetComponentsInChildren<CompanionPlayerView>(true))
    Engine::Object::DestroyImmediate(old->sceneObject());
  const Data::GameData* gameData = gameContext.GetGameData();
  if (gameData == nullptr) return;
  for (int seat = 0; seat < gameData->GetNumPlayers(true); ++seat) {
    std::shared_ptr<Data::PlayerData> player = gameData->GetPlayerByIndex(seat);
    // An empty seat gets no token, and the seats after it are still handled.
    if (!player) continue;
    Engine::SceneObject* token = nullptr;
    if (Engine::SceneObject* tokenTemplate = m_TokenTemplate.get())
      token = Engine::Instantiate(tokenTemplate, m_BoardObject.get());
    // Without a template a bare object with a rectangle and an image stands in, so that each
    // player found still has a token.
    if (token == nullptr) {
      token = Engine::SceneObject::Create("Token_" + player->PlayerId(), m_BoardObject.get());
      token->AddComponent<Engine::UI::RectTransform>();
      token->AddComponent<Engine::UI::Image>();
    }
    token->transform()->SetLocalScale(Engine::Vector3(kTokenScale));
    auto* view = token->GetComponent<CompanionPlayerView>();
    // Template tokens may lack the view component; adding it here lets both kinds go through the
    // same Init.
    if (view == nullptr) view = token->AddComponent<CompanionPlayerView>();
    view->Init(gameContext, *this, player);
    m_PlayerViews[player->PlayerId()] = view;
  }
}

void CompanionBoardView::_ReadAdjustments(const std::string& themeId) {
  // Cleared before the checks, so a board without adjustments does not go on using the positions
  // of an earlier one. OnModeChange then finds no position and makes no step.
  m_ViriSheetModeLayoutChanges.clear();
  const auto* theme = m_BoardObject ? m_BoardObject->GetComponent<CompanionBoardThemeData>() : nullptr;
  if (theme == nullptr || theme->Adjustments.empty()) {
    QztLogger::M::LogError(kLogChannel, "Could not find adjustments for theme " + themeId);
    return;
  }
  m_ViriSheetModeLayoutChanges = theme->Adjustments;
  // An incomplete list is logged but kept: modes that have a position still work.
  if (static_cast<int>(m_ViriSheetModeLayoutChanges.size()) != CompanionBoardThemeData::kModeCount)
    QztLogger::M::LogError(kLogChannel, "Did not find adjustments for all modes on " + themeId);
}

void CompanionBoardView::_LoadRoomHighlights(Logic::GameContext& gameContext) {
  m_RoomsHighlights.clear();
  Engine::Transform* root = transform();
  Engine::Transform* highlights = FindBelow(root, kRoomHighlightName);
  Engine::Transform* labels = FindBelow(root, kLabelsName);
  if (highlights == nullptr) return;
  for (int i = 0; i < highlights->childCount(); ++i) {
    const std::string& name = highlights->GetChild(i)->sceneObject()->name();
    // Only names that begin with the overlay prefix start a room; outlines and glows in the same
    // parent are found from it by name.
    if (name.rfind(kRoomOverlayPrefix, 0) != 0) continue;
    const std::size_t first = name.find('_');
    if (first == std::string::npos) continue;
    const std::size_t next = name.find('_', first + 1);
    // The room is the part between the first and second underscore: in a name shaped like
    // "Overlay_Hall_2" these are at 7 and 12, so 4 characters from 8 give "Hall". Without a second
    // underscore the rest of the name is taken. A room name therefore cannot contain an
    // underscore.
    const std::string room = name.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
    Engine::Transform* outline = FindChild(highlights, kRoomOutlinePrefix + room);
    Engine::Transform* glow = FindChild(highlights, kRoomGlowPrefix + room);
    // The outline takes the taps for the whole room, and they end in the same handler as taps on
    // squares.
    if (auto* input = ComponentOf<RoomInputHandler>(outline)) {
      input->Init(gameContext, *m_GameBoard, m_GameBoard->GetBoardLocationByName(room));
      input->OnRoomClicked.Add(this, &CompanionBoardView::OnCompanionBoardSpaceSelected);
    }
    // Labels carry the bare room name. For board "Manor" and room "Hall" the text key is
    // "Manor/CaseFile/Hall1". A missing label leaves the rest of the room working.
    Engine::Transform* label = FindChild(labels, room);
    if (auto* text = label ? label->sceneObject()->GetComponentInChildren<Engine::UI::TextLabel>(true) : nullptr)
      text->SetText(U::GetLocalization(m_GameBoard->GetBoardId() + "/CaseFile/" + room + "1"));
    auto* dark = ComponentOf<Engine::UI::Image>(highlights->GetChild(i));
    if (dark != nullptr) dark->SetColor(m_DarkenColor);
    CompanionRoomHighlight record(dark, ComponentOf<Engine::UI::Image>(outline), ComponentOf<Engine::UI::Image>(glow),
                                  label ? label->sceneObject() : nullptr);
    // Reset before the record is stored, so each room starts unlit whatever state the template was
    // saved in.
    record.Reset();
    m_RoomsHighlights[room] = record;
  }
}

void CompanionBoardView::Cleanup() {
  // Both steps come before the containers and the board are let go: unsubscribing needs the
  // context, and unbinding walks m_BoardSpaceViews, which is cleared further down.
  _Unsubscribe();
  _UnbindSquares();
  m_BoardSpaceViewCache.clear();
  // These are plain pointers and are dropped without being followed, because Init may already have
  // destroyed the squares.
  m_HighlightedSpaces.clear();
  // The tokens stay on the board until the next match's Init; the match's
  // registry they listen to goes before them.
  for (auto& [id, token] : m_PlayerViews)
    if (CompanionPlayerView* view = token.get()) view->Release();
  m_PlayerViews.clear();
  m_RoomsHighlights.clear();
  m_BoardSpaceViews.clear();
  m_GameBoard = nullptr;
  m_OwnedBoard.reset();
  BaseView::Cleanup();
}

void CompanionBoardView::_UnbindSquares() {
  // The references give null for squares destroyed in the meantime, which need no unbinding.
  for (const auto& ref : m_BoardSpaceViews)
    if (CompanionBoardSpaceView* square = ref.get())
      square->OnPointerDown.Remove(this, &CompanionBoardView::OnCompanionBoardSpaceSelected);
}

void CompanionBoardView::SetViewActiveState(bool newActiveState) {
  if (Engine::SceneObject* board = m_BoardObject.get()) board->SetActive(newActiveState);
}

void CompanionBoardView::_Subscribe(Logic::GameContext& gameContext) {
  // Dropping an earlier subscription first keeps a repeated call from handling each event twice.
  // The context is remembered because _Unsubscribe has to find the same dispatchers again.
  _Unsubscribe();
  m_SubscribedContext = &gameContext;
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher()) {
    auto& views = registry->ViewFeedbackDispatchers;
    views.ChangeCompanionBoardViewVisibilityState.Subscribe<&CompanionBoardView::_OnVisibilityStateChanged>(this);
    views.ChangeCompanionBoardViewInteractabilityState
        .Subscribe<&CompanionBoardView::_OnInteractibilityStateChanged>(this);
    views.ViriSheetChangeModeDispatcher.Subscribe<&CompanionBoardView::OnModeChange>(this);
  }
  // Mode changes come from two sources, the match's dispatcher above and the phone's own input
  // here. A handler added in this method needs its counterpart in _Unsubscribe.
  if (LocalDataSystemLogic* notes = gameContext.GetLocalDataSystemLogic())
    notes->EventDispatchersRegistry().LocalInputEventDispatchers.ViriSheetModeChangeDispatcher
        .Subscribe<&CompanionBoardView::OnLocalModeChange>(this);
}

void CompanionBoardView::_Unsubscribe() {
  Logic::GameContext* context = m_SubscribedContext;
  // Clearing the pointer first makes a second call, such as the destructor's after Cleanup, return
  // at once.
  m_SubscribedContext = nullptr;
  if (context == nullptr) return;
  if (Events::EventDispatcherRegistry* registry = context->GetEventDispatcher()) {
    auto& views = registry->ViewFeedbackDispatchers;
    views.ChangeCompanionBoardViewVisibilityState.Unsubscribe<&CompanionBoardView::_OnVisibilityStateChanged>(this);
    views.ChangeCompanionBoardViewInteractabilityState
        .Unsubscribe<&CompanionBoardView::_OnInteractibilityStateChanged>(this);
    views.ViriSheetChangeModeDispatcher.Unsubscribe<&CompanionBoardView::OnModeChange>(this);
  }
  if (LocalDataSystemLogic* notes = context->GetLocalDataSystemLogic())
    notes->EventDispatchersRegistry().LocalInputEventDispatchers.ViriSheetModeChangeDispatcher
        .Unsubscribe<&CompanionBoardView::OnLocalModeChange>(this);
}

void CompanionBoardView::Update() {
  // The view's rectangle can change at any time, for instance when the layout settles, so the fit
  // is checked each frame.
  _FitBoard();
  if (m_InternalFeedbackController) m_InternalFeedbackController->OnUpdate();
}

// [SECTION] The board interface

void CompanionBoardView::Reset() {
  // Reads the list before it is cleared below. A square lit more than once is in it more than
  // once, which only sets the same sprite again.
  for (CompanionBoardSpaceView* square : m_HighlightedSpaces)
    if (Engine::UI::Image* image = square->Renderer()) image->SetSprite(m_GridDefault);
  for (auto& [name, room] : m_RoomsHighlights) room.Reset();
  m_HighlightedSpaces.clear();
}

IPlayerView* CompanionBoardView::GetPlayerView(const std::string& playerId) {
  const auto it = m_PlayerViews.find(playerId);
  // Gives null for an unknown id and also for a token that has been destroyed.
  return it == m_PlayerViews.end() ? nullptr : it->second.get();
}

CompanionBoardSpaceView* CompanionBoardView::FindBoardSpaceView(Utils::Coord coord) const {
  const auto it = m_BoardSpaceViewCache.find(coord);
  return it == m_BoardSpaceViewCache.end() ? nullptr : it->second.get();
}

CompanionRoomHighlight* CompanionBoardView::FindRoomHighlight(const std::string& roomName) {
  const auto it = m_RoomsHighlights.find(roomName);
  // The pointer leads into m_RoomsHighlights, so it must not be kept across Init or Cleanup, which
  // empty the map.
  return it == m_RoomsHighlights.end() ? nullptr : &it->second;
}

void CompanionBoardView::HighlightReachablePositions(const Data::PlayerData& player,
                                                     const ReachableSpaces* reachableSpaces) {
  if (m_GameBoard == nullptr) return;
  const GameBoard::Location* playerRoom = m_GameBoard->GetBoardLocation(player.BoardPosition());
  const auto lightRoom = [this, playerRoom](const GameBoard::Location& room) {
    // A sorted copy, so the squares are lit in the same order whatever order the location holds
    // them in.
    std::vector<Utils::Coord> squares(room.Spaces.begin(), room.Spaces.end());
    std::sort(squares.begin(), squares.end());
    for (Utils::Coord coord : squares)
      if (CompanionBoardSpaceView* square = FindBoardSpaceView(coord)) _LightSquare(*square, playerRoom);
  };
  // No reachability given means every location is lit. It returns before the darkening step, as no
  // room is to be set apart.
  if (reachableSpaces == nullptr) {
    for (const GameBoard::Location* room : m_GameBoard->Locations()) lightRoom(*room);
    return;
  }
  const Logic::GameContext* context = GameContext();
  const Data::GameData* gameData = context ? context->GetGameData() : nullptr;
  // In this mode the choice is among whole locations, so the reachable squares and their distances
  // are not used.
  if (gameData && gameData->GameMode() == Data::EGameMode::Variant) {
    for (const GameBoard::Location* room :
         m_GameBoard->GetAllowedLocationsToPick(playerRoom, player.AllowedSpacesToMove()))
      lightRoom(*room);
  } else {
    for (const auto& [coord, distance] : *reachableSpaces)
      if (CompanionBoardSpaceView* square = FindBoardSpaceView(coord)) _LightSquare(*square, playerRoom);
  }
  // Has to follow the lighting, because an active outline is what marks a room as lit. Rooms
  // without an outline are darkened too. An outline left on by an earlier highlight also counts
  // until Reset.
  for (auto& [name, room] : m_RoomsHighlights) {
    const Engine::UI::Image* outline = room.OutlineImage();
    if (outline == nullptr || !outline->sceneObject()->activeSelf()) room.Darken();
  }
}

void CompanionBoardView::_LightSquare(CompanionBoardSpaceView& square, const GameBoard::Location* playerRoom) {
  // Recorded before the type checks, so Reset covers each square passed in, whether or not it
  // changed its look.
  m_HighlightedSpaces.push_back(&square);
  if (Engine::SceneObject* self = sceneObject()) self->SetActive(true);
  const GameBoard::GameBoardSpace* space = m_GameBoard->GetBoardSpace(square.BoardSpaceId());
  if (space == nullptr || space->Data == nullptr) return;
  if (space->Data->HasType(DataStore::EBoardSpaceType::ROOM) && space->Location != nullptr) {
    if (CompanionRoomHighlight* room = FindRoomHighlight(space->Location->Name)) {
      // Location is known to be set here, so a null playerRoom matches no room and the reachable
      // colours are used. Several squares of one room repeat the same call with the same colours.
      const bool inRoom = space->Location == playerRoom;
      room->ToggleHighlight(true, inRoom ? m_InRoomGlow : m_ReachableRoomGlow,
                            inRoom ? m_InRoomOutline : m_ReachableRoomOutline);
    }
  }
  // Not an else branch: a square that has both types lights its room and its own image.
  if (space->Data->HasType(DataStore::EBoardSpaceType::CORRIDOR))
    if (Engine::UI::Image* image = square.Renderer()) image->SetSprite(m_GridHighlighted);
}

// [SECTION] Taps

void CompanionBoardView::OnCompanionBoardSpaceSelected(Utils::Coord coord) {
  // The one gate for taps on squares and rooms. A tap is dropped while the view is not
  // interactable or nobody listens.
  if (Interactable() && m_OnTileSelected) m_OnTileSelected(coord);
}

// [SECTION] Presentation

std::shared_ptr<Feedback::IFeedback> CompanionBoardView::_OnVisibilityStateChanged(const std::string& playerId,
                                                                                  bool newState) {
  const Logic::GameContext* context = GameContext();
  const LocalGameData* local = context ? context->GetLocalGameData() : nullptr;
  // Events name a player, and only the phone of that player reacts; null means there is no step to
  // run.
  if (local == nullptr || local->LocalPlayerId() != playerId) return nullptr;
  Events::EventDispatcherRegistry* registry = context->GetEventDispatcher();
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  // Showing removes the call to action before the board appears. Hiding works the other way round:
  // view, background, call to action back, then the highlights.
  if (newState && registry)
    sequence->Add(Feedback::MakeFeedbackDispatchEvent(
        registry->ViewFeedbackDispatchers.ChangeCompanionCallToActionVisibilityState, false));
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, newState));
  // The step holds a reference instead of the view, since it can run after the view or its
  // background is gone.
  Engine::Ref<Engine::SceneObject> background = m_BlackBG;
  sequence->Add(std::make_shared<Feedback::FeedbackCall>([background, newState] {
    if (Engine::SceneObject* object = background.get()) object->SetActive(newState);
  }));
  if (!newState) {
    if (registry)
      sequence->Add(Feedback::MakeFeedbackDispatchEvent(
          registry->ViewFeedbackDispatchers.ChangeCompanionCallToActionVisibilityState, true));
    Engine::Ref<CompanionBoardView> self(this);
    // Comes last, so the highlights are cleared after the step that hides the board and not in
    // plain sight.
    sequence->Add(std::make_shared<Feedback::FeedbackCall>([self] {
      if (CompanionBoardView* view = self.get()) view->Reset();
    }));
  }
  return sequence;
}

std::shared_ptr<Feedback::IFeedback> CompanionBoardView::_OnInteractibilityStateChanged(const std::string& playerId,
                                                                                       bool newState) {
  const Logic::GameContext* context = GameContext();
  const LocalGameData* local = context ? context->GetLocalGameData() : nullptr;
  if (local == nullptr || local->LocalPlayerId() != playerId) return nullptr;
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  // Two switches change together: the raycaster decides whether touches reach the board, and the
  // view's interactable state is what the tap handler tests.
  Engine::Ref<Engine::UI::GraphicRaycaster> raycaster = m_CABoardViewRaycaster;
  sequence->Add(std::make_shared<Feedback::FeedbackCall>([raycaster, newState] {
    if (Engine::UI::GraphicRaycaster* r = raycaster.get()) r->SetEnabled(newState);
  }));
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetInteractable>(this, newState));
  return sequence;
}

std::shared_ptr<Feedback::IFeedback> CompanionBoardView::OnModeChange(EViriSheetMode newMode) {
  Engine::Transform* rect = RectTransform();
  if (rect == nullptr) rect = transform();
  const auto end = CompanionBoardThemeData::PositionFor(m_ViriSheetModeLayoutChanges, newMode);
  // m_CurrentMode is left as it was, so the next move still starts from the last mode that had a
  // position.
  if (!end) {
    QztLogger::M::LogError(kLogChannel, "No adjustment for viri-sheet mode " + std::to_string(static_cast<int>(newMode)));
    return nullptr;
  }
  // There is no earlier mode to move from, so the step gets just a target and no duration.
  if (m_CurrentMode == EViriSheetMode::None) {
    m_CurrentMode = newMode;
    return std::make_shared<Feedback::Common::FeedbackTranslate>(rect, *end, Feedback::Common::ECoordinates::Local);
  }
  // The move starts from the current mode's stored position, not from where an unfinished move has
  // brought the view; the present position serves only if that mode has none. Going from mode A to
  // B to C makes steps A to B, then B to C. The mode is updated when the step is made, not when it
  // has run.
  const Engine::Vector3 start =
      CompanionBoardThemeData::PositionFor(m_ViriSheetModeLayoutChanges, m_CurrentMode).value_or(rect->localPosition());
  m_CurrentMode = newMode;
  return std::make_shared<Feedback::Common::FeedbackTranslate>(rect, start, *end, kModeMoveDuration,
                                                              Feedback::Common::ECoordinates::Local);
}

void CompanionBoardView::OnLocalModeChange(EViriSheetMode newMode, bool /*flag*/) {
  // This handler returns nothing, so no caller will run the step, and it is queued on the view's
  // own controller. Before Init there is no controller and the step is dropped, though the mode
  // has changed.
  if (auto step = OnModeChange(newMode); step && m_InternalFeedbackController) m_InternalFeedbackController->Add(step);
}

}  // namespace Vesko::View
