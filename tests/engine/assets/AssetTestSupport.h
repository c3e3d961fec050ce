#pragma once
// Content written by the tests themselves: images encoded with the engine's
// own PNG writer, sounds with the WAV writer, JSON as text. A fixture gives
// each test a clean scene layer, a fresh streaming-assets folder and no
// cached resources.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/WavFile.h"
#include "engine/async/AsyncLock.h"
#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/runtime/FrameLoop.h"
#include "support/TestSupport.h"

namespace AssetTesting {

inline void WriteFile(const std::string& path, const std::string& content) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}
inline void WriteBytes(const std::string& path, const Engine::Bytes& bytes) {
  WriteFile(path, Engine::ToString(bytes));
}

// A w x h image whose pixel (x, y) from the bottom-left has red = x, green = y.
inline Engine::Bytes Png(int w, int h, std::uint8_t blue = 7) {
  Engine::Texture2D t(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t.SetPixel(x, y, Engine::Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), blue, 255));
  return t.EncodeToPNG();
}

// frames x channels of a ramp.
inline Engine::Bytes Wav(int frames, int channels, int frequency) {
  Engine::PcmData pcm;
  pcm.channels = channels;
  pcm.frequency = frequency;
  for (int i = 0; i < frames * channels; ++i) pcm.samples.push_back(static_cast<float>(i % 100) / 100.0f);
  return Engine::WavFile::Encode16(pcm);
}

inline bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    Engine::MainThread::Pump();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Engine::MainThread::Pump();
  return done();
}

template <class T>
T Await(const Engine::Task<T>& task) {
  EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
  return task.Result();
}

class AssetTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::AsyncLock::ResetForTests();
    Engine::AssetBundle::ResetOpenCounts();
    root = Testing::NewTempSubdir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    Engine::Application::SetStreamingAssetsPath(root);
    Engine::Resources::Refresh();
  }
  void TearDown() override {
    // Let what is still running finish before the scene layer goes.
    PumpUntil([] { return Engine::MainThread::PendingCount() == 0; }, std::chrono::seconds(5));
    Engine::Resources::Refresh();
    Engine::FrameLoop::ResetForTests();
    Engine::AsyncLock::ResetForTests();
    Engine::Application::SetStreamingAssetsPath("");
  }

  std::string root;
};

}  // namespace AssetTesting
