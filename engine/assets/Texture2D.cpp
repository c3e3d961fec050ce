/*
 * Keeps an RGBA image in memory and converts it from and to encoded image files. Pixel access
 * passes CheckReadable first, and changes meant for the renderer raise m_Version, the signal to
 * upload again. Decoding and encoding both flip the rows, because files run top to bottom and
 * m_Pixels bottom to top. The pixels can also be given up once a renderer has them, which leaves
 * the size but makes the texture unreadable until new contents arrive.
 */
#include "engine/assets/Texture2D.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace Engine {

// Rows are moved with memcpy at width * 4 bytes, which would misplace pixels if Color32 had
// padding.
static_assert(sizeof(Color32) == 4, "pixels are copied as RGBA bytes");

namespace {

// A negative size becomes 0 and so an empty image; 20000 becomes 16384.
int ClampSize(int v) { return std::clamp(v, 0, Texture2D::kMaxDimension); }

}  // namespace

// m_Pixels is sized from the clamped members, which relies on m_Width and m_Height being declared
// before it in the class.
Texture2D::Texture2D(int width, int height)
    : m_Width(ClampSize(width)), m_Height(ClampSize(height)),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), Color32(0, 0, 0, 0)) {}

bool Texture2D::CheckReadable(const char* what) const {
  if (m_Readable) return true;
  Log::Error(std::string("Texture '") + name() + "' is not readable: " + what + " is not possible");
  return false;
}

Color32 Texture2D::GetPixel(int x, int y) const {
  // The empty test also protects the clamps below, whose upper bound would be -1 for a zero-sized
  // image.
  if (!CheckReadable("GetPixel") || m_Pixels.empty()) return Color32(0, 0, 0, 0);
  x = std::clamp(x, 0, m_Width - 1);
  y = std::clamp(y, 0, m_Height - 1);
  // Row-major from the bottom: in an image 4 wide, pixel (1, 2) is index 2 * 4 + 1 = 9.
  return m_Pixels[static_cast<std::size_t>(y) * m_Width + x];
}

std::vector<Color32> Texture2D::GetPixels32() const {
  if (!CheckReadable("GetPixels32")) return {};
  return m_Pixels;
}

// Leaves m_Version alone, so many pixels can be set for one upload; the renderer learns of them
// through Apply.
void Texture2D::SetPixel(int x, int y, Color32 color) {
  if (!CheckReadable("SetPixel") || m_Pixels.empty()) return;
  x = std::clamp(x, 0, m_Width - 1);
  y = std::clamp(y, 0, m_Height - 1);
  m_Pixels[static_cast<std::size_t>(y) * m_Width + x] = color;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
  if (!CheckReadable("SetPixels32")) return false;
  if (pixels.size() != m_Pixels.size()) {
    Log::Error("Texture '" + name() + "': SetPixels32 needs " + std::to_string(m_Pixels.size()) + " pixels, got " +
               std::to_string(pixels.size()));
    return false;
  }
  m_Pixels = pixels;
  ++m_Version;
  return true;
}

// Only the buffers change hands, so the cost does not grow with the image. The caller's vector
// comes back with the same count and can be filled for the next swap.
bool Texture2D::SwapPixels32(std::vector<Color32>& pixels) {
  if (!CheckReadable("SwapPixels32")) return false;
  if (pixels.size() != m_Pixels.size()) {
    Log::Error("Texture '" + name() + "': SwapPixels32 needs " + std::to_string(m_Pixels.size()) + " pixels, got " +
               std::to_string(pixels.size()));
    return false;
  }
  m_Pixels.swap(pixels);
  ++m_Version;
  return true;
}

void Texture2D::Apply(bool makeNoLongerReadable) {
  ++m_Version;
  if (makeNoLongerReadable) m_Readable = false;
}

void Texture2D::Reinitialize(int width, int height) {
  m_Width = ClampSize(width);
  m_Height = ClampSize(height);
  m_Pixels.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), Color32(0, 0, 0, 0));
  // Undoes only the unreadable state that handing over caused. A texture locked by Apply stays
  // unreadable after a resize.
  if (m_PixelsHanded) m_Readable = true;
  m_PixelsHanded = false;
  ++m_Version;
}

namespace {
bool g_RenderersKeepPixels = false;
}

void Texture2D::SetRenderersKeepPixels(bool keep) { g_RenderersKeepPixels = keep; }
bool Texture2D::renderersKeepPixels() { return g_RenderersKeepPixels; }

void Texture2D::HandPixelsToRenderer() {
  // Needs the texture's consent and the process-wide switch; a second call does nothing. The
  // version stays put on purpose: raising it would ask the renderer to upload an image that is no
  // longer here.
  if (!m_PixelsLeftToRenderer || !g_RenderersKeepPixels || m_PixelsHanded) return;
  m_Pixels.clear();
  m_Pixels.shrink_to_fit();
  m_Readable = false;
  m_PixelsHanded = true;
}

bool Texture2D::LoadImage(ByteView bytes, bool markNonReadable) {
  std::string error;
  if (TryLoadImage(bytes, error, markNonReadable)) return true;
  Log::Error("Texture '" + name() + "': " + error);
  return false;
}

// Works in locals and assigns the members only after decoding succeeded, which is what keeps the
// old image on failure.
bool Texture2D::TryLoadImage(ByteView bytes, std::string& error, bool markNonReadable) {
  if (bytes.empty()) {
    error = "the image data is empty";
    return false;
  }
  // stb takes the length as an int, so a larger size would not survive the cast.
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
    error = "the image data is too large";
    return false;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, comp = 0;
  // Reads only the header, so the size limits below are applied before memory for the pixels is
  // allocated.
  if (!stbi_info_from_memory(data, length, &w, &h, &comp)) {
    const char* reason = stbi_failure_reason();
    error = std::string("the image cannot be decoded (") + (reason && *reason ? reason : "unknown format") + ")";
    return false;
  }
  // The product is taken in 64 bits. 16384x16384 passes both side limits but has 268435456 pixels,
  // over the 67108864 allowed.
  if (w <= 0 || h <= 0 || w > kMaxDimension || h > kMaxDimension ||
      static_cast<std::int64_t>(w) * h > kMaxPixels) {
    error = "the image is " + std::to_string(w) + "x" + std::to_string(h) + ", beyond the largest size allowed";
    return false;
  }
  // The final 4 makes stb deliver RGBA whatever the file holds; comp still reports the file's own
  // channel count.
  stbi_uc* decoded = stbi_load_from_memory(data, length, &w, &h, &comp, 4);
  if (decoded == nullptr) {
    const char* reason = stbi_failure_reason();
    error = std::string("the image cannot be decoded (") + (reason && *reason ? reason : "corrupt data") + ")";
    return false;
  }
  std::vector<Color32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
  // Files store the top row first; textures keep the bottom row first.
  for (int y = 0; y < h; ++y) {
    // With h = 3, file row 0 lands in row 2, row 1 stays and row 2 lands in row 0.
    std::memcpy(&pixels[static_cast<std::size_t>(h - 1 - y) * w], decoded + static_cast<std::size_t>(y) * rowBytes,
                rowBytes);
  }
  stbi_image_free(decoded);
  m_Width = w;
  m_Height = h;
  m_Pixels = std::move(pixels);
  m_Readable = !markNonReadable;
  m_PixelsHanded = false;
  ++m_Version;
  return true;
}

Bytes Texture2D::EncodeToPNG() const {
  if (!CheckReadable("EncodeToPNG")) return {};
  if (m_Width == 0 || m_Height == 0) {
    Log::Error("Texture '" + name() + "' is empty and cannot be encoded");
    return {};
  }
  std::vector<std::uint8_t> topDown(m_Pixels.size() * 4);
  const std::size_t rowBytes = static_cast<std::size_t>(m_Width) * 4;
  for (int y = 0; y < m_Height; ++y) {
    std::memcpy(topDown.data() + static_cast<std::size_t>(m_Height - 1 - y) * rowBytes,
                &m_Pixels[static_cast<std::size_t>(y) * m_Width], rowBytes);
  }
  Bytes out;
  // Appends to out through the context pointer, so the encoder may deliver its output in one piece
  // or several.
  auto sink = [](void* context, void* data, int size) {
    auto* buffer = static_cast<Bytes*>(context);
    const auto* p = static_cast<const std::uint8_t*>(data);
    buffer->insert(buffer->end(), p, p + size);
  };
  if (!stbi_write_png_to_func(sink, &out, m_Width, m_Height, 4, topDown.data(), static_cast<int>(rowBytes))) {
    Log::Error("Texture '" + name() + "' could not be encoded as PNG");
    return {};
  }
  return out;
}

void Texture2D::OnDestroy() {
  m_Pixels.clear();
  m_Pixels.shrink_to_fit();
  m_Width = 0;
  m_Height = 0;
  // Tells a renderer that compares versions that the contents are gone.
  ++m_Version;
}

}  // namespace Engine
