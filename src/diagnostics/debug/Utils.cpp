/*
 * Builds the paths of session files, reads, writes, copies and lists them, and takes screenshots
 * into them. The writing methods follow one order: make the folder, write the file, then enter its
 * name in a registry that lives as long as the process. That registry is the only state shared
 * between calls, and it is reached under its mutex. A screenshot comes either from the engine's
 * screen capture or from a fresh drawing of cameras and canvases, and both ways end in the same
 * PNG writer.
 */
#include "diagnostics/debug/Utils.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "core/filesystem/Application.h"
#include "core/filesystem/Directory.h"
#include "core/filesystem/File.h"
#include "core/logging/M.h"
#include "core/validation/EmailAddressValidator.h"
#include "engine/core/Application.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/render/ScreenCapture.h"

namespace fs = std::filesystem;

namespace Qzt::Debugging {

namespace {

// A vector rather than a map, because GetFiles hands the names out in the order they were
// registered. Entries hold the bare file name without its session, so the same name used in two
// sessions is one entry.
struct Registry {
  std::mutex Mutex;
  std::vector<std::pair<std::string, EDebugFileTypes>> Files;
};

// The registry is built on the first call, which C++ makes safe across threads, so callers do not
// depend on the order in which globals are initialised.
Registry& Files() {
  static Registry registry;
  return registry;
}

}  // namespace

std::string Utils::GetSessionsDir() { return Qzt::FileSystem::Application::persistentDataPath() + "/sessions/"; }

std::string Utils::GetFilePath(const std::string& session, const std::string& file) {
  // Session "s1" and file "a.txt" give "<data>/sessions/s1/a.txt"; with an empty session the
  // result is "<data>/sessions/a.txt".
  return session.empty() ? GetSessionsDir() + file : GetSessionsDir() + session + "/" + file;
}

void Utils::_CreateDirectoryIfNotExists(const std::string& session) {
  const std::string folder = GetSessionsDir() + session;
  // Makes missing parents too, so the sessions folder itself needs no separate step. This overload
  // throws when a folder cannot be made.
  if (!Qzt::FileSystem::Directory::Exists(folder)) fs::create_directories(folder);
}

void Utils::_Register(const std::string& file, EDebugFileTypes type) {
  Registry& registry = Files();
  // The search and the insertion share one lock; otherwise two threads could both miss a name and
  // add it twice.
  std::lock_guard lock(registry.Mutex);
  const bool known = std::any_of(registry.Files.begin(), registry.Files.end(),
                                 [&](const auto& entry) { return entry.first == file; });
  if (!known) registry.Files.emplace_back(file, type);
}

EDebugFileTypes Utils::KindOf(const std::string& file, EDebugFileTypes fallback) {
  Registry& registry = Files();
  std::lock_guard lock(registry.Mutex);
  for (const auto& [name, kind] : registry.Files)
    if (name == file) return kind;
  // Reached for names not registered in this run, such as files left by an earlier one.
  return fallback;
}

void Utils::WriteFileContents(const std::string& session, const std::string& file, const std::string& content,
                              EDebugFileTypes type) {
  _CreateDirectoryIfNotExists(session);
  Qzt::FileSystem::File::WriteAllText(GetFilePath(session, file), content);
  // Registered last, so a write that throws leaves no entry behind.
  _Register(file, type);
}

void Utils::AppendToFile(const std::string& session, const std::string& file, const std::string& text,
                         EDebugFileTypes type) {
  _CreateDirectoryIfNotExists(session);
  Qzt::FileSystem::File::AppendAllText(GetFilePath(session, file), text);
  _Register(file, type);
}

std::string Utils::GetFileContents(const std::string& session, const std::string& file) {
  const std::string path = GetFilePath(session, file);
  return Qzt::FileSystem::File::Exists(path) ? Qzt::FileSystem::File::ReadAllText(path) : std::string();
}

bool Utils::CopyFile(const std::string& fullPath, const std::string& session, const std::string& name,
                     EDebugFileTypes type) {
  _CreateDirectoryIfNotExists(session);
  const std::string target = GetFilePath(session, name);
  std::error_code ec;
  if (fs::exists(target, ec)) {
    QztLogger::M::LogError(kLogChannel, "Can't copy " + fullPath + " to " + target + ": the file exists");
    return false;
  }
  // With copy_options::none an existing target is an error, so nothing is overwritten even if the
  // file appears after the check above. The overload with an error code reports a failed copy
  // through ec instead of throwing.
  if (!fs::copy_file(fullPath, target, fs::copy_options::none, ec)) {
    QztLogger::M::LogError(kLogChannel, "Can't copy " + fullPath + " to " + target + ": " + ec.message());
    return false;
  }
  _Register(name, type);
  return true;
}

std::vector<std::string> Utils::GetFiles(const std::string& sessionId, bool fullPath) {
  std::vector<std::string> result;
  if (sessionId.empty()) {
    Registry& registry = Files();
    std::lock_guard lock(registry.Mutex);
    // Only names are stored, so fullPath has no effect in this branch.
    for (const auto& entry : registry.Files) result.push_back(entry.first);
    return result;
  }
  const std::string folder = GetSessionsDir() + sessionId;
  if (!Qzt::FileSystem::Directory::Exists(folder)) return result;
  for (const std::string& path : Qzt::FileSystem::Directory::GetFiles(folder))
    result.push_back(fullPath ? path : fs::path(path).filename().string());
  return result;
}

std::vector<std::string> Utils::GetSessionDirNames() {
  std::vector<std::string> result;
  const std::string folder = GetSessionsDir();
  if (!Qzt::FileSystem::Directory::Exists(folder)) return result;
  for (const std::string& path : Qzt::FileSystem::Directory::GetDirectories(folder))
    result.push_back(fs::path(path).filename().string());
  return result;
}

std::shared_ptr<Engine::Texture2D> Utils::_CaptureMainCameraScreenshot() {
  // Without a working renderer there is nothing to draw with; null tells TakeScreenshot to throw
  // its error.
  if (Engine::Graphics::isNullRenderer() || !Engine::Graphics::isInitialized()) return nullptr;
  const int width = Engine::Graphics::sceneTargetWidth();
  const int height = Engine::Graphics::sceneTargetHeight();
  if (width <= 0 || height <= 0) return nullptr;
  // The frame as the player sees it, drawn again now into a target of our
  // own: the base cameras in depth order (those drawing into textures of
  // their own stay out, as they do on the screen), then the screen-space
  // canvases over them. The window's buffers are not read: between frames
  // they hold no finished picture.
  std::vector<Engine::Camera*> cameras;
  for (Engine::Camera* camera : Engine::Camera::allCameras())
    if (camera->renderType() == Engine::CameraRenderType::Base && !camera->targetTexture() && camera->sceneObject() &&
        camera->sceneObject()->activeInHierarchy() && camera->enabled())
      cameras.push_back(camera);
  // Lower depths are drawn first and higher ones over them. The stable sort keeps cameras of equal
  // depth in their listed order: depths 1, 0, 0 are drawn as second, third, first.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Engine::Camera* a, const Engine::Camera* b) { return a->depth() < b->depth(); });
  const std::shared_ptr<Engine::RenderTexture> target = Engine::RenderTexture::GetTemporary(width, height, 24);
  for (Engine::Camera* camera : cameras) {
    camera->SetTargetTexture(target);
    camera->Render();
    // Null is each camera's earlier state, because the selection above took only cameras without a
    // target texture. Left set, the camera would go on drawing into the temporary target.
    camera->SetTargetTexture(nullptr);
  }
  Engine::RenderDevice& device = Engine::Graphics::device();
  // The overlays go into the same target after the last camera, so that they lie on top of the
  // scene.
  device.SetRenderTarget(target.get());
  device.SetViewport(Engine::PixelRect{0, 0, width, height});
  Engine::UI::CanvasDrawer::DrawOverlays();
  device.SetRenderTarget(nullptr);
  device.SetViewport(Engine::PixelRect{0, 0, width, height});
  // The pixels must be read before the target is released, since a temporary target may be reused
  // after that.
  std::shared_ptr<Engine::Texture2D> picture = target->ReadPixels();
  Engine::RenderTexture::ReleaseTemporary(target);
  if (!picture) return nullptr;
  // What the window shows is opaque, whatever alpha the drawing left.
  std::vector<Engine::Color32> pixels = picture->GetPixels32();
  for (Engine::Color32& pixel : pixels) pixel.a = 255;
  picture->SetPixels32(pixels);
  picture->Apply();
  return picture;
}

std::string Utils::TakeScreenshot(const std::string& session, const std::string& name, bool attach,
                                  bool useMainCamera) {
  _CreateDirectoryIfNotExists(session);
  const std::string path = GetFilePath(session, name);
  const std::shared_ptr<Engine::Texture2D> picture =
      useMainCamera ? _CaptureMainCameraScreenshot() : Engine::ScreenCapture::CaptureScreenshotAsTexture();
  if (!picture) throw std::runtime_error("no picture of the screen can be taken (no window or no renderer)");
  if (!Engine::ScreenCapture::WritePng(*picture, path))
    throw std::runtime_error("the screenshot could not be written to " + path);
  // Without attach the PNG is still in the folder, so GetFiles finds it by session id, but it is
  // missing from the registered names.
  if (attach) _Register(name, EDebugFileTypes::Screenshot);
  return path;
}

bool Utils::IsValidEmailAddress(const std::string& address) {
  return Qzt::Validation::EmailAddressValidator::IsValidEmail(address);
}

std::string Utils::FileStamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Taken from the same clock reading as the seconds, so both parts describe one moment. The
  // remainder keeps only the part below a second: 5042 ms leaves 42.
  const int millis =
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
  char withMillis[40];
  // The padding to three digits keeps the stamp at 17 characters for four-digit years, so names
  // sort by local time: 14:07:09.042 on 5 March 2024 gives "20240305140709042".
  std::snprintf(withMillis, sizeof withMillis, "%s%03d", text, millis);
  return withMillis;
}

std::string Utils::ProductName() {
  std::string product = Engine::Application::ProductName();
  // std::remove only moves the kept characters forward, and erase then cuts off the rest: "A: B"
  // becomes "A B".
  product.erase(std::remove(product.begin(), product.end(), ':'), product.end());
  return product;
}

void Utils::ResetForTests() {
  Registry& registry = Files();
  std::lock_guard lock(registry.Mutex);
  // Forgets names and kinds only; the files on disk stay.
  registry.Files.clear();
}

}  // namespace Qzt::Debugging
