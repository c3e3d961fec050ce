// The boot path's placeholder menu system: the manager's stack, canvas and
// presentation queue, the factory's makers, and the boot screens' steps.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "game/feedback/Feedback.h"
#include "support/TestSupport.h"
#include "ui/menus/BootScreenSteps.h"
#include "ui/menus/CaseFileProgressMenu.h"
#include "ui/menus/GDPRFlow.h"
#include "ui/menus/PlaceholderBootScreens.h"
#include "ui/menus/PlaceholderMenuFactory.h"
#include "ui/menus/PlaceholderMenuManager.h"
#include "ui/menus/PlaceholderMenuSystem.h"
#include "engine/runtime/FrameLoop.h"

namespace {

using namespace Vesko::UI::MenuSystem;

// Counts its hooks and keeps a reference to its view, which tests false once the view is
// destroyed.
struct CountingMenu : Menu {
  int shown = 0, closed = 0;
  Engine::Ref<Engine::SceneObject> view;
  void BuildView(Engine::SceneObject* root) override { view = root; }
  void OnShown() override { ++shown; }
  void OnClosed() override { ++closed; }
};

// False for a view that was never built or is already destroyed, as well as for an inactive one.
bool ViewUp(const CountingMenu& menu) {
  Engine::SceneObject* view = menu.view.get();
  return view && view->activeSelf();
}

TEST(PlaceholderMenuManager, DefaultMenusCoverWhatIsBelowAndOverlaysDoNot) {
  PlaceholderMenuManager manager;
  auto first = std::make_shared<CountingMenu>();
  auto second = std::make_shared<CountingMenu>();
  auto popup = std::make_shared<CountingMenu>();
  manager.Show(first);
  manager.Show(second);
  manager.Show(popup, Menu::EMenuType::Overlay);
  EXPECT_EQ(manager.ActiveMenu(), popup);
  EXPECT_FALSE(ViewUp(*first));
  EXPECT_TRUE(ViewUp(*second)) << "an overlay leaves the menu below it up";
  EXPECT_TRUE(ViewUp(*popup));
  ASSERT_NE(first->view.get(), nullptr);
  EXPECT_EQ(first->view->parent(), manager.CanvasObject());

  // Closes a menu from the middle of the stack: the popup above it stays the active menu, and the
  // first menu comes back up.
  manager.Close(second);
  EXPECT_FALSE(second->IsOpen());
  EXPECT_EQ(second->closed, 1);
  EXPECT_FALSE(second->view) << "a closed menu's view is gone";
  EXPECT_TRUE(ViewUp(*first)) << "nothing but the overlay covers it now";
  EXPECT_EQ(manager.ActiveMenu(), popup);

  // With true, closing the popup also takes the menu below it: first is not named here, yet it is
  // closed once.
  manager.CloseMenu(popup, true);
  EXPECT_EQ(manager.ActiveMenu(), nullptr);
  EXPECT_EQ(first->closed, 1);
  EXPECT_EQ(popup->closed, 1);
  EXPECT_FALSE(first->IsOpen());
  // Coming back up after second closed did not count as being shown again.
  EXPECT_EQ(first->shown, 1);
}

TEST(PlaceholderMenuManager, PlaysItsQueueAsItIsTickedAndSortsItsCanvas) {
  struct Counting : Vesko::Feedback::Feedback {
    // Points at the test's own counter, so the count can be read whatever becomes of the step.
    int* updates;
    int left;
    Counting(int* u, int l) : updates(u), left(l) {}
    void OnUpdate() override {
      ++*updates;
      --left;
    }
    bool IsFinished() override { return left <= 0; }
  };
  Testing::LogCapture log;
  PlaceholderMenuManager manager;
  int updates = 0;
  manager.AppendFeedback(std::make_shared<Counting>(&updates, 2));
  // A null step is refused with an error, and the step queued before it still plays.
  manager.AppendFeedback(nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "AppendFeedback"));
  EXPECT_EQ(updates, 0) << "nothing plays before the first tick";
  // Four frames for a step that needs two: a count that stays at 2 shows that a finished step gets
  // no more updates.
  for (int i = 0; i < 4; ++i) Engine::FrameLoop::Step(0.016f);
  EXPECT_EQ(updates, 2) << "the frame loop plays the queue";

  manager.SetCanvasSortingOrder(-1000);
  ASSERT_NE(manager.Canvas(), nullptr);
  EXPECT_EQ(manager.Canvas()->sortingOrder(), -1000);
}

TEST(PlaceholderMenuFactory, MakesRegisteredMenusByNameAndChecksTheirType) {
  Testing::LogCapture log;
  // Held in an optional so that the test can destroy it half-way and see both Instance() pointers
  // go null.
  std::optional<PlaceholderMenuSystem> system(std::in_place);
  EXPECT_EQ(MenuManager::Instance(), &system->Manager());
  PlaceholderMenuFactory& factory = system->Factory();
  EXPECT_NE(MenuFactory::CreateInstance<SplashScreen>("splash"), nullptr);
  EXPECT_NE(MenuFactory::CreateInstance<TitleScreen>("splash"), nullptr);
  // Nothing is registered under this menu's name yet, so the result is null and the error names
  // the class.
  EXPECT_EQ(MenuFactory::CreateInstance<CaseFileProgressMenu>("frontend"), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "CaseFileProgressMenu"));

  // A maker of another type under a registered name gives no menu of the asked type.
  factory.Register(CaseFileProgressMenu::kMenuName, [] { return std::make_shared<PlaceholderTitleScreen>(); });
  EXPECT_EQ(MenuFactory::CreateInstance<CaseFileProgressMenu>("frontend"), nullptr);
  // Asking by name checks no type, so the same maker that failed the typed request above gives its
  // title screen here.
  EXPECT_NE(MenuFactory::CreateInstanceByName(CaseFileProgressMenu::kMenuName, "frontend"), nullptr);
  // The first menu made, as its name and the context it was made for.
  EXPECT_EQ(factory.Made().front(), (std::pair<std::string, std::string>{"SplashScreen", "splash"}));
  system.reset();
  EXPECT_EQ(MenuFactory::Instance(), nullptr);
  EXPECT_EQ(MenuManager::Instance(), nullptr);
}

TEST(PlaceholderBootScreens, TheSplashHandsBackATimedWaitOnceShown) {
  Engine::Time::ResetForTests();
  PlaceholderMenuManager manager;
  auto splash = std::make_shared<PlaceholderSplashScreen>(1.0f);
  Vesko::Feedback::FeedbackPtr step;
  // Must be set before Show, because the step is handed over during that call: it is checked right
  // after, with no frame in between.
  splash->SetOnPresentationReady([&](Vesko::Feedback::FeedbackPtr s) { step = std::move(s); });
  manager.Show(splash);
  ASSERT_NE(step, nullptr);
  // The test plays the step by hand, and each BeginFrame sets the time that the next update reads.
  // Against a wait of 1 second, 0.4 and 0.8 are too short and the third frame reaches 1.2.
  step->OnStart();
  for (float elapsed : {0.4f, 0.8f}) {
    Engine::Time::BeginFrame(0.4f);
    step->OnUpdate();
    EXPECT_FALSE(step->IsFinished()) << elapsed;
  }
  Engine::Time::BeginFrame(0.4f);
  step->OnUpdate();
  EXPECT_TRUE(step->IsFinished());
  Engine::Time::ResetForTests();
}

TEST(PlaceholderBootScreens, TheTitleWaitsForAKeyOrClickOnlyWithAWindow) {
  // Has to run before a window is attached below; without one the step is finished as soon as it
  // starts.
  WaitForKeyOrClickStep headless;
  headless.OnStart();
  EXPECT_TRUE(headless.IsFinished()) << "no window, no one to press a key";

  if (Testing::KeepGlAwayUnderSanitizer()) {
    GTEST_SKIP() << "no window under the sanitizer (GL start-up leaks in the system libraries)";
  }
  // The last argument 0 keeps a video driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Engine::WindowSettings settings;
  settings.hidden = true;
  settings.width = 64;
  settings.height = 64;
  std::string error;
  std::unique_ptr<Engine::Window> window = Engine::Window::Create(settings, &error);
  if (!window) GTEST_SKIP() << "no window can be opened here: " << error;
  Engine::Screen::AttachWindow(window.get());
  const struct {
    const char* input;
    std::function<void()> press;
  } inputs[] = {
      {"key", [] { Engine::Input::InjectKey(Engine::KeyCode::Space, true); }},
      {"click", [] { Engine::Input::InjectMouseButton(Engine::MouseButton::Left, true); }},
  };
  for (const auto& input : inputs) {
    // Clears the input of the case before, so a key still held down cannot finish the click's
    // step.
    Engine::Input::ResetForTests();
    WaitForKeyOrClickStep step;
    step.OnStart();
    // An update with nothing pressed must leave the step waiting; otherwise the check after the
    // press would prove nothing.
    step.OnUpdate();
    EXPECT_FALSE(step.IsFinished()) << input.input;
    input.press();
    Engine::Input::BeginFrame();  // the press shows in the next frame
    step.OnUpdate();
    EXPECT_TRUE(step.IsFinished()) << input.input;
  }
  Engine::Input::ResetForTests();
  // Screen holds a plain pointer to the window, so it is detached before the unique_ptr destroys
  // the window at the end of the test.
  Engine::Screen::AttachWindow(nullptr);
  Engine::Screen::ResetForTests();
}

TEST(GDPRFlow, ThePlaceholderFinishesAtOnceAndRecordsNoAnswer) {
  using Qzt::Storage::PersistentStorage;
  // Starts from empty prefs, so that keys left over from earlier runs are not taken for answers
  // recorded by this flow.
  Engine::Prefs::DeleteAll();
  PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
  int finished = 0;
  GDPRFlow::Start(GDPRFlow::EStep::AGE_GATE, [&] { ++finished; }, false);
  // The callback has already run when Start returns; no frame is stepped.
  EXPECT_EQ(finished, 1);
  // Unanswered, the player counts as a minor without consent: analytics stays off.
  EXPECT_FALSE(PersistentStorage::HasKey("gdpr_minor"));
  EXPECT_FALSE(PersistentStorage::HasKey("gdpr_consent"));
  // Takes the storage out again so that later tests do not inherit it.
  PersistentStorage::Init(nullptr);
}

}  // namespace
