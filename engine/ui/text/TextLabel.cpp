/*
 * Turns a label's text and properties into a mesh, relaying out when something it depends on has
 * changed. Setters store a value and mark m_LayoutDirty; the mesh rebuild reaches OnPopulateMesh,
 * which calls UpdateLayout to refill m_TextInfo and then copies its quads into submeshes.
 * Measuring takes a separate path: it builds the same settings but asks for sizes, caching them by
 * m_TextVersion, and leaves m_TextInfo alone. Two flags steer the flow: m_InPreRender while
 * listeners run, and m_HoldLayout while a finished layout is being drawn.
 */
#include "engine/ui/text/TextLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture2D.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/VertexHelper.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontAtlas.h"
#include "engine/ui/text/FontRegistry.h"
#include "engine/ui/text/TextGenerator.h"
#include "engine/ui/text/TextSpriteAsset.h"

namespace Engine::UI {

namespace {
// Rebuilds in a row that a pre-render listener may cause by setting text.
constexpr int kMaxPreRenderRelayouts = 2;
}  // namespace

TextLabel::TextLabel() = default;

// Copies the settings but no layout results, caches, pre-render listeners or atlas listener id.
// The copy therefore starts dirty with id 0, lays out for itself and registers its own atlas
// listener when enabled.
TextLabel::TextLabel(const TextLabel& other)
    : Cloneable<TextLabel, MaskableGraphic>(other),
      ILayoutElement(other),
      m_Text(other.m_Text),
      m_RichText(other.m_RichText),
      m_Font(other.m_Font),
      m_FontSize(other.m_FontSize),
      m_AutoSize(other.m_AutoSize),
      m_FontSizeMin(other.m_FontSizeMin),
      m_FontSizeMax(other.m_FontSizeMax),
      m_HorizontalAlignment(other.m_HorizontalAlignment),
      m_VerticalAlignment(other.m_VerticalAlignment),
      m_WordWrapping(other.m_WordWrapping),
      m_Overflow(other.m_Overflow),
      m_Margins(other.m_Margins),
      m_LineSpacing(other.m_LineSpacing),
      m_CharacterSpacing(other.m_CharacterSpacing),
      m_ParagraphSpacing(other.m_ParagraphSpacing),
      m_OutlineWidth(other.m_OutlineWidth),
      m_OutlineColor(other.m_OutlineColor),
      m_SpriteAsset(other.m_SpriteAsset) {}

// The registered callback captures this, so it must be gone before the label is. The id is already
// 0 if OnDisable ran.
TextLabel::~TextLabel() {
  if (m_AtlasListener != 0) FontAtlas::rebuilt().Remove(m_AtlasListener);
}

// ---------------------------------------------------------------------------
// [SECTION] properties

void TextLabel::MarkTextDirty() {
  m_LayoutDirty = true;
  // Bumped before the early return below, so cached preferred sizes also go stale when a listener
  // changes the text.
  ++m_TextVersion;
  // A listener setting text while the label renders is laid out by that
  // same rebuild; queueing another would be a rebuild dirtying itself.
  if (m_InPreRender) return;
  SetVerticesDirty();
  SetLayoutDirty();
}

void TextLabel::SetText(std::string_view text) {
  // Setting equal text is a no-op, which also lets a pre-render listener that sets the same text
  // each time settle: its second call leaves the layout clean and the loop in UpdateLayout ends.
  if (text == m_Text) return;
  // The new string is built in full before it replaces the old one, so text may be a view into
  // m_Text itself.
  m_Text = std::string(text);
  MarkTextDirty();
}

void TextLabel::SetRichText(bool value) {
  if (value == m_RichText) return;
  m_RichText = value;
  MarkTextDirty();
}

void TextLabel::SetFont(std::shared_ptr<Font> font) {
  if (font == m_Font) return;
  m_Font = std::move(font);
  MarkTextDirty();
  // A different font can mean a different atlas texture, so the material is refreshed as well as
  // the layout.
  SetMaterialDirty();
}

std::shared_ptr<Font> TextLabel::resolvedFont() const { return m_Font ? m_Font : FontRegistry::defaultFont(); }

void TextLabel::SetFontSize(float size) {
  // With 0 as the first argument, std::max turns NaN into 0 as well as negative sizes, because the
  // comparison with NaN is false.
  size = std::max(0.0f, size);
  if (size == m_FontSize) return;
  m_FontSize = size;
  MarkTextDirty();
}

void TextLabel::SetEnableAutoSizing(bool value) {
  if (value == m_AutoSize) return;
  m_AutoSize = value;
  MarkTextDirty();
}

void TextLabel::SetFontSizeMin(float size) {
  size = std::max(0.0f, size);
  if (size == m_FontSizeMin) return;
  m_FontSizeMin = size;
  MarkTextDirty();
}

void TextLabel::SetFontSizeMax(float size) {
  size = std::max(0.0f, size);
  if (size == m_FontSizeMax) return;
  m_FontSizeMax = size;
  MarkTextDirty();
}

// Colours are baked into the quads' vertices, so the layout must be made again. The text version
// and the layout system are left alone, since colour does not change the size the label asks for.
void TextLabel::SetColor(const Color& color) {
  if (color == m_Color) return;
  m_Color = color;
  m_LayoutDirty = true;
  if (!m_InPreRender) SetVerticesDirty();
}

void TextLabel::SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

void TextLabel::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
  if (horizontal == m_HorizontalAlignment && vertical == m_VerticalAlignment) return;
  m_HorizontalAlignment = horizontal;
  m_VerticalAlignment = vertical;
  MarkTextDirty();
}

// Both single-axis setters go through the virtual SetAlignment, so a subclass overriding that one
// sees these changes too.
void TextLabel::SetHorizontalAlignment(HorizontalAlignment value) { SetAlignment(value, m_VerticalAlignment); }
void TextLabel::SetVerticalAlignment(VerticalAlignment value) { SetAlignment(m_HorizontalAlignment, value); }

void TextLabel::SetWordWrapping(bool value) {
  if (value == m_WordWrapping) return;
  m_WordWrapping = value;
  MarkTextDirty();
}

void TextLabel::SetOverflowMode(TextOverflowMode mode) {
  if (mode == m_Overflow) return;
  m_Overflow = mode;
  MarkTextDirty();
}

void TextLabel::SetMargins(const Vector4& margins) {
  if (margins == m_Margins) return;
  m_Margins = margins;
  MarkTextDirty();
}

void TextLabel::SetLineSpacing(float value) {
  if (value == m_LineSpacing) return;
  m_LineSpacing = value;
  MarkTextDirty();
}

void TextLabel::SetOutlineWidth(float value) {
  // NaN and infinity are ignored, keeping the previous width; negative values become 0.
  if (value == m_OutlineWidth || !std::isfinite(value)) return;
  m_OutlineWidth = std::max(0.0f, value);
  MarkTextDirty();
}

void TextLabel::SetOutlineColor(const Color& color) {
  if (color == m_OutlineColor) return;
  m_OutlineColor = color;
  MarkTextDirty();
}

void TextLabel::SetCharacterSpacing(float value) {
  if (value == m_CharacterSpacing) return;
  m_CharacterSpacing = value;
  MarkTextDirty();
}

void TextLabel::SetParagraphSpacing(float value) {
  if (value == m_ParagraphSpacing) return;
  m_ParagraphSpacing = value;
  MarkTextDirty();
}

void TextLabel::SetSpriteAsset(std::shared_ptr<TextSpriteAsset> asset) {
  if (asset == m_SpriteAsset) return;
  m_SpriteAsset = std::move(asset);
  MarkTextDirty();
  SetMaterialDirty();
}

// ---------------------------------------------------------------------------
// [SECTION] layout

Rect TextLabel::LayoutRect() const {
  if (const RectTransform* rt = rectTransform()) return rt->rect();
  return Rect(0.0f, 0.0f, 0.0f, 0.0f);
}

float TextLabel::rasterScale() const {
  const Canvas* c = canvas();
  if (!c) return 1.0f;
  const Canvas* root = c->rootCanvas();
  const float factor = root ? root->scaleFactor() : c->scaleFactor();
  // A zero, negative or non-finite factor counts as 1; others are limited, so 0.1 gives 0.25 and
  // 10 gives 8.
  return std::isfinite(factor) && factor > 0.0f ? std::clamp(factor, 0.25f, 8.0f) : 1.0f;
}

TextGenerationSettings TextLabel::MakeGenerationSettings(const Rect& rect) const {
  TextGenerationSettings s;
  // The settings take plain pointers to the font and sprite asset and keep neither alive, so use
  // them right away rather than storing them.
  s.font = resolvedFont().get();
  s.fontSize = m_FontSize;
  s.autoSize = m_AutoSize;
  s.fontSizeMin = m_FontSizeMin;
  s.fontSizeMax = m_FontSizeMax;
  s.color = m_Color;
  s.rect = rect;
  s.margins = m_Margins;
  s.horizontalAlignment = m_HorizontalAlignment;
  s.verticalAlignment = m_VerticalAlignment;
  s.wordWrapping = m_WordWrapping;
  s.overflowMode = m_Overflow;
  s.lineSpacing = m_LineSpacing;
  s.characterSpacing = m_CharacterSpacing;
  s.paragraphSpacing = m_ParagraphSpacing;
  s.outlineWidth = m_OutlineWidth;
  s.outlineColor = m_OutlineColor;
  s.richText = m_RichText;
  s.spriteAsset = m_SpriteAsset.get();
  s.pixelsPerUnit = rasterScale();
  return s;
}

// Rect and raster scale are compared with those of the last layout, so a resize or a canvas scale
// change triggers a new one without any setter being called.
void TextLabel::UpdateLayout(bool force) {
  const Rect rect = LayoutRect();
  const float scale = rasterScale();
  if (!force && !m_LayoutDirty && rect == m_LaidOutRect && scale == m_LaidOutRasterScale) return;
  for (int pass = 0; pass <= kMaxPreRenderRelayouts; ++pass) {
    // Cleared before the listeners run, so that finding it set afterwards means one of them
    // changed something. A listener that sets new text on each call gets passes 0, 1 and 2, three
    // layouts in all; the flag then stays set and the vertices are queued again below.
    m_LayoutDirty = false;
    m_LaidOutRect = rect;
    m_LaidOutRasterScale = scale;
    TextGenerator::Generate(m_Text, MakeGenerationSettings(rect), m_TextInfo);
    m_InPreRender = true;
    m_OnPreRenderText.Invoke(*this);
    m_InPreRender = false;
    if (!m_LayoutDirty) break;
  }
  // A listener that keeps changing the text gets its last change drawn next time.
  if (m_LayoutDirty) SetVerticesDirty();
}

void TextLabel::ForceMeshUpdate(bool ignoreActiveState) {
  UpdateLayout(true);
  if (ignoreActiveState || IsActive()) {
    // The layout just made is the one to draw, even if a listener dirtied it.
    m_HoldLayout = true;
    UpdateGeometry();
    m_HoldLayout = false;
  }
}

// Holding the layout makes OnPopulateMesh take m_TextInfo as it stands, even when dirty, so vertex
// edits reach the mesh. The next real layout overwrites them.
void TextLabel::UpdateVertexData() {
  m_HoldLayout = true;
  UpdateGeometry();
  m_HoldLayout = false;
}

void TextLabel::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  if (!m_HoldLayout) UpdateLayout(false);
  m_SubMeshTextures.clear();
  for (const TextQuadBatch& batch : m_TextInfo.meshes) {
    // Skipped batches get no submesh and no texture entry, which keeps m_SubMeshTextures indexed
    // by submesh, not by batch.
    if (batch.vertices.empty()) continue;
    vh.StartSubMesh();
    m_SubMeshTextures.emplace_back(batch.texture);
    // Indices run across the whole mesh, so each batch is offset by the vertices already added.
    // With base 4 and q 1, i is 8 and the triangles are 8, 9, 10 and 10, 11, 8, sharing the
    // bottom-left to top-right diagonal.
    const int base = vh.currentVertCount();
    for (const TextVertex& v : batch.vertices) vh.AddVert(v.position, v.color, Vector4(v.uv, 0.0f, 0.0f));
    for (int q = 0; q < batch.quadCount(); ++q) {
      const int i = base + q * 4;
      vh.AddTriangle(i, i + 1, i + 2);
      vh.AddTriangle(i + 2, i + 3, i);
    }
  }
}

void TextLabel::UpdateGeometry() {
  // Has to be a copy, because OnPopulateMesh clears and refills the member during the rebuild.
  const std::vector<TextureRef> before = m_SubMeshTextures;
  MaskableGraphic::UpdateGeometry();
  // Same number of submeshes, other textures (another font, a sprite):
  // the base class only refreshes materials when the count changes.
  if (before != m_SubMeshTextures) UpdateMaterial();
}

TextureRef TextLabel::mainTexture() const { return GetTextureForSubMesh(0); }

TextureRef TextLabel::GetTextureForSubMesh(int submesh) const {
  if (submesh >= 0 && submesh < static_cast<int>(m_SubMeshTextures.size())) {
    return m_SubMeshTextures[static_cast<std::size_t>(submesh)];
  }
  // Before anything is laid out, or when the text draws nothing, submesh 0 still gets the white
  // texture; other out-of-range indices get an empty reference.
  return submesh == 0 ? TextureRef(whiteTexture()) : TextureRef();
}

void TextLabel::OnEnable() {
  if (m_AtlasListener == 0) {
    m_AtlasListener =
        FontAtlas::rebuilt().Add(this, [this](const FontAtlas*, const Texture2D* retired) { OnAtlasRebuilt(retired); });
  }
  // Atlas rebuilds go unheard while the label is disabled, so the old quads may point into a
  // retired texture and are not reused.
  m_LayoutDirty = true;
  MaskableGraphic::OnEnable();
}

void TextLabel::OnDisable() {
  if (m_AtlasListener != 0) {
    FontAtlas::rebuilt().Remove(m_AtlasListener);
    m_AtlasListener = 0;
  }
  MaskableGraphic::OnDisable();
}

// The retired texture is just compared by address. A label whose quads don't use it keeps its
// layout, and cached sizes stay valid because the text version is untouched.
void TextLabel::OnAtlasRebuilt(const Texture2D* retired) {
  if (!retired) return;
  for (const TextQuadBatch& batch : m_TextInfo.meshes) {
    if (batch.texture.get() == retired) {
      m_LayoutDirty = true;
      if (!m_InPreRender) SetVerticesDirty();
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// [SECTION] measuring

Vector2 TextLabel::GetPreferredValues(std::string_view text, float width, float /*height*/) const {
  TextGenerationSettings s = MakeGenerationSettings(LayoutRect());
  // Sizes need no quads, so mesh building is switched off.
  s.buildMesh = false;
  return TextGenerator::GetPreferredValues(text, s, width);
}

Vector2 TextLabel::GetPreferredValues(float width, float height) const { return GetPreferredValues(m_Text, width, height); }

// Combines two measurements: text 300 wide unwrapped in a rect 100 wide asks for a width of 300
// and the height it has when wrapped at 100.
Vector2 TextLabel::GetPreferredValues() const {
  const Vector2 unwrapped = GetPreferredValues(m_Text, TextGenerationSettings::kUnbounded);
  const Vector2 wrapped = GetPreferredValues(m_Text, LayoutRect().width);
  return Vector2(unwrapped.x, wrapped.y);
}

// Reads the last layout without making one, so after a setter the old size is returned until the
// next rebuild or ForceMeshUpdate.
Vector2 TextLabel::GetRenderedValues(bool onlyVisible) const {
  const Rect& r = onlyVisible ? m_TextInfo.renderedBounds : m_TextInfo.textBounds;
  return Vector2(r.width, r.height);
}

// Nothing to prepare here: sizes are measured on demand in preferredWidth and preferredHeight.
void TextLabel::CalculateLayoutInputHorizontal() {}
void TextLabel::CalculateLayoutInputVertical() {}

Vector2 TextLabel::CachedPreferredValues(PreferredCache& cache, float width) const {
  // The valid flag matters for a new label: its text version and the cache's both start at 0, so a
  // width of 0 would otherwise match a value never measured.
  if (!cache.valid || cache.version != m_TextVersion || cache.width != width) {
    cache.value = GetPreferredValues(m_Text, width);
    cache.version = m_TextVersion;
    cache.width = width;
    cache.valid = true;
  }
  return cache.value;
}

float TextLabel::preferredWidth() const {
  return CachedPreferredValues(m_PreferredUnwrapped, TextGenerationSettings::kUnbounded).x;
}

// Has its own cache, as sharing one with preferredWidth would make the two widths evict each
// other. A changed rect width misses the cache, so the height follows it without a text change.
float TextLabel::preferredHeight() const { return CachedPreferredValues(m_PreferredWrapped, LayoutRect().width).y; }

}  // namespace Engine::UI
