/*
 * Builds what the companion board tests run against: a 2D board made by hand from a board's
 * squares and rooms, and a phone canvas with a board view wired to real sprites. The hand-made
 * board needs no resources, since its shapes and places follow from the board's coordinates. The
 * phone scene takes its sprites from the resource system, so BuiltResources has to be ready first;
 * otherwise the scene stays empty. Both classes undo their work in their destructors, so a scene
 * declared after the resources is torn down before them.
 */
#include "CompanionBoardFixture.h"

#include <algorithm>
#include <memory>

#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "core/resources/ResourceSystemSettings.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "views/board/companion/CompanionPlayerView.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/board/GameBoard.h"
#include "views/board/companion/CompanionBoardComponents.h"
#include "views/board/companion/CompanionBoardSpaceView.h"
#include "views/board/companion/CompanionBoardView.h"
#include "views/board/companion/RoomInputHandler.h"

namespace CompanionBoardTesting {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Vesko::GameBoard;
using Vesko::Utils::Coord;
using Vesko::View::CompanionBoardView;

namespace {

// Turns board coordinates into positions around the board's middle. Rows count downwards on the
// board but upwards in the UI, so y is flipped: with a middle of 12 tiles each way, square (0, 0)
// lands 12 tiles left and 12 up.
struct Layout {
  Vector2 middle{0.0f};
  Vector2 At(Coord c) const { return Vector2(c.x * kTile - middle.x, middle.y - c.y * kTile); }
};

// When drawn is false the object and its components still exist but keep their default place, size
// and colour, which is enough for a test that only looks at structure.
Image* Part(const char* name, SceneObject* parent, Vector2 at, Vector2 size, bool drawn, const Color& colour) {
  SceneObject* object = SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<RectTransform>();
  auto* image = object->AddComponent<Image>();
  if (drawn) {
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    image->SetColor(colour);
  }
  return image;
}

}  // namespace

// The three vectors differ, so a test can tell which mode's placement was applied. Compare has no
// entry.
std::vector<Vesko::CompanionBoardThemeData::Adjustment> AllModes() {
  using Vesko::View::EViriSheetMode;
  return {{EViriSheetMode::Hide, Engine::Vector3(0, 0, 0)},
          {EViriSheetMode::Overview, Engine::Vector3(0, 300, 0)},
          {EViriSheetMode::Edit, Engine::Vector3(100, 600, 0)}};
}

// The returned root has no parent and nothing here destroys it, so that is left to the caller.
SceneObject* BuildBoardObject(const GameBoard& board,
                              std::vector<Vesko::CompanionBoardThemeData::Adjustment> adjustments, bool drawn) {
  Layout layout;
  // The bounds start inside out, so the first square replaces both. On a board without squares
  // they cancel out, and the middle stays at zero.
  Coord low(1 << 20, 1 << 20), high(-(1 << 20), -(1 << 20));
  for (const auto& space : board.GetBoard()->Spaces) {
    low = Coord(std::min(low.x, space.Id.x), std::min(low.y, space.Id.y));
    high = Coord(std::max(high.x, space.Id.x), std::max(high.y, space.Id.y));
  }
  // With squares from 0 to 24 the middle is 12 tiles, the centre of square 12.
  layout.middle = Vector2((low.x + high.x) * 0.5f * kTile, (low.y + high.y) * 0.5f * kTile);

  SceneObject* root = SceneObject::Create("Board2D");
  root->AddComponent<RectTransform>();
  root->AddComponent<Vesko::CompanionBoardThemeData>()->Adjustments = std::move(adjustments);
  // The names of this container and of the highlights come from the view's own constants, so the
  // two sides cannot drift apart.
  SceneObject* labels = SceneObject::Create(CompanionBoardView::kLabelsName, root);
  labels->AddComponent<RectTransform>();
  SceneObject* squares = SceneObject::Create("Squares", root);
  squares->AddComponent<RectTransform>();
  for (const auto& space : board.GetBoard()->Spaces) {
    // One unit less than a tile leaves a thin gap between neighbouring squares.
    Image* image = Part("Square", squares, layout.At(space.Id), Vector2(kTile - 1.0f), drawn, Color(1, 1, 1, 1));
    image->sceneObject()->AddComponent<Vesko::View::CompanionBoardSpaceView>()->SetBoardSpaceId(space.Id);
  }
  SceneObject* highlights = SceneObject::Create(CompanionBoardView::kRoomHighlightName, root);
  highlights->AddComponent<RectTransform>();
  for (const GameBoard::Location* room : board.Locations()) {
    // A room is drawn as the box around its squares, whatever its real shape, so it needs at least
    // one square.
    Coord a(1 << 20, 1 << 20), b(-(1 << 20), -(1 << 20));
    for (Coord c : room->Spaces) {
      a = Coord(std::min(a.x, c.x), std::min(a.y, c.y));
      b = Coord(std::max(b.x, c.x), std::max(b.y, c.y));
    }
    const Vector2 centre = (layout.At(a) + layout.At(b)) * 0.5f;
    // Both end squares count, hence the extra one: a room from x = 3 to x = 5 is three tiles wide.
    const Vector2 size(static_cast<float>(b.x - a.x + 1) * kTile, static_cast<float>(b.y - a.y + 1) * kTile);
    // Drawn in this order: glow under outline under darkening.
    Part("", highlights, centre, size + Vector2(6.0f), drawn, Color(1, 1, 1, 1))
        ->sceneObject()
        ->SetName("RoomGlow_" + room->Name);
    // The outline reaches 1 unit beyond the room on each side and the glow 3, so both show as rims
    // around the darkening. The handler that takes taps sits on the outline alone.
    Image* outline = Part("", highlights, centre, size + Vector2(2.0f), drawn, Color(1, 1, 1, 1));
    outline->sceneObject()->SetName("RoomOutline_" + room->Name);
    outline->sceneObject()->AddComponent<Vesko::View::RoomInputHandler>();
    Part("", highlights, centre, size, drawn, Color(0, 0, 0, 0.6f))->sceneObject()->SetName("RoomOverlay_" + room->Name);

    // The label's object carries the bare room name, while the three highlight parts carry it
    // behind a prefix.
    SceneObject* label = SceneObject::Create(room->Name, labels);
    auto* labelRect = label->AddComponent<RectTransform>();
    if (drawn) labelRect->SetAnchoredPosition(centre);
    Part("Highlight", label, Vector2(0.0f), Vector2(kTile * 2.0f, kTile * 0.8f), drawn, Color(1, 0.9f, 0.3f, 1));
    // The clip is empty: the label has something to play, but nothing moves.
    label->AddComponent<Engine::ClipPlayer>()->SetClip(std::make_shared<Engine::AnimationClip>());
  }
  return root;
}

// The component types are registered before the resource system starts, so they are known by the
// time a bundle is opened. m_Ready is set last, so without settings the object reports that it is
// not ready.
BuiltResources::BuiltResources() {
  Vesko::View::CompanionBoardComponents::Register();
  auto settings = Qzt::ResourceSystem::ResourceSystemSettings::LoadFromResources();
  if (settings == nullptr) return;
  Qzt::ResourceSystem::ResourceSystem::Init(settings->GetDefaultAssetBundleResourceLoadHandler());
  m_Ready = true;
}

BuiltResources::~BuiltResources() { Qzt::ResourceSystem::ResourceSystem::ResetForTests(); }

namespace {

// Anchors at opposite corners with no extra size make the object fill its parent at whatever size
// that has.
RectTransform* Stretched(SceneObject* object) {
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
  rect->SetSizeDelta(Vector2(0.0f));
  return rect;
}

}  // namespace

PhoneScene::PhoneScene() {
  const auto sheet = Qzt::ResourceSystem::ResourceSystem::IsInitialized()
                         ? Qzt::ResourceSystem::ResourceSystem::Load<Engine::SpriteSheet>("Spritesheets/CompanionBoard",
                                                                                         "ui_companion", "global")
                         : nullptr;
  const auto plain = sheet ? sheet->GetSprite("CompanionGridDefault") : nullptr;
  const auto lit = sheet ? sheet->GetSprite("CompanionGridHighlighted") : nullptr;
  const auto tokenPicture = sheet ? sheet->GetSprite("CompanionToken") : nullptr;
  // The check comes before the first object is created, so a missing sheet or sprite leaves no
  // half-built scene, only one without a view.
  if (!plain || !lit || !tokenPicture) return;

  m_Canvas = SceneObject::Create("CompanionCanvas");
  m_Canvas->AddComponent<RectTransform>();
  m_Canvas->AddComponent<Engine::UI::Canvas>();
  auto* scaler = m_Canvas->AddComponent<Engine::UI::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(Vector2(kReferenceWidth, kReferenceHeight));
  scaler->SetScreenMatchMode(Engine::UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  // Zero matches the width alone: a screen twice as wide as the reference doubles the scale,
  // whatever its height.
  scaler->SetMatchWidthOrHeight(0.0f);
  auto* raycaster = m_Canvas->AddComponent<Engine::UI::GraphicRaycaster>();

  // Created before the frame, so it is drawn behind the board; it starts switched off and is
  // handed to the view below.
  SceneObject* background = SceneObject::Create("BlackBG", m_Canvas);
  Stretched(background);
  background->AddComponent<Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
  background->SetActive(false);

  SceneObject* frame = SceneObject::Create("BoardFrame", m_Canvas);
  Stretched(frame);
  auto* fitter = frame->AddComponent<Engine::UI::AspectRatioFitter>();
  // While the fitter is off, the frame keeps filling the whole canvas.
  fitter->SetEnabled(false);

  // The token as the scene holds it: the drawn token, large enough for the
  // board's 0.3 scale.
  m_TokenTemplate = SceneObject::Create("CompanionToken");
  // At the 0.3 scale the token comes out at 28.8 units.
  m_TokenTemplate->AddComponent<RectTransform>()->SetSizeDelta(Vector2(96.0f, 96.0f));
  auto* tokenImage = m_TokenTemplate->AddComponent<Image>();
  tokenImage->SetSprite(tokenPicture);
  // A tap on a token has to reach the square or room under it.
  tokenImage->SetRaycastTarget(false);
  m_TokenTemplate->AddComponent<Vesko::View::CompanionPlayerView>();
  m_TokenTemplate->SetActive(false);

  SceneObject* viewObject = SceneObject::Create("CompanionBoard", frame);
  Stretched(viewObject);
  m_View = viewObject->AddComponent<CompanionBoardView>();
  // The lit sprite goes first. Both have the same type, so swapping them would still compile.
  m_View->SetGridSprites(lit, plain);
  m_View->SetDarkenColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
  m_View->SetTokenTemplate(m_TokenTemplate);
  m_View->SetAspectFitter(fitter);
  m_View->SetRaycaster(raycaster);
  m_View->SetBlackBackground(background);
}

// The default covers all modes not listed, so a further mode needs a case of its own: test names
// within a suite must be unique.
std::string ModeName(const ::testing::TestParamInfo<Vesko::Data::EGameMode>& info) {
  switch (info.param) {
    case Vesko::Data::EGameMode::Classic: return "Classic";
    case Vesko::Data::EGameMode::ViriCards: return "ViriCards";
    default: return "Variant";
  }
}

// The view lets go of its things before its canvas is destroyed. The token template lies outside
// the canvas, so it is destroyed separately, and the null checks cover a scene that was never
// built.
PhoneScene::~PhoneScene() {
  if (m_View != nullptr) m_View->Cleanup();
  if (m_Canvas != nullptr) Engine::Object::DestroyImmediate(m_Canvas);
  if (m_TokenTemplate != nullptr) Engine::Object::DestroyImmediate(m_TokenTemplate);
}

}  // namespace CompanionBoardTesting
