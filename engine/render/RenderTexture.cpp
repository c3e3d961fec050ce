/*
 * Manages the size, format and GPU lifetime of textures that are drawn into, and a shared pool of
 * temporary ones. Requested values are corrected before they are stored or compared, so equal
 * results count as the same texture. A setter that changes a created texture frees the GPU side,
 * stores the new value and creates it again. Temporaries stay in the pool while handed out; giving
 * one back only marks it free, and the per-frame sweep drops it after it has been idle long
 * enough.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace Engine {

namespace {

// Sizes below 1 are logged, but sizes above the maximum are cut to it silently.
int ClampSize(int v, const char* what) {
  if (v < 1) {
    Log::Error(std::string("RenderTexture ") + what + " " + std::to_string(v) + " is below 1; using 1");
    return 1;
  }
  return std::min(v, RenderTexture::kMaxDimension);
}

int ValidSamples(int samples) {
  if (samples >= 8) return 8;
  if (samples >= 4) return 4;
  if (samples >= 2) return 2;
  return 1;
}

// Rounds up to the next supported depth, unlike the sample count, which rounds down: 20 bits
// become 24.
int ValidDepth(int bits) {
  if (bits <= 0) return 0;
  if (bits <= 16) return 16;
  if (bits <= 24) return 24;
  return 32;
}

// An entry holds its own reference, so a texture outlives the caller's pointer while pooled.
// idleFrames counts sweeps since it was given back.
struct PoolEntry {
  std::shared_ptr<RenderTexture> texture;
  bool inUse = false;
  int idleFrames = 0;
};

std::vector<PoolEntry>& Pool() {
  static std::vector<PoolEntry> pool;
  return pool;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Asset("RenderTexture"),
      m_Width(ClampSize(width, "width")),
      m_Height(ClampSize(height, "height")),
      m_Depth(ValidDepth(depthBits)),
      m_Format(format) {}

RenderTexture::~RenderTexture() = default;

// Compares the clamped sizes, so a request that ends at the current size keeps the GPU data and
// its pixels.
void RenderTexture::SetSize(int width, int height) {
  const int w = ClampSize(width, "width"), h = ClampSize(height, "height");
  if (w == m_Width && h == m_Height) return;
  const bool wasCreated = m_Created;
  Release();
  m_Width = w;
  m_Height = h;
  // Runs after the new size is stored because the device reads the size from this object. A
  // texture not yet created stays that way.
  if (wasCreated) Create();
}

void RenderTexture::SetDepth(int depthBits) {
  const int d = ValidDepth(depthBits);
  if (d == m_Depth) return;
  const bool wasCreated = m_Created;
  Release();
  m_Depth = d;
  if (wasCreated) Create();
}

void RenderTexture::SetAntiAliasing(int samples) {
  const int s = ValidSamples(samples);
  if (s == m_AntiAliasing) return;
  const bool wasCreated = m_Created;
  Release();
  m_AntiAliasing = s;
  if (wasCreated) Create();
}

bool RenderTexture::Create() {
  if (IsDestroyed()) {
    Log::Error("RenderTexture '" + name() + "' was destroyed and cannot be created");
    return false;
  }
  // Both are checked: a texture marked created but holding no GPU data goes to the device again.
  if (m_Created && m_Gpu) return true;
  if (!Graphics::device().CreateRenderTexture(*this)) {
    Log::Error("RenderTexture '" + name() + "' (" + std::to_string(m_Width) + "x" + std::to_string(m_Height) +
               ") could not be created");
    return false;
  }
  m_Created = true;
  return true;
}

void RenderTexture::Release() {
  m_Gpu.reset();
  m_Created = false;
}

// Failures are logged by the overload that fills the texture, so null is returned here without
// another message.
std::shared_ptr<Texture2D> RenderTexture::ReadPixels() const {
  auto texture = std::make_shared<Texture2D>(m_Width, m_Height);
  texture->SetName(name());
  if (!ReadPixels(*texture)) return nullptr;
  return texture;
}

bool RenderTexture::ReadPixels(Texture2D& destination) const {
  if (!m_Created) {
    Log::Error("RenderTexture '" + name() + "' is not created; there are no pixels to read");
    return false;
  }
  std::vector<Color32> pixels;
  int w = 0, h = 0;
  if (!Graphics::device().ReadPixels(this, pixels, w, h)) {
    Log::Error("RenderTexture '" + name() + "': reading the pixels back failed");
    return false;
  }
  // The destination is resized first so that it matches the number of pixels handed to it.
  if (destination.width() != w || destination.height() != h) destination.Reinitialize(w, h);
  if (!destination.SetPixels32(pixels)) return false;
  destination.Apply();
  return true;
}

// Matching uses corrected values: a request for 20 depth bits and 3 samples finds a free entry
// with 24 and 2. A reused texture is not cleared here, so earlier contents may remain.
std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           RenderTextureFormat format, int antiAliasing) {
  const int w = ClampSize(width, "width"), h = ClampSize(height, "height");
  const int d = ValidDepth(depthBits), s = ValidSamples(antiAliasing);
  for (PoolEntry& e : Pool()) {
    const RenderTexture& t = *e.texture;
    if (!e.inUse && t.m_Width == w && t.m_Height == h && t.m_Depth == d && t.m_Format == format &&
        t.m_AntiAliasing == s) {
      e.inUse = true;
      e.idleFrames = 0;
      return e.texture;
    }
  }
  auto texture = std::make_shared<RenderTexture>(w, h, d, format);
  texture->SetName("TempBuffer " + std::to_string(Pool().size()));
  // Set before Create, so the GPU side is allocated once with the right sample count.
  texture->SetAntiAliasing(s);
  texture->Create();
  Pool().push_back(PoolEntry{texture, true, 0});
  return texture;
}

// Entries are matched by pointer, not by description. The caller's pointer stays valid, but the
// next GetTemporary may hand the same texture to someone else.
void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  if (!texture) return;
  for (PoolEntry& e : Pool()) {
    if (e.texture == texture) {
      if (!e.inUse) Log::Warning("RenderTexture '" + texture->name() + "' was given back twice");
      e.inUse = false;
      e.idleFrames = 0;
      return;
    }
  }
  Log::Warning("RenderTexture '" + texture->name() + "' is not a temporary texture; not released");
}

int RenderTexture::temporariesInUse() {
  return static_cast<int>(std::count_if(Pool().begin(), Pool().end(), [](const PoolEntry& e) { return e.inUse; }));
}

int RenderTexture::temporariesPooled() { return static_cast<int>(Pool().size()); }

// Counts first, then frees. With idleFrames 3, a returned texture survives three sweeps and is
// dropped in the fourth; being handed out again resets its count.
void RenderTexture::ReleaseUnusedTemporaries(int idleFrames) {
  auto& pool = Pool();
  for (PoolEntry& e : pool)
    if (!e.inUse) ++e.idleFrames;
  std::erase_if(pool, [idleFrames](const PoolEntry& e) { return !e.inUse && e.idleFrames > idleFrames; });
}

void RenderTexture::ResetTemporariesForTests() {
  // Frees the GPU side explicitly, since callers may still hold references that keep the objects
  // alive after the pool is cleared.
  for (PoolEntry& e : Pool()) e.texture->Release();
  Pool().clear();
}

}  // namespace Engine
