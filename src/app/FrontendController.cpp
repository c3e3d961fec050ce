/*
 * Drives what is drawn behind the menus: it switches the background objects between modes, fades
 * the blurred picture, loads the themed pictures and passes the interface camera between the front
 * end and a match. A mode change is recorded in m_BackgroundMode first and then carried out by a
 * routine, or at once when the component cannot run one. m_Shown remembers the ids behind the
 * loaded pictures, so that SetGoingIngameCamera can drop them and SetReturnFromGameCamera load
 * them again. Canvas, cameras, images and scene objects are looked up through references that may
 * give null, and a step whose object is absent is skipped.
 */
#include "app/FrontendController.h"

#include <algorithm>
#include <cmath>

#include "app/AppController.h"
#include "app/IAdaptiveResolution.h"
#include "app/ILoadingScreenView.h"
#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/Sprite.h"
#include "engine/async/Routine.h"
#include "engine/json/EnumInfo.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/Interpolation.h"
#include "game/host/room/RoomParameters.h"
#include "progression/CaseFiles.h"
#include "ui/utils/UIControlSettings.h"
#include "ui/utils/UScene.h"

namespace Vesko {

namespace {

using EBackground = FrontendController::EBackground;

// White in both, so a fade between the two changes the alpha alone: halfway the colour is 1, 1, 1,
// 0.5.
constexpr Engine::Color kOpaque{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color kTransparent{1.0f, 1.0f, 1.0f, 0.0f};
// None is left out, so a pass over this list with None as the new mode switches off the object of
// each listed mode.
constexpr EBackground kModesWithObjects[] = {EBackground::Default, EBackground::Themed, EBackground::ThemedBlurred,
                                             EBackground::CompanionAppSelectedPlayer, EBackground::ThemeCaseFile};

// The controls below the shell read the same instance.
std::shared_ptr<Vesko::UIControlSettings>& PublishedUIControlSettings() { return Vesko::UIControlSettings::Published(); }

// An id "T1" gives "t1_frontend". Loading and releasing both form the name here; if they differed,
// a release would miss the collection that was loaded.
std::string FrontendBundleOf(const std::string& id) { return Engine::ToLowerAscii(id) + "_frontend"; }

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

// [SECTION] Settings

FrontendController::Settings& FrontendController::GameSettings() {
  // Made on the first call and shared by the whole process. Callers get a reference and write into
  // it directly.
  static Settings settings;
  return settings;
}

// Takes the board ids from the application's database and leaves the rest to the overload. Without
// a database the list stays empty and the query is still built.
std::string FrontendController::Settings::ToRoomParametersQuery() const {
  const AppController* app = AppController::Instance();
  std::vector<std::string> boardIds;
  if (app && app->m_DataStore) boardIds = app->m_DataStore->GetBoardIds();
  else QztLogger::M::LogWarning(kLogChannel, "No content database: the room query names no board");
  return ToRoomParametersQuery(std::move(boardIds));
}

std::string FrontendController::Settings::ToRoomParametersQuery(std::vector<std::string> boardIds) const {
  // The defaults are built over the given boards first; each call below then narrows one parameter
  // to a single value. With NumPlayers at 4 the seat parameter holds just "4".
  RoomParameters parameters = RoomParameters::CreateDefault(std::move(boardIds));
  using EParameter = RoomParameters::EParameter;
  parameters.SetParameterValues(EParameter::Board, {ThemeId});
  parameters.SetParameterValues(EParameter::GameMode, {Engine::Json::EnumToString(GameMode)});
  parameters.SetParameterValues(EParameter::NumPlayers, {std::to_string(NumPlayers)});
  parameters.SetParameterValues(EParameter::VeskoMultiplayerVersion, {RoomParameters::kMultiplayerVersion});
  return parameters.GetQuery();
}

const std::shared_ptr<Vesko::UIControlSettings>& FrontendController::UIControlSettings() {
  return PublishedUIControlSettings();
}

void FrontendController::ResetForTests() {
  // Assigned into the existing object, so references handed out earlier by GameSettings() stay
  // valid and read the defaults.
  GameSettings() = Settings{};
  PublishedUIControlSettings().reset();
}

// [SECTION] Life

FrontendController::FrontendController(const FrontendController& other)
    : Engine::Cloneable<FrontendController>(other),
      m_LoadingScreenView(other.m_LoadingScreenView),
      m_Canvas(other.m_Canvas),
      m_BackgroundEntries(other.m_BackgroundEntries),
      m_FrontendActiveObjects(other.m_FrontendActiveObjects),
      m_FrontendCamera(other.m_FrontendCamera),
      m_UICamera(other.m_UICamera),
      m_AdaptiveResolution(other.m_AdaptiveResolution),
      m_TransitionDuration(other.m_TransitionDuration),
      m_UIControlSettings(other.m_UIControlSettings),
      m_DataStore(other.m_DataStore),
      m_CaseFiles(other.m_CaseFiles),
      m_Shown(other.m_Shown) {}

FrontendController::~FrontendController() = default;

void FrontendController::Awake() {
  // A controller without an asset leaves the published one in place; among several that have one,
  // the last to awake wins.
  if (m_UIControlSettings) PublishedUIControlSettings() = m_UIControlSettings;
}

void FrontendController::OnDestroy() {
  // Both routines work on this object's members, so neither may be stepped again once it is gone.
  _StopRoutine(m_ChangeModeRoutine);
  _StopRoutine(m_TransitionRoutine);
  for (EBackground mode : {EBackground::Themed, EBackground::ThemedBlurred})
    if (Engine::UI::Image* image = _Image(mode)) image->SetSprite(nullptr);
}

// [SECTION] Scene set-up

void FrontendController::SetCanvas(Engine::UI::Canvas* canvas) { m_Canvas = canvas; }
Engine::UI::Canvas* FrontendController::Canvas() const { return m_Canvas.get(); }
void FrontendController::SetBackgroundEntries(std::vector<SBackgroundEntry> entries) {
  m_BackgroundEntries = std::move(entries);
}
void FrontendController::SetFrontendActiveObjects(std::vector<Engine::Ref<Engine::SceneObject>> objects) {
  m_FrontendActiveObjects = std::move(objects);
}
void FrontendController::SetFrontendCamera(Engine::Camera* camera) { m_FrontendCamera = camera; }
Engine::Camera* FrontendController::FrontendCamera() const { return m_FrontendCamera.get(); }
void FrontendController::SetUICamera(Engine::Camera* camera) { m_UICamera = camera; }
Engine::Camera* FrontendController::UICamera() const { return m_UICamera.get(); }

void FrontendController::SetAdaptiveResolution(Engine::Component* component) {
  // Tested at set-up, where the wrong component can still be named in the log. Null passes without
  // a message, as it means none.
  if (component && !dynamic_cast<IAdaptiveResolution*>(component)) {
    QztLogger::M::LogError(kLogChannel, "The render-scale component " + component->name() +
                                            " does not drive cameras; the front end goes without one");
    component = nullptr;
  }
  m_AdaptiveResolution = component;
}

IAdaptiveResolution* FrontendController::AdaptiveResolution() const {
  // Only the component is stored, so the interface is found by a cast on each call. A null
  // component casts to null.
  return dynamic_cast<IAdaptiveResolution*>(m_AdaptiveResolution.get());
}

void FrontendController::SetLoadingScreenView(Engine::Component* component) {
  if (component && !dynamic_cast<ILoadingScreenView*>(component)) {
    QztLogger::M::LogError(kLogChannel, "The component " + component->name() + " is no loading screen view");
    // Stored as null, a refused component looks to the users of LoadingScreenView() like a scene
    // without a view.
    component = nullptr;
  }
  m_LoadingScreenView = component;
}

ILoadingScreenView* FrontendController::LoadingScreenView() const {
  return dynamic_cast<ILoadingScreenView*>(m_LoadingScreenView.get());
}

void FrontendController::SetUIControlSettingsAsset(std::shared_ptr<Vesko::UIControlSettings> settings) {
  m_UIControlSettings = std::move(settings);
}

void FrontendController::SetContent(std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                                    std::shared_ptr<const CaseFiles> caseFiles) {
  // Either may be null on its own: _DataStore() and _CaseFiles() fall back separately, so a given
  // database can go with the application's case files.
  m_DataStore = std::move(dataStore);
  m_CaseFiles = std::move(caseFiles);
}

// The routine clears its handle as its last step and _StopRoutine clears it on a stop, so an idle
// controller asks about an empty handle.
bool FrontendController::IsChangingMode() const { return Engine::RoutineScheduler::IsRunning(m_ChangeModeRoutine); }
bool FrontendController::IsFading() const { return Engine::RoutineScheduler::IsRunning(m_TransitionRoutine); }

// [SECTION] Canvas, cameras, loading screen

void FrontendController::Init() {
  // Passing false skips the loading of the default picture, which waits until the canvas is shown.
  SetBackgroundCanvasState(false);
  if (IAdaptiveResolution* adaptive = AdaptiveResolution()) {
    adaptive->SetCurrentCamera(FrontendCamera());
    adaptive->SetUICamera(UICamera());
  }
}

void FrontendController::SetBackgroundCanvasState(bool enabled) {
  // The default picture is loaded when first needed; the canvas may be
  // shown in the default mode before any mode change asked for it.
  if (enabled && m_BackgroundMode == EBackground::Default) _EnsureDefaultPicture();
  if (Engine::UI::Canvas* canvas = Canvas()) canvas->SetEnabled(enabled);
}

void FrontendController::_EnsureDefaultPicture() {
  Engine::UI::Image* image = _Image(EBackground::Default);
  // A sprite that is already set is kept, so calling this again costs no load. After a load that
  // gave null, the next call tries again.
  if (image && !image->sprite())
    image->SetSprite(Qzt::ResourceSystem::ResourceSystem::Load<Engine::Sprite>("UI/Background/BgMenu", "menus",
                                                                               kContextTag));
}

// The view itself makes the step that waits for the player; a caller must be ready for null when
// the scene has no view.
std::shared_ptr<Feedback::IFeedback> FrontendController::WaitForLoadingContinuePressedFeedback() {
  ILoadingScreenView* view = LoadingScreenView();
  if (!view) {
    QztLogger::M::LogError(kLogChannel, "No loading screen view: nothing to wait for");
    return nullptr;
  }
  return view->CreateWaitForLoadingContinuePressed();
}

std::shared_ptr<Feedback::IFeedback> FrontendController::ToggleLoadingScreenFeedback(Logic::GameContext& gameContext,
                                                                                     bool enable) {
  ILoadingScreenView* view = LoadingScreenView();
  if (!view) {
    // No loading screen is built yet: the caller's step skips it, which is no fault.
    QztLogger::M::Log(kLogChannel, "No loading screen view to toggle");
    return nullptr;
  }
  return view->CreateToggleLoadingScreenFeedback(gameContext, enable);
}

void FrontendController::SetLoadingScreenViewState(bool active) {
  ILoadingScreenView* view = LoadingScreenView();
  if (!view) {
    QztLogger::M::LogError(kLogChannel, "No loading screen view to switch");
    return;
  }
  // The view is told before its object is switched. When closing, it therefore handles the call
  // while the object is still active.
  view->FEEDBACK_SetLoadingScreen(active);
  if (Engine::Component* component = m_LoadingScreenView.get()) component->sceneObject()->SetActive(active);
}

void FrontendController::ToggleFrontendActiveObjects(bool enable) {
  // Entries whose reference gives null are passed over, so the list may name objects that no
  // longer exist.
  for (const Engine::Ref<Engine::SceneObject>& object : m_FrontendActiveObjects)
    if (Engine::SceneObject* present = object.get()) present->SetActive(enable);
}

IAdaptiveResolution* FrontendController::_ActiveAdaptiveResolution() const {
  IAdaptiveResolution* adaptive = AdaptiveResolution();
  // Null both without a component and while its adaptive resolution is off, so callers need a
  // single test.
  return adaptive && adaptive->IsAdaptiveResolutionActive() ? adaptive : nullptr;
}

void FrontendController::SetGoingIngameCamera(Engine::Camera* ingameBaseCamera) {
  Engine::Camera* frontendCamera = FrontendCamera();
  Engine::Camera* uiCamera = UICamera();
  // The interface camera is moved between the base cameras by hand only while adaptive resolution
  // is not active; while it is, the overlays are left as they are.
  if (!_ActiveAdaptiveResolution() && uiCamera) {
    // Taken off the front-end camera before it is added to the in-game one, so that it is not
    // drawn over both.
    if (frontendCamera) U::RemoveOverlayCameraFromBaseCamera(*frontendCamera, *uiCamera);
    if (ingameBaseCamera) U::AddOverlayCameraToBaseCamera(*ingameBaseCamera, *uiCamera, ERenderOrder::RenderLast);
    else QztLogger::M::LogError(kLogChannel, "No in-game camera to draw the interface over");
  }
  if (frontendCamera) frontendCamera->sceneObject()->SetActive(false);
  // Done last, with the front-end camera already off, so that this camera does not draw the
  // background without its pictures.
  _ReleasePictures();
}

void FrontendController::SetReturnFromGameCamera() {
  // Loaded before the front-end camera is switched on, so that the background has its pictures
  // when it is drawn again.
  _RestorePictures();
  Engine::Camera* frontendCamera = FrontendCamera();
  Engine::Camera* uiCamera = UICamera();
  if (frontendCamera) frontendCamera->sceneObject()->SetActive(true);
  if (!_ActiveAdaptiveResolution() && frontendCamera && uiCamera)
    U::AddOverlayCameraToBaseCamera(*frontendCamera, *uiCamera, ERenderOrder::RenderLast);
  // Told the cameras even while it is inactive, so that it holds the front end's pair if it is
  // switched on later.
  if (IAdaptiveResolution* adaptive = AdaptiveResolution()) {
    adaptive->SetCurrentCamera(frontendCamera);
    adaptive->SetUICamera(uiCamera);
  }
}

void FrontendController::_ReleasePictures() {
  // The flag makes a second call do nothing until _RestorePictures has cleared it.
  if (m_Shown.Released) return;
  m_Shown.Released = true;
  // The images let go of their sprites before the collections are unloaded below. The default
  // picture is not in this list and stays loaded.
  for (EBackground mode : {EBackground::Themed, EBackground::ThemedBlurred, EBackground::ThemeCaseFile})
    if (Engine::UI::Image* image = _Image(mode)) image->SetSprite(nullptr);
  // The collections these pictures came from go too (what else holds one of
  // their assets keeps it); a later load reads them again.
  std::vector<std::string> bundles;
  // The same choice as in _LoadThemeBackgrounds: the case file's collection when there was one,
  // else the theme's. Theme "T1" with case file "C1" gives "c1_frontend" alone.
  if (!m_Shown.ThemeId.empty())
    bundles.push_back(FrontendBundleOf(m_Shown.CaseFileId.empty() ? m_Shown.ThemeId : m_Shown.CaseFileId));
  if (!m_Shown.CaseFileBackgroundId.empty()) bundles.push_back(FrontendBundleOf(m_Shown.CaseFileBackgroundId));
  // Without a resource system there is nothing to unload; the images have been emptied by now in
  // either case.
  if (!Qzt::ResourceSystem::ResourceSystem::IsInitialized()) return;
  // Only a collection loaded under the front end's own tag is unloaded. One that another context
  // loaded is left to that context.
  for (const std::string& bundle : bundles)
    if (Qzt::ResourceSystem::ResourceSystem::GetLoadedCollectionContextTag(bundle) == std::string(kContextTag))
      Qzt::ResourceSystem::ResourceSystem::UnloadCollection(bundle, false);
}

void FrontendController::_RestorePictures() {
  if (!m_Shown.Released) return;
  m_Shown.Released = false;
  // A copy, because the two loads write their ids back into m_Shown. Passing its own strings would
  // have them read and written through the same object.
  const SShownPictures shown = m_Shown;
  if (!shown.ThemeId.empty()) _LoadThemeBackgrounds(shown.ThemeId, shown.CaseFileId);
  // The qualified name bypasses virtual dispatch, so an override in a derived class does not run
  // for a restore.
  if (!shown.CaseFileBackgroundId.empty()) FrontendController::LoadCaseFileBG(shown.CaseFileBackgroundId);
}

void FrontendController::ChangeBackgroundCameraForCompanionApp(bool ingame) {
  // In a match the interface camera has to draw the canvas, as SetGoingIngameCamera switches the
  // front-end camera's object off.
  if (Engine::UI::Canvas* canvas = Canvas()) canvas->SetWorldCamera(ingame ? UICamera() : FrontendCamera());
}

void FrontendController::ChangeCameraSortOrderForCompanionAppSettings(bool opening) {
  // An order of 1 lifts the background above canvases of lower order while the settings are open;
  // closing puts it back to -1000.
  if (Engine::UI::Canvas* canvas = Canvas()) canvas->SetSortingOrder(opening ? 1 : kBackgroundSortingOrder);
}

// [SECTION] Background modes

const FrontendController::SBackgroundEntry* FrontendController::_Entry(EBackground mode) const {
  // The first entry of a mode counts and a later duplicate is not reached. The result points into
  // m_BackgroundEntries, so it must not be kept across SetBackgroundEntries.
  for (const SBackgroundEntry& entry : m_BackgroundEntries)
    if (entry.Mode == mode) return &entry;
  return nullptr;
}

Engine::UI::Image* FrontendController::_Image(EBackground mode) const {
  const SBackgroundEntry* entry = _Entry(mode);
  // Null for a mode without an entry as well as for an entry without a picture; callers do not
  // tell the two apart.
  return entry ? entry->BackgroundImage.get() : nullptr;
}

void FrontendController::_SetModeObjectActive(EBackground mode, bool active) {
  const SBackgroundEntry* entry = _Entry(mode);
  if (Engine::SceneObject* object = entry ? entry->ScenodeParent.get() : nullptr) object->SetActive(active);
}

void FrontendController::SetBackgroundMode(EBackground mode) {
  // Asking for the current mode again also leaves a running change to it alone, so its fade does
  // not start over.
  if (mode == m_BackgroundMode) return;
  if (mode == EBackground::Default) _EnsureDefaultPicture();
  // Only the mode change is stopped here. A fade is a routine of its own and goes on until it
  // ends, a new fade replaces it or _ApplyModeAtOnce stops it.
  _StopRoutine(m_ChangeModeRoutine);
  // Kept for the routine, which must know the mode it leaves; after the next line m_BackgroundMode
  // no longer tells.
  const EBackground previous = m_BackgroundMode;
  m_BackgroundMode = mode;
  if (!isActiveAndEnabled()) {
    _ApplyModeAtOnce(mode, previous);
    return;
  }
  m_ChangeModeRoutine = StartRoutine(_ChangeModeRoutine(mode, previous));
}

void FrontendController::_ApplyModeAtOnce(EBackground newMode, EBackground previousMode) {
  // A fade left running would go on writing its own alpha over the final one set below.
  _StopRoutine(m_TransitionRoutine);
  if (Engine::UI::Image* blurred = _Image(EBackground::ThemedBlurred)) {
    if (newMode == EBackground::ThemedBlurred) blurred->SetColor(kOpaque);
    else if (previousMode == EBackground::ThemedBlurred) blurred->SetColor(kTransparent);
  }
  // One pass shows the new mode's object and hides the others; the previous mode matters only for
  // the alpha above.
  for (EBackground mode : kModesWithObjects) _SetModeObjectActive(mode, mode == newMode);
}

// Spread over several frames: the two objects are switched, the fade runs to its end, and a last
// pass sets the objects of all listed modes. A newer mode change may stop it at a co_await; that
// change then makes its own last pass.
Engine::Routine FrontendController::_ChangeModeRoutine(EBackground newMode, EBackground previousMode) {
  // Show the new mode's object; the blurred picture starts transparent so
  // that it can fade in over the sharp one.
  _SetModeObjectActive(previousMode, false);
  if (newMode == EBackground::ThemedBlurred)
    if (Engine::UI::Image* blurred = _Image(EBackground::ThemedBlurred)) blurred->SetColor(kTransparent);
  if (newMode != EBackground::None) _SetModeObjectActive(newMode, true);
  co_await Engine::NextFrame{};

  if (previousMode == EBackground::ThemedBlurred && newMode != EBackground::ThemedBlurred) {
    _StartFade(kOpaque, kTransparent);
    // Waits on the fade's handle. Without a blurred picture _StartFade leaves that handle empty,
    // and there is nothing to wait for.
    co_await Engine::WaitWhile([this] { return IsFading(); });
  } else if (newMode == EBackground::ThemedBlurred && previousMode != EBackground::ThemedBlurred) {
    _StartFade(kTransparent, kOpaque);
    co_await Engine::WaitWhile([this] { return IsFading(); });
  }
  co_await Engine::NextFrame{};

  // Covers each listed mode and not just the two involved, so an object that was on in the scene
  // from the start goes off too.
  for (EBackground mode : kModesWithObjects) _SetModeObjectActive(mode, mode == newMode);
  co_await Engine::NextFrame{};
  // Cleared by the routine itself, so that IsChangingMode() turns false and a later stop does not
  // act on a finished handle.
  m_ChangeModeRoutine = {};
}

void FrontendController::_StartFade(const Engine::Color& start, const Engine::Color& end) {
  // At most one fade runs at a time; two would write the same picture's colour in turn.
  _StopRoutine(m_TransitionRoutine);
  const SBackgroundEntry* entry = _Entry(EBackground::ThemedBlurred);
  if (!entry || !entry->BackgroundImage) return;
  // The routine takes its arguments by value: start and end are only references here, and it goes
  // on after this call has returned.
  m_TransitionRoutine = StartRoutine(_FadeRoutine(entry->BackgroundImage, start, end, m_TransitionDuration));
}

// Stepped at the end of each frame by the frame's scaled time, eased out.
// (The tween library can take this over once it drives UI colours.)
Engine::Routine FrontendController::_FadeRoutine(Engine::Ref<Engine::UI::Image> target, Engine::Color start,
                                                 Engine::Color end, float duration) {
  // A zero, negative or non-finite duration ends the fade at once.
  const bool timed = std::isfinite(duration) && duration > 0.0f;
  float time = 0.0f;
  // Starting at 1 skips the loop, so an untimed fade sets the end colour in its first step and
  // waits for no frame.
  float progress = timed ? 0.0f : 1.0f;
  while (progress < 1.0f) {
    // Uses the time before this frame is added. With a duration of 0.35 and frames of 0.1 seconds
    // the progress runs 0, 0.29, 0.57, 0.86, 1; the step that reaches 1 is still drawn before the
    // loop ends.
    progress = Clamp01(time / duration);
    // Clamped after the easing as well, so a result outside 0 to 1 cannot push the colour past
    // either end.
    const Engine::Color colour = start + (end - start) * Clamp01(Utils::Interpolation::EaseOut(progress));
    // Looked up anew in each step, since the picture may go away while the fade waits for a frame.
    if (Engine::UI::Image* image = target.get()) image->SetColor(colour);
    time += Engine::Time::deltaTime();
    co_await Engine::WaitForEndOfFrame{};
  }
  // Written once more after the loop, so that the end colour is exact whatever the easing
  // returned.
  if (Engine::UI::Image* image = target.get()) image->SetColor(end);
  m_TransitionRoutine = {};
}

void FrontendController::_StopRoutine(Engine::RoutineHandle& handle) {
  if (handle) Engine::RoutineScheduler::Stop(handle);
  // Emptied after the stop, so a second call with the same handle does nothing.
  handle = {};
}

// [SECTION] Themed pictures

const DataStore::VeskoDataStore* FrontendController::_DataStore() const {
  // Content given through SetContent goes before the application's. The result is borrowed from
  // its owner and null when there is neither.
  if (m_DataStore) return m_DataStore.get();
  const AppController* app = AppController::Instance();
  return app ? app->m_DataStore.get() : nullptr;
}

const CaseFiles* FrontendController::_CaseFiles() const {
  if (m_CaseFiles) return m_CaseFiles.get();
  const AppController* app = AppController::Instance();
  return app ? app->m_CaseFiles.get() : nullptr;
}

void FrontendController::ShowThemeBackground(const std::string& themeId, const std::string& extraCaseFileId) {
  std::string caseFileId = extraCaseFileId;
  // A given case file wins over the running one. If neither exists the id stays empty, which means
  // the theme's plain pictures.
  if (caseFileId.empty()) {
    if (const CaseFiles* caseFiles = _CaseFiles())
      if (auto active = caseFiles->GetActiveTimeLimitedExtraCaseFileForTheme(themeId)) caseFileId = active->CaseFileId;
  }
  _LoadThemeBackgrounds(themeId, caseFileId);
}

// The empty case-file id goes straight to the loader, so a running time-limited case file is not
// even looked up.
void FrontendController::ShowMainThemeBackground(const std::string& themeId) { _LoadThemeBackgrounds(themeId, {}); }

void FrontendController::_LoadThemeBackgrounds(const std::string& themeId, const std::string& caseFileId) {
  const DataStore::VeskoDataStore* dataStore = _DataStore();
  const std::shared_ptr<DataStore::Theme> theme = dataStore ? dataStore->GetThemeById(themeId) : nullptr;
  // Refused before m_Shown is written: an unknown theme leaves the present pictures, and the ids
  // they can be loaded again from, as they were.
  if (!theme) {
    QztLogger::M::LogError(kLogChannel, "No theme " + themeId + " to show the front-end background of");
    return;
  }
  m_Shown.ThemeId = themeId;
  m_Shown.CaseFileId = caseFileId;
  std::string bundleOverride = FrontendBundleOf(themeId);
  // For theme "T1" alone, FrontendBackground is asked for in "t1_frontend". With case file "C1"
  // both name lists get "C1" at their end and the collection becomes "c1_frontend".
  std::vector<std::string> sharp{"FrontendBackground"};
  std::vector<std::string> blurred{"FrontendBackground", "Blurred"};
  if (!caseFileId.empty()) {
    sharp.push_back(caseFileId);
    blurred.push_back(caseFileId);
    bundleOverride = FrontendBundleOf(caseFileId);
  }
  // Both pictures are loaded under the front end's tag, which _ReleasePictures looks for before it
  // unloads their collection.
  auto sharpSprite = ResourceManager::LoadGameAssetResource<Engine::Sprite>(*theme, bundleOverride, kContextTag, sharp);
  auto blurredSprite =
      ResourceManager::LoadGameAssetResource<Engine::Sprite>(*theme, bundleOverride, kContextTag, blurred);
  if (Engine::UI::Image* image = _Image(EBackground::Themed)) image->SetSprite(std::move(sharpSprite));
  if (Engine::UI::Image* image = _Image(EBackground::ThemedBlurred)) image->SetSprite(std::move(blurredSprite));
}

void FrontendController::LoadCaseFileBG(const std::string& themeId) {
  const std::string bundleOverride = FrontendBundleOf(themeId);
  const DataStore::VeskoDataStore* dataStore = _DataStore();
  std::shared_ptr<Engine::Sprite> sprite;
  // The id is tried as a theme first, so a theme wins over an extra case file of the same id.
  if (auto theme = dataStore ? dataStore->GetThemeById(themeId) : nullptr) {
    sprite = ResourceManager::LoadGameAssetResource<Engine::Sprite>(*theme, bundleOverride, kContextTag,
                                                                    {"CaseFile", "Background"});
  } else {
    const CaseFiles* caseFiles = _CaseFiles();
    auto caseFile = caseFiles ? caseFiles->GetExtraCaseFile(themeId) : nullptr;
    if (!caseFile) {
      QztLogger::M::LogError(kLogChannel, "No theme or extra case file " + themeId + " to show the background of");
      return;
    }
    sprite = ResourceManager::LoadGameAssetResource<Engine::Sprite>(*caseFile, bundleOverride, kContextTag,
                                                                    {"Background"});
  }
  // Reached only once the id was found as a theme or a case file, so a wrong id does not replace
  // the one a restore would use.
  m_Shown.CaseFileBackgroundId = themeId;
  if (Engine::UI::Image* image = _Image(EBackground::ThemeCaseFile)) image->SetSprite(std::move(sprite));
}

}  // namespace Vesko
