#include "diagnostics/debug/DebugSystem.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "core/logging/M.h"
#include "diagnostics/debug/SessionLogHandler.h"
#include "diagnostics/debug/UILogHandler.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"

namespace fs = std::filesystem;

namespace Vesko::Diagnostics {

namespace {

std::string ClockSessionId() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return std::string(text) + "-" + std::to_string(::getpid());
}

}  // namespace

DebugSystem::DebugSystem(const std::string& dataFolder, std::string sessionId)
    : m_SessionId(sessionId.empty() ? ClockSessionId() : std::move(sessionId)),
      m_SessionFolder((fs::path(dataFolder) / kSessionsFolder / m_SessionId).string()),
      m_UILog(std::make_shared<UILogHandler>()) {
  std::error_code ec;
  fs::create_directories(m_SessionFolder, ec);
  if (ec) QztLogger::M::LogWarning(kLogChannel, "the session folder " + m_SessionFolder + " cannot be made: " + ec.message());
  AddLogHandler(kUILogHandlerName, m_UILog);
  AddLogHandler(kSessionLogHandlerName,
                std::make_shared<SessionLogHandler>((fs::path(m_SessionFolder) / kSessionLogFile).string()));
  m_LogHook = Engine::Log::AddHook([this](Engine::LogLevel level, const std::string& text) { _HandleLine(level, text); });
  QztLogger::M::Log(kLogChannel, "session " + m_SessionId + ", kept in " + m_SessionFolder);
}

DebugSystem::~DebugSystem() { Engine::Log::RemoveHook(m_LogHook); }

std::string DebugSystem::GetDeviceSpecificationText() const {
  return "Device: " + Engine::Application::ProductName() + " " + Engine::Application::Version() + " on " +
         Engine::Application::PlatformName(Engine::Application::Platform()) + ", " +
         std::to_string(std::thread::hardware_concurrency()) + " hardware threads, session " + m_SessionId;
}

void DebugSystem::AddLogHandler(const std::string& name, std::shared_ptr<ILogHandler> handler) {
  std::lock_guard lock(m_Mutex);
  m_Handlers[name] = Handler{std::move(handler), true};
}

bool DebugSystem::IsLogHandlerEnabled(const std::string& name) const {
  std::lock_guard lock(m_Mutex);
  const auto it = m_Handlers.find(name);
  return it != m_Handlers.end() && it->second.Enabled;
}

void DebugSystem::EnableLogHandler(const std::string& name, bool enabled) {
  {
    std::lock_guard lock(m_Mutex);
    const auto it = m_Handlers.find(name);
    if (it != m_Handlers.end()) {
      it->second.Enabled = enabled;
      return;
    }
  }
  QztLogger::M::LogWarning(kLogChannel, "no log handler named " + name);
}

void DebugSystem::OnEnabled(const std::string& name, bool enabled) {
  std::shared_ptr<ILogHandler> receiver;
  {
    std::lock_guard lock(m_Mutex);
    const auto it = m_Handlers.find(name);
    if (it != m_Handlers.end()) receiver = it->second.Receiver;
  }
  if (receiver) receiver->OnEnabled(enabled);
}

void DebugSystem::_HandleLine(Engine::LogLevel level, const std::string& text) {
  std::vector<std::shared_ptr<ILogHandler>> receivers;
  {
    std::lock_guard lock(m_Mutex);
    for (const auto& [name, handler] : m_Handlers)
      if (handler.Enabled && handler.Receiver) receivers.push_back(handler.Receiver);
  }
  for (const auto& receiver : receivers) receiver->HandleLine(level, text);
}

void DebugSystem::TakeScreenshot(bool useMainCamera) {
  const std::string path =
      (fs::path(m_SessionFolder) / ("screenshot-" + std::to_string(m_ScreenshotsTaken + 1) + ".png")).string();
  // The main camera draws into the window with every other camera and the
  // overlay canvases: what the window shows is its composed frame, read
  // back. Only a main camera with a texture of its own is pictured alone.
  Engine::Camera* camera = useMainCamera ? Engine::Camera::main() : nullptr;
  const bool ownTarget = camera && camera->targetTexture();
  const bool written = ownTarget ? Engine::ScreenCapture::CaptureCamera(*camera, path)
                                 : Engine::ScreenCapture::CaptureScreenshot(path);
  if (!written) throw std::runtime_error("the screenshot could not be written to " + path);
  ++m_ScreenshotsTaken;
  QztLogger::M::Log(kLogChannel, "screenshot written to " + path);
}

}  // namespace Vesko::Diagnostics
