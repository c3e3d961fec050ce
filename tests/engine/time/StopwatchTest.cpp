/*
 * Takes one stopwatch through start, stop, resume and reset, then a second through StartNew and
 * Restart. Running readings are compared with earlier ones and not with fixed durations, so the
 * checks hold however fast the machine runs.
 */
#include "engine/time/Stopwatch.h"

#include <gtest/gtest.h>

using Engine::Stopwatch;

namespace {

TEST(StopwatchTest, StoppedWatchHoldsItsTimeAndResetClearsIt) {
  Stopwatch w;
  EXPECT_FALSE(w.IsRunning());
  EXPECT_EQ(w.Elapsed().count(), 0);
  w.Start();
  EXPECT_TRUE(w.IsRunning());
  auto a = w.Elapsed();
  auto b = w.Elapsed();
  EXPECT_GE(b, a);  // monotonic
  w.Stop();
  EXPECT_FALSE(w.IsRunning());
  const auto held = w.Elapsed();
  EXPECT_GE(held, b);
  EXPECT_EQ(w.Elapsed(), held);
  w.Start();  // resumes from the held time
  EXPECT_GE(w.Elapsed(), held);
  w.Reset();
  EXPECT_FALSE(w.IsRunning());
  EXPECT_EQ(w.Elapsed().count(), 0);
  EXPECT_EQ(w.ElapsedMilliseconds(), 0);
  EXPECT_EQ(w.ElapsedSeconds(), 0.0);
  Stopwatch s = Stopwatch::StartNew();
  EXPECT_TRUE(s.IsRunning());
  s.Restart();
  EXPECT_TRUE(s.IsRunning());
}

}  // namespace
