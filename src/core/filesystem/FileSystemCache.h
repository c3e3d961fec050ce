#pragma once
// Whole-file byte access for components that may later sit on a cached or
// asynchronous store; on this platform it reads and writes the files directly.

#include <cstdint>
#include <string>

#include "engine/codec/Bytes.h"

namespace Qzt::FileSystem {

class FileSystemCache {
public:
  static Engine::Bytes ReadAllBytes(const std::string& path);
  static void WriteAllBytes(const std::string& path, const Engine::Bytes& bytes);
  // Nothing to flush here.
  static void Tick() {}
};

}  // namespace Qzt::FileSystem
