#pragma once
// ScreenCapture: pictures of the window or of one camera, as textures or
// PNG files. Under the null renderer the pictures have the right size and
// no content (transparent black).

#include <memory>
#include <string>

namespace Engine {

class Camera;
class Texture2D;

class ScreenCapture {
public:
  // The window as last shown, at the window's size.
  static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
  static bool CaptureScreenshot(const std::string& path);

  // Draws the camera (and its stack) into a width x height texture and
  // reads it back; the camera's own target is left as it was. Its viewport
  // rect applies within the picture. A size of 0 takes the size of the
  // camera's target texture, or of the screen.
  static std::shared_ptr<Texture2D> CaptureCamera(Camera& camera, int width = 0, int height = 0);
  static bool CaptureCamera(Camera& camera, const std::string& path, int width = 0, int height = 0);

  // Writes a texture as PNG, making the folder when needed. False (with a
  // logged error) when it cannot.
  static bool WritePng(const Texture2D& texture, const std::string& path);
};

}  // namespace Engine
