// The front-end controller over a small scene: one picture and one object
// per background mode, a canvas, two cameras, and bundles that hand out a
// picture for whatever is asked (and remember what was asked).

#include "app/FrontendController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../game/content/ContentTestSupport.h"
#include "app/AppController.h"
#include "app/IAdaptiveResolution.h"
#include "app/ILoadingScreenView.h"
#include "core/resources/CollectionMockResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/ExtraCaseFile.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/utils/Interpolation.h"
#include "progression/CaseFiles.h"
#include "ui/utils/UIControlSettings.h"

namespace {

using Engine::LogLevel;
using Engine::SceneObject;
using Vesko::FrontendController;
using EBackground = FrontendController::EBackground;

// The modes that have a picture and an object in the test scene. None is left out because it has
// neither. The order here is also the order in which ActiveModes() reports.
constexpr EBackground kModes[] = {EBackground::Default, EBackground::Themed, EBackground::ThemedBlurred,
                                  EBackground::CompanionAppSelectedPlayer, EBackground::ThemeCaseFile};

// Every load succeeds with a fresh picture named "collection|path".
class PictureBundles : public Qzt::ResourceSystem::CollectionMockResourceLoadHandler {
public:
  // One load as the controller asked for it. The tests compare the collection and tag exactly, but
  // mostly search the path only for telling words.
  struct Request {
    std::string path, collection, contextTag;
  };
  // Grows with each load until a test clears it, so its size shows whether a picture was reused or
  // loaded again.
  std::vector<Request> requests;

  // Hands out a new sprite per call and keeps no reference to it. A released picture can therefore
  // really expire, and a reloaded one is a different object with the same name.
  std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path, const std::string& collection,
                                           const std::string& contextTag, const Engine::AssetType&) override {
    requests.push_back({path, collection, contextTag});
    // Reports the collection as loaded under the caller's tag. The test that releases pictures
    // later asks ResourceSystem which collections are still loaded.
    _MarkCollectionLoaded(collection, contextTag);
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->SetName(collection + "|" + path);
    return sprite;
  }
  // Not a coroutine: the load runs and is recorded during the call itself, and the returned task
  // already holds its result. Both ways of loading share one request list.
  Engine::Task<std::shared_ptr<Engine::Asset>> LoadAssetAsync(std::string path, std::string collection,
                                                              std::string contextTag, Engine::AssetType type) override {
    return Engine::Task<std::shared_ptr<Engine::Asset>>::FromResult(LoadAsset(path, collection, contextTag, type));
  }
  // Loading everything at a path yields no list and is not recorded, so it would not show up in
  // the request counts.
  std::optional<AssetList> LoadAllAssetsAtPath(const std::string&, const std::string&, const std::string&,
                                               const Engine::AssetType&) override {
    return std::nullopt;
  }
  bool CollectionIsAvailable(const std::string&) override { return true; }
};

// Case files answered from two independent maps. Filling one does not fill the other, so a test
// can make a case file active for a theme without making it findable by id.
class ScriptedCaseFiles : public Vesko::CaseFiles {
public:
  std::map<std::string, std::shared_ptr<Vesko::DataStore::ExtraCaseFile>> byId;
  std::map<std::string, std::shared_ptr<Vesko::DataStore::ExtraCaseFile>> activeByTheme;

  // An unknown id gives null, which is how a test makes a name that is no extra case file.
  std::shared_ptr<Vesko::DataStore::ExtraCaseFile> GetExtraCaseFile(const std::string& id) const override {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
  }
  std::shared_ptr<Vesko::DataStore::ExtraCaseFile> GetActiveTimeLimitedExtraCaseFileForTheme(
      const std::string& themeId) const override {
    auto it = activeByTheme.find(themeId);
    return it == activeByTheme.end() ? nullptr : it->second;
  }
};

// Remembers the last cameras it was given. It counts as active only while the component is enabled
// and its object is active, so tests turn it off with SetEnabled.
class FakeAdaptiveResolution : public Engine::Cloneable<FakeAdaptiveResolution>, public Vesko::IAdaptiveResolution {
public:
  Engine::Camera* current = nullptr;
  Engine::Camera* ui = nullptr;
  void SetCurrentCamera(Engine::Camera* camera) override { current = camera; }
  void SetUICamera(Engine::Camera* camera) override { ui = camera; }
  bool IsAdaptiveResolutionActive() const override { return isActiveAndEnabled(); }
};

// Records each call and returns the same step from both factory methods. Comparing pointers then
// proves that the controller passes on the view's step and does not build its own.
class FakeLoadingScreenView : public Engine::Cloneable<FakeLoadingScreenView>, public Vesko::ILoadingScreenView {
public:
  std::vector<bool> loadingCalls;
  std::vector<bool> toggleSteps;
  std::shared_ptr<Vesko::Feedback::IFeedback> step = std::make_shared<Vesko::Feedback::SequentialFeedback>();

  std::shared_ptr<Vesko::Feedback::IFeedback> CreateWaitForLoadingContinuePressed() override { return step; }
  std::shared_ptr<Vesko::Feedback::IFeedback> CreateToggleLoadingScreenFeedback(Vesko::Logic::GameContext&,
                                                                                bool show) override {
    toggleSteps.push_back(show);
    return step;
  }
  void FEEDBACK_SetLoadingScreen(bool loading) override { loadingCalls.push_back(loading); }
};

// Builds a new scene and controller for each test on top of the content fixture. Helpers drive
// frames by hand, so a test decides exactly how far a mode change or fade has come.
class FrontendControllerTest : public ContentTesting::ContentTest {
protected:
  // The base fixture is set up first and torn down last. The frame loop and the controller's
  // static state are reset at both ends, so neither a running routine nor published settings reach
  // the next test.
  void SetUp() override {
    ContentTest::SetUp();
    Engine::FrameLoop::ResetForTests();
    FrontendController::ResetForTests();
    bundles = std::make_shared<PictureBundles>();
    Qzt::ResourceSystem::ResourceSystem::Init(bundles);
    dataStore = LoadFromFolder();
    caseFiles = std::make_shared<ScriptedCaseFiles>();

    canvasObject = SceneObject::Create("BackgroundCanvas");
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    frontendCamera = SceneObject::Create("FrontendCamera")->AddComponent<Engine::Camera>();
    uiCamera = SceneObject::Create("UICamera")->AddComponent<Engine::Camera>();
    uiCamera->SetRenderType(Engine::CameraRenderType::Overlay);
    // The interface camera starts as an overlay stacked on the front-end camera. The camera tests
    // expect to find it back there, exactly once, after a match.
    frontendCamera->cameraStack().Add(uiCamera);

    std::vector<FrontendController::SBackgroundEntry> entries;
    for (EBackground mode : kModes) {
      SceneObject* pictureObject = SceneObject::Create("Picture", canvasObject);
      pictureObject->AddComponent<Engine::UI::RectTransform>();
      images[mode] = pictureObject->AddComponent<Engine::UI::Image>();
      objects[mode] = SceneObject::Create("Scenode");
      // Objects start switched off, so ActiveModes() is empty until the controller turns one on.
      objects[mode]->SetActive(false);
      entries.push_back({mode, images[mode], objects[mode]});
    }
    controllerObject = SceneObject::Create("Frontend");
    controller = controllerObject->AddComponent<FrontendController>();
    controller->SetCanvas(canvas);
    controller->SetBackgroundEntries(std::move(entries));
    controller->SetFrontendCamera(frontendCamera);
    controller->SetUICamera(uiCamera);
    // The data store is moved into the controller, which leaves the fixture's dataStore member
    // null from here on.
    controller->SetContent(std::shared_ptr<const Vesko::DataStore::VeskoDataStore>(std::move(dataStore)), caseFiles);
  }
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    FrontendController::ResetForTests();
    ContentTest::TearDown();
  }

  static void Frame(float dt = 0.05f) { Engine::FrameLoop::Step(dt); }
  // Frames until the mode change is over; the count, or -1 after 100.
  int FramesUntilSettled(float dt = 0.05f) {
    // Counting starts at 1 and includes the frame in which the change ended: a change that is over
    // after the third step returns 3. At least one frame is run, even if nothing is changing.
    for (int i = 1; i <= 100; ++i) {
      Frame(dt);
      if (!controller->IsChangingMode()) return i;
    }
    return -1;
  }
  // A failed ASSERT leaves only this helper, not the calling test, so the checks after a failed
  // switch still run and may report further failures.
  void SwitchAndSettle(EBackground mode) {
    controller->SetBackgroundMode(mode);
    ASSERT_GT(FramesUntilSettled(), 0);
  }
  // Reads each object's own flag, not that of its parents. More than one mode may be listed in the
  // middle of a change.
  std::vector<EBackground> ActiveModes() const {
    std::vector<EBackground> active;
    for (EBackground mode : kModes)
      if (objects.at(mode)->activeSelf()) active.push_back(mode);
    return active;
  }
  float BlurredAlpha() const { return images.at(EBackground::ThemedBlurred)->color().a; }
  std::string PictureOf(EBackground mode) const {
    const auto& sprite = images.at(mode)->sprite();
    return sprite ? sprite->name() : std::string("<none>");
  }

  std::shared_ptr<PictureBundles> bundles;
  std::unique_ptr<Vesko::DataStore::VeskoDataStore> dataStore;
  std::shared_ptr<ScriptedCaseFiles> caseFiles;
  // The fixture deletes none of the scene objects behind these raw pointers. Once a test destroys
  // controllerObject, the controller pointer must not be used again.
  SceneObject* canvasObject = nullptr;
  Engine::UI::Canvas* canvas = nullptr;
  Engine::Camera* frontendCamera = nullptr;
  Engine::Camera* uiCamera = nullptr;
  std::map<EBackground, Engine::UI::Image*> images;
  std::map<EBackground, SceneObject*> objects;
  SceneObject* controllerObject = nullptr;
  FrontendController* controller = nullptr;
};

// [SECTION] Background modes

TEST_F(FrontendControllerTest, TheSameModeAgainStartsNoRoutine) {
  // Routines are compared with this starting count, not with zero, so one that already runs for
  // another reason does not disturb the test.
  const std::size_t idle = Engine::RoutineScheduler::Count();
  controller->SetBackgroundMode(EBackground::None);  // the mode it starts in
  EXPECT_FALSE(controller->IsChangingMode());
  EXPECT_EQ(Engine::RoutineScheduler::Count(), idle);

  // Settling must bring the count back to idle; otherwise the comparison below would fail even if
  // the repeated call started nothing.
  SwitchAndSettle(EBackground::Themed);
  controller->SetBackgroundMode(EBackground::Themed);
  EXPECT_FALSE(controller->IsChangingMode());
  EXPECT_EQ(Engine::RoutineScheduler::Count(), idle);
  EXPECT_EQ(ActiveModes(), std::vector<EBackground>{EBackground::Themed});
}

TEST_F(FrontendControllerTest, TheModeChangesAtOnceAndTheObjectsFollow) {
  objects[EBackground::ThemeCaseFile]->SetActive(true);  // left on by someone: the post-step settles it
  controller->SetBackgroundMode(EBackground::CompanionAppSelectedPlayer);
  // The new mode is reported before a single frame has run, while the objects still need frames to
  // catch up.
  EXPECT_EQ(controller->BackgroundMode(), EBackground::CompanionAppSelectedPlayer);
  EXPECT_TRUE(objects[EBackground::CompanionAppSelectedPlayer]->activeSelf()) << "the pre-step runs at once";
  // Pre-step, transition step (one frame more without a fade), post-step: a frame each.
  EXPECT_EQ(FramesUntilSettled(), 3);
  EXPECT_EQ(ActiveModes(), std::vector<EBackground>{EBackground::CompanionAppSelectedPlayer});

  // A change in the middle of another stops it; the last mode wins.
  controller->SetBackgroundMode(EBackground::Themed);
  // One frame takes the change to Themed past its start, so the next call interrupts a change that
  // is under way.
  Frame();
  controller->SetBackgroundMode(EBackground::ThemeCaseFile);
  EXPECT_GT(FramesUntilSettled(), 0);
  EXPECT_EQ(ActiveModes(), std::vector<EBackground>{EBackground::ThemeCaseFile});

  // None has no entry, so changing to it must leave all the mode objects off.
  SwitchAndSettle(EBackground::None);
  EXPECT_TRUE(ActiveModes().empty());
}

// Default is entered twice but loaded once. Entering Themed adds no request either, because
// switching modes does not choose a theme; that is left to calls such as ShowMainThemeBackground.
TEST_F(FrontendControllerTest, TheDefaultPictureIsLoadedOnceFromTheMenus) {
  SwitchAndSettle(EBackground::Default);
  SwitchAndSettle(EBackground::Themed);
  SwitchAndSettle(EBackground::Default);
  ASSERT_EQ(bundles->requests.size(), 1u) << "a picture already there is kept";
  EXPECT_EQ(bundles->requests[0].path, "UI/Background/BgMenu");
  EXPECT_EQ(bundles->requests[0].collection, "menus");
  EXPECT_EQ(bundles->requests[0].contextTag, "frontend");
  EXPECT_EQ(PictureOf(EBackground::Default), "menus|UI/Background/BgMenu");
}

// Default to ThemedBlurred and back: the blurred picture is shown
// transparent, fades in over 0.35 s eased out, and out again over as long.
TEST_F(FrontendControllerTest, TheBlurredPictureFadesInAndOutEasedOut) {
  const float dt = 0.05f;
  // Taken from the controller but pinned to 0.35, because the expected frame count below depends
  // on it.
  const float duration = controller->TransitionDuration();
  ASSERT_FLOAT_EQ(duration, 0.35f);
  SwitchAndSettle(EBackground::Default);

  struct Leg {
    EBackground to;
    float from, toAlpha;
  };
  // The order of the legs matters: the second starts at alpha 1, which is what the first one
  // leaves behind.
  for (const Leg leg : {Leg{EBackground::ThemedBlurred, 0.0f, 1.0f}, Leg{EBackground::Default, 1.0f, 0.0f}}) {
    SCOPED_TRACE(leg.to == EBackground::ThemedBlurred ? "fading in" : "fading out");
    controller->SetBackgroundMode(leg.to);
    EXPECT_FLOAT_EQ(BlurredAlpha(), leg.from) << "before the fade";
    // The fade starts in the next frame and steps at each frame's end by the
    // frame's time; its first step, at its start, counts that frame already.
    int frames = 0;
    // The limit keeps a fade that never ends from hanging the test; the count would then be 20 and
    // fail the check for 8.
    while (frames < 20) {
      Frame(dt);
      ++frames;
      if (!controller->IsFading()) break;
      // After frame 2 the progress is 2 * 0.05 / 0.35, about 0.29, before easing. Frame 7 reaches
      // 1, and min keeps rounding from carrying it beyond the end.
      const float eased = Vesko::Utils::Interpolation::EaseOut(std::min(1.0f, frames * dt / duration));
      EXPECT_NEAR(BlurredAlpha(), leg.from + (leg.toAlpha - leg.from) * eased, 1e-4f) << "frame " << frames;
    }
    EXPECT_EQ(frames, 8) << "seven frames of 0.05 s make the 0.35 s; the eighth sets the end colour and ends";
    EXPECT_EQ(BlurredAlpha(), leg.toAlpha);
    // Compares the whole colour: the fade may change alpha only, so red, green and blue stay at 1.
    EXPECT_EQ(images[EBackground::ThemedBlurred]->color(), Engine::Color(1, 1, 1, leg.toAlpha));
    // The end of the fade need not be the end of the mode change, so the objects are compared only
    // once the change itself has settled.
    EXPECT_GT(FramesUntilSettled(dt), 0);
    EXPECT_EQ(ActiveModes(), std::vector<EBackground>{leg.to});
  }

  // Between two modes without the blurred picture there is no fade.
  controller->SetBackgroundMode(EBackground::Themed);
  // Three frames cover the whole change, since a change without a fade settles in three.
  for (int i = 0; i < 3; ++i) {
    Frame(dt);
    EXPECT_FALSE(controller->IsFading());
  }
}

TEST_F(FrontendControllerTest, AFadeEndsAtOnceWithoutADurationAndStopsWithTheController) {
  // With no duration the picture must be fully opaque within two frames, without passing through
  // intermediate alphas over several more.
  controller->SetTransitionDuration(0.0f);
  controller->SetBackgroundMode(EBackground::ThemedBlurred);
  Frame();
  Frame();
  EXPECT_FALSE(controller->IsFading());
  EXPECT_EQ(BlurredAlpha(), 1.0f);

  controller->SetTransitionDuration(0.35f);
  // Gives both themed images a sprite, so the null checks after the destruction show a release and
  // not images that were empty all along.
  controller->ShowMainThemeBackground("Harrowmere");
  controller->SetBackgroundMode(EBackground::Themed);
  Frame();
  Frame();
  // The mode is ThemedBlurred at this point, so leaving it starts a fade out. Both routines must
  // be running here, or the count below would prove nothing.
  ASSERT_TRUE(controller->IsFading());
  const std::size_t running = Engine::RoutineScheduler::Count();
  Engine::Object::DestroyImmediate(controllerObject);
  EXPECT_EQ(Engine::RoutineScheduler::Count(), running - 2) << "the mode change and the fade stop";
  // The images sit on objects of their own under the canvas, so they outlive the controller and
  // can still be read after it is destroyed.
  EXPECT_EQ(images[EBackground::ThemedBlurred]->sprite(), nullptr);
  EXPECT_EQ(images[EBackground::Themed]->sprite(), nullptr);
  Frame();  // nothing touches the destroyed controller
}

TEST_F(FrontendControllerTest, AControllerThatIsNotRunningSwitchesAtOnce) {
  // No frame is run in this test. Each change must be complete when the call returns, because an
  // inactive controller has no routine to finish it later.
  controllerObject->SetActive(false);
  const std::size_t idle = Engine::RoutineScheduler::Count();
  Testing::LogCapture log;
  struct Step {
    EBackground mode;
    float blurredAlpha;
  };
  // Covers entering the blurred mode, leaving it, and a change that does not involve it. The alpha
  // jumps straight to its end value each time.
  for (const Step step : {Step{EBackground::ThemedBlurred, 1.0f}, Step{EBackground::Default, 0.0f},
                          Step{EBackground::Themed, 0.0f}}) {
    controller->SetBackgroundMode(step.mode);
    EXPECT_EQ(ActiveModes(), std::vector<EBackground>{step.mode});
    EXPECT_EQ(BlurredAlpha(), step.blurredAlpha);
  }
  EXPECT_EQ(Engine::RoutineScheduler::Count(), idle);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The scene's template is copied whole: a copy's references lead into the
// copy, and it runs apart from the original.
TEST_F(FrontendControllerTest, ACopiedControllerDrivesItsOwnObjects) {
  // The children are created in the order Blurred, Picture, Props, and the checks on the copy find
  // them by the indices 0, 1 and 2. A child added in between would shift them.
  SceneObject* templ = SceneObject::Create("FrontendTemplate");
  SceneObject* blurredObject = SceneObject::Create("Blurred", templ);
  blurredObject->SetActive(false);
  SceneObject* pictureObject = SceneObject::Create("Picture", templ);
  pictureObject->AddComponent<Engine::UI::RectTransform>();
  auto* picture = pictureObject->AddComponent<Engine::UI::Image>();
  SceneObject* props = SceneObject::Create("Props", templ);
  // The component sits on the template's root and refers to its children, so copying the root
  // takes both the references and their targets along.
  auto* original = templ->AddComponent<FrontendController>();
  original->SetBackgroundEntries({{EBackground::ThemedBlurred, picture, blurredObject}});
  original->SetFrontendActiveObjects({props});
  original->SetTransitionDuration(0.5f);

  SceneObject* copy = Engine::Instantiate(templ);
  auto* copied = copy->GetComponent<FrontendController>();
  ASSERT_NE(copied, nullptr);
  ASSERT_EQ(copied->BackgroundEntries().size(), 1u);
  // Pointer comparison: the copied entry must name the copy's own child, not the template's child
  // of the same name.
  EXPECT_EQ(copied->BackgroundEntries()[0].ScenodeParent.get(), copy->transform()->GetChild(0)->sceneObject());
  EXPECT_EQ(copied->BackgroundEntries()[0].BackgroundImage->sceneObject(), copy->transform()->GetChild(1)->sceneObject());
  EXPECT_FLOAT_EQ(copied->TransitionDuration(), 0.5f);

  // The first step of a change runs at once, so a reference shared with the original would already
  // have switched on the copy's object without a frame.
  original->SetBackgroundMode(EBackground::ThemedBlurred);
  EXPECT_EQ(copied->BackgroundMode(), EBackground::None);
  EXPECT_FALSE(copied->IsChangingMode());
  EXPECT_FALSE(copy->transform()->GetChild(0)->sceneObject()->activeSelf());
  // Now the other way round: switching the copy's objects must leave the original's props on.
  copied->ToggleFrontendActiveObjects(false);
  EXPECT_TRUE(props->activeSelf());
  EXPECT_FALSE(copy->transform()->GetChild(2)->sceneObject()->activeSelf());
}

// [SECTION] Themed pictures

TEST_F(FrontendControllerTest, ThemedPicturesComeFromTheThemeOrItsCaseFile) {
  auto halloween = std::make_shared<Vesko::DataStore::ExtraCaseFile>();
  halloween->CaseFileId = "Halloween";
  // Stays active through all the cases, so the second and third also prove that an explicit id and
  // the main background take precedence over a running case file.
  caseFiles->activeByTheme["Harrowmere"] = halloween;

  struct Case {
    const char* what;
    bool main;
    const char* extraCaseFileId;
    const char* collection;
    const char* caseFileVariation;  // empty: none
  };
  // The expected collection is the lower-cased id with "_frontend" added: "Halloween" gives
  // "halloween_frontend". Winter is not in the scripted case files here, yet its collection must
  // still be asked for.
  const Case cases[] = {
      {"the theme's running case file", false, "", "halloween_frontend", "Halloween"},
      {"an explicit case file wins", false, "Winter", "winter_frontend", "Winter"},
      {"the main background ignores case files", true, "", "harrowmere_frontend", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, since each must make exactly two requests: one for the sharp picture
    // and one for the blurred one.
    bundles->requests.clear();
    if (c.main) controller->ShowMainThemeBackground("Harrowmere");
    else controller->ShowThemeBackground("Harrowmere", c.extraCaseFileId);
    ASSERT_EQ(bundles->requests.size(), 2u);
    for (const auto& request : bundles->requests) {
      EXPECT_EQ(request.collection, c.collection);
      EXPECT_EQ(request.contextTag, "frontend");
      EXPECT_NE(request.path.find("FrontendBackground"), std::string::npos) << request.path;
      EXPECT_NE(request.path.find("Harrowmere"), std::string::npos) << "loaded from the theme: " << request.path;
      // Compares two truth values: the path names a case file exactly when the case expects one.
      // The first character of caseFileVariation is the terminator when none is expected.
      EXPECT_EQ(request.path.find("Halloween") != std::string::npos || request.path.find("Winter") != std::string::npos,
                *c.caseFileVariation != '\0')
          << request.path;
    }
    // Each picture must reach the image of its own mode. The word "Blurred" in the path tells them
    // apart, so swapped images would fail both checks.
    const std::string sharp = PictureOf(EBackground::Themed);
    const std::string blurred = PictureOf(EBackground::ThemedBlurred);
    EXPECT_EQ(sharp.find("Blurred"), std::string::npos) << sharp;
    EXPECT_NE(blurred.find("Blurred"), std::string::npos) << blurred;
  }

  Testing::LogCapture log;
  bundles->requests.clear();
  // An unknown theme must be rejected before anything is loaded, with the error as the only
  // result.
  controller->ShowThemeBackground("Atlantis");
  EXPECT_TRUE(bundles->requests.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No theme Atlantis"));
}

TEST_F(FrontendControllerTest, TheCaseFileBackgroundOfAThemeOrOfAnExtraCaseFile) {
  auto winter = std::make_shared<Vesko::DataStore::ExtraCaseFile>();
  // The id, case file id and asset name are all Winter, so this test does not show which of them a
  // path is built from.
  winter->UniqueId = winter->CaseFileId = winter->AssetName = "Winter";
  winter->AssetType = "ExtraCaseFile";
  caseFiles->byId["Winter"] = winter;

  // Brackwater is a theme and Winter only an extra case file. The same call serves both, but a
  // theme's path contains "CaseFile" and an extra case file's contains "Background".
  controller->LoadCaseFileBG("Brackwater");
  ASSERT_EQ(bundles->requests.size(), 1u);
  EXPECT_EQ(bundles->requests[0].collection, "brackwater_frontend");
  EXPECT_NE(bundles->requests[0].path.find("CaseFile"), std::string::npos);
  EXPECT_NE(bundles->requests[0].path.find("Brackwater"), std::string::npos);

  controller->LoadCaseFileBG("Winter");
  ASSERT_EQ(bundles->requests.size(), 2u);
  EXPECT_EQ(bundles->requests[1].collection, "winter_frontend");
  EXPECT_NE(bundles->requests[1].path.find("Background"), std::string::npos);
  EXPECT_NE(bundles->requests[1].path.find("Winter"), std::string::npos);
  EXPECT_EQ(PictureOf(EBackground::ThemeCaseFile), "winter_frontend|" + bundles->requests[1].path);

  Testing::LogCapture log;
  // A name that is neither theme nor case file makes no third request, and the image keeps the
  // Winter picture instead of going blank.
  controller->LoadCaseFileBG("Nowhere");
  EXPECT_EQ(bundles->requests.size(), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No theme or extra case file Nowhere"));
  EXPECT_EQ(PictureOf(EBackground::ThemeCaseFile), "winter_frontend|" + bundles->requests[1].path) << "kept";
}

// [SECTION] Canvas, cameras, loading screen, front-end objects

TEST_F(FrontendControllerTest, InitHidesTheCanvasAndHandsTheCamerasToTheRenderScale) {
  auto* adaptive = SceneObject::Create("RenderScale")->AddComponent<FakeAdaptiveResolution>();
  controller->SetAdaptiveResolution(adaptive);
  controller->Init();
  EXPECT_FALSE(canvas->enabled());
  // Init itself must pass both cameras on; nothing else in this test hands them over.
  EXPECT_EQ(adaptive->current, frontendCamera);
  EXPECT_EQ(adaptive->ui, uiCamera);
  controller->SetBackgroundCanvasState(true);
  EXPECT_TRUE(canvas->enabled());

  // True puts the canvas at sorting order 1, false at -1000. The canvas camera is switched by a
  // separate call, tested below.
  controller->ChangeCameraSortOrderForCompanionAppSettings(true);
  EXPECT_EQ(canvas->sortingOrder(), 1);
  controller->ChangeCameraSortOrderForCompanionAppSettings(false);
  EXPECT_EQ(canvas->sortingOrder(), -1000);
  controller->ChangeBackgroundCameraForCompanionApp(true);
  EXPECT_EQ(canvas->worldCamera(), uiCamera);
  controller->ChangeBackgroundCameraForCompanionApp(false);
  EXPECT_EQ(canvas->worldCamera(), frontendCamera);

  Testing::LogCapture log;
  // The canvas is a component but does not implement IAdaptiveResolution. The render scale set
  // earlier must be dropped as well, so the getter returns null and not the old one.
  controller->SetAdaptiveResolution(canvas);  // not a render-scale component
  EXPECT_EQ(controller->AdaptiveResolution(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "does not drive cameras"));
}

TEST_F(FrontendControllerTest, TheInterfaceCameraGoesToTheMatchAndComesBack) {
  Engine::Camera* ingame = SceneObject::Create("IngameCamera")->AddComponent<Engine::Camera>();
  Engine::Camera* other = SceneObject::Create("Other")->AddComponent<Engine::Camera>();
  other->SetRenderType(Engine::CameraRenderType::Overlay);
  // The match camera already has an overlay of its own. The interface camera must be appended
  // after it without replacing or reordering it.
  ingame->cameraStack().Add(other);

  // Off means a component that is present but disabled. It must behave like None: only an active
  // render scale changes how the interface camera is handled.
  enum class Scale { None, Off, On };
  for (Scale scale : {Scale::None, Scale::Off, Scale::On}) {
    SCOPED_TRACE(static_cast<int>(scale));
    FakeAdaptiveResolution* adaptive = nullptr;
    if (scale != Scale::None) {
      adaptive = SceneObject::Create("RenderScale")->AddComponent<FakeAdaptiveResolution>();
      adaptive->SetEnabled(scale == Scale::On);
    }
    controller->SetAdaptiveResolution(adaptive);
    const bool overlays = scale != Scale::On;

    controller->SetGoingIngameCamera(ingame);
    EXPECT_FALSE(frontendCamera->sceneObject()->activeSelf());
    // With an active render scale the interface camera stays in the front-end stack, even though
    // that camera's object is switched off. Otherwise it moves to the match camera.
    EXPECT_EQ(frontendCamera->cameraStack().Contains(uiCamera), !overlays);
    if (overlays) EXPECT_EQ(ingame->cameraStack().cameras(), (std::vector<Engine::Camera*>{other, uiCamera}));
    else EXPECT_FALSE(ingame->cameraStack().Contains(uiCamera));

    controller->SetReturnFromGameCamera();
    EXPECT_TRUE(frontendCamera->sceneObject()->activeSelf());
    EXPECT_TRUE(frontendCamera->cameraStack().Contains(uiCamera));
    // In the On case the camera never left the stack, so adding it again without checking would
    // give a count of 2.
    EXPECT_EQ(frontendCamera->cameraStack().Count(), 1) << "never twice";
    if (adaptive) {
      EXPECT_EQ(adaptive->current, frontendCamera);
      EXPECT_EQ(adaptive->ui, uiCamera);
    }
    // The match's camera is the match's to clear.
    ingame->cameraStack().Remove(uiCamera);
  }
}

// The themed pictures and their collections are let go while a match shows
// and the same pictures come back with the front end; a collection another
// part of the program loaded under its own tag stays.
TEST_F(FrontendControllerTest, ThePicturesAreLetGoWhileAMatchShowsAndComeBackAfter) {
  using Qzt::ResourceSystem::ResourceSystem;
  Engine::Camera* ingame = SceneObject::Create("IngameCamera")->AddComponent<Engine::Camera>();
  // Brackwater's collection is now held under "global", and the case file background below also
  // loads it under "frontend". Harrowmere's is held under "frontend" alone, so only that one may
  // be unloaded.
  ResourceSystem::LoadCollection("brackwater_frontend", "global");
  controller->ShowMainThemeBackground("Harrowmere");
  controller->LoadCaseFileBG("Brackwater");
  // Stores names, not sprites: holding the sprites would keep them alive and defeat the expiry
  // check below.
  const std::map<EBackground, std::string> shown = {{EBackground::Themed, PictureOf(EBackground::Themed)},
                                                    {EBackground::ThemedBlurred, PictureOf(EBackground::ThemedBlurred)},
                                                    {EBackground::ThemeCaseFile, PictureOf(EBackground::ThemeCaseFile)}};
  // A weak pointer observes the sprite without owning it. The assertion that follows makes sure
  // there was a picture to begin with.
  const std::weak_ptr<Engine::Sprite> sharp = images[EBackground::Themed]->sprite();
  ASSERT_FALSE(sharp.expired());

  controller->SetGoingIngameCamera(ingame);
  EXPECT_TRUE(controller->PicturesReleased());
  for (const auto& [mode, name] : shown) EXPECT_EQ(PictureOf(mode), "<none>") << name;
  EXPECT_TRUE(sharp.expired()) << "nothing holds the picture any more";
  EXPECT_FALSE(ResourceSystem::IsCollectionLoaded("harrowmere_frontend"));
  EXPECT_TRUE(ResourceSystem::IsCollectionLoaded("brackwater_frontend")) << "loaded under another tag";

  bundles->requests.clear();
  controller->SetReturnFromGameCamera();
  EXPECT_FALSE(controller->PicturesReleased());
  for (const auto& [mode, name] : shown) EXPECT_EQ(PictureOf(mode), name);
  // Three loads: the sharp picture, the blurred one and the case file background.
  EXPECT_EQ(bundles->requests.size(), 3u);
  // A second return without a match in between finds nothing released and must not load again.
  controller->SetReturnFromGameCamera();
  EXPECT_EQ(bundles->requests.size(), 3u) << "loaded once";

  // A front end that never showed a themed picture has nothing to load again.
  controller->SetContent(nullptr, nullptr);
  // This controller has no entries, cameras, canvas or content. Going to a match and back must
  // cope with that and request nothing.
  FrontendController* bare = SceneObject::Create("Bare")->AddComponent<FrontendController>();
  bundles->requests.clear();
  bare->SetGoingIngameCamera(ingame);
  bare->SetReturnFromGameCamera();
  EXPECT_TRUE(bundles->requests.empty());
}

TEST_F(FrontendControllerTest, TheLoadingScreenViewIsSwitchedAtOnceAndHandsOutItsSteps) {
  Testing::LogCapture log;
  controller->SetLoadingScreenViewState(true);  // none yet: said, no crash
  EXPECT_EQ(controller->WaitForLoadingContinuePressedFeedback(), nullptr);
  // One error for each of the two calls made without a view.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);

  SceneObject* viewObject = SceneObject::Create("LoadingScreen");
  // Starts switched off, so the active flag below can only come from the controller's call.
  viewObject->SetActive(false);
  auto* view = viewObject->AddComponent<FakeLoadingScreenView>();
  controller->SetLoadingScreenView(view);
  controller->SetLoadingScreenViewState(true);
  EXPECT_TRUE(viewObject->activeSelf());
  controller->SetLoadingScreenViewState(false);
  EXPECT_FALSE(viewObject->activeSelf());
  // The view is told about both changes, including the one that switches its object off.
  EXPECT_EQ(view->loadingCalls, (std::vector<bool>{true, false}));

  Vesko::Logic::GameContext context;
  // The view's own step must come back unchanged, and the show flag must reach it, as toggleSteps
  // confirms.
  EXPECT_EQ(controller->ToggleLoadingScreenFeedback(context, true), view->step);
  EXPECT_EQ(controller->WaitForLoadingContinuePressedFeedback(), view->step);
  EXPECT_EQ(view->toggleSteps, std::vector<bool>{true});
}

TEST_F(FrontendControllerTest, FrontendObjectsThatStillExistAreSwitched) {
  SceneObject* first = SceneObject::Create("Lights");
  SceneObject* gone = SceneObject::Create("Gone");
  SceneObject* last = SceneObject::Create("Props");
  controller->SetFrontendActiveObjects({first, gone, last});
  // The destroyed object sits in the middle of the list, so switching the last one proves that the
  // loop goes past the gap.
  Engine::Object::DestroyImmediate(gone);
  controller->ToggleFrontendActiveObjects(false);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(last->activeSelf());
  controller->ToggleFrontendActiveObjects(true);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_TRUE(last->activeSelf());
}

TEST_F(FrontendControllerTest, TheControlSettingsArePublishedWhenAControllerIsCreated) {
  // The fixture already has a controller, but it was given no settings asset, so nothing is
  // published yet.
  EXPECT_EQ(FrontendController::UIControlSettings(), nullptr);
  auto settings = std::make_shared<Vesko::UIControlSettings>();
  settings->PressedScale = 0.9f;
  SceneObject* inactive = SceneObject::Create("Template");
  // Keeps the component from waking as soon as it is added. The asset has to be set before waking,
  // since that is when it is published.
  inactive->SetActive(false);
  inactive->AddComponent<FrontendController>()->SetUIControlSettingsAsset(settings);
  inactive->SetActive(true);  // woken now
  EXPECT_EQ(FrontendController::UIControlSettings(), settings);
}

// [SECTION] Room search

TEST_F(FrontendControllerTest, TheRoomQueryNamesBoardModeSeatsAndVersionButNoGameType) {
  FrontendController::Settings settings;
  settings.ThemeId = "Brackwater";
  settings.GameMode = Vesko::Data::EGameMode::Variant;
  settings.NumPlayers = 5;
  settings.GameType = Vesko::Data::EGameType::LocalPlay;
  // The first condition holds the theme's place in the list, counted from zero: Brackwater is
  // third, so 2. The order of the names therefore changes the query.
  EXPECT_EQ(settings.ToRoomParametersQuery({"Gildhaven", "Harrowmere", "Brackwater"}),
            "(C1 = 2) AND (C0 = 1) AND (C2 = 2) AND (C3 = 6)");

  // Without the application's content there is no board to match.
  ASSERT_EQ(Vesko::AppController::Instance(), nullptr);
  // The check above guards a precondition: with an application controller left over from another
  // test, the call without a list might find content. Only the board condition becomes -1; the
  // other three do not depend on the list.
  Testing::LogCapture log;
  EXPECT_EQ(settings.ToRoomParametersQuery(), "(C1 = -1) AND (C0 = 1) AND (C2 = 2) AND (C3 = 6)");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No content database"));
  EXPECT_EQ(FrontendController::GameSettings().GameDifficulty, "Normal");
}

}  // namespace
