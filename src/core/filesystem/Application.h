#pragma once
// The application's data folder as the maker's libraries see it. Platform
// layers redirect it at start-up (a command-line override, a per-user
// sub-folder, a console mount) before any file is touched; until then it
// follows the engine's persistent data path.

#include <string>

namespace Qzt::FileSystem {

class Application {
public:
  static std::string persistentDataPath();
  static void SetPersistentDataPath(const std::string& path);
  // Back to following the engine's path (tests).
  static void ResetPersistentDataPath();
};

}  // namespace Qzt::FileSystem
