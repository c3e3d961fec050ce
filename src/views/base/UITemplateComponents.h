#pragma once
// Registers the engine's UI components that template files describe with
// the ComponentRegistry, each field named as the template writes it:
//
//   "RectTransform"  m_AnchoredPosition, m_SizeDelta, m_AnchorMin,
//                    m_AnchorMax, m_Pivot: two numbers each
//   "Image"          m_Color ("#rrggbb" or "#rrggbbaa"), m_RaycastTarget,
//                    m_Type ("Simple", "Sliced", "Tiled"), m_FillCenter,
//                    m_PreserveAspect, m_PixelsPerUnitMultiplier (above 0),
//                    and the picture m_Sprite: {"$asset": "<bundle>/<path>"}
//                    of a ".sprite.json" (its nine-slice border kept) or of
//                    a ".png" (the whole texture)
//   "NonDeformingSliceableImage"  the same fields as "Image"
//   "TextLabel"      m_FontSize, m_Color; centred
//   "Canvas"         a canvas over the whole window: m_RenderMode
//                    ("ScreenSpaceOverlay", the only one), m_SortingOrder
//                    (a whole number)
//   "GraphicRaycaster"  no fields: the canvas's graphics take the pointer
//
// A field it does not know, or a value of the wrong kind, fails the
// template's load with the field's name. Main thread, before any template
// is read; registering again changes nothing.

#include <memory>

namespace Engine {
class Asset;
class Sprite;
}  // namespace Engine

namespace Vesko::View {

class UITemplateComponents {
public:
  static void Register();
  // The sprite a picture reference resolved to: the sprite itself, or the
  // whole of a texture; null for any other asset.
  static std::shared_ptr<Engine::Sprite> SpriteOf(const std::shared_ptr<Engine::Asset>& asset);
};

}  // namespace Vesko::View
