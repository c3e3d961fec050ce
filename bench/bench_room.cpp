// The round trip of one action through the room service, with the game's
// own client on both ends, on this machine's loopback:
// - BM_RoomActionRoundTrip: one code-0 action (a move as the game writes it)
//   from one member to the other and straight back, through the server: the
//   median and p99 round trip.
// It starts its own server (server/, on the pinned Node runtime) on a free
// loopback port; BENCH_LOG=1 shows the clients' log.
//
// What one server process carries (rooms of six, one action a second per
// member, at 100 to 2,000 rooms, with the server's CPU and memory, and two
// processes on one Redis) is measured with the load outside the server, in
// a few load processes of the server's own package:
//   server/bench/run.sh --load-cpus 0-3                 # one process
//   server/bench/run.sh --load-cpus 0-3 --processes 2   # two on one Redis
// (server/bench/rooms.js gives every option).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchRoomSupport.h"
#include "engine/codec/Bytes.h"
#include "engine/core/Log.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionTypes.h"
#include "game/state/StateJson.h"
#include "game/state/StateTypes.h"
#include "game/state/avatar/AvatarTypes.h"
#include "support/RoomServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using BenchRoom::Member;
namespace R = Qzt::Network::Rellix;

constexpr std::uint8_t kActionCode = 0;
// The answer of the next seat; not a code the game uses.
constexpr std::uint8_t kAnswerCode = 150;
// 100 actions a second: half what the server lets one connection send.
constexpr auto kRoundTripSpacing = std::chrono::milliseconds(10);

void Setup() {
  static const bool done = [] {
    Engine::Log::SetConsoleOutput(std::getenv("BENCH_LOG") != nullptr);
    Vesko::Data::RegisterStateTypes();
    Vesko::RegisterAvatarTypes();
    Vesko::Action::RegisterActionTypes();
    return true;
  }();
  (void)done;
}

// A move as a seat replicates it, numbered so that every action is unique
// (the action id's top bits are the sender's actor number, as in a match).
Engine::Bytes ActionPayload(int actorNumber, int sequence) {
  auto action = std::make_shared<Vesko::Action::ActionMove>("3f2a9c4e-seat-" + std::to_string(actorNumber),
                                                            Vesko::Utils::Coord(7 + sequence % 9, 12));
  action->SetActionId((actorNumber << 24) | (sequence & 0xffffff));
  return Engine::ToBytes(Vesko::Data::WriteState(std::static_pointer_cast<Vesko::Action::BaseAction>(action)));
}

double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[std::min(index, samples.size() - 1)];
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// [SECTION] Round trip of one action between two members

void BM_RoomActionRoundTrip(benchmark::State& state) {
  Setup();
  Testing::RoomServer server;
  if (!server.IsRunning()) {
    state.SkipWithError((server.SkipReason() + server.FailureReason()).c_str());
    return;
  }
  std::vector<std::unique_ptr<Member>> members;
  members.push_back(std::make_unique<Member>(server.Address(), "ann"));
  members.push_back(std::make_unique<Member>(server.Address(), "bob"));
  std::string error;
  if (!BenchRoom::FillRooms(members, 2, "RoundTrip", error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Member& ann = *members[0];
  Member& bob = *members[1];
  bob.OnEventHandler = [&bob](const R::EventData& event) {
    if (event.Code == kActionCode) bob.Send(kAnswerCode, event.CustomData, {event.Sender});
  };
  Engine::Bytes pending;
  bool answered = false;
  ann.OnEventHandler = [&](const R::EventData& event) {
    if (event.Code == kAnswerCode && event.CustomData == pending) answered = true;
  };

  std::vector<double> samples;
  int sequence = 0;
  auto nextSend = Clock::now();
  for (auto _ : state) {
    // The server closes a connection over 200 messages a second: pace the
    // actions under it, and keep the waiting out of the figure.
    BenchRoom::PumpUntil(members, [&] { return Clock::now() >= nextSend; }, kRoundTripSpacing * 2);
    nextSend = Clock::now() + kRoundTripSpacing;
    pending = ActionPayload(ann.ActorNumber(), ++sequence);
    answered = false;
    const auto sent = Clock::now();
    ann.Send(kActionCode, pending, {});
    if (!BenchRoom::PumpUntil(members, [&] { return answered; }, std::chrono::seconds(5))) {
      std::string error = "an action was not answered within 5 s";
      BenchRoom::AnyFailed(members, error);
      state.SkipWithError(error.c_str());
      return;
    }
    const auto elapsed = Clock::now() - sent;
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    samples.push_back(Milliseconds(elapsed) * 1000.0);
  }
  state.counters["median_us"] = Percentile(samples, 0.5);
  state.counters["p99_us"] = Percentile(samples, 0.99);
  state.counters["payload_bytes"] = static_cast<double>(pending.size());
}
BENCHMARK(BM_RoomActionRoundTrip)->Iterations(1000)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
