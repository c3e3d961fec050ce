// Storage costs the game pays on its main thread: a durable save of the
// desktop key-value store, and the JSON of a long polymorphic list (the
// shape of a saved action history).

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/M.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/json/TypeRegistry.h"

namespace {

// The static's initialiser runs once, so each call returns the same directory: the store, the
// prefs and the final removal in main all work on one path.
std::string BenchDir() {
  static std::string dir = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vesko-bench-XXXXXX").string();
    // mkdtemp overwrites the six X in the string's own buffer, so tmpl holds the real directory
    // name afterwards. A failure aborts, since the files would otherwise go to a directory that
    // was not made.
    if (!mkdtemp(tmpl.data())) std::abort();
    return tmpl;
  }();
  return dir;
}

void BM_PersistentStorageSave1000Keys(benchmark::State& state) {
  using namespace Qzt::Storage;
  std::string path = BenchDir() + "/SaveData.vz2";
  PersistentStorage::Init(
      std::make_shared<FilePersistentStorage<SaveData>>(path, std::make_shared<Serializers::JsonSerializer<SaveData>>()));
  // Kinds rotate by i % 3, giving 334 ints, 333 floats and 333 strings. The library may call this
  // function several times, but the keys are the same, so the store does not grow.
  for (int i = 0; i < 1000; ++i) {
    std::string key = "settings_key_" + std::to_string(i);
    if (i % 3 == 0) PersistentStorage::SetInt(key, i);
    if (i % 3 == 1) PersistentStorage::SetFloat(key, i * 0.25f);
    if (i % 3 == 2) PersistentStorage::SetString(key, "value of key " + std::to_string(i));
  }
  int n = 0;
  for (auto _ : state) {
    // A new value for one key makes each pass save data that differs from the pass before.
    PersistentStorage::SetInt("settings_key_0", ++n);
    PersistentStorage::Save();
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_PersistentStorageSave1000Keys)->Unit(benchmark::kMicrosecond);

struct Step : Engine::Json::Polymorphic {
  ENGINE_JSON_TYPE("Bench.Step, Bench")
  int m_ActionId = 0;
  std::int64_t m_Timestamp = 0;
  void Reflect(Engine::Json::Archive& a) override {
    a("m_ActionId", m_ActionId);
    a("m_Timestamp", m_Timestamp);
  }
};
struct Move : Step {
  ENGINE_JSON_TYPE("Bench.Move, Bench")
  int x = 0, y = 0;
  std::string m_PlayerId;
  // The base fields have to be reflected here too, or m_ActionId and m_Timestamp would be missing
  // from a Move's JSON.
  void Reflect(Engine::Json::Archive& a) override {
    Step::Reflect(a);
    a("x", x);
    a("y", y);
    a("m_PlayerId", m_PlayerId);
  }
};
struct Suggest : Step {
  ENGINE_JSON_TYPE("Bench.Suggest, Bench")
  std::vector<int> m_Cards;
  float m_Weight = 0;
  void Reflect(Engine::Json::Archive& a) override {
    Step::Reflect(a);
    a("m_Cards", m_Cards);
    a("m_Weight", m_Weight);
  }
};
struct History {
  ENGINE_JSON_VALUE_TYPE("Bench.History, Bench")
  std::vector<std::shared_ptr<Step>> m_Actions;
  void Reflect(Engine::Json::Archive& a) { a("m_Actions", m_Actions); }
};

void BM_JsonPolymorphicList500WriteRead(benchmark::State& state) {
  auto& registry = Engine::Json::TypeRegistry::Instance();
  registry.Register<Step>();
  registry.Register<Move>();
  registry.Register<Suggest>();
  History h;
  // Even entries are Moves, odd ones Suggests. For i = 7 the cards are {1, 13, 22} and the weight
  // 3.5, with action id 8. The three card ranges, 0-5, 6-14 and 15-23, do not overlap, so a
  // Suggest never repeats a card.
  for (int i = 0; i < 500; ++i) {
    std::shared_ptr<Step> s;
    if (i % 2 == 0) {
      auto m = std::make_shared<Move>();
      m->x = i % 24;
      m->y = i % 25;
      m->m_PlayerId = "player_" + std::to_string(i % 6);
      s = m;
    } else {
      auto g = std::make_shared<Suggest>();
      g->m_Cards = {i % 6, 6 + i % 9, 15 + i % 9};
      g->m_Weight = i * 0.5f;
      s = g;
    }
    s->m_ActionId = i + 1;
    s->m_Timestamp = 1'700'000'000'000LL + i;
    h.m_Actions.push_back(s);
  }
  Qzt::Storage::Serializers::JsonSerializerSettings settings;
  // The list holds pointers to Step, so the JSON must carry each element's type name for reading
  // to make a Move or a Suggest again; the registrations above supply those names.
  settings.typeNames = true;
  Qzt::Storage::Serializers::JsonSerializer<History> json(settings);
  std::size_t bytes = 0;
  for (auto _ : state) {
    Engine::Bytes out = json.Serialize(h);
    // The rebuilt history is also freed inside the loop, so the time covers writing, reading and
    // destroying 500 actions.
    std::shared_ptr<History> back = json.Deserialize(out);
    benchmark::DoNotOptimize(back);
    bytes = out.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JsonPolymorphicList500WriteRead)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Keep the benchmark away from the player's own data folder.
  Engine::Application::SetPersistentDataPath(BenchDir());
  Engine::Prefs::SetFilePath(BenchDir() + "/prefs.json");
  QztLogger::M::Init();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Done last, once no benchmark can still write to the directory.
  std::filesystem::remove_all(BenchDir());
  return 0;
}
