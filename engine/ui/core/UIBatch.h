#pragma once
// What the UI drawer makes of a canvas each frame: its graphics in draw
// order, merged into batches of one material, one texture and one clip
// rectangle, each batch a submesh of the canvas's mesh. Kept after the
// frame so that tests (and the null renderer) can see what was drawn.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderState.h"
#include "engine/render/TextureRef.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class Graphic;

struct UIBatch {
  // The graphic's material for rendering, as given (not the drawn copy).
  const Material* sourceMaterial = nullptr;
  std::uint64_t sourceVersion = 0;
  // The copy drawn: the source with the texture and the clip rectangle set.
  std::shared_ptr<Material> material;
  TextureRef texture;
  bool clipped = false;
  Rect clipRect;  // in the root canvas's space, when clipped
  // The rect mask's edge softness in canvas units (drawn by the shader;
  // a canvas turned off the world's axes is clipped hard on the CPU).
  Vector2 clipSoftness{0.0f};
  // Stencil masks: the test and write of the batch, whether it draws
  // colour (a hidden mask graphic does not) and whether fragments without
  // alpha are dropped (a mask's own passes).
  StencilState stencil;
  bool colorWrite = true;
  bool alphaClip = false;
  int submesh = 0;
  int vertexCount = 0;
  int indexCount = 0;
  int graphicCount = 0;
  // The sorting order of the canvas the batch belongs to (nested canvases
  // with overrideSorting sort on their own).
  int sortingOrder = 0;
  const Canvas* canvas = nullptr;
};

struct CanvasDrawList {
  std::vector<UIBatch> batches;
  // Graphics drawn, in draw order (for raycasts and tests).
  std::vector<Graphic*> graphics;
  int culledGraphics = 0;
  std::shared_ptr<Mesh> mesh;
  std::int64_t frame = -1;  // the render frame it was built for
};

// The UI's share of a rendered frame.
struct UIFrameStats {
  int canvases = 0;       // root canvases drawn
  int batches = 0;
  int drawCalls = 0;      // overlay draws (the cameras count camera and world canvases)
  int graphics = 0;       // drawn
  int culledGraphics = 0; // left out by a rect mask
  int vertices = 0;
};

}  // namespace Engine::UI
