#pragma once
// What every fuzz target shares: a process set up as the simulation's (its
// own temporary persistent folder and prefs file, the log kept off the
// console), the built content with the JSON type names registered, and the
// way a target reports a broken promise.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Fuzz {

// Sets the process up once; every other call returns at once. Safe to call
// at the top of each input.
void Init();

// The built content, loaded once, with the state, avatar and action types
// registered as the simulation does (without them every input would stop at
// its "$type"). Defined in fuzz_content, which targets of the rules link.
const std::shared_ptr<const Vesko::DataStore::VeskoDataStore>& Content();

// The process's persistent folder (below a temporary folder removed at exit).
const std::string& PersistentDir();

// The input as text, byte for byte.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A promise the code under test broke: printed, then the process aborts so
// that the fuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what);

}  // namespace Fuzz
