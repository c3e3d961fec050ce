#pragma once
// The room service's clock as this device sees it: samples of the server's
// time against the local monotonic clock; the offset of the sample with the
// smallest round trip among the recent ones wins, and the time read never
// goes back when a better sample moves the offset.

#include <cstddef>
#include <deque>
#include <optional>

namespace Qzt::Network::Rellix {

class ServerClock {
public:
  static constexpr std::size_t s_RecentSamples = 10;

  // A sample whose round trip is unknown (the time in a pushed message):
  // used only until a measured one arrives.
  void AddUnmeasuredSample(double serverTime, double receivedAt);
  // A reply `serverTime` to a request sent at `sentAt` and answered at
  // `receivedAt` (local monotonic seconds).
  void AddSample(double serverTime, double sentAt, double receivedAt);
  bool HasSample() const { return m_Unmeasured.has_value() || !m_Samples.empty(); }
  // The server's time at local monotonic `now`; 0 before the first sample,
  // the last value while there is none (between sessions). Never less than
  // a value it returned before.
  double Now(double now);
  // The round trip the offset comes from; none without a measured sample.
  std::optional<double> BestRoundTrip() const;
  // Forgets the samples (a new session may reach another process's clock).
  void Reset();

private:
  struct Sample {
    double RoundTrip;
    double Offset;
  };
  const Sample* _Best() const;
  std::optional<double> _Offset() const;

  std::deque<Sample> m_Samples;
  std::optional<double> m_Unmeasured;
  double m_LastReturned = 0.0;
};

}  // namespace Qzt::Network::Rellix
