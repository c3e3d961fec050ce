/*
 * Assembles the phone's match presenter as a tree of scene objects, and the notice plates that lie
 * over a match's UI canvas. Build makes the root and its presenter first, because the UI root and
 * the board canvas are handed to that presenter as they come into being. The board view is added
 * after its canvas, frame and token, since it is given references to them. Two parts are optional:
 * with no in-game canvas template registered the tree has no UI root and no phone notices, and
 * with no resource system the board gets no sprites from here.
 */
#include "views/match/companion/CompanionGameViewTemplate.h"

#include "core/resources/ResourceSystem.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "views/base/HudKit.h"
#include "views/base/IngameCanvasTemplate.h"
#include "views/base/TemplateDrawing.h"
#include "views/base/UIRootView.h"
#include "views/board/companion/CompanionBoardView.h"
#include "views/board/companion/CompanionPlayerView.h"
#include "views/match/companion/CompanionGameView.h"
#include "views/match/localplay/InGameCompanionAppCallToAction.h"
#include "views/match/localplay/LocalPlayCADisconnectedView.h"
#include "views/match/localplay/LocalPlayCallToCompanionAppView.h"
#include "views/match/localplay/LocalPlayPostGameAnalysisBackgroundView.h"

namespace Vesko::View {

namespace {

using Draw = TemplateDrawing;
using Engine::SceneObject;
using Engine::Vector2;

constexpr const char* kMainScreenCallTerm = "CompanionApp/Text/LookAtYourPhone";
constexpr const char* kBoardSheetPath = "Spritesheets/CompanionBoard";
constexpr const char* kBoardSheetCollection = "ui_companion";
constexpr const char* kBoardSheetContextTag = "global";

// A smoked band across the canvas at edge (0 the foot, 1 the top) with the
// term's words in ivory.
SceneObject* Plate(SceneObject* parent, const std::string& name, float edge, float height, float y, const char* term,
                   float fontSize) {
  SceneObject* plate = Draw::Band(parent, name, edge, height, y)->sceneObject();
  Draw::Paint(plate, HudKit::kSmokeColour, Draw::SoftBand());
  Engine::UI::TextLabel* words = Draw::IvoryWords(plate, fontSize);
  // A null term adds no Localize component, so no term writes to the label and its owner fills it
  // from code.
  if (term != nullptr) words->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(term);
  return plate;
}

// The disconnect notice below the top edge, its label filled when a phone leaves.
void BuildDisconnectNotice(SceneObject* canvasRoot, float height, float fontSize) {
  // The drop from the top edge grows with the plate: a height of 200 gives an offset of -300, a
  // height of 140 gives -210.
  SceneObject* notice = Plate(canvasRoot, "LocalPlayCADisconnectedView", 1.0f, height, -1.5f * height, nullptr, fontSize);
  auto* view = notice->AddComponent<LocalPlayCADisconnectedView>();
  // Plate returns the band rather than its label, so the label is looked up beneath it.
  view->SetLabel(notice->GetComponentInChildren<Engine::UI::TextLabel>(true));
  notice->SetActive(false);
}

}  // namespace

// A null canvas is ignored. Nothing checks for earlier notices, so a second call on the same
// canvas adds a second pair.
void CompanionGameViewTemplate::BuildPhoneNotices(SceneObject* canvasRoot) {
  if (canvasRoot == nullptr) return;
  SceneObject* panel = Plate(canvasRoot, "InGameCompanionAppCallToAction", 0.5f, 260.0f, 0.0f, kCallToActionTerm, 80.0f);
  panel->AddComponent<InGameCompanionAppCallToAction>();
  panel->SetActive(false);
  BuildDisconnectNotice(canvasRoot, 200.0f, 80.0f);
}

void CompanionGameViewTemplate::BuildMainScreenNotices(SceneObject* canvasRoot) {
  if (canvasRoot == nullptr) return;
  // The blurred post-game background, under every other view of the canvas.
  SceneObject* background = Draw::Layer(canvasRoot, "LocalPlayPostGameAnalysisBackgroundView");
  // Index 0 moves the background ahead of siblings that are already there; the plates made below
  // are added after it and so draw over it.
  background->transform()->SetSiblingIndex(0);
  auto* image = Draw::Paint(background, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  background->AddComponent<LocalPlayPostGameAnalysisBackgroundView>()->SetBackground(image);
  background->SetActive(false);
  SceneObject* call = Plate(canvasRoot, "LocalPlayCallToCompanionAppView", 0.0f, 160.0f, 160.0f, kMainScreenCallTerm, 72.0f);
  call->AddComponent<LocalPlayCallToCompanionAppView>();
  call->SetActive(false);
  BuildDisconnectNotice(canvasRoot, 140.0f, 64.0f);
}

SceneObject* CompanionGameViewTemplate::Build() {
  SceneObject* root = SceneObject::Create(kTemplateName);
  auto* presenter = root->AddComponent<CompanionGameView>();
  if (Engine::TemplateRegistry::Contains(IngameCanvasTemplate::kTemplateName)) {
    if (SceneObject* ui = Engine::TemplateRegistry::Instantiate(IngameCanvasTemplate::kTemplateName, root)) {
      // Without this call the presenter's UI root stays null, as it does when the template is not
      // registered or yields nothing.
      presenter->SetUIRootView(ui->GetComponent<UIRootView>());
      BuildPhoneNotices(ui);
    }
  }

  // The 2D board's own canvas, portrait, scaled by the phone's width.
  SceneObject* canvasObject = SceneObject::Create("CompanionBoardCanvas", root);
  Draw::Stretch(canvasObject);
  auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
  auto* scaler = canvasObject->AddComponent<Engine::UI::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(Vector2(kBoardReferenceWidth, kBoardReferenceHeight));
  scaler->SetScreenMatchMode(Engine::UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  // A match of 0 takes the scale from the width alone: a screen 1440 wide scales by 1440 / 1080,
  // about 1.33, whatever its height.
  scaler->SetMatchWidthOrHeight(0.0f);
  auto* raycaster = canvasObject->AddComponent<Engine::UI::GraphicRaycaster>();
  presenter->SetBoardViewCanvas(canvas);

  // Made before the frame, so that as the earlier sibling it is drawn behind the board. It stays
  // inactive here and is handed to the board below.
  SceneObject* blackBackground = Draw::Layer(canvasObject, "BlackBG");
  Draw::Paint(blackBackground, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
  blackBackground->SetActive(false);
  SceneObject* frame = Draw::Layer(canvasObject, "BoardFrame");
  auto* fitter = frame->AddComponent<Engine::UI::AspectRatioFitter>();
  // Disabled at first, so the frame keeps its stretched layout until the fitter, which the board
  // receives below, is enabled.
  fitter->SetEnabled(false);

  // A pattern for the board's tokens, kept inactive under the root and outside the canvas so that
  // it is not shown itself.
  SceneObject* token = SceneObject::Create("CompanionToken", root);
  token->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta(Vector2(96.0f, 96.0f));
  auto* tokenImage = token->AddComponent<Engine::UI::Image>();
  // Touches pass through a token to whatever lies beneath it.
  tokenImage->SetRaycastTarget(false);
  token->AddComponent<CompanionPlayerView>();
  token->SetActive(false);

  auto* board = AddView<CompanionBoardView>(frame, "CompanionBoard");
  board->SetDarkenColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
  board->SetTokenTemplate(token);
  board->SetAspectFitter(fitter);
  board->SetRaycaster(raycaster);
  board->SetBlackBackground(blackBackground);
  // Sprites are a bonus here: if the system is not up or the sheet does not load, the tree is
  // still complete and returned.
  if (Qzt::ResourceSystem::ResourceSystem::IsInitialized()) {
    if (const auto sheet = Qzt::ResourceSystem::ResourceSystem::Load<Engine::SpriteSheet>(
            kBoardSheetPath, kBoardSheetCollection, kBoardSheetContextTag)) {
      board->SetGridSprites(sheet->GetSprite("CompanionGridHighlighted"), sheet->GetSprite("CompanionGridDefault"));
      tokenImage->SetSprite(sheet->GetSprite("CompanionToken"));
    }
  }
  // The presenter finds the board among its children when it starts (a
  // board set here would stay this tree's in a copy).
  return root;
}

void CompanionGameViewTemplate::Register() {
  Engine::TemplateRegistry::Register(kTemplateName, &CompanionGameViewTemplate::Build);
}

}  // namespace Vesko::View
