/*
 * Draws meshes with materials through OpenGL 3.3 into off-screen targets and copies the finished
 * window picture to the window's own framebuffer. Meshes and render textures carry their GL
 * objects as attached data, while pictures and programs sit in maps on the device; versions and a
 * device generation tell when either must be made or uploaded again. Draw turns a command into a
 * program, an uploaded mesh, uniforms and fixed state, going through caches of what is bound, so
 * GL state changed past those caches must also be noted in them. The window targets need
 * ConfigureWindowTarget first; a frame then runs from BeginFrame through target, viewport, clear,
 * view and draw calls to EndFrame, all with the window's context current.
 */
#include "engine/render/gl/GlRenderDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/GpuResource.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlShaderSources.h"

namespace Engine {

// Texture uploads and pixel read-back hand arrays of Color32 straight to GL as RGBA bytes, so
// padding would shift every pixel after the first.
static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes for uploads");
// Vertex colours are uploaded as a tight array of four floats each, with no stride given.
static_assert(sizeof(Color) == 4 * sizeof(float), "Color must be four packed floats for uploads");

namespace {

// [SECTION] GPU objects owned by CPU-side resources

// GL names freed by resources whose owner went away; deleted at the start
// of the next frame, on the device's context. Owners may go on any thread
// (a mesh dropped by a loading task), hence the lock.
struct Garbage {
  // Guards the name lists. The byte counts are atomic instead, so that memory() can read them
  // without taking the lock.
  std::mutex mutex;
  std::vector<GLuint> buffers, vertexArrays, textures, framebuffers, renderbuffers;
  // Bytes held by mesh buffers and by render textures' targets; their
  // owners leave on any thread.
  std::atomic<std::int64_t> bufferBytes{0};
  std::atomic<std::int64_t> targetBytes{0};
};

// Counts from 1, so the generation of 0 that new GPU data starts with matches no device. Data left
// on a mesh or render texture by an earlier device fails the comparison and is rebuilt.
std::uint64_t NextGeneration() {
  static std::uint64_t next = 0;
  return ++next;
}

// The GL side of one Mesh, owned by the mesh through its GPU data. MeshFor creates it and Upload
// fills it; version is the mesh version last uploaded, and bytes is what this mesh has added to
// the shared buffer count.
struct GlMesh final : GpuResource {
  std::uint64_t generation = 0;
  std::weak_ptr<Garbage> garbage;
  GLuint vao = 0, vbo = 0, ebo = 0;
  std::uint64_t version = 0;
  std::int64_t bytes = 0;
  // May run on a thread without a GL context, so it queues names and deletes nothing itself. If
  // the device is gone the weak pointer no longer locks and the names are simply dropped.
  ~GlMesh() override {
    if (auto g = garbage.lock()) {
      std::lock_guard lock(g->mutex);
      g->vertexArrays.push_back(vao);
      g->buffers.push_back(vbo);
      g->buffers.push_back(ebo);
      g->bufferBytes -= bytes;
    }
  }
};

// An off-screen colour picture with optional depth and, when samples is above 1, a second
// multisampled framebuffer beside it. The colour texture is what others sample, blit from and read
// back, so multisampled drawing reaches them only after Resolve or EndMultisampling. A name of 0
// means that part was not made.
struct GlTarget {
  int width = 0, height = 0, samples = 1, depthBits = 0;
  GLuint fbo = 0, color = 0, depth = 0;
  GLuint msaaFbo = 0, msaaColor = 0, msaaDepth = 0;
  bool needsResolve = false;
  // Drawing has moved to the single-sampled picture for the rest of the
  // frame (EndMultisampling).
  bool singleSampled = false;

  // Ask for this again after singleSampled changes or the target is rebuilt, as the answer changes
  // with both.
  GLuint drawFbo() const { return msaaFbo != 0 && !singleSampled ? msaaFbo : fbo; }

  // With a garbage list the names are queued, and the caller must hold its mutex; with null they
  // are deleted at once, which needs the context to be current. Names are zeroed as they go, so a
  // second call does nothing more.
  void Release(Garbage* g) {
    auto drop = [](std::vector<GLuint>* list, GLuint& name, void (*now)(GLsizei, const GLuint*)) {
      if (name == 0) return;
      if (list) {
        list->push_back(name);
      } else {
        now(1, &name);
      }
      name = 0;
    };
    drop(g ? &g->framebuffers : nullptr, fbo, glDeleteFramebuffers);
    drop(g ? &g->framebuffers : nullptr, msaaFbo, glDeleteFramebuffers);
    drop(g ? &g->textures : nullptr, color, glDeleteTextures);
    drop(g ? &g->renderbuffers : nullptr, depth, glDeleteRenderbuffers);
    drop(g ? &g->renderbuffers : nullptr, msaaColor, glDeleteRenderbuffers);
    drop(g ? &g->renderbuffers : nullptr, msaaDepth, glDeleteRenderbuffers);
    // A released target then counts as zero bytes, which keeps the memory count right when its
    // owner is destroyed later.
    width = height = 0;
  }

  // What the target's colour, depth and multisampled buffers take.
  std::int64_t bytes() const {
    // Widened before multiplying so large targets do not overflow an int. For 100 x 100 with
    // 24-bit depth and 4 samples: 10000 * (4 + 4) = 80000 for the single-sampled pair, plus 10000
    // * 4 * 8 = 320000, so 400000 bytes.
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    // Mirrors DepthFormat: the 24-bit format packs depth and stencil into four bytes, the float
    // one takes eight.
    const std::int64_t depthSize = depthBits <= 0 ? 0 : depthBits <= 24 ? 4 : 8;
    const std::int64_t total = pixels * (4 + depthSize);
    if (samples <= 1) return total;
    return total + pixels * samples * (4 + depthSize);
  }
};

// The GL side of one RenderTexture, owned by it through its GPU data; made and replaced by
// TargetFor.
struct GlRenderTarget final : GpuResource {
  std::uint64_t generation = 0;
  std::weak_ptr<Garbage> garbage;
  GlTarget target;
  ~GlRenderTarget() override {
    if (auto g = garbage.lock()) {
      std::lock_guard lock(g->mutex);
      // Must come before Release, which zeroes the size that bytes() works from.
      g->targetBytes -= target.bytes();
      target.Release(g.get());
    }
  }
};

// Indexed by the numeric value of the material's depth test and of the stencil compare, so the
// order here has to stay that of the enum.
constexpr GLenum kCompareFunctions[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                        GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};

// Every depth buffer carries an 8-bit stencil (the UI's masks draw into it).
GLenum DepthFormat(int bits) {
  // Requests below 24 bits are raised to 24: asking for 16 gives GL_DEPTH24_STENCIL8 as well.
  if (bits <= 24) return GL_DEPTH24_STENCIL8;
  return GL_DEPTH32F_STENCIL8;
}

// Fills t with new GL objects and returns false with a reason when GL finds a framebuffer
// incomplete; whatever was made by then stays in t for the caller to Release. It overwrites the
// names in t without deleting them, so t must be empty on entry. It also leaves its own
// framebuffer and texture bound, so callers bind theirs again.
bool BuildTarget(GlTarget& t, int width, int height, int samples, int depthBits, int maxSamples, std::string& error) {
  t.width = width;
  t.height = height;
  // The count kept is the one really used: asking for 8 where the limit is 4 stores 4, and
  // anything below 1 stores 1.
  t.samples = std::clamp(samples, 1, std::max(1, maxSamples));
  t.depthBits = depthBits;
  glGenTextures(1, &t.color);
  glBindTexture(GL_TEXTURE_2D, t.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mip levels, and with only level 0 present the texture
  // would be incomplete and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  // A multisampled target keeps a single-sampled depth too, for the draws
  // made after its samples are resolved (EndMultisampling).
  if (depthBits > 0) {
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, DepthFormat(depthBits), width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    error = "the colour target is incomplete";
    return false;
  }
  if (t.samples > 1) {
    glGenFramebuffers(1, &t.msaaFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.msaaFbo);
    glGenRenderbuffers(1, &t.msaaColor);
    glBindRenderbuffer(GL_RENDERBUFFER, t.msaaColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.msaaColor);
    if (depthBits > 0) {
      glGenRenderbuffers(1, &t.msaaDepth);
      glBindRenderbuffer(GL_RENDERBUFFER, t.msaaDepth);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.samples, DepthFormat(depthBits), width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.msaaDepth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      error = "the multisampled target is incomplete";
      return false;
    }
  }
  return true;
}

// Averages the multisampled colour into the sampled texture if something was drawn since the last
// time. It leaves the read and draw framebuffers changed, so whoever goes on drawing must bind the
// current target again.
void Resolve(GlTarget& t) {
  if (!t.needsResolve) return;
  t.needsResolve = false;
  // With no multisampled buffer, or after EndMultisampling, drawing already went to the final
  // picture and a copy would overwrite it with older samples.
  if (t.msaaFbo == 0 || t.singleSampled) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, t.msaaFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.fbo);
  // Blits are cut to the scissor rectangle, which still holds the last viewport; the whole target
  // has to be copied. The rest of the device relies on the test being on, so it is enabled again
  // right after.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, t.width, t.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glEnable(GL_SCISSOR_TEST);
}

// [SECTION] Programs

struct UniformSlot {
  // One uniform that materials fill in, found by reflection when the program is linked. unit is
  // the texture unit for samplers and -1 for the rest; fallback is the solid texture shown when
  // the sampler has nothing usable.
  int propertyId;
  GLint location;
  GLenum type;
  int unit;
  DefaultTexture fallback;
};

// A linked program and where its uniforms live. A location of -1 means the program has no such
// active uniform, and the setters skip it. An entry with id 0 records a shader that failed.
struct Program {
  GLuint id = 0;
  GLint model = -1, view = -1, proj = -1, normalMatrix = -1, lightDir = -1, lightColor = -1, ambient = -1;
  GLint joints = -1, jointCount = -1, heightRange = -1;
  // Length of the joint matrix array as the linked program reports it; ApplyJoints sends no more
  // than this.
  int jointCapacity = 0;
  mutable int lastJointCount = -1;  // what u_JointCount holds now
  std::vector<UniformSlot> slots;
};

// Returns 0 with the compiler's log in error when the stage does not compile; otherwise the caller
// owns the shader object.
GLuint CompileStage(GLenum kind, const char* source, std::string& error) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Zeroed and filled to one less than its size, so the text ends in a null even when the log is
    // cut short.
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof(log) - 1, nullptr, log);
    error = log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// [SECTION] Textures

struct GlTexture {
  // Lets the cache, which is keyed by address, notice that the picture is gone without keeping it
  // alive.
  std::weak_ptr<Texture2D> source;
  GLuint id = 0;
  std::uint64_t version = 0;
  int width = 0, height = 0;
  FilterMode filter = FilterMode::Bilinear;
  TextureWrapMode wrap = TextureWrapMode::Repeat;
  // False until the sampler settings have been sent for the current upload; the filter and wrap
  // above are then what GL holds.
  bool paramsSet = false;
};

}  // namespace

// [SECTION] Device state

struct GlRenderDevice::Impl {
  Window& window;
  // Stamped on the GPU data this device makes; data with another stamp is treated as absent.
  std::uint64_t generation = NextGeneration();
  // The device holds the one lasting reference, and resources hold weak ones, so dropping it here
  // cuts them all off at once.
  std::shared_ptr<Garbage> garbage = std::make_shared<Garbage>();
  int maxSamples = 1;
  bool mirrorClampToEdge = false;

  GlTarget scene;       // what cameras with no target texture draw into
  GlTarget present;     // window-sized; scene when the sizes match
  bool presentIsScene = true;
  int windowWidth = 0, windowHeight = 0;

  // The render texture being drawn into, or null for the window scene. BindRenderTexture compares
  // against it to avoid sampling the picture under the brush.
  const RenderTexture* currentTexture = nullptr;
  // Where draws go. It points either at scene or into the GPU data of a render texture, and owns
  // neither.
  GlTarget* current = nullptr;
  PixelRect viewport;

  // Keyed by shader name, so shaders of one name share a program. Callers keep pointers to the
  // entries, which stay valid while others are inserted.
  std::unordered_map<std::string, Program> programs;
  std::unordered_map<const Texture2D*, GlTexture> textures;
  GLuint white = 0, black = 0, grey = 0;
  std::int64_t frames = 0;

  ViewState view;
  SceneLighting lighting;

  // What is bound, to skip repeated state changes.
  GLuint boundProgram = 0;
  GLuint boundVao = 0;
  // For these state fields -1 means unknown: no real setting equals it, so the first material sets
  // every one of them.
  int blend = -1;
  int cull = -1;
  int frontCW = -1;
  int zWrite = -1;
  int zTest = -1;
  int colorWrite = -1;
  bool stencilKnown = false;
  StencilState stencil;
  const Program* viewSetFor = nullptr;
  // Raised by SetView. It starts at 1 while a program missing from the map below reads as 0, so a
  // program's first use sends the view and lights.
  std::uint64_t viewSerial = 1;
  std::unordered_map<GLuint, std::uint64_t> programViewSerial;
  // Together with the version, property block and program fields below, the key of what
  // ApplyMaterial last sent.
  const Material* lastMaterial = nullptr;
  std::uint64_t lastMaterialVersion = 0;
  const MaterialPropertyBlock* lastProps = nullptr;
  std::uint64_t lastPropsVersion = 0;
  GLuint lastMaterialProgram = 0;

  // A ring of timer queries. Results arrive some frames late, and reading one too early would make
  // the CPU wait for the GPU, so up to four can be outstanding.
  std::array<GLuint, 4> queries{};
  std::array<bool, 4> queryPending{};
  int queryHead = 0;
  bool queryActive = false;
  // Stays negative until a first measurement arrives.
  double gpuMs = -1.0;

  explicit Impl(Window& w) : window(w) {}

  // Deletes the queued names in one go. The lock is held throughout so that an owner leaving on
  // another thread cannot add to a list between its deletion and its clear.
  void CollectGarbage() {
    Garbage& g = *garbage;
    std::lock_guard lock(g.mutex);
    if (!g.buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(g.buffers.size()), g.buffers.data());
    if (!g.vertexArrays.empty()) {
      // Deleting the bound vertex array makes GL fall back to 0. Were the cache not to follow, a
      // new mesh given the same name would be taken as bound already.
      for (GLuint v : g.vertexArrays)
        if (v == boundVao) boundVao = 0;
      glDeleteVertexArrays(static_cast<GLsizei>(g.vertexArrays.size()), g.vertexArrays.data());
    }
    if (!g.textures.empty()) glDeleteTextures(static_cast<GLsizei>(g.textures.size()), g.textures.data());
    if (!g.framebuffers.empty()) glDeleteFramebuffers(static_cast<GLsizei>(g.framebuffers.size()), g.framebuffers.data());
    if (!g.renderbuffers.empty())
      glDeleteRenderbuffers(static_cast<GLsizei>(g.renderbuffers.size()), g.renderbuffers.data());
    g.buffers.clear();
    g.vertexArrays.clear();
    g.textures.clear();
    g.framebuffers.clear();
    g.renderbuffers.clear();
  }

  GLuint MakeSolidTexture(Color32 c) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &c);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return id;
  }

  // Makes the next ApplyMaterial run in full. Texture uploads, resolves and the check against the
  // current target happen in there, so a skipped call after a target switch could leave a stale
  // binding.
  void InvalidateMaterialCache() {
    lastMaterial = nullptr;
    lastProps = nullptr;
  }

  // --- targets ---

  GlTarget* TargetFor(const RenderTexture& texture) {
    // The cast gives null when the texture has no GPU data yet, and that leads to building it.
    auto* data = dynamic_cast<GlRenderTarget*>(texture.gpuData());
    const int samples = texture.antiAliasing();
    // The wanted sample count is clamped just as BuildTarget does it. Comparing the raw request
    // would rebuild the target on every use whenever more samples are asked for than the driver
    // allows.
    if (data != nullptr && data->generation == generation && data->target.width == texture.width() &&
        data->target.height == texture.height() && data->target.depthBits == texture.depth() &&
        data->target.samples == std::clamp(samples, 1, std::max(1, maxSamples))) {
      return &data->target;
    }
    auto fresh = std::make_unique<GlRenderTarget>();
    fresh->generation = generation;
    fresh->garbage = garbage;
    std::string error;
    if (!BuildTarget(fresh->target, texture.width(), texture.height(), samples, texture.depth(), maxSamples, error)) {
      Log::Error("RenderTexture '" + texture.name() + "': " + error);
      // Deletes at once, as this runs on the device's context, and zeroes the size. The destructor
      // then takes nothing off the byte count, to which this target was never added.
      fresh->target.Release(nullptr);
      texture.SetGpuData(nullptr);
      return nullptr;
    }
    // Taken before the owner is moved into the texture; the object itself stays where it is.
    GlTarget* result = &fresh->target;
    garbage->targetBytes += fresh->target.bytes();
    texture.SetGpuData(std::move(fresh));
    texture.MarkCreated();
    // Building bound other framebuffers; put back what was current.
    if (current) glBindFramebuffer(GL_FRAMEBUFFER, current->drawFbo());
    return result;
  }

  // Only resolves; the caller is expected to bind a target next.
  void LeaveCurrentTarget() {
    if (current) {
      Resolve(*current);
    }
  }

  void BindTarget(GlTarget* t) {
    current = t;
    glBindFramebuffer(GL_FRAMEBUFFER, t ? t->drawFbo() : 0);
  }

  // Sizes are in pixels: the scene may be smaller or larger than the window, for example 960 x 540
  // drawn for a 1920 x 1080 window, and then a second target of window size is made. Deletes the
  // old targets at once, so the context must be current.
  bool RebuildWindowTargets(int sceneW, int sceneH, int winW, int winH, int samples) {
    std::string error;
    scene.Release(nullptr);
    present.Release(nullptr);
    // A 24-bit depth with its stencil: four bytes a sample. The 32-bit float
    // depth takes eight (its stencil padded), and clearing those samples
    // each frame is the largest fixed cost of a software renderer's frame.
    if (!BuildTarget(scene, sceneW, sceneH, samples, 24, maxSamples, error)) {
      Log::Error("Window scene target: " + error);
      return false;
    }
    presentIsScene = sceneW == winW && sceneH == winH;
    if (!presentIsScene && !BuildTarget(present, winW, winH, 1, 0, maxSamples, error)) {
      Log::Error("Window target: " + error);
      return false;
    }
    windowWidth = winW;
    windowHeight = winH;
    return true;
  }

  GlTarget& presentTarget() { return presentIsScene ? scene : present; }

  // Brings the window picture up to date in presentTarget(). Resolving comes first because a
  // multisampled blit cannot change size; the scaling is a second, filtered blit. Leaves other
  // framebuffers bound.
  void ComposeWindow() {
    Resolve(scene);
    if (!presentIsScene) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.fbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, present.fbo);
      glDisable(GL_SCISSOR_TEST);
      glBlitFramebuffer(0, 0, scene.width, scene.height, 0, 0, present.width, present.height, GL_COLOR_BUFFER_BIT,
                        GL_LINEAR);
      glEnable(GL_SCISSOR_TEST);
    }
  }

  // --- textures ---

  GLuint Fallback(DefaultTexture d) const {
    switch (d) {
      case DefaultTexture::Black: return black;
      case DefaultTexture::Grey: return grey;
      default: return white;
    }
  }

  // Sets the texture bound to the active unit; the settings stay with that texture. Trilinear
  // without mip levels drops to linear, since a mip filter on a texture lacking levels makes it
  // unusable for sampling.
  void ApplySampler(FilterMode filter, TextureWrapMode wrap, bool mipmaps) {
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    if (filter == FilterMode::Point) {
      minFilter = magFilter = GL_NEAREST;
    } else if (filter == FilterMode::Trilinear && mipmaps) {
      minFilter = GL_LINEAR_MIPMAP_LINEAR;
    }
    GLint w = GL_REPEAT;
    switch (wrap) {
      case TextureWrapMode::Repeat: w = GL_REPEAT; break;
      case TextureWrapMode::Clamp: w = GL_CLAMP_TO_EDGE; break;
      case TextureWrapMode::Mirror: w = GL_MIRRORED_REPEAT; break;
      // Mirroring once needs a newer GL or an extension, detected in Create; elsewhere it repeats
      // mirrored.
      case TextureWrapMode::MirrorOnce: w = mirrorClampToEdge ? GL_MIRROR_CLAMP_TO_EDGE : GL_MIRRORED_REPEAT; break;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
  }

  // Binds the texture to the active unit.
  void BindTexture2D(const std::shared_ptr<Texture2D>& texture, DefaultTexture fallback) {
    // Uploads happen here, on first use and whenever the version or size has changed, so a picture
    // that is never drawn takes no GPU memory.
    const Texture2D* key = texture.get();
    auto it = textures.find(key);
    if (it != textures.end() && it->second.source.expired()) {
      // A new texture at the address of one that is gone.
      glDeleteTextures(1, &it->second.id);
      textures.erase(it);
      it = textures.end();
    }
    // Pixels handed over are here already, as uploaded at this version.
    const bool handed = texture->pixelsHandedToRenderer() && it != textures.end() &&
                        it->second.version == texture->version() && it->second.width == texture->width() &&
                        it->second.height == texture->height();
    // A pixel array that does not match the size would make the upload read past its end. The
    // check is waived for pixels already handed over, because the GL copy is then the one in use.
    if (texture->IsDestroyed() || texture->width() == 0 || texture->height() == 0 ||
        (!handed && texture->rawPixels().size() != static_cast<std::size_t>(texture->width()) * texture->height())) {
      glBindTexture(GL_TEXTURE_2D, Fallback(fallback));
      return;
    }
    if (it == textures.end()) {
      GlTexture t;
      t.source = texture;
      glGenTextures(1, &t.id);
      // The new entry has width 0, which no picture reaching this line has, so the comparison
      // below uploads it whatever its version number is.
      it = textures.emplace(key, t).first;
    }
    GlTexture& t = it->second;
    glBindTexture(GL_TEXTURE_2D, t.id);
    const bool mipmaps = texture->filterMode() == FilterMode::Trilinear;
    if (t.version != texture->version() || t.width != texture->width() || t.height != texture->height()) {
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   texture->rawPixels().data());
      if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
      t.version = texture->version();
      t.width = texture->width();
      t.height = texture->height();
      // Forces the sampler settings to be sent again after an upload.
      t.paramsSet = false;
      // A later change of filter makes its mip levels from the base level
      // kept here.
      texture->HandPixelsToRenderer();
    }
    if (!t.paramsSet || t.filter != texture->filterMode() || t.wrap != texture->wrapMode()) {
      // A switch to trilinear needs the smaller levels made first, here from level 0 on the GPU
      // since the CPU pixels may be gone.
      if (mipmaps && t.filter != FilterMode::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
      ApplySampler(texture->filterMode(), texture->wrapMode(), mipmaps);
      t.filter = texture->filterMode();
      t.wrap = texture->wrapMode();
      t.paramsSet = true;
    }
  }

  void BindRenderTexture(const std::shared_ptr<RenderTexture>& texture, DefaultTexture fallback) {
    if (texture.get() == currentTexture || texture->IsDestroyed()) {
      // Reading the texture being drawn into is undefined; show the fallback.
      glBindTexture(GL_TEXTURE_2D, Fallback(fallback));
      return;
    }
    GlTarget* t = TargetFor(*texture);
    if (t == nullptr) {
      glBindTexture(GL_TEXTURE_2D, Fallback(fallback));
      return;
    }
    // A draw may be half set up at this point, and resolving moves the framebuffer bindings, so
    // the current target is bound again before the draw goes on.
    if (t->needsResolve) {
      Resolve(*t);
      if (current) glBindFramebuffer(GL_FRAMEBUFFER, current->drawFbo());
    }
    glBindTexture(GL_TEXTURE_2D, t->color);
    // Render textures have a single level, so trilinear acts as bilinear here.
    ApplySampler(texture->filterMode(), texture->wrapMode(), false);
  }

  void BindTexture(const TextureRef& ref, DefaultTexture fallback) {
    if (ref.texture2D()) {
      BindTexture2D(ref.texture2D(), fallback);
    } else if (ref.renderTexture()) {
      BindRenderTexture(ref.renderTexture(), fallback);
    } else {
      glBindTexture(GL_TEXTURE_2D, Fallback(fallback));
    }
  }

  // --- programs ---

  const Program* ProgramFor(const Shader& shader) {
    // Finds or builds the program for a shader, returning null if it has none or it failed. Create
    // runs this for the built-in shaders; others are compiled at their first draw.
    auto it = programs.find(shader.name());
    if (it != programs.end()) return it->second.id ? &it->second : nullptr;
    // The entry goes in before anything can fail. A failed shader keeps id 0, so later draws
    // return null straight away and neither compile nor log again.
    Program& p = programs[shader.name()];
    const Gl::ShaderSource src = Gl::FindShaderSource(shader.name());
    if (src.vertex == nullptr) {
      Log::Error("Shader '" + shader.name() + "' has no OpenGL program");
      return nullptr;
    }
    std::string error;
    GLuint vs = CompileStage(GL_VERTEX_SHADER, src.vertex, error);
    GLuint fs = vs ? CompileStage(GL_FRAGMENT_SHADER, src.fragment, error) : 0;
    if (!vs || !fs) {
      Log::Error("Shader '" + shader.name() + "' failed to compile: " + error);
      if (vs) glDeleteShader(vs);
      return nullptr;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // Safe to drop now: GL keeps attached shaders until the program itself is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[2048] = {};
      glGetProgramInfoLog(id, sizeof(log) - 1, nullptr, log);
      Log::Error("Shader '" + shader.name() + "' failed to link: " + log);
      glDeleteProgram(id);
      return nullptr;
    }
    p.id = id;
    // Sampler units are set below with glUniform, which writes to the program in use. boundProgram
    // follows so that UseProgram does not trust an old value.
    glUseProgram(id);
    boundProgram = id;
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    // Asks the linked program for its active uniforms. Known names go to the fixed fields, and the
    // rest become slots that a material fills by property, so a new shader property needs no
    // change here.
    for (GLint i = 0; i < count; ++i) {
      char name[128] = {};
      GLint size = 0;
      GLenum type = 0;
      glGetActiveUniform(id, static_cast<GLuint>(i), sizeof(name) - 1, nullptr, &size, &type, name);
      const GLint loc = glGetUniformLocation(id, name);
      const std::string n(name);
      if (n == "u_Model") p.model = loc;
      else if (n == "u_View") p.view = loc;
      else if (n == "u_Proj") p.proj = loc;
      else if (n == "u_NormalMatrix") p.normalMatrix = loc;
      else if (n == "u_LightDir") p.lightDir = loc;
      else if (n == "u_LightColor") p.lightColor = loc;
      else if (n == "u_Ambient") p.ambient = loc;
      else if (n == "u_JointCount") p.jointCount = loc;
      else if (n == "u_HeightRange") p.heightRange = loc;
      else if (n == "u_Joints[0]" || n == "u_Joints") {
        // GL reports an array as one uniform, named with [0], whose size is the number of
        // elements.
        p.joints = loc;
        p.jointCapacity = size;
      }
      else {
        UniformSlot slot{Shader::PropertyToID(n), loc, type, -1, DefaultTexture::White};
        // A uniform the shader does not declare as a property still gets a slot, with white as its
        // fallback.
        const int index = shader.FindPropertyIndex(slot.propertyId);
        if (index >= 0) slot.fallback = shader.GetProperty(index).defaultTexture;
        if (type == GL_SAMPLER_2D) {
          // Units are handed out in the order the samplers are reported, so two samplers get 0 and
          // 1. The assignment lasts as long as the program, and draws only bind textures to the
          // units.
          slot.unit = unit++;
          glUniform1i(loc, slot.unit);
        }
        p.slots.push_back(slot);
      }
    }
    return &p;
  }

  // Sends the joint matrices, cut to what the program can hold: 70 joints with room for 64 sends
  // the first 64. A mesh without joints sends a count of 0, so it does not inherit the count of a
  // skinned mesh drawn before it with the same program.
  void ApplyJoints(const Program& p, const std::vector<Matrix4x4>* joints) {
    if (p.jointCount < 0) return;
    int count = 0;
    if (joints != nullptr && p.joints >= 0) count = std::min(static_cast<int>(joints->size()), p.jointCapacity);
    if (count > 0) {
      glUniformMatrix4fv(p.joints, count, GL_FALSE, glm::value_ptr((*joints)[0]));
    }
    if (count != p.lastJointCount) {
      glUniform1i(p.jointCount, count);
      p.lastJointCount = count;
    }
  }

  // Makes the program current and brings its view and light uniforms up to date. Uniform values
  // belong to each program, so after SetView every program needs them once, at its next use; the
  // serial tells whether that has happened. It must run before the other uniform setters.
  void UseProgram(const Program& p) {
    if (boundProgram != p.id) {
      glUseProgram(p.id);
      boundProgram = p.id;
    }
    auto& serial = programViewSerial[p.id];
    if (serial != viewSerial) {
      serial = viewSerial;
      if (p.view >= 0) glUniformMatrix4fv(p.view, 1, GL_FALSE, glm::value_ptr(view.view));
      if (p.proj >= 0) glUniformMatrix4fv(p.proj, 1, GL_FALSE, glm::value_ptr(view.projection));
      if (p.lightDir >= 0) glUniform3fv(p.lightDir, 1, glm::value_ptr(lighting.direction));
      if (p.lightColor >= 0) {
        // With no directional light the colour goes out black, so the light adds nothing and the
        // shader needs no separate switch.
        const Color c = lighting.hasDirectional ? lighting.color : Color(0, 0, 0, 1);
        glUniform4f(p.lightColor, c.r, c.g, c.b, c.a);
      }
      if (p.ambient >= 0) glUniform4f(p.ambient, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b, 1.0f);
    }
  }

  // Sends the slots of the program, taking each value from the property block when it has one and
  // from the material otherwise. As every supported slot is written each time, nothing of the
  // previous material lingers. The program must already be current.
  void ApplyMaterial(const Program& p, const Material& m, const MaterialPropertyBlock* props) {
    // Addresses alone would miss an edited material, so versions are compared too. The program
    // belongs in the key because the values sent before live in that program.
    if (lastMaterial == &m && lastMaterialVersion == m.version() && lastProps == props &&
        (props == nullptr || lastPropsVersion == props->version()) && lastMaterialProgram == p.id) {
      return;
    }
    lastMaterial = &m;
    lastMaterialVersion = m.version();
    lastProps = props;
    lastPropsVersion = props ? props->version() : 0;
    lastMaterialProgram = p.id;
    for (const UniformSlot& s : p.slots) {
      const MaterialProperty* over = props ? props->set().Find(s.propertyId) : nullptr;
      switch (s.type) {
        case GL_FLOAT: glUniform1f(s.location, over ? over->value.x : m.GetFloat(s.propertyId)); break;
        case GL_FLOAT_VEC4: {
          const Vector4 v = over ? over->value : m.GetVector(s.propertyId);
          glUniform4f(s.location, v.x, v.y, v.z, v.w);
          break;
        }
        case GL_FLOAT_VEC3: {
          const Vector4 v = over ? over->value : m.GetVector(s.propertyId);
          glUniform3f(s.location, v.x, v.y, v.z);
          break;
        }
        case GL_SAMPLER_2D: {
          // Binding, and any upload it leads to, acts on the active unit, so the unit is chosen
          // first.
          glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(s.unit));
          TextureRef ref = over ? over->texture : m.GetTexture(s.propertyId);
          BindTexture(ref, s.fallback);
          break;
        }
        default: break;
      }
    }
    // Code elsewhere binds textures without choosing a unit, and so works on unit 0.
    glActiveTexture(GL_TEXTURE0);
  }

  // Sends only the state that differs from what was last set. Anything that changes these settings
  // directly has to update the cached value as well, as Clear does.
  void ApplyState(const Material& m, bool mirrored) {
    const int b = static_cast<int>(m.blendMode());
    if (b != blend) {
      blend = b;
      switch (m.blendMode()) {
        case BlendMode::Opaque: glDisable(GL_BLEND); break;
        case BlendMode::AlphaBlend:
          glEnable(GL_BLEND);
          // Alpha is blended apart from colour so that it adds up as coverage: 0.5 over 0.5 gives
          // 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
          glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
          break;
        case BlendMode::Additive:
          glEnable(GL_BLEND);
          // Adds light but leaves the target's alpha as it was.
          glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
          break;
      }
    }
    const int c = static_cast<int>(m.cullMode());
    if (c != cull) {
      cull = c;
      if (m.cullMode() == CullMode::Off) {
        glDisable(GL_CULL_FACE);
      } else {
        glEnable(GL_CULL_FACE);
        glCullFace(m.cullMode() == CullMode::Back ? GL_BACK : GL_FRONT);
      }
    }
    // A mirroring model matrix turns the winding around.
    const int f = mirrored ? 1 : 0;
    if (f != frontCW) {
      frontCW = f;
      glFrontFace(mirrored ? GL_CW : GL_CCW);
    }
    const int zw = m.zWrite() ? 1 : 0;
    if (zw != zWrite) {
      zWrite = zw;
      glDepthMask(zw ? GL_TRUE : GL_FALSE);
    }
    const int zt = static_cast<int>(m.zTest());
    if (zt != zTest) {
      zTest = zt;
      glDepthFunc(kCompareFunctions[zt]);
    }
    const int cw = m.colorWrite() ? 1 : 0;
    if (cw != colorWrite) {
      colorWrite = cw;
      const GLboolean on = cw ? GL_TRUE : GL_FALSE;
      glColorMask(on, on, on, on);
    }
    const StencilState& st = m.stencil();
    // Clear opens the stencil write mask and marks the state unknown, so the next draw sends it
    // whole even for an equal setting.
    if (!stencilKnown || st != stencil) {
      if (!st.enabled) {
        glDisable(GL_STENCIL_TEST);
      } else {
        // Indexed by the value of the pass operation, so the order must match its enum.
        static const GLenum ops[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(kCompareFunctions[static_cast<int>(st.compare)], st.reference,
                      static_cast<GLuint>(st.readMask));
        // The stencil changes only where both the stencil and the depth test pass.
        glStencilOp(GL_KEEP, GL_KEEP, ops[static_cast<int>(st.passOp)]);
        glStencilMask(static_cast<GLuint>(st.writeMask));
      }
      stencil = st;
      stencilKnown = true;
    }
  }

  // --- meshes ---

  GlMesh* MeshFor(const Mesh& mesh) {
    // Gives the mesh its GL objects when it has none from this device, then uploads if the version
    // differs. The pointer belongs to the mesh; replacing the mesh's GPU data ends it.
    auto* data = dynamic_cast<GlMesh*>(mesh.gpuData());
    if (data == nullptr || data->generation != generation) {
      auto fresh = std::make_unique<GlMesh>();
      fresh->generation = generation;
      fresh->garbage = garbage;
      glGenVertexArrays(1, &fresh->vao);
      glGenBuffers(1, &fresh->vbo);
      glGenBuffers(1, &fresh->ebo);
      data = fresh.get();
      mesh.SetGpuData(std::move(fresh));
    }
    if (data->version != mesh.version()) Upload(mesh, *data);
    return data;
  }

  // Packs the attributes one after another into a single buffer, each a tight block. For 24
  // vertices with positions, normals and uv0 the blocks take 288, 288 and 192 bytes, so normals
  // start at 288, uv0 at 576, and the total is 768.
  void Upload(const Mesh& mesh, GlMesh& d) {
    const std::size_t n = static_cast<std::size_t>(mesh.vertexCount());
    struct Block {
      GLuint location;
      GLint components;
      GLenum type;
      bool integer;
      const void* data;
      std::size_t bytes;
    };
    std::vector<Block> blocks;
    auto add = [&](GLuint loc, GLint comps, GLenum type, bool integer, const void* data, std::size_t elementBytes,
                   std::size_t count) {
      // An attribute whose length differs from the vertex count is left out, since GL would read
      // past its block; this also drops the empty ones.
      if (count == n && n > 0) blocks.push_back(Block{loc, comps, type, integer, data, elementBytes * n});
    };
    add(0, 3, GL_FLOAT, false, mesh.vertices().data(), sizeof(Vector3), mesh.vertices().size());
    add(1, 3, GL_FLOAT, false, mesh.normals().data(), sizeof(Vector3), mesh.normals().size());
    add(2, 4, GL_FLOAT, false, mesh.tangents().data(), sizeof(Vector4), mesh.tangents().size());
    add(3, 4, GL_FLOAT, false, mesh.colors().data(), sizeof(Color), mesh.colors().size());
    add(4, 2, GL_FLOAT, false, mesh.uv0().data(), sizeof(Vector2), mesh.uv0().size());
    add(5, 2, GL_FLOAT, false, mesh.uv1().data(), sizeof(Vector2), mesh.uv1().size());
    add(6, 4, GL_UNSIGNED_SHORT, true, mesh.joints().data(), sizeof(JointIndices), mesh.joints().size());
    add(7, 4, GL_FLOAT, false, mesh.weights().data(), sizeof(Vector4), mesh.weights().size());
    std::size_t total = 0;
    for (const Block& b : blocks) total += b.bytes;
    const GLenum usage = mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // The attribute layout and the index buffer binding are recorded in the bound vertex array, so
    // it has to be bound before everything below.
    glBindVertexArray(d.vao);
    boundVao = d.vao;
    glBindBuffer(GL_ARRAY_BUFFER, d.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, usage);
    // Arrays enabled by an earlier upload may be missing this time. Once disabled, their
    // attributes read the constant values that Create sets.
    for (GLuint loc = 0; loc < 8; ++loc) glDisableVertexAttribArray(loc);
    std::size_t offset = 0;
    for (const Block& b : blocks) {
      glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(b.bytes), b.data);
      glEnableVertexAttribArray(b.location);
      // With a buffer bound, GL takes this pointer as a byte offset into it.
      const void* at = reinterpret_cast<const void*>(offset);
      if (b.integer) {
        // Joint indices must reach the shader as integers; the other call would turn them into
        // floats.
        glVertexAttribIPointer(b.location, b.components, b.type, 0, at);
      } else {
        glVertexAttribPointer(b.location, b.components, b.type, GL_FALSE, 0, at);
      }
      offset += b.bytes;
    }
    const std::vector<std::uint32_t> indices = mesh.triangles();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), usage);
    const auto bytes = static_cast<std::int64_t>(total + indices.size() * sizeof(std::uint32_t));
    // Adds only the change: a mesh growing from 1000 to 1500 bytes adds 500. The destructor later
    // takes off the whole of d.bytes.
    garbage->bufferBytes += bytes - d.bytes;
    d.bytes = bytes;
    d.version = mesh.version();
  }

  // --- GPU timing ---

  void PollQueries() {
    // Collects the timings that are ready and passes over the rest, so it never waits for the GPU.
    for (std::size_t i = 0; i < queries.size(); ++i) {
      if (!queryPending[i]) continue;
      GLint available = 0;
      glGetQueryObjectiv(queries[i], GL_QUERY_RESULT_AVAILABLE, &available);
      if (!available) continue;
      GLuint64 ns = 0;
      glGetQueryObjectui64v(queries[i], GL_QUERY_RESULT, &ns);
      queryPending[i] = false;
      // Some drivers answer the first query of a context with a start time
      // of zero; a frame of more than ten seconds is no measurement.
      const double ms = static_cast<double>(ns) / 1.0e6;
      if (ms < 10000.0) gpuMs = ms;
    }
  }
};

// [SECTION] RenderDevice

GlRenderDevice::GlRenderDevice(Window& window) : m_Impl(std::make_unique<Impl>(window)) {}

// Returns null, with the reason in error if one was given, when the context is older than OpenGL
// 3.3. The context is made current first because even asking for the version needs one.
std::unique_ptr<GlRenderDevice> GlRenderDevice::Create(Window& window, std::string* error) {
  window.MakeCurrent();
  if (epoxy_gl_version() < 33) {
    if (error) *error = "OpenGL 3.3 is needed";
    return nullptr;
  }
  std::unique_ptr<GlRenderDevice> device(new GlRenderDevice(window));
  Impl& d = *device->m_Impl;
  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  d.maxSamples = std::max(1, maxSamples);
  d.mirrorClampToEdge = epoxy_gl_version() >= 44 || epoxy_has_gl_extension("GL_ARB_texture_mirror_clamp_to_edge");
  d.white = d.MakeSolidTexture(Color32(255, 255, 255, 255));
  d.black = d.MakeSolidTexture(Color32(0, 0, 0, 0));
  d.grey = d.MakeSolidTexture(Color32(128, 128, 128, 255));
  glGenQueries(static_cast<GLsizei>(d.queries.size()), d.queries.data());
  // Meshes without normals or colours read these constant values.
  glVertexAttrib3f(1, 0.0f, 0.0f, -1.0f);
  // Locations 1 and 3 are the normal and colour slots used in Upload; uncoloured meshes are
  // therefore drawn white.
  glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  glDisable(GL_DITHER);
  // Built-in programs are linked now rather than on first use, so the first
  // frame that shows a new material does not stall.
  for (const std::string& name : Shader::BuiltinNames()) {
    if (auto shader = Shader::Find(name)) d.ProgramFor(*shader);
  }
  if (glGetError() != GL_NO_ERROR) {
    Log::Warning("OpenGL reported an error while starting; continuing");
  }
  return device;
}

GlRenderDevice::~GlRenderDevice() {
  Impl& d = *m_Impl;
  // The deletions below act on whichever context is current, so it must be this window's.
  d.window.MakeCurrent();
  // Resources that outlive us must not queue names for a dead context.
  d.garbage.reset();
  for (auto& [key, t] : d.textures) glDeleteTextures(1, &t.id);
  for (auto& [name, p] : d.programs)
    if (p.id) glDeleteProgram(p.id);
  d.scene.Release(nullptr);
  d.present.Release(nullptr);
  GLuint solids[] = {d.white, d.black, d.grey};
  glDeleteTextures(3, solids);
  glDeleteQueries(static_cast<GLsizei>(d.queries.size()), d.queries.data());
}

std::string GlRenderDevice::description() const { return "OpenGL " + m_Impl->window.glDescription(); }

void GlRenderDevice::BeginFrame() {
  Impl& d = *m_Impl;
  // Done before any drawing, so names freed since the last frame are gone before new ones are
  // made.
  d.CollectGarbage();
  // The sweep runs on every tenth frame only, so a dropped picture can hold its GPU memory a few
  // frames longer.
  if (++d.frames % 10 == 0) {
    // Pictures gone, or destroyed while something still holds them (their
    // collection unloaded), give their storage back.
    for (auto it = d.textures.begin(); it != d.textures.end();) {
      const std::shared_ptr<Texture2D> source = it->second.source.lock();
      if (!source || source->IsDestroyed()) {
        glDeleteTextures(1, &it->second.id);
        it = d.textures.erase(it);
      } else {
        ++it;
      }
    }
  }
  // If the slot at the head still waits for its result, all four are in flight and this frame goes
  // untimed; beginning that query again would throw its result away.
  if (!d.queryActive && !d.queryPending[static_cast<std::size_t>(d.queryHead)]) {
    glBeginQuery(GL_TIME_ELAPSED, d.queries[static_cast<std::size_t>(d.queryHead)]);
    d.queryActive = true;
  }
}

// Finishes the window picture, shows it if present is true, and leaves the scene bound for the
// next frame. Without present the picture is still composed, but the window is not touched.
void GlRenderDevice::EndFrame(bool present) {
  Impl& d = *m_Impl;
  // Resolves a render texture that was still being drawn into, so it can be sampled next frame.
  d.LeaveCurrentTarget();
  d.ComposeWindow();
  if (present) {
    GlTarget& p = d.presentTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, p.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    const int w = d.window.width(), h = d.window.height();
    // The window may have been resized since its targets were made; the picture is then stretched
    // to fit, and otherwise copied pixel for pixel.
    glBlitFramebuffer(0, 0, p.width, p.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                      (w == p.width && h == p.height) ? GL_NEAREST : GL_LINEAR);
    glEnable(GL_SCISSOR_TEST);
  }
  // Ended before the swap, so waiting for the display does not count as GPU time.
  if (d.queryActive) {
    glEndQuery(GL_TIME_ELAPSED);
    d.queryPending[static_cast<std::size_t>(d.queryHead)] = true;
    d.queryHead = (d.queryHead + 1) % static_cast<int>(d.queries.size());
    d.queryActive = false;
  }
  if (present) d.window.SwapBuffers();
  d.PollQueries();
  // Has to come before BindTarget, which picks the framebuffer by this flag; the next frame thus
  // starts multisampled again.
  d.scene.singleSampled = false;
  d.BindTarget(&d.scene);
  d.currentTexture = nullptr;
  d.InvalidateMaterialCache();
}

// Cheap to call each frame: it returns at once when nothing has changed.
void GlRenderDevice::ConfigureWindowTarget(int sceneWidth, int sceneHeight, int windowWidth, int windowHeight,
                                           int samples) {
  Impl& d = *m_Impl;
  // Clamped here so that it can equal the count stored in the scene; a request above the limit
  // would otherwise rebuild the targets on every call.
  const int s = std::clamp(samples, 1, d.maxSamples);
  if (d.scene.fbo != 0 && d.scene.width == sceneWidth && d.scene.height == sceneHeight && d.scene.samples == s &&
      d.windowWidth == windowWidth && d.windowHeight == windowHeight) {
    return;
  }
  const bool wasCurrent = d.current == &d.scene;
  d.RebuildWindowTargets(sceneWidth, sceneHeight, windowWidth, windowHeight, s);
  // The scene keeps its address but has new framebuffer names, so it must be bound again even
  // though d.current still points at it.
  if (wasCurrent || d.current == nullptr) d.BindTarget(&d.scene);
}

bool GlRenderDevice::CreateRenderTexture(const RenderTexture& texture) {
  Impl& d = *m_Impl;
  GlTarget* previous = d.current;
  GlTarget* t = d.TargetFor(texture);
  if (previous) glBindFramebuffer(GL_FRAMEBUFFER, previous->drawFbo());
  return t != nullptr;
}

// Ends multisampled drawing for the rest of the frame: the samples are resolved into the plain
// picture and later draws go there. What is not kept is left undefined in that picture, so pass
// false only when the coming draws do not need it. Does nothing unless the multisampled scene is
// the current target.
void GlRenderDevice::EndMultisampling(bool keepColor, bool keepDepth) {
  Impl& d = *m_Impl;
  GlTarget& t = d.scene;
  if (d.current != &t || t.msaaFbo == 0 || t.singleSampled) return;
  // Copying a multisampled depth and stencil is the dearest blit there is
  // on a software renderer: only when the next draws test against them.
  GLbitfield bits = keepColor ? GL_COLOR_BUFFER_BIT : 0;
  if (keepDepth && t.depth != 0) bits |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  if (bits != 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.msaaFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.fbo);
    glDisable(GL_SCISSOR_TEST);
    // Depth and stencil can only be blitted with nearest filtering and between equal formats;
    // BuildTarget gives both depth buffers the same one.
    glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, t.width, t.height, bits, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
  }
  // The picture is complete from here on. A later resolve from the old samples would wipe out what
  // is drawn next.
  t.needsResolve = false;
  t.singleSampled = true;
  d.BindTarget(&t);
}

// Null selects the window scene, and so does a texture whose target cannot be built. The target
// being left is resolved first so that it can be sampled straight away.
void GlRenderDevice::SetRenderTarget(const RenderTexture* target) {
  Impl& d = *m_Impl;
  d.LeaveCurrentTarget();
  d.InvalidateMaterialCache();
  GlTarget* t = target ? d.TargetFor(*target) : &d.scene;
  // Stays null when the scene was taken in place of a failed texture, to agree with what is really
  // bound.
  d.currentTexture = t && target ? target : nullptr;
  d.BindTarget(t ? t : &d.scene);
}

void GlRenderDevice::SetViewport(const PixelRect& v) {
  Impl& d = *m_Impl;
  d.viewport = v;
  glViewport(v.x, v.y, v.width, v.height);
  // glClear ignores the viewport but obeys the scissor, so this is what keeps a clear inside a
  // camera's rectangle.
  glScissor(v.x, v.y, v.width, v.height);
}

// Clears within the rectangle set by SetViewport. A clear also obeys the write masks left by the
// last material, so they are opened first and the cached state updated to match.
void GlRenderDevice::Clear(bool color, bool depth, const Color& c) {
  Impl& d = *m_Impl;
  GLbitfield bits = 0;
  if (color) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    d.colorWrite = 1;
    glClearColor(c.r, c.g, c.b, c.a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (depth) {
    glDepthMask(GL_TRUE);
    d.zWrite = 1;
    glClearDepth(1.0);
    bits |= GL_DEPTH_BUFFER_BIT;
    // The stencil goes with the depth: masks start from nothing.
    glStencilMask(0xFF);
    d.stencilKnown = false;
    glClearStencil(0);
    bits |= GL_STENCIL_BUFFER_BIT;
  }
  if (bits) glClear(bits);
  // A clear changes the samples just as a draw does, so even a frame with nothing drawn gets
  // resolved.
  if (d.current) d.current->needsResolve = true;
}

// Only stores the values; each program receives them at its next draw through UseProgram.
void GlRenderDevice::SetView(const ViewState& view, const SceneLighting& lighting) {
  Impl& d = *m_Impl;
  d.view = view;
  d.lighting = lighting;
  d.lighting.direction = glm::normalize(lighting.direction);
  ++d.viewSerial;
}

// Draws one submesh. A missing mesh or material, an empty submesh, or no usable program means
// nothing is drawn. ProgramFor and MeshFor come first because they may change the bound program
// and vertex array, and UseProgram comes before everything that sets a uniform.
void GlRenderDevice::Draw(const DrawCommand& cmd) {
  Impl& d = *m_Impl;
  if (cmd.mesh == nullptr || cmd.material == nullptr) return;
  const Mesh& mesh = *cmd.mesh;
  const std::vector<std::uint32_t>& tris = mesh.GetTriangles(cmd.submesh);
  if (tris.empty()) return;
  const Material& material = *cmd.material;
  const Program* program = d.ProgramFor(*material.shader());
  if (program == nullptr) {
    // A shader that cannot be used is replaced by plain colour, which still reads its properties
    // from the same material, so the object stays visible.
    static const std::shared_ptr<Shader> fallback = Shader::Find("Unlit/Color");
    program = d.ProgramFor(*fallback);
    if (program == nullptr) return;
  }
  GlMesh* gm = d.MeshFor(mesh);
  d.UseProgram(*program);
  d.ApplyMaterial(*program, material, cmd.properties);
  const glm::mat3 linear(cmd.model);
  // A negative determinant means the matrix mirrors: a scale of (-1, 1, 1) gives -1, and the front
  // faces then wind clockwise.
  d.ApplyState(material, glm::determinant(linear) < 0.0f);
  if (program->model >= 0) glUniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(cmd.model));
  d.ApplyJoints(*program, cmd.joints);
  if (program->heightRange >= 0) {
    const Bounds& b = mesh.bounds();
    glUniform2f(program->heightRange, b.min().y, b.max().y);
  }
  if (program->normalMatrix >= 0) {
    // Normals need the inverse transpose to stay at right angles to a surface scaled unevenly:
    // under a scale of (2, 1, 1) a normal's x is multiplied by 0.5, not 2.
    const glm::mat3 normal = glm::transpose(glm::inverse(linear));
    glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
  }
  if (d.boundVao != gm->vao) {
    glBindVertexArray(gm->vao);
    d.boundVao = gm->vao;
  }
  // All submeshes share one index buffer. The start counts indices while GL wants bytes: a submesh
  // starting at index 36 begins at byte 144.
  const std::size_t start = static_cast<std::size_t>(mesh.GetIndexStart(cmd.submesh));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(tris.size()), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(start * sizeof(std::uint32_t)));
  if (d.current) d.current->needsResolve = true;
}

// Reads a render texture, or the composed window picture when source is null, as rows from the
// bottom up. The caller's size and pixels are changed only once a target is found. This waits for
// the GPU to finish what it was given, so it is slow within a frame.
bool GlRenderDevice::ReadPixels(const RenderTexture* source, std::vector<Color32>& pixels, int& width, int& height) {
  Impl& d = *m_Impl;
  GlTarget* t = nullptr;
  if (source) {
    t = d.TargetFor(*source);
    if (t == nullptr) return false;
    Resolve(*t);
  } else {
    d.ComposeWindow();
    t = &d.presentTarget();
  }
  if (t->fbo == 0 || t->width <= 0 || t->height <= 0) return false;
  width = t->width;
  height = t->height;
  pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // Empties errors left by earlier calls, so that the check at the end speaks for this read alone.
  while (glGetError() != GL_NO_ERROR) {
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, t->fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Resolving, composing and reading all moved the bindings; drawing can go on where it was.
  if (d.current) glBindFramebuffer(GL_FRAMEBUFFER, d.current->drawFbo());
  return glGetError() == GL_NO_ERROR;
}

// In milliseconds and a few frames old; negative until a first result has come in.
double GlRenderDevice::lastGpuFrameMs() const { return m_Impl->gpuMs; }

namespace {

// An estimate at four bytes a pixel: 256 x 256 takes 262144 bytes, or 349525 with its mip levels.
std::int64_t HeldBytes(const GlTexture& t) {
  const std::int64_t bytes = static_cast<std::int64_t>(t.width) * t.height * 4;
  // A mipmapped picture's smaller levels add a third.
  return t.filter == FilterMode::Trilinear ? bytes + bytes / 3 : bytes;
}

}  // namespace

GpuMemory GlRenderDevice::memory() const {
  const Impl& d = *m_Impl;
  GpuMemory m;
  for (const auto& [key, t] : d.textures) m.textureBytes += HeldBytes(t);
  // The shared count covers render textures only, so the window's own targets are added here.
  m.textureBytes += d.garbage->targetBytes.load() + d.scene.bytes();
  // When the sizes match, the scene is also the picture shown and must not be counted twice.
  if (!d.presentIsScene) m.textureBytes += d.present.bytes();
  m.bufferBytes = d.garbage->bufferBytes.load();
  return m;
}

std::vector<HeldTexture> GlRenderDevice::heldTextures() const {
  std::vector<HeldTexture> held;
  for (const auto& [key, t] : m_Impl->textures) {
    const std::shared_ptr<Texture2D> source = t.source.lock();
    // A picture gone since the last sweep is given back at the next.
    if (!source) continue;
    held.push_back(HeldTexture{source->name(), t.width, t.height, HeldBytes(t)});
  }
  // Largest first, with equal sizes in name order so that the list does not follow the map's
  // arbitrary order.
  std::sort(held.begin(), held.end(), [](const HeldTexture& a, const HeldTexture& b) {
    return a.bytes != b.bytes ? a.bytes > b.bytes : a.name < b.name;
  });
  return held;
}

bool GlRenderDevice::SetSwapInterval(int interval) { return m_Impl->window.SetSwapInterval(interval); }

}  // namespace Engine
