// Kills in the middle of writes. A child process writes, in a loop, the
// player preferences, the key-value store file, the cloud-save cache file, a
// named save and the autosave of a match it plays, reporting each write it
// begins and each it completes; this process kills it with SIGKILL at random
// moments. The next child is the fresh start-up: it opens every store as the
// program does and reports what it found, and for each store that must be
// what the last completed write left or what a write cut short was writing;
// never a torn or damaged file, never less than a completed write left, and
// no temporary file of a cut write once the stores are open.
//
// The test command kills 50 children (a few seconds). The long run kills 500:
//   VESKO_KILL_TEST_KILLS=500 build/tests/game_tests --gtest_filter='KillWhileWriting.*'
// A sanitizer pass lowers the count the same way. The kill moments come from
// a seed that a failure prints; VESKO_KILL_TEST_SEED=<seed> plays them again.

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../actions/MatchDriver.h"
#include "../actions/ReplayHarness.h"
#include "core/filesystem/Application.h"
#include "core/filesystem/File.h"
#include "core/logging/M.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "core/storage/savegame/FileSaveGameSystem.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "game/actions/ActionTypes.h"
#include "game/state/LoadGameData.h"
#include "game/state/StateJson.h"
#include "game/state/StateTypes.h"
#include "game/state/avatar/AvatarTypes.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Qzt::Storage::PersistentStorage;
using Qzt::Storage::CloudSave::CloudSaveStorage;
using Saves = Qzt::Storage::SaveGameSystem::SaveGameSystem<Vesko::Data::LoadGameData>;

// The stores as the desktop program lays them out in its data folder.
constexpr const char* kPrefsFile = "prefs.json";
constexpr const char* kStoreFile = "SaveData.vz2";
constexpr const char* kSaveFolder = "SaveGames";
constexpr const char* kSaveExtension = ".vz2";
constexpr const char* kAutosave = "auto_SinglePlayer";
constexpr const char* kNamedSave = "before the accusation";
// What a store holds when nothing is stored (yet).
constexpr const char* kNothing = "none";

// Which store a report is about, as one word.
constexpr const char* kPrefs = "prefs";
constexpr const char* kStore = "store";
constexpr const char* kCloud = "cloud";
constexpr const char* kAutosaveKey = "autosave";
constexpr const char* kNamedSaveKey = "named";

const std::vector<std::string>& StoreKeys() {
  static const std::vector<std::string> keys = {kPrefs, kStore, kCloud, kAutosaveKey, kNamedSaveKey};
  return keys;
}

int Setting(const char* variable, int fallback) {
  const char* text = std::getenv(variable);
  return text && *text ? std::atoi(text) : fallback;
}

// A value whose length changes with each generation, so that a file mixing
// two writes or cut short does not read back as either.
std::string Payload(int generation) {
  std::string text(64 + static_cast<std::size_t>(generation * 7919 % 6000), ' ');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + (generation + i) % 26);
  return text;
}

std::string Fingerprint(const Engine::Bytes& bytes) {
  std::uint64_t hash = 1469598103934665603ull;
  for (std::uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
  std::ostringstream text;
  text << std::hex << hash << '-' << std::dec << bytes.size();
  return text.str();
}

std::string StoreKeyOfSave(const std::string& name) { return name == kAutosave ? kAutosaveKey : kNamedSaveKey; }

// The program's save-game file system, reporting each write and delete it
// begins and completes with the bytes it writes.
class ReportingSaves : public Qzt::Storage::SaveGameSystem::FileSaveGameSystem<Vesko::Data::LoadGameData> {
public:
  using FileSaveGameSystem::FileSaveGameSystem;

protected:
  void _SaveGame(const Vesko::Data::LoadGameData& data, const std::string& name) override {
    const std::string written = Fingerprint(m_Serializer->Serialize(data));
    Testing::ReportToParent("begin " + StoreKeyOfSave(name) + " " + written);
    FileSaveGameSystem::_SaveGame(data, name);
    Testing::ReportToParent("done " + StoreKeyOfSave(name) + " " + written);
  }
  void _DeleteGame(const std::string& name) override {
    Testing::ReportToParent("begin " + StoreKeyOfSave(name) + " " + kNothing);
    FileSaveGameSystem::_DeleteGame(name);
    Testing::ReportToParent("done " + StoreKeyOfSave(name) + " " + kNothing);
  }
};

// Opens every store the way the program's start-up does.
void OpenStores(const fs::path& folder) {
  Qzt::FileSystem::Application::SetPersistentDataPath(folder.string());
  Engine::Prefs::SetFilePath((folder / kPrefsFile).string());
  PersistentStorage::Init(std::make_shared<Qzt::Storage::FilePersistentStorage<Qzt::Storage::SaveData>>(
      (folder / kStoreFile).string(), std::make_shared<Qzt::Storage::Serializers::JsonSerializer<Qzt::Storage::SaveData>>()));
  CloudSaveStorage::Init(CloudSaveStorage::CreateCacheStorage(Engine::RuntimePlatform::LinuxPlayer), nullptr);
  Saves::Init(std::make_shared<ReportingSaves>(
      std::make_shared<Qzt::Storage::Serializers::JsonSerializer<Vesko::Data::LoadGameData>>(
          Vesko::Data::StateJsonOptions()),
      (folder / kSaveFolder).string(), kSaveExtension));
}

// "<generation>" when the value and its payload read back whole, "none"
// when there is no value, "mixed <generation>" otherwise.
std::string Generation(bool present, int generation, const std::string& payload) {
  if (!present) return kNothing;
  return (payload == Payload(generation) ? "" : "mixed ") + std::to_string(generation);
}

std::vector<std::string> AtomicWriteTemporaries(const fs::path& folder) {
  std::vector<std::string> found;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
    if (Qzt::FileSystem::File::IsAtomicWriteTemporary(entry.path().string())) found.push_back(entry.path().string());
  return found;
}

// What a fresh start-up found in each store, then what is left of cut writes.
void ReportStartUp(const fs::path& folder) {
  Testing::ReportToParent(std::string("found ") + kPrefs + " " +
                          Generation(Engine::Prefs::HasKey("generation"), Engine::Prefs::GetInt("generation"),
                                     Engine::Prefs::GetString("payload")));
  Testing::ReportToParent(std::string("found ") + kStore + " " +
                          Generation(PersistentStorage::HasKey("generation"), PersistentStorage::GetInt("generation"),
                                     PersistentStorage::GetString("payload")));
  const int cloud = CloudSaveStorage::GetInt("generation", -1);
  Testing::ReportToParent(std::string("found ") + kCloud + " " +
                          Generation(cloud >= 0, cloud, CloudSaveStorage::GetString("payload", "")));
  for (const char* name : {kAutosave, kNamedSave}) {
    std::string found = kNothing;
    if (Saves::SaveExists(name)) {
      const auto bytes = Qzt::FileSystem::File::ReadAllBytes((folder / kSaveFolder / (std::string(name) + kSaveExtension)).string());
      found = Fingerprint(bytes);
      try {
        const auto save = Saves::LoadGame(name);
        if (!save || !save->GameData) found = "empty " + found;
      } catch (const std::exception&) {
        found = "unreadable " + found;
      }
    }
    Testing::ReportToParent("found " + StoreKeyOfSave(name) + " " + found);
  }
  int listed = 0;
  for (const std::string& path : Saves::GetSaveNames())
    if (Qzt::FileSystem::File::IsAtomicWriteTemporary(path)) ++listed;
  Testing::ReportToParent("listed-temporaries " + std::to_string(listed));
  const auto left = AtomicWriteTemporaries(folder);
  Testing::ReportToParent("temporaries " + std::to_string(left.size()) + (left.empty() ? "" : " " + left.front()));
}

struct Match {
  explicit Match(unsigned seed)
      : harness(ReplayTesting::NewMatch(4, Vesko::Data::EGameMode::Classic, Vesko::Data::EGameType::SinglePlayer)),
        driver(harness, seed) {}
  ReplayTesting::ReplayHarness harness;
  ReplayTesting::MatchDriver driver;
};

// args: data folder, first generation, "write" or "check", seed. Writes
// every store once per round, each with the next generation, until killed.
VESKO_TEST_CHILD(kill_test_writer) {
  const fs::path folder = args.at(0);
  int generation = std::stoi(args.at(1));
  const bool writes = args.at(2) == "write";
  unsigned seed = static_cast<unsigned>(std::stoul(args.at(3)));
  Engine::Prefs::SetFilePath((folder / kPrefsFile).string());
  QztLogger::M::Init();
  Vesko::Data::RegisterStateTypes();
  Vesko::RegisterAvatarTypes();
  Vesko::Action::RegisterActionTypes();
  // A match opens its own stores for its settings: it starts first, and the
  // stores are opened over its.
  std::unique_ptr<Match> match;
  if (writes) match = std::make_unique<Match>(seed);
  OpenStores(folder);
  ReportStartUp(folder);
  Testing::ReportToParent("ready");
  if (!writes) return 0;
  for (;; ++generation) {
    const std::string value = std::to_string(generation);
    Engine::Prefs::SetInt("generation", generation);
    Engine::Prefs::SetString("payload", Payload(generation));
    Testing::ReportToParent(std::string("begin ") + kPrefs + " " + value);
    if (Engine::Prefs::Save()) Testing::ReportToParent(std::string("done ") + kPrefs + " " + value);

    PersistentStorage::SetInt("generation", generation);
    PersistentStorage::SetString("payload", Payload(generation));
    Testing::ReportToParent(std::string("begin ") + kStore + " " + value);
    if (PersistentStorage::Save()) Testing::ReportToParent(std::string("done ") + kStore + " " + value);

    CloudSaveStorage::SetInt("generation", generation);
    CloudSaveStorage::SetString("payload", Payload(generation));
    Testing::ReportToParent(std::string("begin ") + kCloud + " " + value);
    CloudSaveStorage::Save();
    Testing::ReportToParent(std::string("done ") + kCloud + " " + value);

    Saves::SaveGame(Vesko::Data::LoadGameData(match->harness.OriginDevice().context.GetGameDataPtr(),
                                              match->harness.OriginDevice().context.GetLocalGameDataPtr()),
                    kNamedSave);
    // Each action played updates the autosave; a match that ends deletes it
    // and the next one begins.
    auto root = match->driver.Next();
    if (!root || !match->harness.Run(root)) {
      match.reset();
      match = std::make_unique<Match>(++seed);
      OpenStores(folder);
    }
    Testing::ReportToParent("round");
  }
}

// What each store may hold after a kill: what its last completed write left,
// or what any write begun after that was writing.
struct Expected {
  std::string completed = kNothing;
  std::set<std::string> begun;

  bool Allows(const std::string& found) const { return found == completed || begun.count(found) > 0; }
  std::string Describe() const {
    std::string text = "the completed " + completed;
    for (const auto& b : begun) text += " or the cut " + b;
    return text;
  }
};

struct Figures {
  int kills = 0;
  int killsInStartUp = 0;
  int killsInsideAWrite = 0;        // at least one write begun and not completed
  int killsLeavingTemporaries = 0;  // a temporary file of a cut write on disk
  int rounds = 0;
};

class KillWhileWriting : public testing::Test {
protected:
  // Reads one report: begun and completed writes move the expectations,
  // a start-up's findings are checked against them. False on a finding
  // the expectations do not allow (the failure is recorded).
  bool Take(const std::string& line, bool& ready, bool& inStartUp, int& highest) {
    std::istringstream in(line);
    std::string what, key;
    in >> what >> key;
    std::string value;
    std::getline(in >> std::ws, value);
    if (what == "begin" || what == "done") {
      Expected& e = m_Expected.at(key);
      if (what == "begin") {
        e.begun.insert(value);
        m_BegunThisLife.insert(key);
      } else {
        e.completed = value;
        e.begun.clear();
      }
      if (key == kPrefs) highest = std::max(highest, std::stoi(value));
      return true;
    }
    if (what == "found") {
      Expected& e = m_Expected.at(key);
      EXPECT_TRUE(e.Allows(value)) << key << " holds " << value << " after the kill, not " << e.Describe();
      if (!e.Allows(value)) return false;
      e.completed = value;
      e.begun.clear();
      return true;
    }
    if (what == "listed-temporaries" || what == "temporaries") {
      EXPECT_EQ(key, "0") << what << " after start-up " << value;
      return key == "0";
    }
    if (what == "ready") {
      ready = true;
      inStartUp = false;
      return true;
    }
    if (what == "round") {
      ++m_Figures.rounds;
      return true;
    }
    ADD_FAILURE() << "unknown report: " << line;
    return false;
  }

  // Starts a child, reads its reports until the chosen moment, kills it and
  // reads what it reported before dying; false when a check failed.
  bool KillOnce(const fs::path& folder, std::mt19937& random, int& highest) {
    using Clock = std::chrono::steady_clock;
    using std::chrono::microseconds;
    const auto uniform = [&random](microseconds upTo) {
      return microseconds(std::uniform_int_distribution<std::int64_t>(0, upTo.count())(random));
    };
    m_BegunThisLife.clear();
    const fs::path log = folder.parent_path() / "writer.log";
    Testing::RunningChild child("kill_test_writer",
                                {folder.string(), std::to_string(highest + 1), "write", std::to_string(random())},
                                log.string());
    // Where the kill lands: one in ten in the start-up (where the leftovers
    // of the previous kill are cleared), the others at a moment within the
    // next three rounds of writes, or soon after a write begins (so that the
    // short windows inside the writes are hit often).
    enum class EMoment { StartUp, AnyTime, InAWrite };
    const int draw = std::uniform_int_distribution<int>(0, 19)(random);
    const EMoment moment = draw < 2 ? EMoment::StartUp : draw < 11 ? EMoment::AnyTime : EMoment::InAWrite;
    const int killAfterBegins = std::uniform_int_distribution<int>(1, 15)(random);
    const auto started = Clock::now();
    auto killAt = moment == EMoment::StartUp ? started + uniform(m_StartUp) : Clock::time_point::max();
    bool ready = false, inStartUp = true, ok = true;
    int begins = 0;
    auto lastRound = started, lastBegin = started;
    while (Clock::now() < killAt) {
      const Clock::duration wait =
          killAt == Clock::time_point::max() ? Clock::duration(std::chrono::seconds(60)) : killAt - Clock::now();
      auto line = child.NextReport(std::max(wait, Clock::duration::zero()));
      if (!line) {
        if (child.ReportsEnded() || killAt == Clock::time_point::max()) {
          const auto result = child.Wait();
          ADD_FAILURE() << "the writer stopped by itself (exit " << result.exitCode << ", signal " << result.signal
                        << "):\n" << result.output;
          return false;
        }
        break;
      }
      const bool wasReady = ready;
      ok = Take(*line, ready, inStartUp, highest) && ok;
      const auto now = Clock::now();
      const auto since = [now](Clock::time_point then) { return std::chrono::duration_cast<microseconds>(now - then); };
      // Running means, so that the kill moments follow the machine's speed
      // (capped, so that one stall of the disk does not stretch the rest).
      if (ready && !wasReady) {
        m_StartUp = std::min<microseconds>(since(started), std::chrono::seconds(2));
        lastRound = now;
        if (moment == EMoment::AnyTime) killAt = now + uniform(3 * m_Round);
      } else if (*line == "round") {
        m_Round = std::min<microseconds>((3 * m_Round + since(lastRound)) / 4, std::chrono::milliseconds(200));
        lastRound = now;
      } else if (line->starts_with("begin ")) {
        lastBegin = now;
        if (moment == EMoment::InAWrite && ++begins == killAfterBegins) killAt = now + uniform(3 * m_Write / 2);
      } else if (line->starts_with("done ")) {
        m_Write = std::min<microseconds>((3 * m_Write + since(lastBegin)) / 4, std::chrono::milliseconds(50));
      }
    }
    child.Kill(SIGKILL);
    while (auto line = child.NextReport(std::chrono::seconds(10))) ok = Take(*line, ready, inStartUp, highest) && ok;
    EXPECT_TRUE(child.ReportsEnded());
    ++m_Figures.kills;
    if (inStartUp) ++m_Figures.killsInStartUp;
    for (const auto& key : m_BegunThisLife) {
      if (!m_Expected.at(key).begun.empty()) {
        ++m_Figures.killsInsideAWrite;
        break;
      }
    }
    if (!AtomicWriteTemporaries(folder).empty()) ++m_Figures.killsLeavingTemporaries;
    // A damaged store is set aside by its reader: none may ever be.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      const bool setAside = name.ends_with("backup") || name.ends_with(".corrupt");
      EXPECT_FALSE(setAside) << entry.path() << " was set aside as damaged";
      ok = ok && !setAside;
    }
    if (!ok) ADD_FAILURE() << "after kill " << m_Figures.kills << "; the writer's log:\n" << child.Wait().output;
    return ok;
  }

  std::map<std::string, Expected> m_Expected;
  std::set<std::string> m_BegunThisLife;
  Figures m_Figures;
  // Measured on the way: how long a start-up, a round of writes and one
  // write take.
  std::chrono::microseconds m_StartUp{200000};
  std::chrono::microseconds m_Round{20000};
  std::chrono::microseconds m_Write{2000};
};

TEST_F(KillWhileWriting, NoKillTearsAFileOrLosesACompletedWrite) {
  const int kills = Setting("VESKO_KILL_TEST_KILLS", 50);
  const unsigned seed = static_cast<unsigned>(Setting("VESKO_KILL_TEST_SEED", static_cast<int>(std::random_device()() >> 1)));
  SCOPED_TRACE("VESKO_KILL_TEST_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);
  const fs::path folder = fs::path(Testing::NewTempSubdir("kill-while-writing")) / "data";
  fs::create_directories(folder);
  for (const auto& key : StoreKeys()) m_Expected[key] = Expected{};
  int highest = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < kills; ++i) {
    if (!KillOnce(folder, random, highest)) return;
  }
  // The last start-up runs to its end and finds the same.
  Testing::RunningChild check("kill_test_writer", {folder.string(), "0", "check", "0"},
                              (folder.parent_path() / "check.log").string());
  bool ready = false, inStartUp = true;
  while (auto line = check.NextReport(std::chrono::seconds(60))) Take(*line, ready, inStartUp, highest);
  const auto result = check.Wait();
  EXPECT_TRUE(ready) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_TRUE(AtomicWriteTemporaries(folder).empty());

  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d kills in %.1f s (seed %u): %d inside a write, %d leaving a temporary file, %d in the start-up; %d "
              "rounds of writes completed, generation %d reached\n",
              m_Figures.kills, seconds, seed, m_Figures.killsInsideAWrite, m_Figures.killsLeavingTemporaries,
              m_Figures.killsInStartUp, m_Figures.rounds, highest);
  // The kills must land where the writes are, or this proves nothing.
  if (kills >= 20) {
    EXPECT_GE(m_Figures.killsInsideAWrite, kills / 10);
    EXPECT_GT(m_Figures.rounds, 0);
    for (const auto& [key, e] : m_Expected) EXPECT_NE(e.completed, kNothing) << key << " was never written";
  }
}

}  // namespace
