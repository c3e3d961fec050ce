#pragma once
// TextLabel: rich text drawn into its RectTransform's rect.
//
// Properties change the layout lazily: the text is laid out again when the
// graphic rebuilds (before canvases draw) or on ForceMeshUpdate, which
// also refreshes textInfo() at once. Colour tags replace the label's
// colour (their alpha times the label's); the canvas renderer's tint and
// canvas groups multiply on top as for every graphic.
//
// Before a laid-out mesh goes to the canvas renderer, onPreRenderText()
// is raised with the label: listeners may read textInfo(), edit its mesh
// vertices (effects), or set new text, which is then laid out straight
// away (and the event raised again, at most twice more per rebuild).
//
// The mesh has one submesh per texture: a glyph atlas per font and size,
// and each inline sprite texture.
//
// As a layout element the label asks for its preferred size, margins
// included: the unwrapped width, and the height wrapped at its current
// width. With autosize these are measured at fontSizeMax.
//
// Subclasses (the game's rich text) override the virtual setters, build
// settings with MakeGenerationSettings and measure with GetPreferredValues.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/ILocalizeTarget.h"
#include "engine/math/MathTypes.h"
#include "engine/render/TextureRef.h"
#include "engine/runtime/Event.h"
#include "engine/ui/core/ILayoutElement.h"
#include "engine/ui/core/MaskableGraphic.h"
#include "engine/ui/text/TextAlignment.h"
#include "engine/ui/text/TextGenerationSettings.h"
#include "engine/ui/text/TextInfo.h"

namespace Engine::UI {

class Font;
class FontAtlas;
class TextSpriteAsset;

class TextLabel : public Cloneable<TextLabel, MaskableGraphic>,
                  public ILayoutElement,
                  public Localization::ILocalizeTarget {
public:
  TextLabel();
  TextLabel(const TextLabel& other);
  ~TextLabel() override;

  // --- content ---
  const std::string& text() const { return m_Text; }
  virtual void SetText(std::string_view text);
  // A Localize component on the label writes its translation here.
  void SetLocalizedText(std::string_view text) override { SetText(text); }
  bool richText() const { return m_RichText; }
  virtual void SetRichText(bool value);

  // --- font ---
  // The font set, or null for the registry's default font.
  const std::shared_ptr<Font>& font() const { return m_Font; }
  virtual void SetFont(std::shared_ptr<Font> font);
  // The font layout uses: font(), else the registry's default (null when
  // no font is loaded at all; nothing is drawn then).
  std::shared_ptr<Font> resolvedFont() const;
  float fontSize() const { return m_FontSize; }
  virtual void SetFontSize(float size);
  bool enableAutoSizing() const { return m_AutoSize; }
  virtual void SetEnableAutoSizing(bool value);
  float fontSizeMin() const { return m_FontSizeMin; }
  virtual void SetFontSizeMin(float size);
  float fontSizeMax() const { return m_FontSizeMax; }
  virtual void SetFontSizeMax(float size);
  // The size of the last layout (autosize's pick when it is on).
  float fontSizeUsed() const { return m_TextInfo.fontSize > 0.0f ? m_TextInfo.fontSize : m_FontSize; }

  // --- look ---
  void SetColor(const Color& color) override;
  float alpha() const { return m_Color.a; }
  virtual void SetAlpha(float alpha);
  HorizontalAlignment horizontalAlignment() const { return m_HorizontalAlignment; }
  VerticalAlignment verticalAlignment() const { return m_VerticalAlignment; }
  virtual void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
  virtual void SetHorizontalAlignment(HorizontalAlignment value);
  virtual void SetVerticalAlignment(VerticalAlignment value);
  bool wordWrapping() const { return m_WordWrapping; }
  virtual void SetWordWrapping(bool value);
  TextOverflowMode overflowMode() const { return m_Overflow; }
  virtual void SetOverflowMode(TextOverflowMode mode);
  // left, top, right, bottom; positive values move the text inwards.
  const Vector4& margins() const { return m_Margins; }
  virtual void SetMargins(const Vector4& margins);
  // In hundredths of an em of the font size.
  float lineSpacing() const { return m_LineSpacing; }
  virtual void SetLineSpacing(float value);
  float characterSpacing() const { return m_CharacterSpacing; }
  virtual void SetCharacterSpacing(float value);
  float paragraphSpacing() const { return m_ParagraphSpacing; }
  virtual void SetParagraphSpacing(float value);
  // The halo round glyphs in <outline> tags, in hundredths of an em; an
  // outline colour with any alpha rings every glyph (tags keep theirs).
  float outlineWidth() const { return m_OutlineWidth; }
  virtual void SetOutlineWidth(float value);
  const Color& outlineColor() const { return m_OutlineColor; }
  virtual void SetOutlineColor(const Color& color);
  // Sprites for <sprite> tags and emoji; null: the registry's default only.
  const std::shared_ptr<TextSpriteAsset>& spriteAsset() const { return m_SpriteAsset; }
  virtual void SetSpriteAsset(std::shared_ptr<TextSpriteAsset> asset);

  // --- layout results ---
  const TextInfo& textInfo() const { return m_TextInfo; }
  TextInfo& textInfo() { return m_TextInfo; }
  // Lays the text out now and hands the mesh to the canvas renderer (when
  // active, or always with ignoreActiveState).
  void ForceMeshUpdate(bool ignoreActiveState = false);
  // Hands textInfo()'s mesh, as edited, to the canvas renderer without
  // laying out again.
  void UpdateVertexData();
  Event<TextLabel&>& onPreRenderText() { return m_OnPreRenderText; }

  // Preferred size of the current text, margins included (see above).
  Vector2 GetPreferredValues() const;
  // Of the current text, wrapped at width (unbounded: unwrapped).
  Vector2 GetPreferredValues(float width, float height) const;
  // Of other text with this label's settings.
  Vector2 GetPreferredValues(std::string_view text, float width = TextGenerationSettings::kUnbounded,
                             float height = TextGenerationSettings::kUnbounded) const;
  // Size of what the last layout drew (or, with onlyVisible false, of all its lines).
  Vector2 GetRenderedValues(bool onlyVisible = true) const;

  // --- ILayoutElement ---
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1.0f; }
  int layoutPriority() const override { return 0; }

  // --- Graphic ---
  TextureRef mainTexture() const override;
  TextureRef GetTextureForSubMesh(int submesh) const override;
  void UpdateGeometry() override;

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnPopulateMesh(VertexHelper& vh) override;

  // The settings the label lays out with, for the given area.
  virtual TextGenerationSettings MakeGenerationSettings(const Rect& rect) const;
  // Glyph pixels per layout unit: the root canvas's scale factor.
  virtual float rasterScale() const;
  // Lays out into m_TextInfo when something changed (or always, with force)
  // and raises onPreRenderText.
  void UpdateLayout(bool force);
  // Every change that moves the layout: marks it, the vertices and the
  // layout system dirty.
  void MarkTextDirty();
  Rect LayoutRect() const;

  std::string m_Text;
  bool m_RichText = true;
  std::shared_ptr<Font> m_Font;
  float m_FontSize = 36.0f;
  bool m_AutoSize = false;
  float m_FontSizeMin = 18.0f;
  float m_FontSizeMax = 72.0f;
  HorizontalAlignment m_HorizontalAlignment = HorizontalAlignment::Left;
  VerticalAlignment m_VerticalAlignment = VerticalAlignment::Top;
  bool m_WordWrapping = true;
  TextOverflowMode m_Overflow = TextOverflowMode::Overflow;
  Vector4 m_Margins{0.0f};
  float m_LineSpacing = 0.0f;
  float m_CharacterSpacing = 0.0f;
  float m_ParagraphSpacing = 0.0f;
  float m_OutlineWidth = 8.0f;
  Color m_OutlineColor{0.0f, 0.0f, 0.0f, 0.0f};
  std::shared_ptr<TextSpriteAsset> m_SpriteAsset;

  TextInfo m_TextInfo;
  bool m_LayoutDirty = true;
  Rect m_LaidOutRect;
  float m_LaidOutRasterScale = 0.0f;

private:
  struct PreferredCache {
    std::uint64_t version = 0;
    float width = 0.0f;
    Vector2 value{0.0f};
    bool valid = false;
  };
  void OnAtlasRebuilt(const Texture2D* retired);
  Vector2 CachedPreferredValues(PreferredCache& cache, float width) const;

  std::uint64_t m_TextVersion = 0;
  mutable PreferredCache m_PreferredUnwrapped;
  mutable PreferredCache m_PreferredWrapped;
  Event<TextLabel&> m_OnPreRenderText;
  bool m_InPreRender = false;
  bool m_HoldLayout = false;
  std::vector<TextureRef> m_SubMeshTextures;
  ListenerId m_AtlasListener = 0;
};

}  // namespace Engine::UI
