// The room service under the game's traffic, client and server together, on
// this machine's loopback:
// - BM_RoomActionRoundTrip: one code-0 action (a move as the game writes it)
//   from one member to the other and straight back, through the server: the
//   median and p99 round trip.
// - BM_RoomsPerServer/N: N rooms of six members on one fresh server
//   process, every member sending one action a second to its room (as the
//   game does: to everyone else) and the next seat answering it; the p99
//   round trip at each room count, and at the end the largest count whose
//   p99 stayed under kP99BoundMs with nothing lost.
// Each benchmark starts its own server (server/, on the pinned Node runtime)
// on a free loopback port. BENCH_ROOM_WINDOW_S sets the measured seconds of
// each load step (default 8), BENCH_ROOM_THREADS the threads that pump the
// load's clients (default 4); BENCH_LOG=1 shows the clients' log.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchRoomSupport.h"
#include "engine/codec/Bytes.h"
#include "engine/core/CpuTime.h"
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

// The round trip a room may have at its 99th percentile and still feel
// immediate: three frames at 60 frames a second.
constexpr double kP99BoundMs = 50.0;
constexpr int kMembersPerRoom = 6;
constexpr std::uint8_t kActionCode = 0;
// The answer of the next seat; not a code the game uses.
constexpr std::uint8_t kAnswerCode = 150;
constexpr auto kPumpRest = std::chrono::microseconds(100);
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

// [SECTION] Rooms per server process

struct LoadStep {
  double P50Ms = 0;
  double P99Ms = 0;
  long Lost = 0;
  // CPU the server process used over its whole life (start, seating, load),
  // and the clients' process during the load alone, as shares of one core.
  double ServerCpuSeconds = 0;
  double ClientCores = 0;
  bool Completed = false;
  // Why the rooms could not be filled, when they could not.
  std::string Failure;
};
std::map<int, LoadStep>& LoadSteps() {
  static std::map<int, LoadStep> steps;
  return steps;
}
bool& BoundPassed() {
  static bool passed = false;
  return passed;
}

double WindowSeconds() {
  const char* text = std::getenv("BENCH_ROOM_WINDOW_S");
  const double seconds = text != nullptr ? std::atof(text) : 8.0;
  return seconds > 0.5 ? seconds : 8.0;
}

int PumpThreads() {
  const char* text = std::getenv("BENCH_ROOM_THREADS");
  const int threads = text != nullptr ? std::atoi(text) : 4;
  return std::clamp(threads, 1, 64);
}

// One member's traffic: one action a second at its own phase, at most one
// outstanding (a second is far longer than any round trip worth keeping).
// Only the pump thread that owns the member touches it.
struct Traffic {
  Clock::time_point NextSend;
  Clock::time_point SentAt;
  Engine::Bytes Pending;
  int Sequence = 0;
  long Sent = 0;
  long Lost = 0;
  std::vector<double> Samples;
};

void BM_RoomsPerServer(benchmark::State& state) {
  Setup();
  const int rooms = static_cast<int>(state.range(0));
  if (BoundPassed()) {
    state.SkipWithError("a smaller room count already passed the bound");
    return;
  }
  const double childrenCpuBefore = Engine::CpuTime::Seconds(RUSAGE_CHILDREN);
  Testing::RoomServer server;
  if (!server.IsRunning()) {
    state.SkipWithError((server.SkipReason() + server.FailureReason()).c_str());
    return;
  }
  const int count = rooms * kMembersPerRoom;
  std::vector<std::unique_ptr<Member>> members;
  for (int i = 0; i < count; ++i)
    members.push_back(std::make_unique<Member>(server.Address(), "m" + std::to_string(i)));
  std::string error;
  if (!BenchRoom::FillRooms(members, kMembersPerRoom, "Load", error)) {
    BoundPassed() = true;
    LoadSteps()[rooms].Failure = error;
    state.SkipWithError(error.c_str());
    return;
  }

  std::vector<Traffic> traffic(members.size());
  std::atomic<bool> measuring{false};
  // Actions sent and not answered yet, over every thread's members.
  std::atomic<long> outstanding{0};
  for (std::size_t i = 0; i < members.size(); ++i) {
    members[i]->OnEventHandler = [&, i](const R::EventData& event) {
      Member& self = *members[i];
      Traffic& t = traffic[i];
      if (event.Code == kActionCode) {
        // The next seat round the room answers, so each action has one answer.
        const int next = event.Sender % kMembersPerRoom + 1;
        if (self.ActorNumber() == next) self.Send(kAnswerCode, event.CustomData, {event.Sender});
      } else if (event.Code == kAnswerCode && event.CustomData == t.Pending) {
        if (measuring) t.Samples.push_back(Milliseconds(Clock::now() - t.SentAt));
        t.Pending.clear();
        --outstanding;
      }
    };
  }

  // The members are pumped by a few threads, each servicing and sending for
  // its share, so that one thread's round over a thousand clients does not
  // stand in for the server's latency.
  const int threads = PumpThreads();
  const double window = WindowSeconds();
  double clientCpu = 0;
  for (auto _ : state) {
    const double cpuBefore = Engine::CpuTime::Seconds(RUSAGE_SELF);
    const auto start = Clock::now();
    for (std::size_t i = 0; i < traffic.size(); ++i)
      traffic[i].NextSend = start + std::chrono::microseconds(1000000 * static_cast<long>(i) / count);
    const auto warmUntil = start + std::chrono::seconds(2);
    const auto until = warmUntil + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(window));
    const auto pump = [&](std::size_t first) {
      const auto stride = static_cast<std::size_t>(threads);
      while (Clock::now() < until) {
        const auto now = Clock::now();
        const bool counting = now >= warmUntil;
        if (first == 0) measuring = counting;
        for (std::size_t i = first; i < members.size(); i += stride) {
          Traffic& t = traffic[i];
          if (now < t.NextSend) continue;
          if (!t.Pending.empty()) {
            if (counting) ++t.Lost;
          } else {
            ++outstanding;
          }
          t.Pending = ActionPayload(members[i]->ActorNumber(), ++t.Sequence);
          t.SentAt = now;
          t.NextSend += std::chrono::seconds(1);
          members[i]->Send(kActionCode, t.Pending, {});
          if (counting) ++t.Sent;
        }
        for (std::size_t i = first; i < members.size(); i += stride) members[i]->Client().Service();
        // A short rest rather than a spin: the machine's cores are the
        // server's and the clients' I/O threads' too. It adds about 0.1 ms
        // to each side of a round trip.
        std::this_thread::sleep_for(kPumpRest);
      }
      // The last second's actions may still be on their way; their answers
      // may come from other threads' members, so every thread pumps on until
      // nothing is outstanding anywhere.
      const auto drainUntil = Clock::now() + std::chrono::seconds(2);
      while (outstanding > 0 && Clock::now() < drainUntil) {
        for (std::size_t i = first; i < members.size(); i += stride) members[i]->Client().Service();
        std::this_thread::sleep_for(kPumpRest);
      }
    };
    std::vector<std::thread> workers;
    for (int k = 0; k < threads; ++k) workers.emplace_back(pump, static_cast<std::size_t>(k));
    for (auto& worker : workers) worker.join();
    clientCpu = (Engine::CpuTime::Seconds(RUSAGE_SELF) - cpuBefore) / std::chrono::duration<double>(Clock::now() - start).count();
  }
  std::vector<double> samples;
  long sent = 0;
  long lost = 0;
  for (const Traffic& t : traffic) {
    samples.insert(samples.end(), t.Samples.begin(), t.Samples.end());
    sent += t.Sent;
    lost += t.Lost + (t.Pending.empty() ? 0 : 1);
  }
  lost += std::count_if(members.begin(), members.end(), [](const auto& m) { return m->Failed(); });

  members.clear();
  server.Stop();
  LoadStep step;
  step.ServerCpuSeconds = Engine::CpuTime::Seconds(RUSAGE_CHILDREN) - childrenCpuBefore;
  step.ClientCores = clientCpu;
  step.P50Ms = Percentile(samples, 0.5);
  step.P99Ms = Percentile(samples, 0.99);
  step.Lost = lost;
  step.Completed = true;
  LoadSteps()[rooms] = step;
  if (step.P99Ms > kP99BoundMs || step.Lost > 0) BoundPassed() = true;
  state.counters["clients"] = count;
  state.counters["actions"] = static_cast<double>(sent);
  state.counters["p50_ms"] = step.P50Ms;
  state.counters["p99_ms"] = step.P99Ms;
  state.counters["lost"] = static_cast<double>(step.Lost);
  state.counters["server_cpu_s"] = step.ServerCpuSeconds;
  state.counters["client_cores"] = step.ClientCores;
  state.counters["pump_threads"] = threads;
}
BENCHMARK(BM_RoomsPerServer)
    ->Arg(1)
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Arg(75)
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Arg(300)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void ReportRoomsPerServer() {
  if (LoadSteps().empty()) return;
  int best = 0;
  for (const auto& [rooms, step] : LoadSteps()) {
    if (!step.Completed || step.P99Ms > kP99BoundMs || step.Lost > 0) break;
    best = rooms;
  }
  std::printf("rooms per server process (six members, one action a second each) with p99 round trip under %.0f ms "
              "and nothing lost: %s\n",
              kP99BoundMs, best > 0 ? std::to_string(best).c_str() : "none of the counts measured");
  for (const auto& [rooms, step] : LoadSteps()) {
    if (!step.Completed) {
      std::printf("  %4d rooms: not seated: %s\n", rooms, step.Failure.c_str());
      continue;
    }
    std::printf("  %4d rooms: p50 %.2f ms, p99 %.2f ms, lost %ld, server %.1f CPU s, clients %.2f cores\n", rooms,
                step.P50Ms, step.P99Ms, step.Lost, step.ServerCpuSeconds, step.ClientCores);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ReportRoomsPerServer();
  return 0;
}
