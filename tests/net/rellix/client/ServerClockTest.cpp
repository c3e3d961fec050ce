#include "net/rellix/client/ServerClock.h"

#include <gtest/gtest.h>

namespace {

using Qzt::Network::Rellix::ServerClock;

TEST(ServerClock, BestRecentRoundTripWinsAndTimeNeverGoesBack) {
  ServerClock clock;
  EXPECT_FALSE(clock.HasSample());
  EXPECT_EQ(clock.Now(5.0), 0.0);

  clock.AddUnmeasuredSample(1000.0, 10.0);  // offset 990
  EXPECT_EQ(clock.Now(11.0), 1001.0);
  EXPECT_FALSE(clock.BestRoundTrip());

  // Round trip 0.2, offset 1000.5 - 10.1 = 990.4; measured beats unmeasured.
  clock.AddSample(1000.5, 10.0, 10.2);
  EXPECT_NEAR(*clock.BestRoundTrip(), 0.2, 1e-9);
  EXPECT_DOUBLE_EQ(clock.Now(11.0), 1001.4);
  // Round trip 0.05 with a smaller offset: it wins, but the time read
  // holds at the last value until the clock catches up.
  clock.AddSample(1001.0, 11.0, 11.05);  // offset 989.975
  EXPECT_NEAR(*clock.BestRoundTrip(), 0.05, 1e-9);
  EXPECT_DOUBLE_EQ(clock.Now(11.1), 1001.4);
  EXPECT_DOUBLE_EQ(clock.Now(12.0), 1001.975);
  // A worse sample does not move the offset.
  clock.AddSample(2000.0, 12.0, 13.0);
  EXPECT_DOUBLE_EQ(clock.Now(13.0), 1002.975);
}

TEST(ServerClock, OnlyRecentSamplesCount) {
  ServerClock clock;
  clock.AddSample(100.0, 0.0, 0.001);  // the best, offset 99.9995
  for (int i = 1; i <= static_cast<int>(ServerClock::s_RecentSamples); ++i)
    clock.AddSample(100.0 + i, i, i + 0.5);  // offset 99.75
  EXPECT_DOUBLE_EQ(*clock.BestRoundTrip(), 0.5) << "the best one has aged out";
}

TEST(ServerClock, ResetKeepsTheTimeFromGoingBack) {
  ServerClock clock;
  clock.AddSample(500.0, 1.0, 1.0);
  EXPECT_DOUBLE_EQ(clock.Now(2.0), 501.0);
  clock.Reset();
  EXPECT_FALSE(clock.HasSample());
  EXPECT_DOUBLE_EQ(clock.Now(2.5), 501.0) << "between sessions the time holds";
  clock.AddSample(100.0, 3.0, 3.0);  // a new session on a server with another clock
  EXPECT_DOUBLE_EQ(clock.Now(3.0), 501.0);
}

}  // namespace
