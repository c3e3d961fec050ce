// A save file (LoadGameData) as the save-game system loads it and the load
// game logic replays it: any bytes are loaded or refused without a fault,
// and a replayed match writes a state that reads back as itself.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>

#include "core/storage/savegame/FileSaveGameSystem.h"
#include "core/storage/savegame/SaveGameSystem.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "game/simulation/Simulation.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/StateJson.h"
#include "support/FuzzSupport.h"

namespace fs = std::filesystem;
using Vesko::Data::LoadGameData;
using Saves = Qzt::Storage::SaveGameSystem::SaveGameSystem<LoadGameData>;

// Set up before the first input, so that the fuzzer's time-out counts only
// the inputs (loading the content takes seconds under the sanitizers).
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Fuzz::Content();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& store = Fuzz::Content();
  static const std::string folder = [] {
    const std::string dir = Fuzz::PersistentDir() + "/saves";
    fs::create_directories(dir);
    Saves::Init(std::make_shared<Qzt::Storage::SaveGameSystem::FileSaveGameSystem<LoadGameData>>(
        std::make_shared<Qzt::Storage::Serializers::JsonSerializer<LoadGameData>>(Vesko::Data::StateJsonOptions()),
        dir, ".vz2"));
    return dir;
  }();
  std::ofstream(folder + "/fuzz.vz2", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::shared_ptr<LoadGameData> save;
  try {
    save = Saves::LoadGame("fuzz");
  } catch (const std::exception&) {
    return 0;  // refused and logged, as the save list shows it
  }
  if (!save || !save->GameData) return 0;
  std::string error;
  const auto replayed = Vesko::Simulation::Simulation::Replay(*save->GameData, store, &error);
  if (!replayed) return 0;
  const std::string written = Vesko::Data::WriteState(*replayed);
  Vesko::Data::GameData copy;
  if (!Vesko::Data::TryReadState(written, copy) || Vesko::Data::WriteState(copy) != written)
    Fuzz::Fail("a replayed save does not read back as it was written");
  return 0;
}
