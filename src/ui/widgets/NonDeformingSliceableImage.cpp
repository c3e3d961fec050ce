/*
 * Limits the rebuilding an image needs when its sprite changes and keeps the ends of three-slice
 * sprites in proportion. SetSprite leaves two one-shot flags that SetAllDirty uses up. Images
 * whose active sprite has no texture wait in one static list with one shared atlas listener:
 * TrackSprite adds them, and Untrack or the listener takes them out. m_Tracked must match
 * membership of that list, and the listener is removed when the list empties.
 */
#include "ui/widgets/NonDeformingSliceableImage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/SpriteAtlas.h"

namespace Vesko::UI {

using Engine::Rect;
using Engine::Sprite;
using Engine::Vector2;
using Engine::Vector4;

namespace {

// Images whose sprite has no texture yet, and the atlas listener that is
// installed while there are any.
struct TexturelessImages {
  std::vector<Engine::Ref<NonDeformingSliceableImage>> images;
  // Zero stands for no listener installed.
  Engine::ListenerId listener = 0;
};

TexturelessImages& Textureless() {
  static TexturelessImages list;
  return list;
}

bool NearlyZero(float value) { return std::fabs(value) < 0.00001f; }

}  // namespace

// m_Tracked is not copied, because the list entry refers to the original; the copy enters the list
// through its own TrackSprite.
NonDeformingSliceableImage::NonDeformingSliceableImage(const NonDeformingSliceableImage& other)
    : Cloneable(other),
      m_UseSpriteMesh(other.m_UseSpriteMesh),
      m_SkipLayoutUpdate(other.m_SkipLayoutUpdate),
      m_SkipMaterialUpdate(other.m_SkipMaterialUpdate) {}

// A last resort after OnDisable and OnDestroy; Untrack returns at once if the image has already
// left the list.
NonDeformingSliceableImage::~NonDeformingSliceableImage() { Untrack(); }

// ---------------------------------------------------------------------------
// [SECTION] Settings

void NonDeformingSliceableImage::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (m_Sprite == sprite) return;
  if (m_Sprite) {
    // The flags must be worked out before the base call replaces m_Sprite. Swapping a 64 by 64
    // sprite for another of that size on the same texture sets both, so the next SetAllDirty
    // rebuilds only the vertices.
    const Vector2 oldSize(m_Sprite->rect().width, m_Sprite->rect().height);
    const Vector2 newSize = sprite ? Vector2(sprite->rect().width, sprite->rect().height) : Vector2(0.0f);
    m_SkipLayoutUpdate = oldSize == newSize;
    m_SkipMaterialUpdate = sprite && m_Sprite->texture() == sprite->texture();
  } else {
    // From no sprite: a sprite of (nearly) no size changes no layout, one
    // without a texture no material.
    const Vector2 newSize(sprite->rect().width, sprite->rect().height);
    // The new sprite cannot be null here, as two null pointers already returned above. The limit
    // applies to the squared length, so it means a length under 0.00001.
    m_SkipLayoutUpdate = glm::dot(newSize, newSize) < 1e-10f;
    m_SkipMaterialUpdate = sprite->texture() == nullptr;
  }
  Image::SetSprite(std::move(sprite));
  // Tracking looks at the active sprite, so it has to follow the base call.
  TrackSprite();
}

void NonDeformingSliceableImage::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
  if (m_OverrideSprite == sprite) return;
  Image::SetOverrideSprite(std::move(sprite));
  TrackSprite();
}

void NonDeformingSliceableImage::DisableSpriteOptimizations() {
  m_SkipLayoutUpdate = false;
  m_SkipMaterialUpdate = false;
}

void NonDeformingSliceableImage::SetUseSpriteMesh(bool value) {
  if (m_UseSpriteMesh == value) return;
  m_UseSpriteMesh = value;
  SetVerticesDirty();
}

void NonDeformingSliceableImage::SetAllDirty() {
  // Each flag spares a single call; the one after it marks the layout or material dirty again.
  if (m_SkipLayoutUpdate) m_SkipLayoutUpdate = false;
  else SetLayoutDirty();
  if (m_SkipMaterialUpdate) m_SkipMaterialUpdate = false;
  else SetMaterialDirty();
  SetVerticesDirty();
}

void NonDeformingSliceableImage::OnAfterDeserialize() {
  const bool linear = m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical;
  // Linear fills have two origins and the others four, so origin 2 is reset to 0 for a horizontal
  // fill but kept for a radial one.
  if (m_FillOrigin < 0 || m_FillOrigin > (linear ? 1 : 3)) m_FillOrigin = 0;
  // Only NaN is unequal to itself; clamp would let it through, so it becomes 0 here.
  m_FillAmount = m_FillAmount == m_FillAmount ? std::clamp(m_FillAmount, 0.0f, 1.0f) : 0.0f;
}

// ---------------------------------------------------------------------------
// [SECTION] Lifecycle and textureless sprites

void NonDeformingSliceableImage::OnEnable() {
  Image::OnEnable();
  // OnDisable took the image off the list, so a sprite still without a texture has to be entered
  // again.
  TrackSprite();
}

void NonDeformingSliceableImage::OnDisable() {
  Image::OnDisable();
  Untrack();
}

void NonDeformingSliceableImage::OnDestroy() {
  Untrack();
  Image::OnDestroy();
}

void NonDeformingSliceableImage::OnCanvasHierarchyChanged() {
  // The old value is saved first because the base call may refresh the cached one.
  const float before = m_CachedReferencePixelsPerUnit;
  Image::OnCanvasHierarchyChanged();
  if (before != m_CachedReferencePixelsPerUnit && (m_Type == Type::Sliced || m_Type == Type::Tiled)) SetLayoutDirty();
}

int NonDeformingSliceableImage::TrackedImageCount() {
  int count = 0;
  // Entries whose image is gone can stay in the list until the next clean-up, so they are not
  // counted.
  for (const auto& image : Textureless().images)
    if (image) ++count;
  return count;
}

void NonDeformingSliceableImage::TrackSprite() {
  const auto& s = activeSprite();
  if (m_Tracked || !s || s->texture()) return;
  TexturelessImages& list = Textureless();
  // Dead entries go first; otherwise they would make the list look occupied in the test below.
  std::erase_if(list.images, [](const Engine::Ref<NonDeformingSliceableImage>& image) { return !image; });
  if (list.images.empty()) {
    // Clean-up may have emptied the list while its listener was still installed; removing that one
    // keeps a second from running beside it.
    Engine::UI::SpriteAtlasManager::atlasRegistered().Remove(list.listener);
    list.listener = Engine::UI::SpriteAtlasManager::atlasRegistered().Add([](Engine::UI::SpriteAtlas* atlas) {
      if (atlas == nullptr) return;
      TexturelessImages& waiting = Textureless();
      // Going backwards, an erase shifts only entries that were already visited.
      for (std::size_t i = waiting.images.size(); i-- > 0;) {
        NonDeformingSliceableImage* image = waiting.images[i].get();
        // Images this atlas cannot serve go on waiting, while dead entries fall through to the
        // erase.
        if (image != nullptr && !atlas->CanBindTo(image->activeSprite().get())) continue;
        waiting.images.erase(waiting.images.begin() + static_cast<std::ptrdiff_t>(i));
        if (image == nullptr) continue;
        // The entry is already erased, so the flag is cleared before SetAllDirty and the image can
        // be tracked again.
        image->m_Tracked = false;
        image->SetAllDirty();
      }
      if (waiting.images.empty()) {
        Engine::UI::SpriteAtlasManager::atlasRegistered().Remove(waiting.listener);
        waiting.listener = 0;
      }
    });
  }
  list.images.emplace_back(this);
  m_Tracked = true;
}

void NonDeformingSliceableImage::Untrack() {
  if (!m_Tracked) return;
  m_Tracked = false;
  TexturelessImages& list = Textureless();
  // Dead entries are dropped along with this image, so they cannot keep the listener installed.
  std::erase_if(list.images, [this](const Engine::Ref<NonDeformingSliceableImage>& image) {
    return !image || image.get() == this;
  });
  if (list.images.empty()) {
    Engine::UI::SpriteAtlasManager::atlasRegistered().Remove(list.listener);
    list.listener = 0;
  }
}

// ---------------------------------------------------------------------------
// [SECTION] Sliced grid

Vector4 NonDeformingSliceableImage::GetSlicedBorders(const Rect& rect, Vector4* margins) const {
  // Without a sprite margins is not written, so the caller must give it a value beforehand.
  if (!activeSprite()) return Vector4(0.0f);
  const Sprite& s = *activeSprite();
  Vector4 border = s.border();
  Vector4 margin = s.padding();
  if (m_PreserveAspect) {
    // With no borders on y and w only the ends on x and z remain: for a sprite 50 high drawn 100
    // high, f is 2 and an end of 20 becomes 40, keeping its shape. A sprite with borders on both
    // axes is not scaled here.
    if (NearlyZero(border.y) && NearlyZero(border.w)) {
      // A horizontal three-slice: the ends follow the image's height.
      const float f = s.rect().height > 0.0f ? rect.height / s.rect().height : 1.0f;
      border.x *= f;
      border.z *= f;
      margin.x *= f;
      margin.z *= f;
    } else if (NearlyZero(border.x) && NearlyZero(border.z)) {
      // A vertical three-slice: the ends follow the image's width.
      const float f = s.rect().width > 0.0f ? rect.width / s.rect().width : 1.0f;
      border.y *= f;
      border.w *= f;
      margin.y *= f;
      margin.w *= f;
    }
  }
  // The margins carry the aspect scaling only; the fit to the rectangle below applies to the
  // borders alone.
  if (margins != nullptr) *margins = margin;
  return GetAdjustedBorders(border, rect);
}

// ---------------------------------------------------------------------------
// [SECTION] Reports

void NonDeformingSliceableImage::ReportTooManyTiles() const {
  // This only logs; it does not change the tile size itself.
  Engine::Log::Error("Too many sprite tiles on Image \"" + name() +
                     "\". The tile size will be increased. To remove the limit on the number of tiles, set the Wrap "
                     "mode to Repeat in the Image Import Settings");
}

void NonDeformingSliceableImage::ReportUnreadableTexture(const Engine::Texture2D& texture) const {
  Engine::Log::Error(
      "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. Texture '" +
      texture.name() + "' is not readable. Also make sure to disable sprite packing for this sprite.");
}

}  // namespace Vesko::UI
