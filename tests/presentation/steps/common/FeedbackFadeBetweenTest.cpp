// The cross-fade builder: first plays alone, the screen turns opaque black,
// then second plays while the screen clears, at once or after the delay.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/runtime/Time.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackProbe.h"
#include "game/feedback/FeedbackUtils.h"
#include "game/feedback/SequentialFeedback.h"

namespace {

using Testing::Trace;
using Vesko::Feedback::FeedbackPtr;
using Vesko::Feedback::FeedbackUtils;

std::string Number(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// The fade screen as a trace: "black in <s>" (or the colour) and "clear <s>".
struct FadeScreen {
  Trace* trace = nullptr;
  FeedbackPtr OnEnable(const Engine::Color& colour, float seconds) {
    const bool black = colour.r == 0.0f && colour.g == 0.0f && colour.b == 0.0f && colour.a == 1.0f;
    trace->Write((black ? std::string("black") : std::string("other colour")) + " in " + Number(seconds));
    return nullptr;
  }
  FeedbackPtr OnDisable(float seconds) {
    trace->Write("clear " + Number(seconds));
    return nullptr;
  }
};

// Frames of 0.1 s; A takes one update, B two (the controller notices the
// end two frames on).
TEST(FeedbackFadeBetweenTest, FirstThenBlackThenSecondWhileTheScreenClears) {
  struct Case {
    float delay;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {0.0f, "A+ A~ A- | black in 0.4 clear 0.6 B+ B~ | B~ B- | | |"},
      // The clearing waits 0.25 s from B's start: its third update after.
      {0.25f, "A+ A~ A- | black in 0.4 B+ B~ | B~ B- | | | clear 0.6 | | |"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    Engine::Time::ResetForTests();
    Vesko::Events::EventDispatcherRegistry registry;
    Trace trace;
    FadeScreen screen{&trace};
    auto& views = registry.ViewFeedbackDispatchers;
    views.EnableFadeScreenDispatcher.Subscribe<&FadeScreen::OnEnable>(&screen);
    views.DisableFadeScreenDispatcher.Subscribe<&FadeScreen::OnDisable>(&screen);
    Vesko::Feedback::FeedbackController controller;
    controller.Add(FeedbackUtils::CreateFadeBetween(registry, Testing::Probe(trace, "A", 1), Testing::Probe(trace, "B", 2),
                                                    0.4f, 0.6f, c.delay));
    for (int frame = 0; frame < 8 && (frame == 0 || !controller.IsFinished()); ++frame) {
      Engine::Time::BeginFrame(0.1f);
      controller.OnUpdate();
      trace.EndFrame();
    }
    EXPECT_EQ(trace.Text(), c.expected);
    EXPECT_TRUE(controller.IsFinished());
  }
}

}  // namespace
