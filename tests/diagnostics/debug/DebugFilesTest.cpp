// The debug-session files and the two sinks: where files land, the registry
// of their kinds, the session log and its error list (capped at 100), the
// on-screen log's rows and counts, and the screenshot of the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "core/filesystem/Application.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "diagnostics/debug/DebugSystem.h"
#include "diagnostics/debug/FileLogHandler.h"
#include "diagnostics/debug/UILogHandler.h"
#include "diagnostics/debug/Utils.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Prefs.h"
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
using Qzt::Debugging::DebugSystem;
using Qzt::Debugging::EDebugFileTypes;
using Qzt::Debugging::ELogType;
using Qzt::Debugging::FileLogHandler;
using Qzt::Debugging::UILogEntry;
using Qzt::Debugging::UILogHandler;
using Qzt::Debugging::Utils;
using Qzt::Storage::PersistentStorage;

// A file that can't be opened gives an empty string, the same as an empty file, so a test that
// expects text also proves that the file exists. Binary mode keeps the bytes unchanged, which the
// PNG in the screenshot test needs.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives each test cleared preferences, a preferences-backed storage and its own data folder. The
// debug classes keep static state, so they are reset before a test and again after it; otherwise
// kinds registered by one test would show up in the next.
class DebugFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    data = Testing::NewTempSubdir("debug-files");
    Qzt::FileSystem::Application::SetPersistentDataPath(data);
    DebugSystem::ResetForTests();
    Utils::ResetForTests();
  }
  void TearDown() override {
    Utils::ResetForTests();
    DebugSystem::ResetForTests();
    PersistentStorage::Init(nullptr);
    Qzt::FileSystem::Application::ResetPersistentDataPath();
  }
  // Root of the test's files: sessions land under data + "/sessions".
  std::string data;
};

TEST_F(DebugFilesTest, AnEmptySessionWritesIntoSessionsAndTheFirstKindOfANameStays) {
  Utils::WriteFileContents("", "GameData.json", "{}", EDebugFileTypes::GameData);
  EXPECT_EQ(Read(data + "/sessions/GameData.json"), "{}");
  // The same name in another session with another kind: the file is written, but the kind
  // registered first stays.
  Utils::WriteFileContents("s1", "GameData.json", "{\"a\":1}", EDebugFileTypes::Debug);
  Utils::AppendToFile("s2", "track.txt", "one\n", EDebugFileTypes::TrackFile);
  Utils::AppendToFile("s2", "track.txt", "two\n", EDebugFileTypes::Benchmark);
  EXPECT_EQ(Utils::GetFileContents("s2", "track.txt"), "one\ntwo\n");
  EXPECT_EQ(Utils::GetFileContents("s2", "missing.txt"), "");
  // The second argument differs from the expected kind on purpose, so the result can only come
  // from the registry. For track.txt, Benchmark is also the kind of the second append, which must
  // not have replaced TrackFile.
  EXPECT_EQ(Utils::KindOf("GameData.json", EDebugFileTypes::Benchmark), EDebugFileTypes::GameData);
  EXPECT_EQ(Utils::KindOf("track.txt", EDebugFileTypes::Benchmark), EDebugFileTypes::TrackFile);
  // GameData.json was written in two sessions but is listed once, because an empty session asks
  // for the registered names and not for the files of a folder.
  EXPECT_EQ(Utils::GetFiles("", false), (std::vector<std::string>{"GameData.json", "track.txt"}))
      << "registered names across sessions";
  EXPECT_EQ(Utils::GetFiles("s2", false), (std::vector<std::string>{"track.txt"}));
  EXPECT_EQ(Utils::GetFiles("s2", true), (std::vector<std::string>{data + "/sessions/s2/track.txt"}));
  // Sorted first, so the check doesn't depend on the order in which the folders are listed. The
  // file written with an empty session lies directly in sessions and adds no name here.
  auto sessions = Utils::GetSessionDirNames();
  std::sort(sessions.begin(), sessions.end());
  EXPECT_EQ(sessions, (std::vector<std::string>{"s1", "s2"}));
}

TEST_F(DebugFilesTest, CopyFileNeverOverwritesAndSaysWhy) {
  const std::string source = data + "/source.txt";
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // CopyFile reads it.
  std::ofstream(source) << "first";
  EXPECT_TRUE(Utils::CopyFile(source, "s", "copy.txt", EDebugFileTypes::Benchmark));
  // Opening the stream again truncates the source, which now holds only "second". Finding "first"
  // in the copy afterwards proves that the refused call left the target alone.
  std::ofstream(source) << "second";
  Testing::LogCapture log;
  EXPECT_FALSE(Utils::CopyFile(source, "s", "copy.txt", EDebugFileTypes::Benchmark));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the file exists"));
  EXPECT_EQ(Utils::GetFileContents("s", "copy.txt"), "first");
  // A missing source fails too, and the name other.txt must not be registered by the failed call,
  // as the list below shows.
  EXPECT_FALSE(Utils::CopyFile(data + "/nothing.txt", "s", "other.txt", EDebugFileTypes::Benchmark));
  EXPECT_EQ(Utils::GetFiles("", false), (std::vector<std::string>{"copy.txt"}));
}

TEST_F(DebugFilesTest, TheLogFileGetsEachLineAndItsStackAndTheErrorListTheFirstHundred) {
  FileLogHandler sink;
  EXPECT_TRUE(std::regex_match(sink.LogFileName(), std::regex(R"(Log_\d{17}_.*\.txt)"))) << sink.LogFileName();
  EXPECT_TRUE(std::regex_match(sink.ErrorsFileName(), std::regex(R"(Errors_\d{17}_.*\.json)")));
  // A colon is not allowed in Windows file names, so the time in the name has to do without it.
  EXPECT_EQ(sink.LogFileName().find(':'), std::string::npos);
  // An empty stack adds no blank line: the file holds the message and one newline. The next call
  // shows a stack following its message, also closed by a newline.
  sink.Log("[t] [Info] one", "", ELogType::Log);
  EXPECT_EQ(Read(sink.GetLogFilePath()), "[t] [Info] one\n");
  sink.Log("[t] [ERROR] two", "at a\nat b", ELogType::Error);
  EXPECT_EQ(Read(sink.GetLogFilePath()), "[t] [Info] one\n[t] [ERROR] two\nat a\nat b\n");
  // Both lines carry a stack, so their absence from the error list below is due to their type and
  // not to a missing trace.
  sink.Log("[t] [WARNING] three", "w", ELogType::Warning);
  sink.Log("[t] [ERROR] four", "s", ELogType::Assert);

  // Pausing stops the text log but not the error list, so the exception has to turn up in one file
  // and not in the other.
  sink.Pause(true);
  sink.Log("[t] [EXCEPTION] paused", "e", ELogType::Exception);
  sink.Pause(false);
  // The ordered variant keeps the keys as they stand in the file, so the dump also pins their
  // order. The types are stored as numbers: 0 for Error and 4 for Exception.
  const auto list = nlohmann::ordered_json::parse(Read(sink.GetErrorsFilePath()));
  EXPECT_EQ(list.dump(), R"([{"Log":"[t] [ERROR] two","Stack":"at a\nat b","Type":0},)"
                         R"({"Log":"[t] [EXCEPTION] paused","Stack":"e","Type":4}])")
      << "warnings and asserts stay out; a paused sink still lists errors";
  EXPECT_EQ(Read(sink.GetLogFilePath()).find("paused"), std::string::npos);

  // Two entries are listed already, and i from 3 to 101 adds 99 more, which makes 101 errors. The
  // list stops at 100 entries, the last being e100, while the counter goes on to 101 and the text
  // log takes them all.
  for (int i = 3; i <= 101; ++i) sink.Log("[t] [ERROR] e" + std::to_string(i), "", ELogType::Error);
  EXPECT_EQ(nlohmann::json::parse(Read(sink.GetErrorsFilePath())).size(), 100u);
  EXPECT_EQ(sink.ErrorsAndExceptions(), 101);
  EXPECT_NE(Read(sink.GetLogFilePath()).find("e101"), std::string::npos) << "the 101st is in the log file";
  EXPECT_EQ(Read(sink.GetErrorsFilePath()).find("e101"), std::string::npos);
  // Both files are registered under their own kinds when they are written; Benchmark again stands
  // for an answer that would not come from the registry.
  EXPECT_EQ(Utils::KindOf(sink.LogFileName(), EDebugFileTypes::Benchmark), EDebugFileTypes::DeviceLog);
  EXPECT_EQ(Utils::KindOf(sink.ErrorsFileName(), EDebugFileTypes::Benchmark), EDebugFileTypes::StructuredErrors);
}

TEST_F(DebugFilesTest, ADamagedErrorListIsKeptAndReportedOnce) {
  FileLogHandler sink;
  // Puts text that can't be parsed where the sink expects its list, before the first error is
  // logged.
  Utils::WriteFileContents("", sink.ErrorsFileName(), "not json", EDebugFileTypes::StructuredErrors);
  Testing::LogCapture log;
  // Two errors meet the same damaged file. Neither may replace its content, and only one of them
  // may report it, or a long run of errors would fill the log with the same message.
  sink.Log("[t] [ERROR] a", "", ELogType::Error);
  sink.Log("[t] [ERROR] b", "", ELogType::Error);
  EXPECT_EQ(Read(sink.GetErrorsFilePath()), "not json");
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const auto& line) { return line.text.find("is damaged") != std::string::npos; }),
            1);
  EXPECT_EQ(sink.ErrorsAndExceptions(), 0) << "an entry not written is not counted";
}

TEST_F(DebugFilesTest, TheOnScreenLogRowsAreColouredAndCountedByLevel) {
  UILogHandler sink;
  ASSERT_TRUE(sink.HasWindow());
  EXPECT_FALSE(sink.IsShown()) << "built hidden: the open button shows";
  // Each row gives a type, the colour of its title and the running totals of errors and warnings
  // after that line. Error and Exception both raise the error total, from 0 to 1 to 2; Assert, Log
  // and UserFlag get no colour and change neither total.
  const std::vector<std::tuple<std::string, std::optional<UILogEntry::Colour>, int, int>> table = {
      {"Warning", UILogEntry::kWarning, 0, 1},
      {"Error", UILogEntry::kError, 1, 1},
      {"Exception", UILogEntry::kError, 2, 1},
      {"Assert", std::nullopt, 2, 1},
      {"Log", std::nullopt, 2, 1},
      {"UserFlag", std::nullopt, 2, 1},
  };
  for (const auto& [type, colour, errors, warnings] : table) {
    // This overload takes the type as text, which lets a UserFlag line through although it is no
    // log level.
    sink.Log("line " + type, "", type);
    EXPECT_EQ(sink.Rows().back().TitleColour, colour) << type;
    EXPECT_EQ(sink.Errors(), errors) << type;
    EXPECT_EQ(sink.Warnings(), warnings) << type;
  }
  EXPECT_EQ(sink.OpenButtonLabel(), "LOGS <color='red'>(2)</color> <color='yellow'>(1)</color>");
  // The reference is used only until the next Log call adds a row.
  UILogEntry& plain = sink.Rows().back();
  EXPECT_FALSE(plain.Content.has_value()) << "no trace, no content";
  EXPECT_FALSE(plain.Interactive);
  // A row without a trace has nothing to unfold, so a click must leave it closed.
  plain.Click();
  EXPECT_FALSE(plain.ContentShown);

  sink.Log("with trace", "at frame", ELogType::Error);
  UILogEntry& traced = sink.Rows().back();
  // The trace is appended to the template's own text after a newline; the template is not
  // replaced.
  EXPECT_EQ(traced.Content, std::string(UILogEntry::kTemplateContent) + "\nat frame");
  traced.Click();
  EXPECT_TRUE(traced.ContentShown);
  traced.Click();
  EXPECT_FALSE(traced.ContentShown);
}

TEST_F(DebugFilesTest, TheOnScreenLogIsBuiltAndDestroyedByItsOwnSwitchOnly) {
  DebugSystem::ResetForTests();
  UILogHandler sink;
  sink.Log("kept", "", "Warning");
  // A sink is told about every switch with the name of the handler it belongs to, so it has to
  // compare the name with its own before it acts.
  sink.OnEnabled(FileLogHandler::kTypeName, false);
  EXPECT_TRUE(sink.HasWindow()) << "another sink's switch";
  sink.OnEnabled(UILogHandler::kTypeName, false);
  EXPECT_FALSE(sink.HasWindow());
  // Without a window the line is dropped rather than kept for later: after the rebuild only
  // "again" has a row.
  sink.Log("dropped", "", "Error");
  EXPECT_TRUE(sink.Rows().empty());
  sink.OnEnabled(UILogHandler::kTypeName, true);
  sink.Log("again", "", "Log");
  EXPECT_EQ(sink.Rows().size(), 1u);
  // The one warning is "kept", logged before the window was destroyed. Its row is gone, but its
  // count belongs to the sink and not to the window.
  EXPECT_EQ(sink.Warnings(), 1) << "the counts survive a rebuilt window";
  sink.Pause(true);
  sink.Log("paused", "", "Error");
  EXPECT_EQ(sink.Rows().size(), 1u);

  // The switch is stored under "DebugSettings_" and the type name. Reading it back with a default
  // of 1 shows that the 0 was really written, and a sink reads it when it is constructed.
  DebugSystem::SetEnabled(UILogHandler::kTypeName, false);
  EXPECT_EQ(PersistentStorage::GetInt("DebugSettings_Qzt.Debugging.UILogHandler", 1), 0);
  EXPECT_FALSE(UILogHandler().HasWindow()) << "switched off, a new sink builds no window";
}

TEST_F(DebugFilesTest, DisablingTheOnScreenLogThroughTheSystemStopsItsRowsOnly) {
  auto file = std::make_shared<FileLogHandler>();
  auto screen = std::make_shared<UILogHandler>();
  DebugSystem debug;
  debug.Init("Vesko", {file, screen}, "");
  Engine::Log::Info("before");
  // There must be rows before the switch is turned off, or the empty list at the end would prove
  // nothing.
  const std::size_t rows = screen->Rows().size();
  ASSERT_GT(rows, 0u);
  // Two steps are needed: EnableLogHandler stores the switch, and OnEnabled passes the change on
  // to the sinks, where the on-screen log drops its window and rows.
  debug.EnableLogHandler(UILogHandler::kTypeName, false);
  debug.OnEnabled(UILogHandler::kTypeName, false);
  Engine::Log::Info("after");
  EXPECT_TRUE(screen->Rows().empty());
  EXPECT_NE(Read(file->GetLogFilePath()).find("[Info] after"), std::string::npos);
  // The file sink was built before Init named the session, so its path has to follow the session
  // id instead of being fixed in the constructor.
  EXPECT_EQ(fs::path(file->GetLogFilePath()).parent_path().filename().string(), debug.SessionId());
}

// The screenshot is the window's own picture: the main camera's background
// and an overlay canvas's panel over it, pixel for pixel what the window
// shows, saved into the session folder.
class DebugScreenshotTest : public Testing::RenderTest {};

TEST_F(DebugScreenshotTest, TheScreenshotIsWhatTheWindowShows) {
  StartGraphics(Engine::RendererBackend::Auto, 160, 120);
  // Without a picture to read back there is nothing to compare, so the test is skipped and not
  // failed.
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const Engine::Color32 behind(20, 20, 60, 255);
  const Engine::Color32 panel(200, 40, 40, 255);
  Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->SetBackgroundColor(behind.ToColor());
  Engine::SceneObject* canvasObject = Engine::SceneObject::Create("Overlay");
  canvasObject->AddComponent<Engine::UI::RectTransform>();
  canvasObject->AddComponent<Engine::UI::Canvas>();
  Engine::SceneObject* paint = Engine::SceneObject::Create("Panel", canvasObject);
  // The panel is half as wide and half as high as the 160 by 120 window. Centred, it spans x 40 to
  // 120 and y 30 to 90, so pixel (80, 60) lies inside it and (4, 4) well outside.
  paint->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta(Engine::Vector2(80.0f, 60.0f));
  paint->AddComponent<Engine::UI::Image>()->SetColor(panel.ToColor());
  // The scene has to be drawn before the shot, which shows what is in the window and not what is
  // in the scene.
  for (int i = 0; i < 3; ++i) Frame();

  const std::string data = Testing::NewTempSubdir("debug-window-shot");
  // This fixture is not DebugFilesTest, so the data folder and the file registry are set up here
  // and put back at the end.
  Qzt::FileSystem::Application::SetPersistentDataPath(data);
  Qzt::Debugging::Utils::ResetForTests();
  const std::string path = Utils::TakeScreenshot("window", "Screenshot-01-02-2025_09-05-03.png", true, true);
  EXPECT_EQ(path, data + "/sessions/window/Screenshot-01-02-2025_09-05-03.png");
  const std::string png = Read(path);
  // The size is only a start: loading the PNG gives the texture the picture's own size, which the
  // pixel reads below rely on.
  Engine::Texture2D shot(1, 1);
  ASSERT_TRUE(shot.LoadImage(Engine::ByteView(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
  const auto window = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Testing::Near(Testing::PixelAt(shot, 80, 60), panel)) << "the overlay's panel in the middle";
  EXPECT_TRUE(Testing::Near(Testing::PixelAt(shot, 4, 4), behind)) << "the camera's background at the edge";
  EXPECT_EQ(Testing::PixelAt(shot, 4, 4).a, 255) << "opaque";
  // The two colour checks allow a small difference, but this one is exact: PNG loses nothing, and
  // no frame runs between the two captures.
  EXPECT_EQ(shot.GetPixels32(), window->GetPixels32());
  EXPECT_EQ(Utils::GetFiles("", false), (std::vector<std::string>{"Screenshot-01-02-2025_09-05-03.png"}));
  Qzt::FileSystem::Application::ResetPersistentDataPath();
  Qzt::Debugging::Utils::ResetForTests();
}

}  // namespace
