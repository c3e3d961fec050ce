/*
 * Hands SDL events to PlatformEvents::Dispatch and checks that they arrive as focus, pause and
 * quit changes in the application and as calls to registered listeners. The last test goes the
 * longer way, through SDL's own queue and the pump in FrameLoop::Step. Recorders write into a log
 * shared by name, so the order between listeners can be compared.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "../render/RenderTestSupport.h"
#include "engine/core/Application.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;
using namespace Testing;

namespace {

class PlatformEventsTest : public RenderTest {};

struct Recorder : SdlEventListener {
  Recorder(std::string n, std::vector<std::string>* log) : name(std::move(n)), log(log) {}
  // Logs before removing, so the entry is there even if a listener removes itself.
  void OnSdlEvent(const SDL_Event& e) override {
    log->push_back(name + ":" + std::to_string(e.type));
    if (removeOnEvent) PlatformEvents::RemoveListener(removeOnEvent);
  }
  std::string name;
  std::vector<std::string>* log;
  // Null leaves the listener list alone; otherwise the target is removed while the dispatch is
  // still running.
  SdlEventListener* removeOnEvent = nullptr;
};

class FocusWatcher : public Component {
public:
  std::vector<std::string> seen;

protected:
  void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
};

SDL_Event WindowEvent(Uint8 kind) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = kind;
  return e;
}

}  // namespace

TEST_F(PlatformEventsTest, ApplicationEventsReachComponents) {
  auto* watcher = SceneObject::Create("Watcher")->AddComponent<FocusWatcher>();
  FrameLoop::Step(0.016f);
  PlatformEvents::Dispatch(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  PlatformEvents::Dispatch(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  PlatformEvents::Dispatch(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));  // once only
  PlatformEvents::Dispatch(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  PlatformEvents::Dispatch(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(watcher->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_FALSE(Application::IsQuitting());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  PlatformEvents::Dispatch(quit);
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(PlatformEventsTest, ListenersHearEveryEventInOrder) {
  std::vector<std::string> log;
  // Added in the order late, early, middle, so the result can come only from the priorities: lower
  // numbers hear first, and the default falls between -10 and 10.
  Recorder late("late", &log), early("early", &log), middle("middle", &log);
  PlatformEvents::AddListener(&late, 10);
  PlatformEvents::AddListener(&early, -10);
  PlatformEvents::AddListener(&middle);
  PlatformEvents::AddListener(&middle);  // kept once
  EXPECT_EQ(PlatformEvents::listenerCount(), 3);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  PlatformEvents::Dispatch(key);
  const std::string k = std::to_string(SDL_KEYDOWN);
  EXPECT_EQ(log, (std::vector<std::string>{"early:" + k, "middle:" + k, "late:" + k}));

  // A listener removing another mid-dispatch: the removed one is not called.
  log.clear();
  // Middle is next in line when early removes it, so the running dispatch has to notice the
  // change.
  early.removeOnEvent = &middle;
  PlatformEvents::Dispatch(key);
  EXPECT_EQ(log, (std::vector<std::string>{"early:" + k, "late:" + k}));
  // Recorders live on the stack and must leave the list before the test returns. Middle is already
  // out.
  PlatformEvents::RemoveListener(&early);
  PlatformEvents::RemoveListener(&late);
  EXPECT_EQ(PlatformEvents::listenerCount(), 0);
}

TEST_F(PlatformEventsTest, TheFramePumpsQueuedEvents) {
  if (StartGraphics() != RendererBackend::OpenGL) GTEST_SKIP() << "no SDL video here";
  std::vector<std::string> log;
  Recorder input("input", &log);
  PlatformEvents::AddListener(&input);
  SDL_Event user{};
  user.type = SDL_USEREVENT;
  // SDL returns 1 for a queued event, 0 for a filtered one and a negative number on failure.
  ASSERT_EQ(SDL_PushEvent(&user), 1);
  FrameLoop::Step(0.016f);
  // The window's own events may come through the same pump, so the log is searched and not
  // compared whole.
  EXPECT_NE(std::find(log.begin(), log.end(), "input:" + std::to_string(SDL_USEREVENT)), log.end());
  PlatformEvents::RemoveListener(&input);
}
