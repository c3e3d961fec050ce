#pragma once
// The game's UI image: the engine's image in every mode but one. In sliced
// mode the sprite's border is drawn at the sprite's own pixel size (neither
// the canvas's reference pixels per unit nor pixelsPerUnitMultiplier
// scale it), and with preserveAspect a three-slice sprite (a border on one
// axis only) scales its end caps with the image's other axis, so a cap
// keeps the sprite's proportions however long the image is drawn: a
// 300 x 100 sprite with 40-pixel ends drawn 600 x 50 has caps 20 wide. A
// nine-slice is never scaled so. The sliced mesh always has all nine quads
// (36 vertices; 32 without the centre), empty ones included.
//
// Besides the engine's image it has:
// - sprite changes that keep the sprite's size skip the next layout
//   rebuild, and those that keep its texture the next material rebuild
//   (DisableSpriteOptimizations takes both back);
// - images whose sprite has no texture yet wait in a shared list and are
//   redrawn when an atlas that holds the sprite registers;
// - the texts of the tile limit and of the unreadable hit-test texture.

#include <memory>
#include <string_view>

#include "engine/ui/core/Image.h"

namespace Vesko::UI {

class NonDeformingSliceableImage : public Engine::Cloneable<NonDeformingSliceableImage, Engine::UI::Image> {
public:
  NonDeformingSliceableImage() = default;
  NonDeformingSliceableImage(const NonDeformingSliceableImage& other);
  ~NonDeformingSliceableImage() override;

  void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;
  void SetOverrideSprite(std::shared_ptr<Engine::Sprite> sprite) override;
  // The next sprite change rebuilds layout and material whatever it keeps.
  void DisableSpriteOptimizations();

  // 1 - alphaHitTestMinimumThreshold.
  float eventAlphaThreshold() const { return 1.0f - m_AlphaHitTestMinimumThreshold; }
  void SetEventAlphaThreshold(float value) { m_AlphaHitTestMinimumThreshold = 1.0f - value; }
  // Simple mode draws the sprite's own mesh where the sprite has one;
  // sprites here carry only their rectangle, which is what is drawn.
  bool useSpriteMesh() const { return m_UseSpriteMesh; }
  void SetUseSpriteMesh(bool value);
  float multipliedPixelsPerUnit() const { return pixelsPerUnit() * m_PixelsPerUnitMultiplier; }

  // Whether the image waits for its sprite's atlas; how many images do.
  bool isTracked() const { return m_Tracked; }
  static int TrackedImageCount();

  // After the image's settings were read from a file: an origin outside
  // its fill method's range becomes 0, the fill amount is clamped to 0..1.
  void OnAfterDeserialize();

  void SetAllDirty() override;

  std::string_view className() const override { return "NonDeformingSliceableImage"; }

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCanvasHierarchyChanged() override;

  // The border at sprite pixels (ends of a three-slice scaled for
  // preserveAspect), fitted to rect; the margins scaled alike.
  Engine::Vector4 GetSlicedBorders(const Engine::Rect& rect, Engine::Vector4* margins) const override;
  bool drawsEmptySlices() const override { return true; }
  void ReportTooManyTiles() const override;
  void ReportUnreadableTexture(const Engine::Texture2D& texture) const override;

private:
  // Joins the shared list when the sprite drawn has no texture yet.
  void TrackSprite();
  void Untrack();

  bool m_UseSpriteMesh = false;
  bool m_SkipLayoutUpdate = false;
  bool m_SkipMaterialUpdate = false;
  bool m_Tracked = false;
};

}  // namespace Vesko::UI
