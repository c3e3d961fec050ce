#pragma once
// A picture of the game's window kept under the build folder as
// <build>/pictures/<name>.png (besides the harness's own copy under
// tests/window-pictures), for the person who looks at what a test saw.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/codec/Bytes.h"
#include "support/GameWindow.h"

namespace Testing {

// The build folder: the harness's pictures are under <build>/tests/window-pictures/.
inline std::filesystem::path BuildFolderOf(const GameWindow& game) {
  namespace fs = std::filesystem;
  for (fs::path at = game.PicturesFolder(); !at.empty() && at != at.root_path(); at = at.parent_path())
    if (at.filename() == "window-pictures") return at.parent_path().parent_path();
  return {};
}

// The window now, saved by the harness and kept as <build>/pictures/<name>.png.
inline void KeepPicture(GameWindow& game, const std::string& name) {
  namespace fs = std::filesystem;
  const auto shot = game.Picture(name);
  ASSERT_NE(shot, nullptr);
  const fs::path build = BuildFolderOf(game);
  ASSERT_FALSE(build.empty()) << game.PicturesFolder();
  fs::create_directories(build / "pictures");
  const Engine::Bytes png = shot->EncodeToPNG();
  std::ofstream(build / "pictures" / (name + ".png"), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace Testing
