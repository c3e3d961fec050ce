/*
 * Builds the whole analysis screen in code: a canvas with a title bar, the grid, the log and score
 * lists, the step buttons and a floating info box, plus a camera and an event system on request.
 * BuildAnalysisScene lays out the areas and passes the finished components to the view in one
 * Parts structure; BuildAnalysisGrid makes the grid and its tabs and can be called by itself. Both
 * rest on small helpers that create a rect, place it and add a face or a label, and on functions
 * that make one template of each repeated piece.
 */
#include "views/analysis/AnalysisScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/StandaloneInputModule.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "views/analysis/SuggestionLogView.h"
#include "views/analysis/SuggestionLogViewEntry.h"
#include "views/analysis/SuggestionScoreView.h"
#include "views/analysis/SuggestionScoreViewEntry.h"
#include "views/analysis/VeskoAnalysisGameControls.h"
#include "views/analysis/VeskoAnalysisView.h"
#include "views/analysis/VeskoAnalysisViewFloatingInfoBox.h"
#include "views/analysis/VeskoAnalysisViewTitleBar.h"
#include "views/analysis/ViriSheetAnalysisColumnHeaderView.h"
#include "views/analysis/ViriSheetAnalysisEntryDeductionView.h"
#include "views/analysis/ViriSheetAnalysisEntryProbabilityView.h"
#include "views/analysis/ViriSheetAnalysisEntryView.h"
#include "views/analysis/ViriSheetAnalysisRowHeaderView.h"
#include "views/analysis/ViriSheetAnalysisView.h"

namespace Vesko::View::Analysis {

using namespace Engine;
using namespace Engine::UI;

namespace {

// --- style -------------------------------------------------------------------

namespace Style {
// The surfaces get lighter step by step from kBackdrop through kPanel, kSection and kCell to
// kControl, so nested faces stay apart by brightness alone.
const Color kBackdrop(0.07f, 0.08f, 0.11f);
const Color kPanel(0.11f, 0.13f, 0.17f);
const Color kSection(0.15f, 0.17f, 0.22f);
const Color kCell(0.19f, 0.21f, 0.27f);
const Color kControl(0.24f, 0.28f, 0.36f);
const Color kAccent(0.32f, 0.55f, 0.92f);
const Color kText(0.91f, 0.93f, 0.96f);
const Color kDimText(0.62f, 0.67f, 0.75f);
const Color kDivider(0.50f, 0.56f, 0.68f);
// kHas, kLacks and kInvalid colour the verdicts in EntryTemplate. kLacks is also the face of the
// info box's close button, so a change shows there too.
const Color kHas(0.33f, 0.80f, 0.47f);
const Color kLacks(0.86f, 0.36f, 0.36f);
const Color kInvalid(0.98f, 0.62f, 0.16f);
constexpr float kTitleBarHeight = 44.0f;
constexpr float kMargin = 10.0f;
constexpr float kLineHeight = 22.0f;
constexpr float kDividerThickness = 2.0f;
}  // namespace Style

// Old answers cool, recent ones warm.
ColourGradient ResponseGradient() { return {{{0.0f, Color(0.35f, 0.78f, 0.98f)}, {1.0f, Color(0.99f, 0.55f, 0.25f)}}}; }

// Low numbers fade into the cell, high ones stand out.
ColourGradient NumberGradient() {
  // The middle stop sends the lower half from grey to yellow and the upper half from yellow to
  // green; without it grey would blend straight into green.
  return {{{0.0f, Color(0.50f, 0.54f, 0.62f)}, {0.5f, Color(0.96f, 0.84f, 0.36f)}, {1.0f, Color(0.42f, 0.92f, 0.52f)}}};
}

// --- pictures ----------------------------------------------------------------

enum class EGlyph { Disc, Cross };

// White shapes on a transparent ground, tinted by the images that show them.
std::shared_ptr<Sprite> GlyphSprite(EGlyph glyph) {
  // The radii and widths below are in pixels of this 32 by 32 picture. Changing kSize alone moves
  // the centre but leaves the shapes at their old size.
  constexpr int kSize = 32;
  auto texture = std::make_shared<Texture2D>(kSize, kSize);
  // Clamping keeps filtering at the border from taking in pixels of the opposite edge.
  texture->SetWrapMode(TextureWrapMode::Clamp);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Half a pixel is added to measure from the pixel's middle: x = 15 and x = 16 lie at -0.5
      // and 0.5, which keeps the shape symmetric.
      const float dx = static_cast<float>(x) + 0.5f - kSize / 2.0f;
      const float dy = static_cast<float>(y) + 0.5f - kSize / 2.0f;
      const float r = std::sqrt(dx * dx + dy * dy);
      float coverage = 0.0f;
      switch (glyph) {
        case EGlyph::Disc:
          // Opaque up to a radius of 11.5, transparent from 12.5, with a linear ramp between that
          // smooths the edge: r = 12 gives 0.5.
          coverage = std::clamp(12.5f - r, 0.0f, 1.0f);
          break;
        case EGlyph::Cross: {
          // a and b are the distances to the two diagonals; the division by the square root of 2
          // makes them true distances. At dx = 4.5 and dy = 1.5, a is about 2.12 and b about 4.24,
          // so the nearer stroke gives a coverage of about 0.38.
          const float a = std::fabs(dx - dy) / std::sqrt(2.0f);
          const float b = std::fabs(dx + dy) / std::sqrt(2.0f);
          // Without this bound the strokes would run on into the picture's corners.
          const bool inside = std::fabs(dx) < 10.0f && std::fabs(dy) < 10.0f;
          coverage = inside ? std::clamp(2.5f - std::min(a, b), 0.0f, 1.0f) : 0.0f;
          break;
        }
      }
      // The colour is white even where the pixel is transparent, so filtering along the edge
      // blends only the alpha and brings in no dark fringe.
      texture->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, coverage).ToColor32());
    }
  }
  texture->Apply();
  return Sprite::Create(texture, Rect(0, 0, kSize, kSize), Vector2(0.5f), 100.0f);
}

// --- building blocks ---------------------------------------------------------

RectTransform* Element(const std::string& name, SceneObject* parent) {
  return SceneObject::Create(name, parent)->AddComponent<RectTransform>();
}

// Stretched between two anchors, with offsets from them.
RectTransform* Stretch(RectTransform* rect, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin = Vector2(0.0f),
                       Vector2 offsetMax = Vector2(0.0f)) {
  // The anchors go first, as the offsets are measured from them. A negative offsetMax moves the
  // right and upper edges inwards: -4 leaves 4 units free on those sides.
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  return rect;
}

RectTransform* Fill(RectTransform* rect, float inset = 0.0f) {
  // The inset is negated for the upper right corner, where inwards means left and down. This
  // overload only places the rect; the one taking a colour adds an Image, and nesting the two
  // gives an inset face.
  return Stretch(rect, Vector2(0.0f), Vector2(1.0f), Vector2(inset), Vector2(-inset));
}

// A top-left anchored element: what the grid and the lists place by hand.
RectTransform* TopLeft(RectTransform* rect, Vector2 size) {
  // With both anchors on one point the size delta is the size itself. The pivot in the same corner
  // makes an anchored position of (30, -20) mean 30 to the right and 20 down from the parent's top
  // left.
  rect->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
  rect->SetPivot(Vector2(0.0f, 1.0f));
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(Vector2(0.0f));
  return rect;
}

Image* Fill(RectTransform* rect, const Color& colour) {
  auto* image = rect->sceneObject()->AddComponent<Image>();
  image->SetColor(colour);
  return image;
}

TextLabel* Text(RectTransform* rect, const std::string& text, float size, const Color& colour,
                HorizontalAlignment horizontal = HorizontalAlignment::Left,
                VerticalAlignment vertical = VerticalAlignment::Middle) {
  auto* label = rect->sceneObject()->AddComponent<TextLabel>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(colour);
  label->SetAlignment(horizontal, vertical);
  label->SetWordWrapping(false);
  // The pointer passes through the text, so it hits the face beneath a caption and not the
  // caption.
  label->SetRaycastTarget(false);
  return label;
}

// A label filling its own child of parent.
TextLabel* ChildText(RectTransform* parent, const std::string& text, float size, const Color& colour,
                     HorizontalAlignment horizontal = HorizontalAlignment::Center, float inset = 0.0f) {
  // The text gets an object of its own, as the parent often carries an Image for its face already.
  return Text(Fill(Element("Label", parent->sceneObject()), inset), text, size, colour, horizontal);
}

ColorBlock ControlColours() {
  ColorBlock colours;
  colours.normalColor = Color(1.0f, 1.0f, 1.0f);
  // These values tint the face, so 1 keeps its own colour and more than 1 brightens it: a red of
  // 0.24 becomes 0.30 when highlighted. The disabled tint darkens the face and also halves its
  // opacity.
  colours.highlightedColor = Color(1.25f, 1.25f, 1.3f);
  colours.pressedColor = Color(0.8f, 0.8f, 0.85f);
  colours.selectedColor = Color(1.1f, 1.1f, 1.15f);
  colours.disabledColor = Color(0.6f, 0.6f, 0.6f, 0.5f);
  return colours;
}

Button* MakeButton(RectTransform* rect, const std::string& text, const Color& face = Style::kControl) {
  Image* image = Fill(rect, face);
  auto* button = rect->sceneObject()->AddComponent<Button>();
  // The state colours act on this image alone, so the caption keeps its colour when the button is
  // hovered or pressed.
  button->SetTargetGraphic(image);
  button->SetColors(ControlColours());
  ChildText(rect, text, 15.0f, Style::kText);
  return button;
}

// A toggle drawn as a tab: its face lights up in the accent colour when on.
Toggle* MakeTab(RectTransform* rect, const std::string& text, ToggleGroup* group) {
  Image* face = Fill(rect, Style::kControl);
  auto* toggle = rect->sceneObject()->AddComponent<Toggle>();
  toggle->SetTargetGraphic(face);
  toggle->SetColors(ControlColours());
  // The mark covers the whole face and the label is created after it, so the text lies on top; the
  // other way round the accent colour would hide it.
  Image* mark = Fill(Fill(Element("On", rect->sceneObject())), Style::kAccent);
  mark->SetRaycastTarget(false);
  toggle->SetGraphic(mark);
  toggle->SetToggleTransition(Toggle::ToggleTransition::None);
  ChildText(rect, text, 14.0f, Style::kText);
  // A null group leaves the tab independent, which is how the log and scores switch in the title
  // bar uses it.
  if (group != nullptr) toggle->SetGroup(group);
  return toggle;
}

// A scroll list of lines stacked from the top; returns the content rect.
RectTransform* MakeScrollList(RectTransform* rect, ScrollRect*& scroll) {
  Fill(rect, Style::kSection);
  // The caller's pointer is written here, so it may be null on entry; the function has two results
  // and the other is returned.
  scroll = rect->sceneObject()->AddComponent<ScrollRect>();
  RectTransform* viewport = Fill(Element("Viewport", rect->sceneObject()), 4.0f);
  // The mask sits on the inset viewport, so lines scrolled past its edge are clipped while the
  // list's own face stays whole.
  viewport->sceneObject()->AddComponent<RectMask2D>();
  RectTransform* content = Element("Content", viewport->sceneObject());
  // The content spans the viewport's width and hangs from its top edge. With the pivot on that
  // edge too, a change of height moves only the bottom, so the list grows downwards from a height
  // of 0.
  content->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
  content->SetPivot(Vector2(0.5f, 1.0f));
  content->SetSizeDelta(Vector2(0.0f, 0.0f));
  auto* lines = content->sceneObject()->AddComponent<VerticalLayoutGroup>();
  // The width comes from this layout and the height from each line. That is why the line templates
  // set a width of 0 and a height of kLineHeight; a template without a height would get none from
  // here.
  lines->SetChildControlWidth(true);
  lines->SetChildControlHeight(false);
  lines->SetChildForceExpandWidth(true);
  lines->SetChildForceExpandHeight(false);
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  scroll->SetScrollSensitivity(30.0f);
  return content;
}

// --- the grid's templates ----------------------------------------------------

ViriSheetAnalysisColumnHeaderView* ColumnHeaderTemplate(RectTransform* container) {
  RectTransform* rect = TopLeft(Element("ColumnHeader", container->sceneObject()), Vector2(50.0f));
  auto* header = rect->sceneObject()->AddComponent<ViriSheetAnalysisColumnHeaderView>();
  // Unlike ChildText, this leaves the label's rect as Element made it, neither stretched over the
  // header nor inset.
  TextLabel* label = Text(Element("Label", rect->sceneObject()), "", 13.0f, Style::kText);
  header->SetParts(rect, label);
  return header;
}

ViriSheetAnalysisRowHeaderView* RowHeaderTemplate(RectTransform* container) {
  RectTransform* rect = TopLeft(Element("RowHeader", container->sceneObject()), Vector2(50.0f));
  auto* header = rect->sceneObject()->AddComponent<ViriSheetAnalysisRowHeaderView>();
  TextLabel* label = Text(Element("Label", rect->sceneObject()), "", 13.0f, Style::kText, HorizontalAlignment::Right);
  header->SetParts(rect, label);
  return header;
}

ViriSheetAnalysisEntryView* EntryTemplate(RectTransform* container) {
  RectTransform* rect = TopLeft(Element("Entry", container->sceneObject()), Vector2(50.0f));
  // The cell's face is inset by a pixel: the grid's background between
  // faces draws the grid lines.
  auto* hit = rect->sceneObject()->AddComponent<Image>();
  // The outer image is invisible but takes the pointer over the whole cell, the one-pixel border
  // included, so moving between neighbouring cells crosses no dead strip. The button tints the
  // face instead, since a tint on a transparent image would not be seen.
  hit->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
  Image* face = Fill(Fill(Element("Face", rect->sceneObject()), 1.0f), Style::kCell);
  face->SetRaycastTarget(false);
  auto* button = rect->sceneObject()->AddComponent<Button>();
  button->SetTargetGraphic(face);
  button->SetColors(ControlColours());

  // Deduction: the answered-suggestion dots on the left, the verdict on the
  // right, a contradiction written across the cell.
  RectTransform* deductionRect = Fill(Element("Deduction", rect->sceneObject()));
  auto* deduction = deductionRect->sceneObject()->AddComponent<ViriSheetAnalysisEntryDeductionView>();
  // The horizontal anchors are fractions of the cell: the dots take 4 to 48 percent of the width
  // and the verdict 52 to 94, so the two stay apart at whatever size the cell is given.
  RectTransform* dots = Stretch(Element("Responses", deductionRect->sceneObject()), Vector2(0.04f, 0.0f),
                                Vector2(0.48f, 1.0f), Vector2(0.0f, 3.0f), Vector2(0.0f, -3.0f));
  auto* grid = dots->sceneObject()->AddComponent<GridLayoutGroup>();
  grid->SetSpacing(Vector2(1.0f, 1.0f));
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  // Four dots to a row, so nine responses fill rows of four, four and one.
  grid->SetConstraintCount(4);
  grid->SetChildAlignment(TextAnchor::MiddleCenter);
  RectTransform* dotRect = Element("Response", dots->sceneObject());
  auto* dot = dotRect->sceneObject()->AddComponent<Image>();
  dot->SetSprite(GlyphSprite(EGlyph::Disc));
  dot->SetRaycastTarget(false);
  RectTransform* stateRect =
      Stretch(Element("State", deductionRect->sceneObject()), Vector2(0.52f, 0.15f), Vector2(0.94f, 0.85f));
  auto* state = stateRect->sceneObject()->AddComponent<Image>();
  // The picture's area follows the cell's proportions, so without this the disc would turn into an
  // ellipse in an oblong cell.
  state->SetPreserveAspect(true);
  state->SetRaycastTarget(false);
  TextLabel* stateText = ChildText(deductionRect, "", 10.0f, Style::kInvalid);
  // Auto-sizing between 6 and 11 takes the place of the fixed size of 10 given above, so a longer
  // word can shrink to fit a small cell.
  stateText->SetEnableAutoSizing(true);
  stateText->SetFontSizeMin(6.0f);
  stateText->SetFontSizeMax(11.0f);
  // The braces fill the parts by position, so their order has to follow the declaration of the
  // type that SetParts takes.
  deduction->SetParts({deductionRect, dots, grid, dot, stateText, state});
  deduction->SetResponseIndicatorGradient(ResponseGradient());
  // A contradiction has no picture: its word fills the cell.
  deduction->SetStateSprites({nullptr, GlyphSprite(EGlyph::Cross), GlyphSprite(EGlyph::Disc)});
  // The first three colours line up with the sprites above: the cross is shown in kLacks and the
  // disc in kHas. The fourth has no sprite beside it and repeats the colour given to stateText.
  deduction->SetStateSpritesColours({Style::kDimText, Style::kLacks, Style::kHas, Style::kInvalid});
  // Comes last, so that the parts, gradient, sprites and colours are all in place when it runs.
  deduction->Init();

  RectTransform* probabilityRect = Fill(Element("Probability", rect->sceneObject()));
  auto* probability = probabilityRect->sceneObject()->AddComponent<ViriSheetAnalysisEntryProbabilityView>();
  // The inset of 1 matches that of the cell's face and keeps the digits off the grid lines.
  TextLabel* number = ChildText(probabilityRect, "", 13.0f, Style::kText, HorizontalAlignment::Center, 1.0f);
  number->SetEnableAutoSizing(true);
  number->SetFontSizeMin(7.0f);
  number->SetFontSizeMax(14.0f);
  probability->SetLabel(number);
  probability->SetLabelColourGradient(NumberGradient());
  // Both displays fill the same cell and would be drawn over each other, so the template starts
  // with the deduction showing and the number switched off.
  probabilityRect->sceneObject()->SetActive(false);

  auto* entry = rect->sceneObject()->AddComponent<ViriSheetAnalysisEntryView>();
  entry->SetParts(rect, button, deduction, probability);
  return entry;
}

RectTransform* DividerTemplate(RectTransform* content, bool horizontal) {
  RectTransform* rect = Element(horizontal ? "HorizontalDivider" : "VerticalDivider", content->sceneObject());
  rect->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
  // Centred on its line.
  rect->SetPivot(horizontal ? Vector2(0.0f, 0.5f) : Vector2(0.5f, 1.0f));
  // The pivot is centred only across the line, so a horizontal divider placed at y = -100 covers
  // -99 to -101 while its length still starts at the left end.
  rect->SetSizeDelta(horizontal ? Vector2(50.0f, Style::kDividerThickness) : Vector2(Style::kDividerThickness, 50.0f));
  // A divider does not take the pointer from the cells it overlaps.
  Fill(rect, Style::kDivider)->SetRaycastTarget(false);
  return rect;
}

// --- the panel's parts ---------------------------------------------------------

SuggestionLogView* BuildLogView(RectTransform* rect) {
  ScrollRect* scroll = nullptr;
  RectTransform* content = MakeScrollList(rect, scroll);
  // The template line is a child of the very content it is a pattern for, and the view receives
  // both together with the scroll rect.
  RectTransform* lineRect = Element("Line", content->sceneObject());
  lineRect->SetSizeDelta(Vector2(0.0f, Style::kLineHeight));
  auto* line = lineRect->sceneObject()->AddComponent<SuggestionLogViewEntry>();
  line->SetLabel(Text(Fill(Element("Label", lineRect->sceneObject()), 2.0f), "", 14.0f, Style::kText));
  auto* view = rect->sceneObject()->AddComponent<SuggestionLogView>();
  view->SetParts(scroll, content, line);
  return view;
}

SuggestionScoreView* BuildScoreView(RectTransform* rect) {
  ScrollRect* scroll = nullptr;
  RectTransform* content = MakeScrollList(rect, scroll);
  RectTransform* lineRect = Element("Line", content->sceneObject());
  lineRect->SetSizeDelta(Vector2(0.0f, Style::kLineHeight));
  auto* line = lineRect->sceneObject()->AddComponent<SuggestionScoreViewEntry>();
  TextLabel* suggestion = Text(Stretch(Element("Suggestion", lineRect->sceneObject()), Vector2(0.0f), Vector2(1.0f),
                                       Vector2(4.0f, 0.0f), Vector2(-84.0f, 0.0f)),
                               "", 13.0f, Style::kText);
  // Wrapping is off in Text, so a long suggestion has no second line to go to; it ends in an
  // ellipsis instead of running into the score.
  suggestion->SetOverflowMode(TextOverflowMode::Ellipsis);
  TextLabel* score = Text(Stretch(Element("Score", lineRect->sceneObject()), Vector2(1.0f, 0.0f), Vector2(1.0f, 1.0f),
                                  Vector2(-80.0f, 0.0f), Vector2(-4.0f, 0.0f)),
                          "", 13.0f, Style::kAccent, HorizontalAlignment::Right);
  line->SetLabels(suggestion, score);
  auto* view = rect->sceneObject()->AddComponent<SuggestionScoreView>();
  view->SetParts(scroll, content, line);
  return view;
}

Dropdown* BuildPlayerFilter(RectTransform* rect) {
  Image* face = Fill(rect, Style::kControl);
  auto* dropdown = rect->sceneObject()->AddComponent<Dropdown>();
  dropdown->SetTargetGraphic(face);
  dropdown->SetColors(ControlColours());
  dropdown->SetCaptionText(ChildText(rect, "", 15.0f, Style::kText, HorizontalAlignment::Left, 8.0f));

  RectTransform* list = Element("Template", rect->sceneObject());
  // Both anchors lie on the control's lower edge and the pivot on the list's upper one, so the
  // list hangs below the control at the same width, 2 units apart. Of its height of 180 the
  // viewport keeps 176, room for six whole items of 26.
  list->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f));
  list->SetPivot(Vector2(0.5f, 1.0f));
  list->SetSizeDelta(Vector2(0.0f, 180.0f));
  list->SetAnchoredPosition(Vector2(0.0f, -2.0f));
  Fill(list, Style::kSection);
  auto* scroll = list->sceneObject()->AddComponent<ScrollRect>();
  RectTransform* viewport = Fill(Element("Viewport", list->sceneObject()), 2.0f);
  viewport->SetPivot(Vector2(0.0f, 1.0f));
  viewport->sceneObject()->AddComponent<RectMask2D>();
  RectTransform* content = Element("Content", viewport->sceneObject());
  content->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
  content->SetPivot(Vector2(0.5f, 1.0f));
  content->SetSizeDelta(Vector2(0.0f, 26.0f));
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  RectTransform* item = Element("Item", content->sceneObject());
  // Anchored at half height and 26 high, the item exactly fills the content of 26 set above; the
  // two numbers have to change together.
  item->SetAnchors(Vector2(0.0f, 0.5f), Vector2(1.0f, 0.5f));
  item->SetSizeDelta(Vector2(0.0f, 26.0f));
  Image* itemFace = Fill(item, Style::kControl);
  auto* toggle = item->sceneObject()->AddComponent<Toggle>();
  toggle->SetTargetGraphic(itemFace);
  toggle->SetColors(ControlColours());
  dropdown->SetItemText(ChildText(item, "", 14.0f, Style::kText, HorizontalAlignment::Left, 8.0f));
  dropdown->SetTemplate(list);
  // Switched off only after it is complete, so the pattern itself does not show beneath the closed
  // control.
  list->sceneObject()->SetActive(false);
  return dropdown;
}

VeskoAnalysisViewFloatingInfoBox* BuildInfoBoxTemplate(RectTransform* container) {
  RectTransform* rect = Element("InfoBox", container->sceneObject());
  rect->SetSizeDelta(Vector2(420.0f, 360.0f));
  // An accent frame: the box's own face shows round its body.
  Fill(rect, Style::kAccent);
  Fill(Fill(Element("Body", rect->sceneObject()), 2.0f), Style::kSection);
  // Anchored to the top edge with a lower offset of -30, the bar stays 30 high at whatever width
  // the box has. The caption ends 40 units before the right edge, which leaves 10 free beside the
  // close button of 30.
  RectTransform* bar = Stretch(Element("Bar", rect->sceneObject()), Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f),
                               Vector2(0.0f, -30.0f), Vector2(0.0f, 0.0f));
  Fill(bar, Style::kControl);
  Text(Stretch(Element("Caption", bar->sceneObject()), Vector2(0.0f), Vector2(1.0f), Vector2(10.0f, 0.0f),
               Vector2(-40.0f, 0.0f)),
       "Breakdown", 14.0f, Style::kDimText);
  Button* close = MakeButton(Stretch(Element("CloseButton", bar->sceneObject()), Vector2(1.0f, 0.0f),
                                     Vector2(1.0f, 1.0f), Vector2(-30.0f, 0.0f), Vector2(0.0f, 0.0f)),
                             "x", Style::kLacks);
  // The text starts 36 units down, 6 below the bar, and ends 8 above the bottom. In the box of 420
  // by 360 that leaves it 400 by 316.
  TextLabel* info = Text(Stretch(Element("Info", rect->sceneObject()), Vector2(0.0f), Vector2(1.0f),
                                 Vector2(10.0f, 8.0f), Vector2(-10.0f, -36.0f)),
                         "", 12.0f, Style::kText, HorizontalAlignment::Left, VerticalAlignment::Top);
  // What does not fit is cut off instead of running out of the frame; as lines do not wrap, this
  // goes for long ones too.
  info->SetOverflowMode(TextOverflowMode::Truncate);
  auto* box = rect->sceneObject()->AddComponent<VeskoAnalysisViewFloatingInfoBox>();
  box->SetParts(close, info);
  return box;
}

}  // namespace

// Makes the grid under parent and, when toggleBar is given, one tab for each view type. toggleBar
// may be null, and the grid then gets no toggles; parent may not, as its object is read at once.
ViriSheetAnalysisView* BuildAnalysisGrid(RectTransform* parent, RectTransform* toggleBar) {
  RectTransform* rect = Fill(Element("ViriSheetAnalysisView", parent->sceneObject()));
  Fill(rect, Style::kPanel);
  auto* grid = rect->sceneObject()->AddComponent<ViriSheetAnalysisView>();
  RectTransform* content = Fill(Element("Content", rect->sceneObject()), 4.0f);
  // The three containers start without size in the content's top-left corner, so positions in all
  // of them count from the same point.
  RectTransform* rows = TopLeft(Element("RowHeaders", content->sceneObject()), Vector2(0.0f));
  RectTransform* columns = TopLeft(Element("ColumnHeaders", content->sceneObject()), Vector2(0.0f));
  RectTransform* entries = TopLeft(Element("Entries", content->sceneObject()), Vector2(0.0f));
  ViriSheetAnalysisView::Parts parts;
  parts.Content = content;
  parts.RowHeaderContainer = rows;
  parts.ColumnHeaderContainer = columns;
  parts.EntriesContainer = entries;
  // Each template is a child of its container, so the containers have to exist first. The dividers
  // go straight under the content and after the containers, which puts them over the cells.
  parts.RowHeaderTemplate = RowHeaderTemplate(rows);
  parts.ColumnHeaderTemplate = ColumnHeaderTemplate(columns);
  parts.EntryTemplate = EntryTemplate(entries);
  parts.HorizontalDivider = DividerTemplate(content, true);
  parts.VerticalDivider = DividerTemplate(content, false);
  grid->SetParts(parts);
  grid->SetPadding(6.0f);

  if (toggleBar != nullptr) {
    auto* group = toggleBar->sceneObject()->AddComponent<ToggleGroup>();
    // The order here is the order of the toggles handed to the grid. If kViewTypeCount grows, a
    // name has to be added: entries left out are null, and a std::string cannot be made from null.
    const char* names[kViewTypeCount] = {"Deduction", "Combined", "Outcome", "Reachability", "Desirability"};
    std::vector<Toggle*> toggles;
    for (int i = 0; i < kViewTypeCount; ++i) {
      // The cast comes before the division, which would otherwise be an integer one and give 0 for
      // each tab. With five tabs the second runs from 0.2 to 0.4 of the bar, and the offsets of 2
      // on either side leave 4 units between neighbours.
      const float from = static_cast<float>(i) / kViewTypeCount;
      const float to = static_cast<float>(i + 1) / kViewTypeCount;
      RectTransform* tab = Stretch(Element(std::string(names[i]) + "Toggle", toggleBar->sceneObject()),
                                   Vector2(from, 0.0f), Vector2(to, 1.0f), Vector2(2.0f, 0.0f), Vector2(-2.0f, 0.0f));
      Toggle* toggle = MakeTab(tab, names[i], group);
      // Set without notifying, as the grid receives its toggles only after the loop. The first tab
      // starts on, in line with the entry template, which starts with its deduction showing.
      toggle->SetIsOnWithoutNotify(i == 0);
      toggles.push_back(toggle);
    }
    grid->SetToggles(toggles);
  }
  return grid;
}

AnalysisScene BuildAnalysisScene(const AnalysisSceneSettings& settings) {
  if (settings.CameraAndEvents) {
    // The camera and the event system are checked separately, so building into a scene that
    // already has one of them adds only the other.
    if (Camera::main() == nullptr) {
      auto* camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
      camera->sceneObject()->SetTag("MainCamera");
      camera->SetBackgroundColor(Style::kBackdrop);
    }
    if (EventSystem::current() == nullptr) {
      SceneObject* events = SceneObject::Create("EventSystem");
      events->AddComponent<EventSystem>();
      events->AddComponent<StandaloneInputModule>();
    }
  }
  SceneObject* root = SceneObject::Create("AnalysisCanvas");
  root->AddComponent<RectTransform>();
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(settings.ReferenceResolution);
  // Halfway between 0 and 1, so width and height count alike and neither decides the scale alone.
  scaler->SetMatchWidthOrHeight(0.5f);
  root->AddComponent<GraphicRaycaster>();

  // Outside the panel, so that it stays on screen while the panel is away.
  RectTransform* openRect = Element("OpenButton", root);
  // Anchors and pivot share the lower-left corner, so the button covers 10 to 170 units across and
  // 10 to 46 up.
  openRect->SetAnchors(Vector2(0.0f), Vector2(0.0f));
  openRect->SetPivot(Vector2(0.0f));
  openRect->SetSizeDelta(Vector2(160.0f, 36.0f));
  openRect->SetAnchoredPosition(Vector2(Style::kMargin));
  Button* open = MakeButton(openRect, "Show analysis", Style::kAccent);

  // The panel fills the canvas and is created after the open button, so it covers the button while
  // shown and uncovers it when hidden.
  RectTransform* panelRect = Fill(Element("VeskoAnalysisView", root));
  Fill(panelRect, Style::kPanel);
  auto* view = panelRect->sceneObject()->AddComponent<VeskoAnalysisView>();

  // Title bar: title, player, log or scores, evaluate, close.
  RectTransform* bar = Stretch(Element("TitleBar", panelRect->sceneObject()), Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f),
                               Vector2(0.0f, -Style::kTitleBarHeight), Vector2(0.0f, 0.0f));
  Fill(bar, Style::kSection);
  auto* titleBar = bar->sceneObject()->AddComponent<VeskoAnalysisViewTitleBar>();
  auto barItem = [&](const char* name, float left, float width) {
    // Anchored to the bar's left edge, with 6 units free above and below, so 32 of the bar's 44
    // units remain for an item.
    return Stretch(Element(name, bar->sceneObject()), Vector2(0.0f), Vector2(0.0f, 1.0f), Vector2(left, 6.0f),
                   Vector2(left + width, -6.0f));
  };
  auto barItemFromRight = [&](const char* name, float right, float width) {
    // Measured from the right edge, so these items follow it when the bar's width changes. A right
    // of 108 and a width of 130 give offsets of -238 and -108, 10 units clear of the close button,
    // which begins at -98.
    return Stretch(Element(name, bar->sceneObject()), Vector2(1.0f, 0.0f), Vector2(1.0f), Vector2(-right - width, 6.0f),
                   Vector2(-right, -6.0f));
  };
  TextLabel* title = Text(barItem("Title", 14.0f, 220.0f), "", 20.0f, Style::kText);
  // The positions are set by hand, so widening one item means moving those after it: the caption
  // ends at 310, the filter runs from 318 to 498 and the toggle begins at 514.
  Text(barItem("PlayerCaption", 250.0f, 60.0f), "Sheet of", 14.0f, Style::kDimText, HorizontalAlignment::Right);
  Dropdown* filter = BuildPlayerFilter(barItem("PlayerFilter", 318.0f, 180.0f));
  Toggle* logToggle = MakeTab(barItem("SuggestionLogToggle", 514.0f, 150.0f), "Log / scores", nullptr);
  titleBar->SetParts(title, filter, logToggle);
  Button* close = MakeButton(barItemFromRight("CloseButton", 8.0f, 90.0f), "Hide");
  Button* evaluate = MakeButton(barItemFromRight("EvaluateButton", 108.0f, 130.0f), "Re-evaluate", Style::kAccent);

  // The grid on the left, under its view-type tabs.
  const float top = -Style::kTitleBarHeight - Style::kMargin;
  // top is -54, so the tabs lie 54 to 84 units below the panel's upper edge and the grid starts at
  // 90. The right offset of -5 and the 5 on the other side of the 64 percent line leave a gap of
  // 10, the same as kMargin.
  RectTransform* tabs = Stretch(Element("ViewTypes", panelRect->sceneObject()), Vector2(0.0f, 1.0f),
                                Vector2(0.64f, 1.0f), Vector2(Style::kMargin, top - 30.0f), Vector2(-5.0f, top));
  RectTransform* gridArea = Stretch(Element("GridArea", panelRect->sceneObject()), Vector2(0.0f), Vector2(0.64f, 1.0f),
                                    Vector2(Style::kMargin, Style::kMargin), Vector2(-5.0f, top - 36.0f));
  ViriSheetAnalysisView* grid = BuildAnalysisGrid(gridArea, tabs);

  // The log and the score list share the right-hand side, over the steps.
  const Vector2 sideMin(5.0f, Style::kMargin + 46.0f);
  // The lists start 56 units above the panel's bottom and the step buttons end at 48, which leaves
  // 8 between them.
  const Vector2 sideMax(-Style::kMargin, top);
  SuggestionLogView* log = BuildLogView(Stretch(Element("SuggestionLogView", panelRect->sceneObject()),
                                                Vector2(0.64f, 0.0f), Vector2(1.0f), sideMin, sideMax));
  // Takes exactly the rect of the log, so the two lie over each other and only one can be read at
  // a time.
  SuggestionScoreView* scores = BuildScoreView(Stretch(Element("SuggestionScoreView", panelRect->sceneObject()),
                                                       Vector2(0.64f, 0.0f), Vector2(1.0f), sideMin, sideMax));

  RectTransform* controlsRect =
      Stretch(Element("GameControls", panelRect->sceneObject()), Vector2(0.64f, 0.0f), Vector2(1.0f, 0.0f),
              Vector2(5.0f, Style::kMargin), Vector2(-Style::kMargin, Style::kMargin + 38.0f));
  auto* controls = controlsRect->sceneObject()->AddComponent<VeskoAnalysisGameControls>();
  // Each button has half of the row and gives up 4 units at the middle, so 8 lie between them.
  Button* previous = MakeButton(Stretch(Element("PreviousStepButton", controlsRect->sceneObject()), Vector2(0.0f),
                                        Vector2(0.5f, 1.0f), Vector2(0.0f), Vector2(-4.0f, 0.0f)),
                                "Previous step");
  // A step cannot be taken back.
  previous->SetInteractable(false);
  Button* next = MakeButton(Stretch(Element("NextStepButton", controlsRect->sceneObject()), Vector2(0.5f, 0.0f),
                                    Vector2(1.0f), Vector2(4.0f, 0.0f), Vector2(0.0f)),
                            "Next step", Style::kAccent);
  controls->SetButtons(previous, next);

  // Created last among the panel's children, so a box in it lies over the grid and the lists. It
  // has no Image of its own and therefore leaves the pointer to what is beneath wherever no box
  // covers it.
  RectTransform* onTop = Fill(Element("OnTop", panelRect->sceneObject()));
  VeskoAnalysisViewFloatingInfoBox* box = BuildInfoBoxTemplate(onTop);

  VeskoAnalysisView::Parts parts;
  parts.RectTransform = panelRect;
  parts.TitleBar = titleBar;
  parts.LogView = log;
  parts.ScoreView = scores;
  parts.Grid = grid;
  parts.GameControls = controls;
  parts.OnTopContainer = onTop;
  parts.FloatingInfoBox = box;
  parts.OpenButton = open;
  parts.CloseButton = close;
  parts.EvaluateButton = evaluate;
  // Called once all the parts above are built and wired, so the view does not meet a half-made
  // panel. A field added to Parts needs its assignment before this line.
  view->SetParts(parts);
  return {canvas, view};
}

}  // namespace Vesko::View::Analysis
