/*
 * Builds the comparison screen's object tree in code and stores each piece the view needs in its
 * public references. BuildInto makes the root and its view component first, then hangs the header,
 * button column, sheet area, waiting text, local-play area and foot under it. The small helpers
 * place boxes, texts and pictures by way of the score and suggestion card templates. No player
 * data is filled in here, and registering builds nothing by itself.
 */
#include "views/virisheet/comparison/CompareViriSheetViewTemplate.h"

#include <string>

#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/match/score/PlayerScoreViewTemplate.h"
#include "views/virisheet/comparison/CompareViriSheetView.h"
#include "views/virisheet/comparison/PlayerViriSheetToggleButtonView.h"

namespace Vesko::View {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Pieces = PlayerScoreViewTemplate;
using Self = CompareViriSheetViewTemplate;

// An alpha of 0.88 leaves 12 percent of the scene behind showing through; the other colours are
// opaque.
const Color kDim(0.05f, 0.05f, 0.07f, 0.88f);
const Color kPlate(0.16f, 0.15f, 0.2f, 1.0f);
const Color kSelected(0.98f, 0.8f, 0.36f, 1.0f);
const Color kText(0.95f, 0.93f, 0.88f, 1.0f);
const Color kStar(0.98f, 0.78f, 0.26f, 1.0f);

// A child spanning the parent between the anchors, inset by the offsets.
RectTransform* Span(SceneObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 offsetMin = {0.0f, 0.0f}, Vector2 offsetMax = {0.0f, 0.0f}) {
  // Offsets count from the anchors, offsetMin from the lower left and offsetMax from the upper
  // right, so insets at the right and top are negative. The header, with both anchors in the top
  // left corner and offsets (20, -160) and (420, -20), comes out 400 wide and 140 high.
  RectTransform* rect = SuggestionCardViewTemplate::AddFilling(parent, name)->GetComponent<RectTransform>();
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  return rect;
}

Engine::UI::Image* Picture(SceneObject* parent, const std::string& name, Vector2 size, Vector2 position,
                           const Color& colour) {
  return SuggestionCardViewTemplate::AddPicture(Pieces::AddBox(parent, name, size, position)->sceneObject(), colour);
}

// Overrides the alignment AddText gives, so that names and scores of different lengths keep a
// common left edge beside the portrait.
Engine::UI::TextLabel* LeftText(SceneObject* parent, const std::string& name, Vector2 size, Vector2 position,
                                float fontSize) {
  Engine::UI::TextLabel* label = Pieces::AddText(parent, name, size, position, fontSize, kText);
  label->SetHorizontalAlignment(Engine::UI::HorizontalAlignment::Left);
  return label;
}

// Starts hidden, so that no winner is marked before a score has been looked up; on the toggle
// buttons OnPlayerScoreUpdated switches it.
Engine::SceneObject* Star(SceneObject* parent, const std::string& name, float size, Vector2 position) {
  Engine::UI::Image* star = Picture(parent, name, {size, size}, position, kStar);
  star->SetSprite(PlayerScoreViewTemplate::StarSprite());
  star->sceneObject()->SetActive(false);
  return star->sceneObject();
}

// One player's toggle: a plate with the portrait, name and score, a frame
// lit while the player's sheet is shown, a star for the winner.
PlayerViriSheetToggleButtonView* BuildEntry(SceneObject* parent) {
  RectTransform* rect = Pieces::AddBox(parent, "EntryTemplate", {Self::kEntriesWidth - 40.0f, Self::kEntryHeight});
  SceneObject* entry = rect->sceneObject();
  auto* view = entry->AddComponent<PlayerViriSheetToggleButtonView>();
  // Made before the plate so that, as the earlier sibling, it lies behind it.
  SceneObject* selected = SuggestionCardViewTemplate::AddFilling(entry, "Selected", 5.0f);
  SuggestionCardViewTemplate::AddPicture(selected, kSelected);
  selected->SetActive(false);
  view->m_SelectedState = selected;
  SceneObject* plate = SuggestionCardViewTemplate::AddFilling(entry, "Plate");
  plate->AddComponent<Engine::UI::Image>()->SetColor(kPlate);
  view->m_PlayerSelectedButton = plate->AddComponent<UI::VeskoButton>();
  // The entry's left edge seen from its centre: (420 - 40) / 2 gives -190. The 96 wide portrait at
  // left + 60 then covers -178 to -82, and the 200 wide texts at left + 220 cover -70 to 130.
  const float left = -(Self::kEntriesWidth - 40.0f) / 2.0f;
  view->m_PlayerPortrait = Picture(entry, "Portrait", {96.0f, 96.0f}, {left + 60.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
  view->m_PlayerName = LeftText(entry, "Name", {200.0f, 50.0f}, {left + 220.0f, 22.0f}, 30.0f);
  view->m_PlayerScore = LeftText(entry, "Score", {200.0f, 44.0f}, {left + 220.0f, -26.0f}, 30.0f);
  view->m_WinnerBadge = Star(entry, "Badge", 52.0f, {-left - 40.0f, 0.0f});
  return view;
}

}  // namespace

CompareViriSheetView* CompareViriSheetViewTemplate::BuildInto(SceneObject* parent) {
  SceneObject* root = SuggestionCardViewTemplate::AddFilling(parent, kTemplateName);
  SuggestionCardViewTemplate::AddPicture(SuggestionCardViewTemplate::AddFilling(root, "Dim"), kDim);
  auto* view = root->AddComponent<CompareViriSheetView>();

  // This device's player above the buttons.
  RectTransform* header = Span(root, "Header", {0.0f, 1.0f}, {0.0f, 1.0f}, {20.0f, -160.0f}, {kEntriesWidth, -20.0f});
  // The header is 400 wide, not 380 as the entries are, so left is -200 here and the portrait's
  // centre lies at -130.
  const float left = -(kEntriesWidth - 20.0f) / 2.0f;
  view->m_LocalPlayerPortrait =
      Picture(header->sceneObject(), "Portrait", {120.0f, 120.0f}, {left + 70.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
  view->m_LocalPlayerName = LeftText(header->sceneObject(), "Name", {220.0f, 56.0f}, {left + 250.0f, 26.0f}, 36.0f);
  view->m_LocalPlayerScore = LeftText(header->sceneObject(), "Score", {220.0f, 50.0f}, {left + 250.0f, -28.0f}, 34.0f);
  view->m_WinningMarker = Star(header->sceneObject(), "WinningMarker", 64.0f, {-left - 30.0f, 0.0f});

  // The other players' toggles, stacked from the top.
  RectTransform* entries =
      Span(root, "Entries", {0.0f, 0.0f}, {0.0f, 1.0f}, {20.0f, kFootHeight}, {kEntriesWidth, -180.0f});
  auto* stack = entries->sceneObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
  stack->SetSpacing(16.0f);
  stack->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
  // The group only places the entries; with control and expansion off each keeps its built size of
  // 380 by 120. Five of them take 5 * 120 + 4 * 16 = 664, within the 770 that a 1080 high screen
  // leaves between header and foot.
  stack->SetChildControlWidth(false);
  stack->SetChildControlHeight(false);
  stack->SetChildForceExpandWidth(false);
  stack->SetChildForceExpandHeight(false);
  view->m_ComparisonPlayerEntryContainer = entries;
  // The template stays outside the stack, so that it takes no place there.
  view->m_EntryTemplate = BuildEntry(root);

  // The picked sheet stands at full height in the middle of the area right
  // of the buttons, as wide as the sheet's paper is for that height.
  RectTransform* area =
      Span(root, "SheetArea", {0.0f, 0.0f}, {1.0f, 1.0f}, {kEntriesWidth + 40.0f, kFootHeight}, {-20.0f, -20.0f});
  // The fitter resizes the object it sits on, so the sheets get one of their own inside the area,
  // whose size stays the limit. On a 1920 x 1080 screen the area is 1440 by 930; at an aspect of
  // about 0.346 the height binds and the sheet comes out about 322 wide.
  RectTransform* sheets = Span(area->sceneObject(), "Sheets", {0.0f, 0.0f}, {1.0f, 1.0f});
  auto* fitter = sheets->sceneObject()->AddComponent<Engine::UI::AspectRatioFitter>();
  fitter->SetAspectMode(Engine::UI::AspectRatioFitter::AspectMode::FitInParent);
  fitter->SetAspectRatio(kSheetAspect);
  view->m_ComparisonViriSheetContainer = sheets;
  // Shifted right by half the column's width to centre it in the space beside the buttons: on a
  // 1920 wide screen that space runs from 420 to 1920, and its middle, 1170, lies 210 right of the
  // screen's.
  Engine::UI::TextLabel* waiting =
      Pieces::AddText(root, "Waiting", {900.0f, 80.0f}, {kEntriesWidth / 2.0f, 0.0f}, 40.0f, kText);
  waiting->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(kWaitingTerm);
  view->m_WaitingForViriSheetData = waiting->sceneObject();
  view->m_LocalPlayViriSheetContainer =
      Span(root, "LocalPlay", {0.0f, 0.0f}, {1.0f, 1.0f}, {20.0f, kFootHeight}, {-20.0f, -20.0f});

  SceneObject* foot = Span(root, "Foot", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, kFootHeight})->sceneObject();
  view->m_BackButton = Pieces::AddButton(foot, "BackButton", kBackTerm, {-600.0f, 0.0f});
  // Back is switched on whatever state AddButton leaves it in; the continue button keeps the state
  // it was made with.
  view->m_BackButton->sceneObject()->SetActive(true);
  view->m_LocalPlayContinueButton = Pieces::AddButton(foot, "ContinueButton", kContinueTerm, {600.0f, 0.0f});
  return view;
}

// The view sits on the root, so its scene object stands for the whole tree.
SceneObject* CompareViriSheetViewTemplate::Build() { return BuildInto(nullptr)->sceneObject(); }

void CompareViriSheetViewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &Build); }

}  // namespace Vesko::View
