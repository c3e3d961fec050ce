/*
 * Turns samples of the server's time into offsets from the local clock; a reading adds the
 * preferred offset to local time, and a floor that survives Reset() keeps readings from going
 * back.
 */
#include "net/rellix/client/ServerClock.h"

#include <algorithm>

namespace Qzt::Network::Rellix {

void ServerClock::AddUnmeasuredSample(double serverTime, double receivedAt) {
  m_Unmeasured = serverTime - receivedAt;
}

void ServerClock::AddSample(double serverTime, double sentAt, double receivedAt) {
  const double roundTrip = std::max(0.0, receivedAt - sentAt);
  // The server is taken to have answered halfway: sent 10.0, received 10.2, server time 500.1
  // gives round trip 0.2 and offset 490.0.
  m_Samples.push_back({roundTrip, serverTime - (sentAt + receivedAt) / 2.0});
  while (m_Samples.size() > s_RecentSamples) m_Samples.pop_front();
}

const ServerClock::Sample* ServerClock::_Best() const {
  if (m_Samples.empty()) return nullptr;
  return &*std::min_element(m_Samples.begin(), m_Samples.end(),
                            [](const Sample& a, const Sample& b) { return a.RoundTrip < b.RoundTrip; });
}

std::optional<double> ServerClock::_Offset() const {
  if (const Sample* best = _Best()) return best->Offset;
  return m_Unmeasured;
}

double ServerClock::Now(double now) {
  const auto offset = _Offset();
  if (!offset) return m_LastReturned;
  // After 500.0 was returned, an offset that yields 499.7 still gives 500.0 until local time
  // catches up.
  m_LastReturned = std::max(m_LastReturned, now + *offset);
  return m_LastReturned;
}

std::optional<double> ServerClock::BestRoundTrip() const {
  if (const Sample* best = _Best()) return best->RoundTrip;
  return std::nullopt;
}

void ServerClock::Reset() {
  m_Samples.clear();
  m_Unmeasured.reset();
}

}  // namespace Qzt::Network::Rellix
