#pragma once
// RenderDevice: what the scene-facing renderer asks of a back-end. The
// OpenGL device draws; the null device keeps the same calls and draws
// nothing, so everything above it (cameras, culling, sorting, render
// textures, statistics) runs the same with no display and no GL.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace Engine {

class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;

enum class RendererBackend { Auto, OpenGL, Null };

// A rectangle of whole pixels from the bottom-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect& a, const PixelRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
};

struct ViewState {
  Matrix4x4 view{1.0f};        // world to camera (camera looks along -Z)
  Matrix4x4 projection{1.0f};  // camera to clip space (OpenGL convention)
  Vector3 position{0.0f};
};

struct SceneLighting {
  bool hasDirectional = false;
  Vector3 direction{0.0f, -1.0f, 0.0f};  // where the light shines to, world space
  Color color = Color::white();          // colour times intensity
  Color ambient = Color(0.2f, 0.2f, 0.2f, 1.0f);
};

struct DrawCommand {
  const Mesh* mesh = nullptr;
  int submesh = 0;
  const Material* material = nullptr;
  // Values of this renderer laid over the material's; may be null.
  const MaterialPropertyBlock* properties = nullptr;
  Matrix4x4 model{1.0f};
  // Joint palette for skinning (see Renderer::drawJointMatrices); null
  // draws the mesh as stored.
  const std::vector<Matrix4x4>* joints = nullptr;
};

// What the device holds for the frames: texture memory (uploaded
// pictures, render textures and the window's targets) and buffer memory
// (meshes' vertices and indices), in bytes.
struct GpuMemory {
  std::int64_t textureBytes = 0;
  std::int64_t bufferBytes = 0;
};

// One uploaded picture the device holds: its asset's name, size and bytes
// (mip levels included).
struct HeldTexture {
  std::string name;
  int width = 0;
  int height = 0;
  std::int64_t bytes = 0;
};

class RenderDevice {
public:
  virtual ~RenderDevice() = default;

  virtual RendererBackend backend() const = 0;
  // For logs: "OpenGL 4.5 (Core Profile) Mesa ... llvmpipe" or "null".
  virtual std::string description() const = 0;

  virtual void BeginFrame() = 0;
  // Composes the window's scene target into the window and, when present
  // is set, shows it.
  virtual void EndFrame(bool present) = 0;

  // The window's scene target: sceneWidth x sceneHeight pixels (the render
  // scale applied) with that many samples, shown at the window's size.
  virtual void ConfigureWindowTarget(int sceneWidth, int sceneHeight, int windowWidth, int windowHeight,
                                     int samples) = 0;

  virtual bool CreateRenderTexture(const RenderTexture& texture) = 0;
  // From here to the end of the frame, draws into the window's scene target
  // go to its single-sampled picture: what was drawn so far is resolved into
  // it first, the colour when keepColor and the depth and stencil when
  // keepDepth (a camera that clears them next needs neither copied). Nothing
  // for a target without samples, a render texture, or a device that does
  // not sample.
  virtual void EndMultisampling(bool keepColor, bool keepDepth) {
    (void)keepColor;
    (void)keepDepth;
  }
  // Null: the window's scene target.
  virtual void SetRenderTarget(const RenderTexture* target) = 0;
  virtual void SetViewport(const PixelRect& viewport) = 0;
  virtual void Clear(bool color, bool depth, const Color& clearColor) = 0;
  virtual void SetView(const ViewState& view, const SceneLighting& lighting) = 0;
  virtual void Draw(const DrawCommand& command) = 0;

  // The colour pixels of a render texture, or (source null) of the window
  // as last composed, bottom row first. False when there is nothing to read.
  virtual bool ReadPixels(const RenderTexture* source, std::vector<Color32>& pixels, int& width, int& height) = 0;

  // GPU milliseconds of the last frame whose timing has come back, or -1
  // where the device cannot time.
  virtual double lastGpuFrameMs() const { return -1.0; }
  // Zero where nothing is held (the null device).
  virtual GpuMemory memory() const { return {}; }
  // The pictures held, the largest first (none on the null device).
  virtual std::vector<HeldTexture> heldTextures() const { return {}; }
  // Swap interval; false when the device has no window to pace.
  virtual bool SetSwapInterval(int interval) {
    (void)interval;
    return false;
  }
};

}  // namespace Engine
