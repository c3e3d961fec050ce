// The splash and the title as the front end builds them, shown by the real
// menu manager: the splash's steps on the frame clock, the title's wait for
// its clip and logo (either order, the 5 s cut-off, a clip that cannot be
// prepared), unloading while the clip plays, and the particles fitted to
// the window.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/VideoClip.h"
#include "engine/async/MainThread.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/video/VideoEncoder.h"
#include "engine/video/VideoPlayer.h"
#include "frontend/boot/BootMenus.h"
#include "frontend/boot/SplashScreen.h"
#include "frontend/boot/TitleLogoAnimator.h"
#include "frontend/boot/TitleParticleGraphic.h"
#include "frontend/boot/TitleParticles.h"
#include "frontend/boot/TitleScreen.h"
#include "frontend/privacy/PrivacyMenus.h"
#include "game/feedback/FeedbackCall.h"
#include "game/feedback/IFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "support/PumpUntil.h"
#include "support/TestSupport.h"
#include "support/UnlocalisedLabels.h"
#include "tests/views/support/ShippedTexts.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/GDPRFlow.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/menus/MenuManager.h"

namespace {

namespace fs = std::filesystem;
using Vesko::SplashScreen;
using Vesko::TitleScreen;

// A short clip of our own: frames of a rising red.
std::shared_ptr<Engine::VideoClip> EncodedClip(const std::string& name) {
  // One file name per process is enough, because the file is removed before the function returns.
  const std::string path = (fs::temp_directory_path() / ("vesko-boot-" + std::to_string(::getpid()) + ".webm")).string();
  Engine::VideoEncoder encoder;
  std::string error;
  EXPECT_TRUE(encoder.Begin(path, {64, 32, 10, 20, true}, error)) << error;
  // Ten frames at 10 a second make a clip of 1 s, long enough to be still playing 0.2 s in.
  for (int i = 0; i < 10; ++i) {
    std::vector<Engine::Color32> pixels(64 * 32, Engine::Color32(static_cast<std::uint8_t>(20 * i), 40, 90, 255));
    EXPECT_TRUE(encoder.AddFrame(pixels, error)) << error;
  }
  // Has to come before the file is read, as it completes the container.
  EXPECT_TRUE(encoder.Finish(error)) << error;
  std::ifstream in(path, std::ios::binary);
  Engine::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove(path);
  return std::make_shared<Engine::VideoClip>(name, std::move(bytes));
}

// Fixture with a fresh menu system for each test. Show puts a screen up through the real manager
// and catches the step it hands over; Play then runs that step on the same manager, and the frame
// loop moves it along.
class BootScreensTest : public ::testing::Test {
protected:
  void SetUp() override {
    menus = std::make_unique<MenuTesting::MenuTestSystem>();
    for (const char* name : {Vesko::UI::MenuSystem::SplashScreen::kMenuName, Vesko::UI::MenuSystem::TitleScreen::kMenuName})
      menus->AddContent(name);
    Vesko::RegisterBootMenus(menus->factory, {});
  }
  void TearDown() override { menus.reset(); }

  // Creates the screen, shows it and lets the manager settle, then returns it, or null if it could
  // not be created. The callback keeps a reference to handed and may fire long after this returns
  // (the title hands over only from a later tick), so the caller's variable has to live as long as
  // the screen can still tick.
  template <class T>
  std::shared_ptr<T> Show(Vesko::Feedback::FeedbackPtr& handed) {
    auto screen = Vesko::UI::MenuSystem::MenuFactory::CreateInstance<T>("splash");
    EXPECT_NE(screen, nullptr);
    if (!screen) return nullptr;
    screen->SetOnPreShowCallback([&handed](Vesko::Feedback::FeedbackPtr step) { handed = std::move(step); });
    menus->manager.Show(screen);
    menus->Settle();
    return screen;
  }

  // Plays the step on the menu manager as the boot task does; done is set
  // when it has run.
  void Play(Vesko::Feedback::FeedbackPtr step) {
    // The sequence starts the call only after the step has finished, which is how done comes to
    // mark the step's end and not its start.
    auto sequence = std::make_shared<Vesko::Feedback::SequentialFeedback>();
    sequence->Add(std::move(step));
    sequence->Add(std::make_shared<Vesko::Feedback::FeedbackCall>([this] { done = true; }));
    menus->manager.AppendFeedback(sequence);
  }

  std::unique_ptr<MenuTesting::MenuTestSystem> menus;
  // Goes from false to true once and is not cleared, so a test can play just one step.
  bool done = false;
};

TEST_F(BootScreensTest, TheSplashsStepsRunAtTheirTimesAndEndAfterElevenSeconds) {
  Vesko::Feedback::FeedbackPtr step;
  auto splash = Show<SplashScreen>(step);
  ASSERT_NE(splash, nullptr);
  ASSERT_NE(step, nullptr) << "the splash hands its steps over as it shows";
  Engine::UI::CanvasGroup* licensor = splash->LicensorSplash();
  Engine::UI::CanvasGroup* layer = splash->BackgroundLayer();
  ASSERT_NE(licensor, nullptr);
  ASSERT_NE(layer, nullptr);
  Play(step);
  // What should be seen at one point in time. A negative alpha stands for "in the middle of a
  // fade": its exact value depends on how frames fall, so it only has to lie between 0.05 and
  // 0.98.
  struct Moment {
    float at, licensor, layer;
    bool maker;
  };
  // Waits of 2 s, fades of 1 s: in at 2-3, held 3-5, out 5-6, layer in
  // 6-7, the maker shown from 7 to 11.
  const std::vector<Moment> moments = {{1.9f, 0.0f, 0.0f, false}, {2.5f, -1.0f, 0.0f, false},
                                       {4.0f, 1.0f, 0.0f, false}, {5.5f, -1.0f, 0.0f, false},
                                       {6.5f, 0.0f, -1.0f, false}, {8.0f, 0.0f, 1.0f, true},
                                       {10.8f, 0.0f, 1.0f, true}};
  float now = 0.0f;
  constexpr float kFrame = 1.0f / 60.0f;
  for (const Moment& m : moments) {
    // Runs on to the first frame at or past the moment, so a check may come up to 1/60 s late. The
    // moments keep clear of the changes for that reason: 1.9 s is a tenth of a second before the
    // first fade.
    while (now < m.at) {
      Engine::FrameLoop::Step(kFrame);
      now += kFrame;
    }
    SCOPED_TRACE(m.at);
    if (m.licensor >= 0.0f)
      EXPECT_NEAR(licensor->alpha(), m.licensor, 0.02f);
    else
      EXPECT_TRUE(licensor->alpha() > 0.05f && licensor->alpha() < 0.98f) << licensor->alpha();
    if (m.layer >= 0.0f)
      EXPECT_NEAR(layer->alpha(), m.layer, 0.02f);
    else
      EXPECT_TRUE(layer->alpha() > 0.05f && layer->alpha() < 0.98f) << layer->alpha();
    EXPECT_EQ(splash->MakerSplash()->activeSelf(), m.maker);
    EXPECT_FALSE(done);
  }
  // The limit of 11.6 s keeps a splash that never ends from hanging the test; done then stays
  // false and fails below.
  while (now < 11.6f && !done) {
    Engine::FrameLoop::Step(kFrame);
    now += kFrame;
  }
  EXPECT_TRUE(done);
  // 11 s, and a frame or two a step at 60 frames a second.
  EXPECT_GE(now, 11.0f);
  // The 0.35 s above the 11 s are about 21 frames, shared out among the steps that each lose a
  // frame or two in starting.
  EXPECT_LT(now, 11.35f);
}

TEST_F(BootScreensTest, ASkippedSplashRunsItsStepsInNoTime) {
  // Registers the boot menus a second time on the same factory, so the splash created next is
  // built with these settings and not with the fixture's defaults.
  Vesko::RegisterBootMenus(menus->factory, {false, true});
  Vesko::Feedback::FeedbackPtr step;
  auto splash = Show<SplashScreen>(step);
  ASSERT_NE(step, nullptr);
  Play(step);
  // Twelve frames are 0.2 s, against the 11 s of the full splash.
  for (int i = 0; i < 12 && !done; ++i) Engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_TRUE(done);
  // Skipping shortens the steps but still runs them: the maker and the background layer end up as
  // they do after the full splash.
  EXPECT_TRUE(splash->MakerSplash()->activeSelf());
  EXPECT_FLOAT_EQ(splash->BackgroundLayer()->alpha(), 1.0f);
}

// Neither clip loads here (the menu content serves none): the title relies
// on the cut-off, which comes on the first frame after 5 s.
TEST_F(BootScreensTest, ATitleThatNeverGetsReadyFallsBackOnTheFrameAfterFiveSeconds) {
  Vesko::Feedback::FeedbackPtr step;
  Testing::LogCapture log;
  auto title = Show<TitleScreen>(step);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(step, nullptr) << "nothing is handed over before both are ready";
  EXPECT_TRUE(log.Contains("VideoPlayer has nothing to prepare, check if clip is assigned"));
  // The logo's clip is missing too: its player fails and the picture stands in.
  menus->Frames(3);
  EXPECT_FALSE(title->TitlePlaybackReady());
  // Frames have already moved the timer, so the first tick is shortened by this much to land on
  // 4.99 s.
  const float before = title->Timer();
  // The trace: 4.99, 5.0 (not yet), 5.01 (falls back), then the hand-over.
  title->_Tick(4.99f - before);
  EXPECT_TRUE(title->UseVideo());
  title->_Tick(0.01f);
  // The comparison is strict: the timer has to go past 5 s, not just reach it.
  EXPECT_TRUE(title->UseVideo()) << "at 5.0 s the cut-off has not come";
  EXPECT_EQ(step, nullptr);
  title->_Tick(0.01f);
  EXPECT_FALSE(title->UseVideo());
  // The cut-off marks both the title and the logo as ready, which is what lets the next tick hand
  // the tree over.
  EXPECT_TRUE(title->TitlePlaybackReady());
  EXPECT_TRUE(title->LogoPlaybackReady());
  EXPECT_EQ(step, nullptr) << "the tree comes on the next frame";
  EXPECT_TRUE(log.Contains("_InitFallback"));
  title->_Tick(0.01f);
  EXPECT_NE(step, nullptr);
  EXPECT_LT(title->Timer(), 0.0f);
  // The logo gives up its clip as well, so that title and logo both show their pictures.
  EXPECT_FALSE(title->Logo()->UseVideo());
}

// Calls the two ready handlers directly, as no clip loads here. The step has to stay null after
// the first, whichever comes first, and be handed over after the second.
TEST_F(BootScreensTest, TitleAndLogoWaitForEachOtherInEitherOrder) {
  for (bool titleFirst : {true, false}) {
    SCOPED_TRACE(titleFirst ? "title first" : "logo first");
    // Declared inside the loop so that the second round starts from null and cannot pass on the
    // first round's step.
    Vesko::Feedback::FeedbackPtr step;
    auto title = Show<TitleScreen>(step);
    ASSERT_NE(title, nullptr);
    if (titleFirst)
      title->VideoPlayerOnprepareCompleted(title->VideoPlayer());
    else
      title->_OnLogoPlaybackReady();
    title->_Tick(0.1f);
    EXPECT_EQ(step, nullptr);
    if (titleFirst)
      title->_OnLogoPlaybackReady();
    else
      title->VideoPlayerOnprepareCompleted(title->VideoPlayer());
    // The handlers only note that their side is ready; the hand-over itself happens in the tick.
    title->_Tick(0.1f);
    EXPECT_NE(step, nullptr);
    // Both were ready before the cut-off, so the title keeps its clip.
    EXPECT_TRUE(title->UseVideo());
    // Closes this title so that it is out of the manager before the next round shows its own.
    menus->manager.CloseMenu(title, false);
    menus->Settle();
  }
}

// The button shows once its pulse starts (after the logo's 2.5 s reveal),
// counts a press only from its wait on, and stays in sight but inert after
// it; the overlay then fades to black.
TEST_F(BootScreensTest, TheStartButtonShowsWithItsPulseAndCountsOnlyThePressItWaitsFor) {
  Vesko::Feedback::FeedbackPtr step;
  Testing::LogCapture log;
  auto title = Show<TitleScreen>(step);
  ASSERT_NE(title, nullptr);
  title->_Tick(5.1f);  // both on their pictures
  // The hand-over needs one more tick, not more time, so a step of zero will do.
  title->_Tick(0.0f);
  ASSERT_NE(step, nullptr);
  Play(step);
  Vesko::UI::VeskoButton* button = title->View().StartButton();
  float now = 0.0f;
  // Takes a point in time, not a duration, because now carries over between calls: run(3.4f) after
  // run(2.0f) plays another 1.4 s.
  auto run = [&now](float until) {
    while (now < until) {
      Engine::FrameLoop::Step(1.0f / 60.0f);
      now += 1.0f / 60.0f;
    }
  };
  run(2.0f);
  EXPECT_FALSE(button->sceneObject()->activeSelf()) << "hidden until the pulse";
  button->onClick().Invoke();  // too early: nothing waits for it yet
  run(3.4f);
  EXPECT_TRUE(button->sceneObject()->activeSelf());
  EXPECT_TRUE(log.Contains("[VQA: PROMPT Title] "));
  EXPECT_FALSE(done);
  // More than 1.5 s after the button appeared. Had the early press been kept, the step would have
  // gone on by now and the overlay would be fading.
  run(5.0f);
  EXPECT_FALSE(done) << "the early press did not count";
  EXPECT_NEAR(title->View().Overlay()->color().a, 0.0f, 0.01f);
  // The same click as before, but now the step is waiting for it; the fade and the end of the step
  // follow within a second.
  button->onClick().Invoke();
  run(6.0f);
  EXPECT_TRUE(done);
  EXPECT_TRUE(button->sceneObject()->activeSelf());
  EXPECT_FALSE(button->interactable());
  const Engine::Color overlay = title->View().Overlay()->color();
  EXPECT_NEAR(overlay.a, 1.0f, 0.01f);
  // Checked along with the alpha, since an opaque overlay of another colour would pass the alpha
  // check alone.
  EXPECT_NEAR(overlay.r + overlay.g + overlay.b, 0.0f, 0.01f) << "faded to black";
}

TEST_F(BootScreensTest, AClipThatFailsToPrepareFallsBackToThePicture) {
  Vesko::Feedback::FeedbackPtr step;
  Testing::LogCapture log;
  auto title = Show<TitleScreen>(step);
  ASSERT_NE(title, nullptr);
  Engine::VideoPlayer* player = title->VideoPlayer();
  // 300 bytes of the value 7 are no media file, so there is data to open but preparing it has to
  // fail.
  player->SetClip(std::make_shared<Engine::VideoClip>("Broken", Engine::Bytes(300, 7)));
  player->Prepare();
  // The failure comes from the worker, so the main thread is pumped for its news. Advancing by
  // zero lets the player react without moving its clock.
  EXPECT_TRUE(Testing::PumpUntil([&] {
    Engine::MainThread::Pump();
    player->Advance(0.0f);
    return !title->UseVideo();
  }));
  EXPECT_TRUE(title->TitlePlaybackReady());
  // This line tells the error's fallback from the one at the 5 s cut-off, as _InitFallback is
  // logged for both.
  EXPECT_TRUE(log.Contains("Error received when preparing media for playback: "));
  EXPECT_TRUE(log.Contains("_InitFallback"));
  // Falling back lets go of the clip, hides the player's object and shows the still character in
  // its place.
  EXPECT_EQ(player->clip(), nullptr);
  EXPECT_FALSE(player->sceneObject()->activeSelf());
  EXPECT_TRUE(title->View().CharacterImage()->sceneObject()->activeSelf());
}

TEST_F(BootScreensTest, UnloadingWhileTheClipPlaysStopsItAndUnloadsTheClip) {
  // The clip is encoded on the spot, so without an encoder there is nothing to play.
  if (!Engine::VideoEncoder::Available()) GTEST_SKIP() << "no VP9 encoder";
  Vesko::Feedback::FeedbackPtr step;
  auto title = Show<TitleScreen>(step);
  ASSERT_NE(title, nullptr);
  Engine::VideoPlayer* player = title->VideoPlayer();
  // The test keeps its own reference, so that it can still ask the clip about its state after the
  // player has dropped it.
  auto clip = EncodedClip("Title");
  player->SetClip(clip);
  player->Prepare();
  ASSERT_TRUE(Testing::PumpUntil([&] {
    Engine::MainThread::Pump();
    player->Advance(0.0f);
    return player->isPrepared();
  }));
  player->Play();
  // 0.2 s into a clip of 1 s, so the title is closed in the middle of playing.
  player->Advance(0.2f);
  ASSERT_TRUE(player->isPlaying());
  menus->manager.CloseMenu(title, false);
  menus->Settle();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->clip(), nullptr);
  // Closing has to destroy the asset itself, not merely drop the player's reference: the test's
  // reference still keeps the C++ object in memory.
  EXPECT_TRUE(clip->IsDestroyed());
}

// In the pseudo-language every word the four launch screens show comes
// from the term tables (the splash shows pictures only).
TEST_F(BootScreensTest, TheFourLaunchScreensShowNoWordOutsideTheTermTables) {
  ASSERT_TRUE(Testing::UseShippedPseudo({"Buttons", "Legal", "GeneralFrontend"}));
  using Vesko::UI::MenuSystem::GDPRAgeGatePopup;
  using Vesko::UI::MenuSystem::GDPRPrivacyPolicyPopup;
  // The fixture sets up only the splash and the title, so the two popups need both their content
  // and their registration here.
  for (const char* name : {GDPRAgeGatePopup::kMenuName, GDPRPrivacyPolicyPopup::kMenuName}) menus->AddContent(name);
  Vesko::RegisterPrivacyMenus(menus->factory);
  Vesko::Feedback::FeedbackPtr step;
  auto splash = Show<SplashScreen>(step);
  ASSERT_NE(splash, nullptr);
  // Climbs two levels from the maker's picture so that the search covers more of the splash than
  // that one branch.
  EXPECT_TRUE(Testing::VisibleLabels(*splash->MakerSplash()->parent()->parent()).empty());
  auto title = Show<TitleScreen>(step);
  ASSERT_NE(title, nullptr);
  Engine::SceneObject* button = title->View().StartButton()->sceneObject();
  // The title keeps its start button hidden until the pulse, and no step is played here, so it is
  // switched on by hand to have its label looked at.
  button->SetActive(true);
  Engine::SceneObject* titleRoot = button->parent();
  EXPECT_EQ(Testing::UnlocalisedLabels(*titleRoot), std::vector<std::string>{});
  // Exactly one translated label. Without this count, a title that showed no text at all would
  // pass the check above.
  EXPECT_EQ(Testing::PseudoLabelCount(*titleRoot), 1);
  for (const char* name : {GDPRAgeGatePopup::kMenuName, GDPRPrivacyPolicyPopup::kMenuName}) {
    SCOPED_TRACE(name);
    auto popup = Vesko::UI::MenuSystem::MenuFactory::CreateInstanceByName(name, "splash");
    ASSERT_NE(popup, nullptr);
    menus->manager.Show(popup);
    menus->Settle();
    Engine::SceneObject* root = popup->canvasGroup()->sceneObject();
    EXPECT_EQ(Testing::UnlocalisedLabels(*root), std::vector<std::string>{});
    // Guards the check above in the same way: a popup without labels has none that is unlocalised
    // either.
    EXPECT_GT(Testing::PseudoLabelCount(*root), 1);
  }
  // The language is shared by the whole process, so it is put back for the tests that follow.
  Engine::Localization::Localizer::Reset();
}

TEST_F(BootScreensTest, TheTitlesParticlesAreDrawnOnTheCanvasWithinTheScreen) {
  Vesko::Feedback::FeedbackPtr step;
  auto title = Show<TitleScreen>(step);
  ASSERT_NE(title, nullptr);
  // 240 frames are 4 s, time enough for particles to be emitted and to spread.
  for (int i = 0; i < 240; ++i) Engine::FrameLoop::Step(1.0f / 60.0f);
  Engine::ParticleSystem* particles = title->View().Particles();
  ASSERT_NE(particles, nullptr);
  ASSERT_GT(particles->particleCount(), 10);
  auto* graphic = particles->sceneObject()->GetComponent<Vesko::TitleParticleGraphic>();
  ASSERT_NE(graphic, nullptr);
  // Each particle is drawn as a quad of four vertices, so the mesh has to match the particles
  // alive now and not those of an earlier frame.
  EXPECT_EQ(graphic->canvasRenderer()->vertexCount(), 4 * particles->particleCount());
  // Some of them are on the screen (the canvas is 1920 x 1080 about its centre).
  int onScreen = 0;
  for (const Engine::Particle& p : particles->particles()) {
    // Positions are brought into the particle object's own space, where 960 and 540 are half the
    // canvas's width and height.
    const Engine::Vector3 at = particles->sceneObject()->transform()->InverseTransformPoint(p.position);
    if (std::fabs(at.x) < 960.0f && std::fabs(at.y) < 540.0f) ++onScreen;
  }
  EXPECT_GT(onScreen, 0);
}

TEST(TitleParticles, FollowTheWindowsAspect) {
  struct Case {
    int width, height;
    float factor, lifetime;
  };
  // The expected values are linear in the aspect, measured from 16:9. The factor is 1 + (aspect -
  // 1.7778) / 8 and the lifetime 8 + 4 * (aspect - 1.7778). For 2048 x 1536 the aspect is 1.3333,
  // or 0.4444 less, giving 1 - 0.0556 = 0.9444 and 8 - 1.7778 = 6.2222.
  const std::vector<Case> cases = {{1920, 1080, 1.0f, 8.0f}, {2048, 1536, 0.9444f, 6.2222f}, {2400, 1080, 1.0556f, 9.7778f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Engine::SceneObject* object = Engine::SceneObject::Create("Particles");
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    Vesko::FitTitleParticles(*particles, {}, c.width, c.height);
    EXPECT_FLOAT_EQ(particles->shape.arc, 100.0f);
    EXPECT_FLOAT_EQ(particles->shape.rotation.z, -140.0f);
    // The tolerance of 0.5 takes up the four-digit factors in the table: 2160 * 0.9444 is 2039.9,
    // while the unrounded factor gives 2040.
    EXPECT_NEAR(particles->shape.position.y, 2160.0f * c.factor, 0.5f);
    EXPECT_NEAR(particles->shape.scale.x, c.factor, 1e-4f);
    // Minimum and maximum are the same, so all particles of a window size live equally long.
    EXPECT_NEAR(particles->startLifetime.min, c.lifetime, 1e-3f);
    EXPECT_NEAR(particles->startLifetime.max, c.lifetime, 1e-3f);
    EXPECT_TRUE(particles->isEmitting()) << "stopped and played again";
    Engine::Object::DestroyImmediate(object);
  }
}

}  // namespace
