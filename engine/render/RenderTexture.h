#pragma once
// RenderTexture: a colour image (RGBA8) with an optional depth buffer that
// cameras draw into and materials (and UI raw images) show.
//
//   auto rt = std::make_shared<RenderTexture>(512, 512, 32);
//   camera->SetTargetTexture(rt);
//   camera->Render();
//   std::shared_ptr<Texture2D> picture = rt->ReadPixels();
//
// Create allocates the GPU side (with no GPU, under the null renderer, it
// only marks the texture created); a texture that is drawn into or shown
// before Create is created then. Release frees the GPU side; the texture
// can be created again.

#include <cstdint>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/GpuResource.h"

namespace Engine {

enum class RenderTextureFormat { ARGB32 };

class RenderTexture : public Asset {
public:
  static constexpr int kMaxDimension = 16384;

  // Sizes are clamped to 1..kMaxDimension (an error is logged for a size
  // below 1). depthBits: 0 for none, 16, 24 or 32 (24 and 32 give a 32-bit
  // depth buffer where the device has one).
  RenderTexture(int width, int height, int depthBits = 24, RenderTextureFormat format = RenderTextureFormat::ARGB32);
  ~RenderTexture() override;
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;
  const char* kindName() const override { return "RenderTexture"; }

  int width() const { return m_Width; }
  int height() const { return m_Height; }
  int depth() const { return m_Depth; }
  RenderTextureFormat format() const { return m_Format; }
  // A created texture is released and created again at the new size.
  void SetSize(int width, int height);
  void SetDepth(int depthBits);
  // Multisampling: 1 (none), 2, 4 or 8; other values round down to one of them.
  int antiAliasing() const { return m_AntiAliasing; }
  void SetAntiAliasing(int samples);
  FilterMode filterMode() const { return m_FilterMode; }
  void SetFilterMode(FilterMode mode) { m_FilterMode = mode; }
  TextureWrapMode wrapMode() const { return m_WrapMode; }
  void SetWrapMode(TextureWrapMode mode) { m_WrapMode = mode; }

  bool Create();
  void Release();
  bool IsCreated() const { return m_Created; }

  // The colour pixels as a new readable texture of this size, bottom row
  // first; null with a logged error when there is nothing to read. Under
  // the null renderer the pixels are transparent black.
  std::shared_ptr<Texture2D> ReadPixels() const;
  // Into an existing texture, which takes this size.
  bool ReadPixels(Texture2D& destination) const;

  // Moves on each time a camera draws into it.
  std::uint64_t renderCount() const { return m_RenderCount; }

  // --- temporaries ---
  // A pooled texture of that description, unused by anyone else until
  // ReleaseTemporary; pooled textures unused for a few frames are freed.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                                     RenderTextureFormat format = RenderTextureFormat::ARGB32,
                                                     int antiAliasing = 1);
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
  // Textures handed out by GetTemporary and not yet given back.
  static int temporariesInUse();
  // Textures the pool holds, in use or not.
  static int temporariesPooled();
  // Frees pooled textures given back at least this many frames ago; the
  // renderer calls it once a frame.
  static void ReleaseUnusedTemporaries(int idleFrames = 3);
  static void ResetTemporariesForTests();

  // --- for renderer back-ends ---
  GpuResource* gpuData() const { return m_Gpu.get(); }
  void SetGpuData(std::unique_ptr<GpuResource> data) const { m_Gpu = std::move(data); }
  void MarkCreated() const { m_Created = true; }
  void MarkRendered() const { ++m_RenderCount; }

protected:
  void OnDestroy() override { Release(); }

private:
  int m_Width;
  int m_Height;
  int m_Depth;
  RenderTextureFormat m_Format;
  int m_AntiAliasing = 1;
  FilterMode m_FilterMode = FilterMode::Bilinear;
  TextureWrapMode m_WrapMode = TextureWrapMode::Clamp;
  mutable bool m_Created = false;
  mutable std::uint64_t m_RenderCount = 0;
  mutable std::unique_ptr<GpuResource> m_Gpu;
};

}  // namespace Engine
