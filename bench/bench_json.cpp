// Reading JSON text into a document, the first step of every save, store and
// received room message. The cost per byte must not grow with the document:
// a peer can send a long array of objects, and a damaged save or store can
// hold one object with very many keys. Each benchmark reports bytes per
// second and the time per byte ("s_per_byte"); both stay flat across the range.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "engine/json/Archive.h"

namespace {

// "[" + n copies of element joined by "," + "]".
std::string ArrayOf(std::int64_t n, const std::string& element) {
  std::string text;
  text.reserve(static_cast<std::size_t>(n) * (element.size() + 1) + 2);
  text += '[';
  for (std::int64_t i = 0; i < n; ++i) {
    if (i) text += ',';
    text += element;
  }
  text += ']';
  return text;
}

// Three sizes a tenfold step apart.
void TenfoldFrom(benchmark::internal::Benchmark* b, std::int64_t first) {
  b->Arg(first)->Arg(first * 10)->Arg(first * 100)->Unit(benchmark::kMillisecond);
}
void FromFortyThousand(benchmark::internal::Benchmark* b) { TenfoldFrom(b, 40'000); }
// An action is some 140 bytes: 4,000 to 400,000 of them is 0.57 to 57 MB.
void FromFourThousand(benchmark::internal::Benchmark* b) { TenfoldFrom(b, 4'000); }

void Measure(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    Engine::Json::Value value = Engine::Json::Parse(text);
    benchmark::DoNotOptimize(value);
  }
  const auto bytes = static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = bytes;
  state.counters["s_per_byte"] =
      benchmark::Counter(bytes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The hostile room message: [{},{},...].
void BM_JsonParseArrayOfEmptyObjects(benchmark::State& state) { Measure(state, ArrayOf(state.range(0), "{}")); }
BENCHMARK(BM_JsonParseArrayOfEmptyObjects)->Apply(FromFortyThousand);

// The shape of a saved action history: small typed objects in one list.
void BM_JsonParseArrayOfActions(benchmark::State& state) {
  Measure(state, ArrayOf(state.range(0),
                         R"({"$type":"Vesko.Action.MoveAction, Vesko","m_ActionId":134217729,)"
                         R"("m_Timestamp":1700000000.5,"m_PlayerId":"player_1","m_Square":{"x":12,"y":7}})"));
}
BENCHMARK(BM_JsonParseArrayOfActions)->Apply(FromFourThousand);

// One object with n distinct keys: the store's "Ints" grown by junk.
void BM_JsonParseWideObject(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  std::string text = "{";
  for (std::int64_t i = 0; i < n; ++i) {
    if (i) text += ',';
    text += "\"key_" + std::to_string(i) + "\":" + std::to_string(i);
  }
  text += '}';
  Measure(state, text);
}
BENCHMARK(BM_JsonParseWideObject)->Apply(FromFortyThousand);

}  // namespace

BENCHMARK_MAIN();
