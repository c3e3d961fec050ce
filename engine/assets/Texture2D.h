#pragma once
// Texture2D: an RGBA8 image. Rows run bottom to top (pixel (0, 0) is the
// bottom-left corner), as texture coordinates do. A renderer keeps its own
// copy on the graphics side and re-uploads whenever version() has moved on.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/codec/Bytes.h"
#include "engine/math/Color.h"

namespace Engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture2D : public Asset {
public:
  // Images beyond these are refused when decoding, so a hostile header
  // cannot make us allocate gigabytes.
  static constexpr int kMaxDimension = 16384;
  static constexpr std::int64_t kMaxPixels = 64ll * 1024 * 1024;

  // A transparent black image; sizes are clamped to 0..kMaxDimension.
  Texture2D(int width, int height);
  const char* kindName() const override { return "Texture2D"; }

  int width() const { return m_Width; }
  int height() const { return m_Height; }
  bool isReadable() const { return m_Readable; }
  FilterMode filterMode() const { return m_FilterMode; }
  void SetFilterMode(FilterMode mode) { m_FilterMode = mode; }
  TextureWrapMode wrapMode() const { return m_WrapMode; }
  void SetWrapMode(TextureWrapMode mode) { m_WrapMode = mode; }
  // Moves on with every change of the pixels that a renderer must upload.
  std::uint64_t version() const { return m_Version; }

  // Reading and writing pixels needs a readable texture (an error otherwise).
  // Coordinates outside the image clamp.
  Color32 GetPixel(int x, int y) const;
  std::vector<Color32> GetPixels32() const;
  void SetPixel(int x, int y, Color32 color);
  // Row by row from the bottom; the count must be width * height.
  bool SetPixels32(const std::vector<Color32>& pixels);
  // The same without a copy: the texture takes pixels and hands back its
  // former ones (a video's frames swap in this way every frame).
  bool SwapPixels32(std::vector<Color32>& pixels);
  // Publishes changes made with SetPixel; with makeNoLongerReadable the
  // pixels stay for the renderer but can no longer be read or written here.
  void Apply(bool makeNoLongerReadable = false);
  // New size, contents cleared.
  void Reinitialize(int width, int height);

  // The pixels as the renderer reads them, whatever the readable flag says
  // (empty once handed to the renderer, below).
  const std::vector<Color32>& rawPixels() const { return m_Pixels; }

  // A picture nobody reads back (the content bundles' atlases) may leave
  // its only copy with the renderer: when the process allows it
  // (SetRenderersKeepPixels), a renderer that has uploaded such a texture
  // calls HandPixelsToRenderer, and the texture keeps its size and version
  // but no pixels, and is no longer readable. Writing new pixels (loading an
  // image, Reinitialize) brings them back.
  void SetPixelsLeftToRenderer(bool allowed) { m_PixelsLeftToRenderer = allowed; }
  bool pixelsLeftToRenderer() const { return m_PixelsLeftToRenderer; }
  bool pixelsHandedToRenderer() const { return m_PixelsHanded; }
  void HandPixelsToRenderer();
  // Off by default: a process with one renderer for its whole life turns it on.
  static void SetRenderersKeepPixels(bool keep);
  static bool renderersKeepPixels();

  // Decodes PNG or JPEG bytes into this texture (size taken from the image).
  // On failure the texture is left as it was, the reason is logged and false
  // returned.
  bool LoadImage(ByteView bytes, bool markNonReadable = false);
  // Same, with the failure's reason handed back instead of logged.
  bool TryLoadImage(ByteView bytes, std::string& error, bool markNonReadable = false);
  // The image as PNG; empty (with an error) for an unreadable texture.
  Bytes EncodeToPNG() const;

protected:
  void OnDestroy() override;

private:
  bool CheckReadable(const char* what) const;

  int m_Width = 0;
  int m_Height = 0;
  std::vector<Color32> m_Pixels;
  bool m_Readable = true;
  FilterMode m_FilterMode = FilterMode::Bilinear;
  TextureWrapMode m_WrapMode = TextureWrapMode::Repeat;
  std::uint64_t m_Version = 1;
  bool m_PixelsLeftToRenderer = false;
  bool m_PixelsHanded = false;
};

}  // namespace Engine
