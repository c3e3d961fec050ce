#pragma once
// The companion phone's flat board: when the phone's owner chooses a move
// it shows the squares and rooms he may reach lit and the others dark, and
// a tap on a lit square, or on a lit room's outline, chooses it. It is
// driven through the same board interface as the main screen's 3D board.
//
// The board is authored content: "GameAssets/UI/BoardData/" + the board id
// from the collection of the lower-case board id + "_ui", with square views
// (CompanionBoardSpaceView), "RoomHighlight" (per room R the images
// "RoomOverlay_R" (darkening), "RoomOutline_R" (with its RoomInputHandler)
// and "RoomGlow_R"), "Labels" (a child R per room: text, animation, its
// first child the label's highlight) and, on the root, the per-mode
// placements (CompanionBoardThemeData).
//
// A room tap raises OnTileSelected with the owner's square in that room,
// never OnRoomSelected. Taps count only while the view is interactable.
// The board slides to its place for each viri-sheet mode of the phone: the
// first mode places it at once, later ones move it linearly over
// kModeMoveDuration, through the match's presentation or through the
// phone's own notes input (played by the view's own step queue).
//
// Logs on "CompanionBoardView". Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/feedback/IFeedback.h"
#include "game/board/GameBoard.h"
#include "game/utils/Coord.h"
#include "views/base/BaseView.h"
#include "views/board/IBoardView.h"
#include "views/board/IPlayerView.h"
#include "views/board/companion/CompanionBoardThemeData.h"
#include "views/board/companion/CompanionRoomHighlight.h"

namespace Engine {
class Camera;
class SceneObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class AspectRatioFitter;
class GraphicRaycaster;
}  // namespace Engine::UI
namespace Vesko {
class GameBoard;
}
namespace Vesko::Data {
class PlayerData;
}
namespace Vesko::Feedback {
class FeedbackController;
}

namespace Vesko::View {

class CompanionBoardSpaceView;
class CompanionPlayerView;

class CompanionBoardView : public Engine::Cloneable<CompanionBoardView, BaseView>, public IBoardView {
public:
  using ReachableSpaces = IPlayerView::ReachableSpaces;
  using TileSelected = std::function<void(Utils::Coord)>;
  using RoomSelected = std::function<void(const std::string&)>;

  static constexpr const char* kLogChannel = "CompanionBoardView";
  static constexpr const char* kBoardDataPath = "GameAssets/UI/BoardData/";
  static constexpr const char* kCollectionSuffix = "_ui";
  static constexpr const char* kContextTag = "ingame";
  static constexpr const char* kRoomHighlightName = "RoomHighlight";
  static constexpr const char* kLabelsName = "Labels";
  static constexpr const char* kRoomOverlayPrefix = "RoomOverlay";
  static constexpr const char* kRoomOutlinePrefix = "RoomOutline_";
  static constexpr const char* kRoomGlowPrefix = "RoomGlow_";
  static constexpr const char* kReachableRoomOutline = "#fff0b9";
  static constexpr const char* kReachableRoomGlow = "#ffb456";
  static constexpr const char* kInRoomOutline = "#d6ffd6";
  static constexpr const char* kInRoomGlow = "#08c600";
  static constexpr float kModeMoveDuration = 0.3f;
  static constexpr float kTokenScale = 0.3f;

  CompanionBoardView() = default;
  // A copy (a view made from a template) keeps the settings only.
  CompanionBoardView(const CompanionBoardView& other);
  ~CompanionBoardView() override;
  CompanionBoardView& operator=(const CompanionBoardView&) = delete;

  // Square sizes; SpaceSize is TileSize - Spacing.
  float Spacing = 0.025f;
  float TileSize = 0.27f;
  float SpaceSize() const { return TileSize - Spacing; }

  // [SECTION] Settings
  void SetTokenTemplate(Engine::SceneObject* tokenTemplate);
  // The fitter that keeps the board's rectangle (the view's, or a frame
  // the view stretches over) at the loaded board's aspect inside its
  // parent; the view then scales the board to fill its own rectangle,
  // centred, whatever the screen's shape. Without one the board keeps its
  // authored size.
  void SetAspectFitter(Engine::UI::AspectRatioFitter* fitter);
  void SetRaycaster(Engine::UI::GraphicRaycaster* raycaster);
  Engine::UI::GraphicRaycaster* Raycaster() const;
  void SetBlackBackground(Engine::SceneObject* background);
  Engine::SceneObject* BlackBackground() const;
  void SetGridSprites(std::shared_ptr<Engine::Sprite> highlighted, std::shared_ptr<Engine::Sprite> plain);
  const std::shared_ptr<Engine::Sprite>& GridHighlighted() const { return m_GridHighlighted; }
  const std::shared_ptr<Engine::Sprite>& GridDefault() const { return m_GridDefault; }
  void SetDarkenColor(const Engine::Color& colour) { m_DarkenColor = colour; }
  // A board object to use in place of loading one (tools and tests): it
  // is put under the view and bound by Init.
  void SetBoardObject(Engine::SceneObject* board);

  // [SECTION] Lifecycle
  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // Shows or hides the loaded board object only.
  void SetViewActiveState(bool newActiveState) override;

  // [SECTION] The board interface
  void Reset();
  const TileSelected& OnTileSelected() const { return m_OnTileSelected; }
  void SetOnTileSelected(TileSelected callback) { m_OnTileSelected = std::move(callback); }
  const RoomSelected& OnRoomSelected() const { return m_OnRoomSelected; }
  void SetOnRoomSelected(RoomSelected callback) { m_OnRoomSelected = std::move(callback); }
  IPlayerView* GetPlayerView(const std::string& playerId) override;
  // Nothing here: the 2D board has no scene pieces or camera of its own.
  void SetBoardObjects() {}
  void SetMainCamera(Engine::Camera* /*camera*/) {}
  // Lights what the player may move to: a null map every square of every
  // room (nothing darkened); in Variant the squares of the rooms the
  // player's allowance reaches; otherwise the map's squares. Then, with a
  // map, every room whose outline is not shown is darkened. Earlier
  // highlights stay lit (Reset clears them).
  void HighlightReachablePositions(const Data::PlayerData& player, const ReachableSpaces* reachableSpaces);

  // [SECTION] Taps
  // A square (or a room's chosen square) tapped: OnTileSelected while
  // interactable.
  void OnCompanionBoardSpaceSelected(Utils::Coord coord);

  // [SECTION] Presentation
  std::shared_ptr<Feedback::IFeedback> _OnVisibilityStateChanged(const std::string& playerId, bool newState);
  std::shared_ptr<Feedback::IFeedback> _OnInteractibilityStateChanged(const std::string& playerId, bool newState);
  // The step that moves the board to the mode's place.
  std::shared_ptr<Feedback::IFeedback> OnModeChange(EViriSheetMode newMode);
  // The phone's own notes input: the same step on the view's own queue.
  void OnLocalModeChange(EViriSheetMode newMode, bool flag);

  // [SECTION] State
  const GameBoard* Board() const { return m_GameBoard; }
  Engine::SceneObject* BoardObject() const;
  CompanionBoardSpaceView* FindBoardSpaceView(Utils::Coord coord) const;
  const std::vector<CompanionBoardSpaceView*>& HighlightedSpaces() const { return m_HighlightedSpaces; }
  CompanionRoomHighlight* FindRoomHighlight(const std::string& roomName);
  int RoomHighlightCount() const { return static_cast<int>(m_RoomsHighlights.size()); }
  EViriSheetMode CurrentMode() const { return m_CurrentMode; }
  const std::vector<CompanionBoardThemeData::Adjustment>& ModeLayoutChanges() const {
    return m_ViriSheetModeLayoutChanges;
  }
  const Engine::Color& ReachableRoomOutline() const { return m_ReachableRoomOutline; }
  const Engine::Color& ReachableRoomGlow() const { return m_ReachableRoomGlow; }
  const Engine::Color& InRoomOutline() const { return m_InRoomOutline; }
  const Engine::Color& InRoomGlow() const { return m_InRoomGlow; }

  std::string_view className() const override { return "CompanionBoardView"; }

protected:
  void Update() override;

private:
  void _LoadBoard(Logic::GameContext& gameContext);
  void _BindSquares();
  void _CreateTokens(Logic::GameContext& gameContext);
  void _ReadAdjustments(const std::string& themeId);
  void _FitBoard();
  void _LoadRoomHighlights(Logic::GameContext& gameContext);
  void _LightSquare(CompanionBoardSpaceView& square, const GameBoard::Location* playerRoom);
  void _Subscribe(Logic::GameContext& gameContext);
  void _Unsubscribe();
  void _UnbindSquares();

  Engine::Ref<Engine::SceneObject> m_TokenTemplate;
  Engine::Ref<Engine::UI::AspectRatioFitter> m_UIAspectFitter;
  // The view's size the loaded board was last fitted to.
  Engine::Vector2 m_FittedTo{0.0f};
  std::vector<Engine::Ref<CompanionBoardSpaceView>> m_BoardSpaceViews;
  Engine::Ref<Engine::UI::GraphicRaycaster> m_CABoardViewRaycaster;
  Engine::Ref<Engine::SceneObject> m_BlackBG;
  TileSelected m_OnTileSelected;
  RoomSelected m_OnRoomSelected;
  std::unordered_map<Utils::Coord, Engine::Ref<CompanionBoardSpaceView>> m_BoardSpaceViewCache;
  const GameBoard* m_GameBoard = nullptr;
  std::shared_ptr<const GameBoard> m_OwnedBoard;
  EViriSheetMode m_CurrentMode = EViriSheetMode::None;
  std::vector<CompanionBoardSpaceView*> m_HighlightedSpaces;
  std::unordered_map<std::string, Engine::Ref<CompanionPlayerView>> m_PlayerViews;
  std::map<std::string, CompanionRoomHighlight> m_RoomsHighlights;
  std::shared_ptr<Engine::Sprite> m_GridHighlighted;
  std::shared_ptr<Engine::Sprite> m_GridDefault;
  Engine::Color m_DarkenColor{0.0f, 0.0f, 0.0f, 0.6f};
  std::vector<CompanionBoardThemeData::Adjustment> m_ViriSheetModeLayoutChanges;
  Engine::Color m_ReachableRoomOutline;
  Engine::Color m_ReachableRoomGlow;
  Engine::Color m_InRoomOutline;
  Engine::Color m_InRoomGlow;
  std::shared_ptr<Feedback::FeedbackController> m_InternalFeedbackController;
  Engine::Ref<Engine::SceneObject> m_BoardObject;
  bool m_BoardProvided = false;
  Logic::GameContext* m_SubscribedContext = nullptr;
};

}  // namespace Vesko::View
