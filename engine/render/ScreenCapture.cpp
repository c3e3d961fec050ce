/*
 * Turns the window or one camera's view into a texture and, on request, a PNG file. The captures
 * that take a path build on the ones that return a texture and hand the result to WritePng, so a
 * null texture ends the chain as false before the disk is touched. A camera capture draws into a
 * temporary render texture that is released before the call returns.
 */
#include "engine/render/ScreenCapture.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/FileTarget.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
  std::vector<Color32> pixels;
  int w = 0, h = 0;
  if (!Graphics::device().ReadPixels(nullptr, pixels, w, h)) {
    Log::Error("Screenshot: the window could not be read");
    return nullptr;
  }
  auto texture = std::make_shared<Texture2D>(w, h);
  texture->SetName("Screenshot");
  if (!texture->SetPixels32(pixels)) return nullptr;
  texture->Apply();
  return texture;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
  auto texture = CaptureScreenshotAsTexture();
  return texture && WritePng(*texture, path);
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureCamera(Camera& camera, int width, int height) {
  std::shared_ptr<RenderTexture> own = camera.targetTexture();
  // One bad size replaces both: 640 x 0 takes the camera's width and height, not 640 with the
  // camera's height.
  if (width <= 0 || height <= 0) {
    width = camera.targetWidth();
    height = camera.targetHeight();
  }
  std::shared_ptr<RenderTexture> temp = RenderTexture::GetTemporary(width, height, 24);
  camera.SetTargetTexture(temp);
  camera.Render();
  // The order matters: the camera gets its own target back before anything can fail, and the
  // pixels are read before the release, after which the temporary may serve someone else.
  camera.SetTargetTexture(own);
  std::shared_ptr<Texture2D> picture = temp->ReadPixels();
  RenderTexture::ReleaseTemporary(temp);
  if (picture) picture->SetName(camera.name());
  return picture;
}

bool ScreenCapture::CaptureCamera(Camera& camera, const std::string& path, int width, int height) {
  auto texture = CaptureCamera(camera, width, height);
  return texture && WritePng(*texture, path);
}

bool ScreenCapture::WritePng(const Texture2D& texture, const std::string& path) {
  const Bytes png = texture.EncodeToPNG();
  if (png.empty()) return false;
  std::error_code ec;
  const std::filesystem::path p(path);
  // With ec the call reports failure instead of throwing; a folder that could not be made then
  // shows up in the checks below.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  if (const std::string why = FileTarget::WhyNotWritable(path); !why.empty()) {
    Log::Error("Screenshot: cannot write '" + path + "': " + why);
    return false;
  }
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  if (out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) {
    Log::Error("Screenshot: cannot write '" + path + "'");
    return false;
  }
  return true;
}

}  // namespace Engine
