// The development build's debug system: its session folder below
// "sessions", the session log on disk, named handlers switched one by one,
// and a screenshot written into the session folder: the picture the window
// shows, overlay canvases and all.

#include "diagnostics/debug/DebugSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/logging/M.h"
#include "diagnostics/debug/UILogHandler.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "support/GoldenImage.h"
#include "support/TestSupport.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Vesko::Diagnostics::DebugSystem;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DebugSystemTest, TheSessionKeepsItsLogBelowSessionsAndHandlersAreSwitchedByName) {
  const std::string data = Testing::NewTempSubdir("debug-system");
  DebugSystem debug(data, "session-7");
  EXPECT_EQ(debug.SessionId(), "session-7");
  EXPECT_EQ(debug.SessionFolder(), data + "/sessions/session-7");
  EXPECT_TRUE(fs::is_directory(debug.SessionFolder()));
  EXPECT_NE(debug.GetDeviceSpecificationText().find("session-7"), std::string::npos);

  QztLogger::M::LogWarning("Test", "first line");
  const std::string logFile = debug.SessionFolder() + "/" + DebugSystem::kSessionLogFile;
  EXPECT_NE(Read(logFile).find("Warning: [Test] first line"), std::string::npos);

  Testing::LogCapture log;
  debug.EnableLogHandler(DebugSystem::kSessionLogHandlerName, false);
  QztLogger::M::Log("Test", "second line");
  EXPECT_EQ(Read(logFile).find("second line"), std::string::npos);
  EXPECT_NE(debug.UILog().Lines().back().find("second line"), std::string::npos) << "the other handler still gets it";

  debug.EnableLogHandler("Nobody.Handler", false);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no log handler named Nobody.Handler"));
  debug.OnEnabled("Nobody.Handler", false);
}

TEST(DebugSystemTest, AClockMadeSessionIdNamesADistinctFolderPerRun) {
  const std::string data = Testing::NewTempSubdir("debug-sessions");
  DebugSystem debug(data);
  EXPECT_FALSE(debug.SessionId().empty());
  EXPECT_EQ(fs::path(debug.SessionFolder()).filename().string(), debug.SessionId());
  EXPECT_EQ(debug.SessionId().find('/'), std::string::npos);
}

TEST(DebugSystemTest, AScreenshotGoesIntoTheSessionFolderOrThrowsWithTheReason) {
  const std::string data = Testing::NewTempSubdir("debug-shots");
  DebugSystem debug(data, "shots");
  debug.TakeScreenshot(true);
  debug.TakeScreenshot(false);
  EXPECT_TRUE(fs::exists(debug.SessionFolder() + "/screenshot-1.png"));
  EXPECT_TRUE(fs::exists(debug.SessionFolder() + "/screenshot-2.png"));
  EXPECT_EQ(debug.ScreenshotsTaken(), 2);

  // The session folder replaced by a file: nothing can be written there.
  fs::remove_all(debug.SessionFolder());
  std::ofstream(debug.SessionFolder()) << "in the way";
  Testing::LogCapture log;
  try {
    debug.TakeScreenshot(true);
    ADD_FAILURE() << "a screenshot that was not written must throw";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("screenshot-3.png"), std::string::npos) << e.what();
  }
  EXPECT_EQ(debug.ScreenshotsTaken(), 2);
}

// The screenshot is the window's own picture: the main camera's background
// and an overlay canvas's panel over it, pixel for pixel what the window
// shows (the main camera drawn alone has no overlay).
class DebugSystemScreenshotTest : public Testing::RenderTest {};

TEST_F(DebugSystemScreenshotTest, TheScreenshotIsWhatTheWindowShows) {
  StartGraphics(Engine::RendererBackend::Auto, 160, 120);
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const Engine::Color32 behind(20, 20, 60, 255);
  const Engine::Color32 panel(200, 40, 40, 255);
  Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->SetBackgroundColor(behind.ToColor());
  ASSERT_EQ(Engine::Camera::main(), camera);
  Engine::SceneObject* canvasObject = Engine::SceneObject::Create("Overlay");
  canvasObject->AddComponent<Engine::UI::RectTransform>();
  canvasObject->AddComponent<Engine::UI::Canvas>();
  Engine::SceneObject* paint = Engine::SceneObject::Create("Panel", canvasObject);
  paint->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta(Engine::Vector2(80.0f, 60.0f));
  paint->AddComponent<Engine::UI::Image>()->SetColor(panel.ToColor());
  for (int i = 0; i < 3; ++i) Frame();

  const std::string data = Testing::NewTempSubdir("debug-window-shot");
  DebugSystem debug(data, "window");
  debug.TakeScreenshot(true);
  const std::string png = Read(debug.SessionFolder() + "/screenshot-1.png");
  Engine::Texture2D shot(1, 1);
  ASSERT_TRUE(shot.LoadImage(Engine::ByteView(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
  const auto window = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(shot.width(), window->width());
  ASSERT_EQ(shot.height(), window->height());
  EXPECT_TRUE(Testing::Near(Testing::PixelAt(shot, 80, 60), panel)) << "the overlay's panel in the middle";
  EXPECT_TRUE(Testing::Near(Testing::PixelAt(shot, 4, 4), behind)) << "the camera's background at the edge";
  EXPECT_EQ(shot.GetPixels32(), window->GetPixels32());
}

}  // namespace
