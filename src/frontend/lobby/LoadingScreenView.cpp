/*
 * Covers the loading of a match with the theme's artwork and description, then waits for the
 * player to continue. Install builds the canvas and hands its parts to the view. The view itself
 * does not run the flow: it makes feedback steps that the caller plays, one sequence to show or
 * hide the screen and one step that waits for Continue. The steps call back into the FEEDBACK_
 * methods, and button, keys and gamepad all meet in OnContinuePressed, whose ContinueEvent ends
 * the wait. Steps hold the view by Ref and check it on use, as they can outlast it.
 */
#include "frontend/lobby/LoadingScreenView.h"

#include <algorithm>

#include "app/AppController.h"
#include "app/FrontendController.h"
#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/tween/GlidexEase.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/lobby/LobbyLayout.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/feedback/FeedbackCall.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/IDeviceRumbler.h"
#include "ui/popups/PopupValueTween.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

namespace {

using QztLogger::M;
using Engine::Tween::EGlidexEase;

// Only the colour of this overlay lasts; its alpha is rewritten by _SetOverlayAlpha during the
// fades.
const Engine::Color kOverlay(0.02f, 0.02f, 0.04f, 1.0f);
const Engine::Color kDescription(0.94f, 0.90f, 0.80f, 1.0f);
const Engine::Color kBand(0.04f, 0.05f, 0.08f, 0.78f);

// Lasts one frame: finished after its first update; at its end the content
// is loaded or unloaded.
class FeedbackToggleLoadingScreen : public Feedback::Feedback {
public:
  FeedbackToggleLoadingScreen(Engine::Ref<LoadingScreenView> view, bool enable)
      : m_View(std::move(view)), m_Enable(enable) {}
  void OnUpdate() override { m_Updated = true; }
  bool IsFinished() override { return m_Updated; }
  void OnEnd() override {
    if (LoadingScreenView* view = m_View.get()) view->FEEDBACK_SetLoadingScreen(m_Enable);
  }

private:
  Engine::Ref<LoadingScreenView> m_View;
  bool m_Enable;
  bool m_Updated = false;
};

// Swaps the loading mark for the Continue button when it starts and finishes once ContinueEvent
// has fired.
class FeedbackLoadingScreenWaitForContinue : public Feedback::Feedback {
public:
  explicit FeedbackLoadingScreenWaitForContinue(Engine::Ref<LoadingScreenView> view) : m_View(std::move(view)) {}
  // The listener captures this step, so it must be gone from the event if the step is dropped
  // before the player continues.
  ~FeedbackLoadingScreenWaitForContinue() override { _Unsubscribe(); }
  void OnStart() override {
    LoadingScreenView* view = m_View.get();
    if (!view) {
      // With no view there is no button to press, so the step finishes at once instead of holding
      // up its sequence for good.
      m_Continued = true;
      return;
    }
    m_Listener = view->ContinueEvent.Add([this] {
      m_Continued = true;
      _Unsubscribe();
    });
    // The button appears only after the listener is in place, so no press on it can be missed.
    view->FEEDBACK_SetLoadingInProgress(false);
    M::Log("VQA", LoadingScreenView::kDoneMarker);
  }
  bool IsFinished() override { return m_Continued; }

private:
  void _Unsubscribe() {
    if (LoadingScreenView* view = m_View.get(); view && m_Listener) view->ContinueEvent.Remove(m_Listener);
    // Zero marks the listener as removed, so the destructor's call after a press does nothing.
    m_Listener = 0;
  }
  Engine::Ref<LoadingScreenView> m_View;
  std::uint64_t m_Listener = 0;
  bool m_Continued = false;
};

void Show(Engine::SceneObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

LoadingScreenView* LoadingScreenView::Install(Engine::SceneObject* parent, FrontendController& frontend) {
  Engine::SceneObject* object = Engine::SceneObject::Create("LoadingScreen", parent);
  object->AddComponent<Engine::UI::RectTransform>();
  auto* canvas = object->AddComponent<Engine::UI::Canvas>();
  canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(kSortOrder);
  auto* scaler = object->AddComponent<Engine::UI::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // The sizes and positions in BuildLayout are in units of this resolution: the 1920 wide
  // description band spans its full width. The match value of 0.5 weighs width and height equally
  // when the screen has another shape.
  scaler->SetReferenceResolution({1920.0f, 1080.0f});
  scaler->SetMatchWidthOrHeight(0.5f);
  object->AddComponent<Engine::UI::GraphicRaycaster>();
  auto* view = object->AddComponent<LoadingScreenView>();
  view->SetParts(BuildLayout(object));
  frontend.SetLoadingScreenView(view);
  return view;
}

// Only creates the objects and returns them; SetParts stores them and wires the button. Creation
// order is drawing order, so a new part has to be made at the right place in the sequence.
LoadingScreenView::Parts LoadingScreenView::BuildLayout(Engine::SceneObject* root) {
  using namespace UI::PopupView;
  Parts parts;
  // Behind everything the theme's artwork, then its description band, the
  // loading mark and the Continue button, and over all the fading overlay.
  parts.themedContainer = Stretched("ThemedLoadingContainer", root)->sceneObject();
  Engine::SceneObject* band = Element("DescriptionBand", root, {0.0f, -380.0f}, {1920.0f, 200.0f})->sceneObject();
  band->AddComponent<Engine::UI::Image>()->SetColor(kBand);
  parts.description = Label(Element("Description", band, {-160.0f, 0.0f}, {1400.0f, 180.0f})->sceneObject(), "",
                            36.0f, kDescription);
  // The mark and the Continue button share the right end of the band.
  // FEEDBACK_SetLoadingInProgress shows one or the other.
  parts.loadingIcon = Element("LoadingIcon", band, {760.0f, 30.0f}, {120.0f, 120.0f})->sceneObject();
  LoadingIndicator(parts.loadingIcon, {0.0f, 0.0f}, 110.0f);
  parts.loadingLabel = Lobby::Layout::TermLabel(band, "LoadingLabel", {760.0f, -60.0f}, {300.0f, 50.0f},
                                                "GeneralFrontend/Text/Loading", 30.0f, kDescription);
  parts.continueButton = Lobby::Layout::TermButton(band, "ContinueButton", {760.0f, 0.0f}, {320.0f, 110.0f},
                                                   "Buttons/Button/Continue", 46.0f);
  parts.continueButton->SetInteractable(true);
  // Hidden at first, which also makes Update ignore the keys and the gamepad until loading is
  // done.
  parts.continueButton->sceneObject()->SetActive(false);
  auto* overlay = Stretched("Overlay", root)->sceneObject()->AddComponent<Engine::UI::Image>();
  overlay->SetColor(kOverlay);
  overlay->SetRaycastTarget(false);
  parts.overlay = overlay;
  return parts;
}

void LoadingScreenView::SetParts(const Parts& parts) {
  // The old button's listener goes first, so setting parts again cannot make one press count
  // twice.
  if (UI::VeskoButton* old = m_ContinueButton.get(); old && m_ContinueListener) old->onClick().Remove(m_ContinueListener);
  m_ContinueListener = 0;
  m_Overlay = parts.overlay;
  m_ThemedLoadingContainer = parts.themedContainer;
  m_ThemeDescription = parts.description;
  m_LoadingLabel = parts.loadingLabel ? parts.loadingLabel->sceneObject()->GetComponent<Engine::UI::TextLabel>()
                                      : nullptr;
  m_LoadingIcon = parts.loadingIcon;
  m_ContinueButton = parts.continueButton;
  if (UI::VeskoButton* button = m_ContinueButton.get())
    m_ContinueListener = button->onClick().Add([this] { OnContinuePressed(); });
}

// The screen stays inactive until the first step of a show sequence activates it.
void LoadingScreenView::Awake() { sceneObject()->SetActive(false); }

void LoadingScreenView::OnDestroy() {
  if (UI::VeskoButton* button = m_ContinueButton.get(); button && m_ContinueListener)
    button->onClick().Remove(m_ContinueListener);
  m_ContinueListener = 0;
  // The pulse loops without end, so it has to be cancelled here; -1 stands for no tween.
  if (m_PulseTween >= 0) Engine::Tween::Glidex::Cancel(m_PulseTween);
}

// Keys and gamepad bypass the button's own checks, so its state is tested here: visible, enabled
// and interactable.
bool LoadingScreenView::_ContinueUsable() const {
  const UI::VeskoButton* button = m_ContinueButton.get();
  return button && button->sceneObject()->activeInHierarchy() && button->isActiveAndEnabled() &&
         button->IsInteractable();
}

void LoadingScreenView::Update() {
  if (!_ContinueUsable()) return;
  // Keys count on release, the pad's buttons on press. All of them feed one flag, so several
  // inputs in the same frame continue only once.
  bool pressed = Engine::Input::GetKeyUp(Engine::KeyCode::Escape) || Engine::Input::GetKeyUp(Engine::KeyCode::Return);
  // Return, and the pad's start or south button, continue as well: the button takes no focus.
  for (const Engine::Gamepad* pad : Engine::Gamepad::all())
    pressed = pressed || pad->startButton().WasPressedThisFrame() || pad->buttonSouth().WasPressedThisFrame();
  if (pressed) OnContinuePressed();
}

void LoadingScreenView::OnContinuePressed() {
  // The rumble is optional; without a rumbler the event still fires.
  if (UI::Input::IDeviceRumbler* rumbler = UI::Input::IDeviceRumbler::Instance())
    rumbler->RumbleGamepad(Feedback::ERumbleMode::Soft);
  ContinueEvent.Invoke();
}

// [SECTION] Steps

std::shared_ptr<Feedback::IFeedback> LoadingScreenView::CreateWaitForLoadingContinuePressed() {
  return std::make_shared<FeedbackLoadingScreenWaitForContinue>(Engine::Ref<LoadingScreenView>(this));
}

// Builds the steps without playing them. Showing activates the object, makes the overlay opaque,
// loads the content and fades the overlay out; hiding runs the other way, so content always
// changes behind an opaque overlay.
std::shared_ptr<Feedback::IFeedback> LoadingScreenView::CreateToggleLoadingScreenFeedback(
    Logic::GameContext& gameContext, bool show) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  // The theme is looked up when the sequence is made, not when it plays. A game without a theme id
  // asks for the empty id, and without game data or store the earlier theme stays.
  if (gameData && store) m_Theme = store->GetThemeById(gameData->ThemeId().value_or(""));
  const Engine::Ref<LoadingScreenView> self(this);
  const auto overlayAlpha = [self](float alpha) {
    if (LoadingScreenView* view = self.get()) view->_SetOverlayAlpha(alpha);
  };
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  if (show) {
    steps->Add(std::make_shared<Feedback::FeedbackCall>([self] {
      if (LoadingScreenView* view = self.get()) view->sceneObject()->SetActive(true);
    }));
    steps->Add(std::make_shared<Feedback::FeedbackCall>([overlayAlpha] { overlayAlpha(1.0f); }));
    steps->Add(std::make_shared<FeedbackToggleLoadingScreen>(self, true));
    steps->Add(std::make_shared<UI::MenuSystem::PopupValueTween>(1.0f, 0.0f, kShowFadeSeconds, EGlidexEase::EaseOutQuad,
                                                                 overlayAlpha));
  } else {
    steps->Add(std::make_shared<UI::MenuSystem::PopupValueTween>(0.0f, 1.0f, kHideFadeSeconds, EGlidexEase::EaseOutQuad,
                                                                 overlayAlpha));
    steps->Add(std::make_shared<FeedbackToggleLoadingScreen>(self, false));
    // Deactivation comes last, after the overlay has covered the screen and the content is
    // unloaded.
    steps->Add(std::make_shared<Feedback::FeedbackCall>([self] {
      if (LoadingScreenView* view = self.get()) view->sceneObject()->SetActive(false);
    }));
  }
  return steps;
}

void LoadingScreenView::_SetOverlayAlpha(float alpha) {
  Engine::UI::Image* overlay = m_Overlay.get();
  if (!overlay) return;
  // Starts from the current colour so that only the alpha changes.
  Engine::Color colour = overlay->color();
  colour.a = alpha;
  overlay->SetColor(colour);
  // Clicks reach the Continue button only through a clear overlay.
  overlay->SetRaycastTarget(alpha > 0.0f);
}

void LoadingScreenView::FEEDBACK_SetLoadingScreen(bool loading) {
  M::Log(kLogChannel, std::string("toggle loading screen: ") + (loading ? "True" : "False"));
  // Starting to load brings back the mark and hides Continue; unloading does the reverse, behind
  // the opaque overlay.
  FEEDBACK_SetLoadingInProgress(loading);
  using Qzt::ResourceSystem::ResourceSystem;
  if (loading) {
    // The theme's id names both texts and artwork: "Foo" gives the term "Foo/Loading/Description"
    // and the template kArtworkPath + "Foo". Without a theme the description is emptied and no
    // artwork is loaded.
    const std::string asset = m_Theme ? m_Theme->UniqueId : std::string();
    if (Engine::UI::TextLabel* description = m_ThemeDescription.get())
      description->SetText(asset.empty() ? std::string() : U::GetLocalization(asset + "/Loading/Description"));
    // Artwork left from an earlier show is removed first, so two showings in a row do not stack
    // their pictures.
    if (m_LoadingScreen.get()) Engine::SceneObject::Destroy(m_LoadingScreen.get());
    m_LoadingScreen = Engine::Ref<Engine::SceneObject>();
    if (!asset.empty() && ResourceSystem::IsInitialized()) {
      const auto artwork = ResourceSystem::Load<Engine::TemplateAsset>(kArtworkPath + asset, kCollection, kContextTag);
      if (artwork) m_LoadingScreen = artwork->Instantiate(m_ThemedLoadingContainer.get(), false);
      else M::LogError(kLogChannel, std::string("No loading artwork ") + kArtworkPath + asset);
    }
    return;
  }
  // The instance is destroyed and the theme released before the tagged resources are unloaded, so
  // the artwork is no longer on screen when its assets go.
  if (Engine::SceneObject* artwork = m_LoadingScreen.get()) Engine::SceneObject::Destroy(artwork);
  m_LoadingScreen = Engine::Ref<Engine::SceneObject>();
  m_Theme.reset();
  // Unloads by tag, which reaches everything loaded under kContextTag and not just the last
  // artwork.
  if (ResourceSystem::IsInitialized()) ResourceSystem::UnloadAllWithTag(kContextTag);
}

void LoadingScreenView::FEEDBACK_SetLoadingInProgress(bool inProgress) {
  Show(m_LoadingIcon.get(), inProgress);
  if (Engine::UI::TextLabel* label = m_LoadingLabel.get()) Show(label->sceneObject(), inProgress);
  UI::VeskoButton* button = m_ContinueButton.get();
  if (!button) return;
  Show(button->sceneObject(), !inProgress);
  // The old pulse is cancelled before a new one starts; otherwise two tweens would drive the same
  // alpha.
  if (m_PulseTween >= 0) Engine::Tween::Glidex::Cancel(m_PulseTween);
  m_PulseTween = -1;
  Engine::UI::CanvasGroup* group = button->CanvasGroup();
  if (inProgress || !group) return;
  // A cancelled pulse may have left the button half faded, so each new one starts from full alpha.
  group->SetAlpha(1.0f);
  // The alpha runs from 1 to 0 in kPulseSeconds and back in the same time, so a full cycle takes
  // twice kPulseSeconds.
  m_PulseTween = Engine::Tween::Glidex::Alpha(group, 0.0f, kPulseSeconds)
                     .SetLoopPingPong()
                     .SetEase(EGlidexEase::EaseInCubic)
                     .Id();
}

// The id alone is not enough, since it stays set if the tween ends by other means than this view's
// own cancel.
bool LoadingScreenView::IsPulsing() const { return m_PulseTween >= 0 && Engine::Tween::Glidex::IsTweening(m_PulseTween); }

std::string LoadingScreenView::DescriptionText() const {
  const Engine::UI::TextLabel* description = m_ThemeDescription.get();
  return description ? description->text() : std::string();
}

}  // namespace Vesko
