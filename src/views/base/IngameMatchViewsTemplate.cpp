/*
 * Adds a second batch of match views to containers the HUD builder has already filled: settings in
 * the header; the hand, pickers, key question and viri card choices in the left column; turn
 * order, drawn card and final scores on the root. Each builder draws rectangles, attaches the view
 * component and hands over the finished parts, through SetParts, setters or public fields.
 * BuildInto hides what it added to the header and the column, while the root's builders switch off
 * their own views. It relies on two things from the HUD builder, the ConfirmReadyView in the left
 * column and the fade layer on the root. The shapes are painted in code as sprites without colour,
 * which the images then tint.
 */
#include "views/base/IngameMatchViewsTemplate.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "presentation/widgets/Banner.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/InputEnums.h"
#include "ui/widgets/PlayerAvatar.h"
#include "views/base/ButtonShortcut.h"
#include "views/base/HudKit.h"
#include "views/base/PaintedPicture.h"
#include "views/base/TemplateDrawing.h"
#include "views/match/ConfirmReadyView.h"
#include "views/match/SettingsView.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/match/cardrow/HorizontalCardLayout.h"
#include "views/match/hand/PlayerHandViewTemplate.h"
#include "views/match/infobanner/AccusationOutcomeBanner.h"
#include "views/match/infobanner/InformationBannerView.h"
#include "views/match/keyquestion/FollowUpCallToActionView.h"
#include "views/match/keyquestion/FollowUpCoinsTransferBannerView.h"
#include "views/match/keyquestion/PickFollowUpQuestionPlayerView.h"
#include "views/match/keyquestion/PickFollowUpQuestionView.h"
#include "views/match/keyquestion/PickReadyOrFollowUpView.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/pickers/PickAccusationView.h"
#include "views/match/pickers/PickSuggestionView.h"
#include "views/match/pickers/PlayerOptionPickerView.h"
#include "views/match/pickers/PlayerOptionView.h"
#include "views/match/pickers/SuggestionCardOptionPickerView.h"
#include "views/match/pickers/SuggestionCategoryOptionPickerView.h"
#include "views/match/playerorder/LoadingRevolverIndicator.h"
#include "views/match/playerorder/PlayerOrderDeterminationView.h"
#include "views/match/preview/SuggestionPreview.h"
#include "views/match/preview/SuggestionPreviewTemplate.h"
#include "views/match/score/GameScoreView.h"
#include "views/match/score/PlayerAvatarScoreView.h"
#include "views/match/score/PlayerScoreViewTemplate.h"
#include "views/match/viricard/ViriCardDrawnView.h"
#include "views/match/viricard/ViriCardPickCardView.h"
#include "views/match/viricard/ViriCardPickPlayerView.h"
#include "views/match/viricard/ViriCardReadyToContinueView.h"
#include "views/match/viricard/ViriCardView.h"
#include "views/match/viricard/ViriCardViewTemplate.h"

namespace Vesko::View {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Engine::UI::TextAnchor;
using Engine::UI::TextLabel;

// The match screen's palette, the HUD's kit's: smoked glass, brass, ivory.
using namespace HudPalette;
const Color kPanel(0.09f, 0.08f, 0.1f, 0.92f);
// White as a tint leaves a picture's own colours alone, so it goes on the images that show poses,
// portraits and avatars.
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

using Draw = TemplateDrawing;

// The button row's height above the column's foot, under the hand's band.
constexpr float kButtonRowY = 120.0f;
// The card rows' centre above the column's foot.
constexpr float kCardRowY = 700.0f;

// Every view starts hidden, as its Init leaves it; the presenter finds the
// inactive ones too.
void HideViews(SceneObject* container, int firstChild) {
  // Starts at firstChild so that views put there by an earlier builder keep their state: with 9
  // children before and 12 now, only 9, 10 and 11 are switched off. Only direct children are
  // touched; objects inside a view keep their own active flags.
  Engine::Transform* parent = container->transform();
  for (int i = firstChild; i < parent->childCount(); ++i) parent->GetChild(i)->sceneObject()->SetActive(false);
}

// A panel whose corners are rounded off and whose edge fades over a few
// texels, so a tall plate reads as a card table rather than a box.
std::shared_ptr<Engine::Sprite> SoftPanel() {
  // Painted on the first call and kept for the life of the program, so every plate that uses it
  // shares one sprite.
  static const auto sprite = PaintedPicture::PaintNormalised(64, 128, [](float u, float v) {
    // dx and dy are the texels by which a point lies outside an inner box of 52 x 116, and are 0
    // inside it. The box is 6 texels short of the picture on each side, which becomes the radius
    // of the corners.
    const float dx = std::max(0.0f, std::abs(u - 0.5f) * 64.0f - 26.0f);
    const float dy = std::max(0.0f, std::abs(v - 0.5f) * 128.0f - 58.0f);
    // The value reaches 1 three texels from the edge and 0 at the edge itself: dx = 3 gives (6 -
    // 3) / 3 = 1, dx = 6 gives 0. In the corner texels both distances count, hypot(6, 6) is about
    // 8.5, and the result falls below 0, which cuts the corner off.
    return Draw::Smooth((6.0f - std::hypot(dx, dy)) / 3.0f);
  });
  return sprite;
}

// A ring: the brass rim of the revolver drum and the settings dial.
std::shared_ptr<Engine::Sprite> Ring(float inner) {
  // Not kept in a static like the other shapes, because the picture depends on inner; each call
  // paints again.
  return PaintedPicture::PaintNormalised(128, 128, [inner](float u, float v) {
    const float r = std::hypot(u - 0.5f, v - 0.5f);
    // The first factor cuts at the outer radius 0.5, the second at inner. Multiplying by the 128
    // texels turns each cut into a ramp one texel wide, which smooths the edge. With inner at 0
    // the second factor is full from one texel off the centre, so the shape serves as a disc.
    return std::clamp((0.5f - r) * 128.0f, 0.0f, 1.0f) * std::clamp((r - inner) * 128.0f, 0.0f, 1.0f);
  });
}

// The revolver's drum: a disc with six chambers and a centre pin.
std::shared_ptr<Engine::Sprite> Drum() {
  static const auto sprite = PaintedPicture::PaintNormalised(128, 128, [](float u, float v) {
    const float r = std::hypot(u - 0.5f, v - 0.5f);
    float a = std::clamp((0.48f - r) * 128.0f, 0.0f, 1.0f);
    // Every chamber multiplies the strength by 0 within 0.085 of its centre, which punches the
    // hole. The centres stand 60 degrees apart at 0.27 from the middle and so also 0.27 from each
    // other, leaving 0.27 - 2 * 0.085 = 0.10 of drum between neighbours.
    for (int k = 0; k < 6; ++k) {
      const float angle = static_cast<float>(k) * 3.14159265f / 3.0f;
      const float d = std::hypot(u - 0.5f - 0.27f * std::cos(angle), v - 0.5f - 0.27f * std::sin(angle));
      a *= std::clamp((d - 0.085f) * 128.0f, 0.0f, 1.0f);
    }
    // The pin is cut out as well, as a small hole of radius 0.045.
    a *= std::clamp((r - 0.045f) * 128.0f, 0.0f, 1.0f);
    return a;
  });
  return sprite;
}

// A cog of eight teeth around a hole: the settings button's face.
std::shared_ptr<Engine::Sprite> Cog() {
  static const auto sprite = PaintedPicture::PaintNormalised(128, 128, [](float u, float v) {
    const float x = u - 0.5f, y = v - 0.5f;
    const float r = std::hypot(x, y);
    const float angle = std::atan2(y, x);
    // The cosine peaks eight times around the circle. It is above 0.3 for about 18 of each 45
    // degrees, where the rim stands at 0.46; between the teeth it drops to 0.37. The radius jumps
    // between the two, so the teeth have straight flanks.
    const float tooth = std::cos(angle * 8.0f) > 0.3f ? 0.46f : 0.37f;
    return std::clamp((tooth - r) * 128.0f, 0.0f, 1.0f) * std::clamp((r - 0.15f) * 128.0f, 0.0f, 1.0f);
  });
  return sprite;
}

// A glow that is brightest in the middle of a band and gone at its edges.
std::shared_ptr<Engine::Sprite> Glow() {
  static const auto sprite = PaintedPicture::PaintNormalised(128, 32, [](float u, float v) {
    // Across the width the strength climbs over the outer 30 percent at each end: u = 0.15 passes
    // 0.5 to Smooth, u = 0.3 passes 1. Over the height it peaks at the middle line and is gone at
    // both edges. 0.7 caps the whole.
    return 0.7f * Draw::Smooth(std::min(u, 1.0f - u) / 0.3f) * Draw::Smooth(1.0f - std::abs(v - 0.5f) * 2.0f);
  });
  return sprite;
}


// The widening strip of a key question: the strip, its background plate,
// its glow and what the owner puts on it.
InformationBannerView* AddInformationBanner(SceneObject* parent, const char* name, float y, float height) {
  // Drawn at its open width from the start; the view gets this rectangle and the background's, so
  // it can change either. y counts from the parent's middle.
  RectTransform* rect = Draw::Box(parent, name, {InformationBannerView::kOpenWidth, height}, {0.5f, 0.5f}, {0.0f, y});
  SceneObject* object = rect->sceneObject();
  auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
  group->SetInteractable(false);
  // Sibling order is drawing order: the plate first, then the glow over it, then whatever the
  // caller adds to the strip. A layer added before the background would vanish behind it.
  SceneObject* background = Draw::Layer(object, "Background");
  Draw::Paint(background, kPlate, Draw::SoftBand());
  SceneObject* glowObject = Draw::Layer(object, "Glow");
  Image* glow = Draw::Paint(glowObject, Color(kBrass.r, kBrass.g, kBrass.b, 0.5f), Glow());
  // The two brass rules are children of the background and not of the strip, so they go along when
  // the view alters the background's rectangle.
  for (const float edge : {0.0f, 1.0f})
    Draw::Paint(Draw::Band(background, edge > 0.5f ? "RuleTop" : "RuleBottom", edge, 4.0f, 0.0f)->sceneObject(), kBrass,
          Draw::SoftBand());
  auto* banner = object->AddComponent<InformationBannerView>();
  banner->SetParts(rect, group, glow, background->GetComponent<RectTransform>());
  return banner;
}

// A column of card options on a plate at the left of the board, the
// category's name above it.
SuggestionCardOptionPickerView* AddCardOptionPicker(SceneObject* parent, float x) {
  // Anchored to the middle of the parent's left edge, so x is the distance from that edge on any
  // column width.
  RectTransform* plate = Draw::Box(parent, "CardOptions", {IngameMatchViewsTemplate::kPickerWidth, 1520.0f}, {0.0f, 0.5f},
                             {x, 80.0f});
  Draw::Paint(plate->sceneObject(), kPanel, SoftPanel());
  SceneObject* header = Draw::Box(plate->sceneObject(), "CategoryHeader", {IngameMatchViewsTemplate::kPickerWidth, 130.0f},
                            {0.5f, 1.0f}, {0.0f, 0.0f})
                            ->sceneObject();
  Draw::Paint(Draw::Band(header, "Rule", 0.0f, 4.0f, 0.0f)->sceneObject(), kBrass, Draw::SoftBand());
  TextLabel* name = Draw::IvoryWords(header, 64.0f);
  name->SetColor(kBrass);
  // Header and label go to the picker while the header is off; it takes the picker to show them.
  header->SetActive(false);
  RectTransform* content = Draw::Box(plate->sceneObject(), "Content", {IngameMatchViewsTemplate::kPickerWidth - 80.0f, 1300.0f},
                               {0.5f, 1.0f}, {0.0f, -160.0f});
  // With size control and expansion off, each option keeps the size it was made with and the group
  // only stacks them from the top.
  auto* column = content->sceneObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  column->SetSpacing(12.0f);
  column->SetChildAlignment(TextAnchor::UpperCenter);
  // Scales the options together with their spacing, so the gap of 12 becomes 21.6 canvas units.
  // The layout itself still reckons in the unscaled units.
  content->sceneObject()->transform()->SetLocalScale({1.8f, 1.8f, 1.0f});
  auto* picker = plate->sceneObject()->AddComponent<SuggestionCardOptionPickerView>();
  picker->SetParts(content, header, name);
  return picker;
}

// A suggestion's picker: the card list at the left, the three chosen
// categories along the foot and the submit button under them.
template <class View>
View* BuildPicker(SceneObject* left, const char* name) {
  // One body serves both pickers, so a View needs a Parts type with these three fields, a SetParts
  // that takes it and a SetSettings that takes PickSuggestionView::Settings.
  auto* view = AddView<View>(left, name);
  SceneObject* object = view->sceneObject();
  typename View::Parts parts;
  parts.optionPicker = AddCardOptionPicker(object, 40.0f);
  // The 1200 x 500 place covers 1800 x 750 at this scale. It is set 380 right of the column's
  // middle to make room for the card list at the left edge.
  RectTransform* previewPlace = Draw::Box(object, "Preview", {1200.0f, 500.0f}, {0.5f, 0.0f}, {380.0f, 560.0f});
  previewPlace->SetLocalScale({1.5f, 1.5f, 1.0f});
  parts.suggestionPreview = SuggestionPreviewTemplate::BuildInto(previewPlace->sceneObject());
  // BuildPickers finds this button again by the name "SubmitButton"; a new name here has to be
  // changed there too, or the glyphs and the accusation's changes are silently left out.
  parts.submitButton = Draw::AddButton(object, "SubmitButton", IngameMatchViewsTemplate::kConfirmTerm, kButtonPlate, {0.5f, 0.0f}, {380.0f, kButtonRowY});
  view->SetParts(parts);
  // The first free category is on offer at once, and each pick moves on to
  // the next empty one.
  PickSuggestionView::Settings settings;
  settings.showFirstCategoryOnSetup = true;
  settings.autoAdvanceCategory = true;
  view->SetSettings(settings);
  return view;
}

// Builds both pickers from the same template, then turns the second into an accusation: its submit
// button moves aside for a cancel button, takes the accuse colour and gets the accuse wording. The
// submit button is looked up by name each time, and every change is skipped when it isn't found.
void BuildPickers(SceneObject* left) {
  using UI::Input::EInputAction;
  auto* suggestion = BuildPicker<PickSuggestionView>(left, "PickSuggestionView");
  if (auto* submit = suggestion->sceneObject()->transform()->Find("SubmitButton"))
    ButtonShortcut::AddGlyph(submit->sceneObject()->GetComponent<UI::VeskoButton>(), EInputAction::PickSuggestion_SubmitSuggestion);
  auto* accusation = BuildPicker<PickAccusationView>(left, "PickAccusationView");
  // The accusation can be taken back: cancel beside the accuse button.
  if (auto* submit = accusation->sceneObject()->transform()->Find("SubmitButton"))
    submit->sceneObject()->GetComponent<RectTransform>()->SetAnchoredPosition({700.0f, kButtonRowY});
  // Cancel at 60 and submit at 700 lie evenly about 380, the place of the suggestion's single
  // button, and are 640 apart like the HUD's End Turn and Accuse buttons.
  UI::VeskoButton* cancel =
      Draw::AddButton(accusation->sceneObject(), "CancelButton", IngameMatchViewsTemplate::kCancelTerm, kButtonPlate, {0.5f, 0.0f}, {60.0f, kButtonRowY});
  ButtonShortcut::AddGlyph(cancel, EInputAction::PickAccusation_CancelAccusation);
  accusation->SetCancelButton(cancel);
  // The search includes inactive children, since one of the two plates may be off. Objects that
  // carry a TextLabel are passed over, so the words keep their colour.
  if (auto* submit = accusation->sceneObject()->transform()->Find("SubmitButton")) {
    // Both of the kit's plates (pressed and at rest), or the flat one.
    for (Image* image : submit->sceneObject()->GetComponentsInChildren<Image>(true))
      if (!image->sceneObject()->GetComponent<TextLabel>()) image->SetColor(kAccusePlate);
    // Changing the term rather than the text keeps the label under the localisation component, so
    // it still follows the language.
    if (auto* term = submit->sceneObject()->GetComponentInChildren<Engine::Localization::Localize>(true))
      term->SetTerm(IngameHudTemplate::kAccuseTerm);
    // The glyph comes after the recolouring; added earlier, any image it places under the button
    // would be tinted as a plate too.
    ButtonShortcut::AddGlyph(submit->sceneObject()->GetComponent<UI::VeskoButton>(), EInputAction::PickAccusation_SubmitAccusation);
  }
}

// A fanned row of cards over a soft band at the foot of the column.
HorizontalCardLayout* AddCardRow(SceneObject* parent) {
  // The band is 760 high and starts at 700 - 380 = 320 above the foot, which puts its middle at
  // kCardRowY.
  RectTransform* band = Draw::Band(parent, "CardBand", 0.0f, 760.0f, kCardRowY - 380.0f);
  Draw::Paint(band->sceneObject(), kPlate, Draw::SoftBand());
  // Twice the card template's height, centred on the band; the layout component sits on this inner
  // row, so the band's own picture is not one of its cards.
  RectTransform* row = Draw::Band(band->sceneObject(), "CardRow", 0.5f, SuggestionCardViewTemplate::kHeight * 2.0f, 0.0f);
  return row->sceneObject()->AddComponent<HorizontalCardLayout>();
}

// A row of options laid side by side, centred.
RectTransform* AddOptionRow(SceneObject* parent, const char* name, Vector2 size, float y, float spacing) {
  // Anchored to the middle of the parent's foot, so y is a height above that foot. The options
  // keep their own sizes, as the group only spaces and centres them.
  RectTransform* row = Draw::Box(parent, name, size, {0.5f, 0.0f}, {0.0f, y});
  auto* layout = row->sceneObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetSpacing(spacing);
  layout->SetChildAlignment(TextAnchor::MiddleCenter);
  return row;
}

// Builds the views of a key question from choosing it to the transfer of coins, each in its own
// block so that the local names can repeat. They all become direct children of the column, which
// is what lets BuildInto hide them in one sweep.
void BuildKeyQuestions(SceneObject* left) {
  using UI::Input::EInputAction;
  using UI::Input::EInputActionMap;
  {
    auto* view = AddView<PickFollowUpQuestionView>(left, "PickFollowUpQuestionView");
    view->m_HorizontalCardLayout = AddCardRow(view->sceneObject());
    // 700 + 420 = 1120 puts the row 40 above the card band, whose top is at 320 + 760 = 1080.
    RectTransform* categories = AddOptionRow(view->sceneObject(), "Categories", {1800.0f, 200.0f},
                                             kCardRowY + 420.0f, 40.0f);
    categories->SetLocalScale({1.6f, 1.6f, 1.0f});
    auto* picker = categories->sceneObject()->AddComponent<SuggestionCategoryOptionPickerView>();
    // The row serves as the picker's own container, so options placed in it are arranged by the
    // row's layout group.
    picker->SetContainer(categories->transform());
    view->m_CategoryOptionPickerView = picker;
  }
  {
    auto* view = AddView<PickFollowUpQuestionPlayerView>(left, "PickFollowUpQuestionPlayerView");
    view->m_ConfirmPickButton = Draw::AddButton(view->sceneObject(), "ConfirmButton", IngameMatchViewsTemplate::kConfirmTerm, kButtonPlate, {0.5f, 0.0f}, {0.0f, kButtonRowY});
  }
  {
    auto* view = AddView<PickReadyOrFollowUpView>(left, "PickReadyOrFollowUpView");
    // Ready and ask stand 320 to either side of the middle, so the pair stays centred in a column
    // of any width.
    view->m_ConfirmReadyButton = Draw::AddButton(view->sceneObject(), "ReadyButton", IngameHudTemplate::kReadyTerm, kButtonPlate, {0.5f, 0.0f}, {-320.0f, kButtonRowY});
    // Its label is written by the view: the term and the key's sprite.
    view->m_FollowUpQuestionButton =
        Draw::AddButton(view->sceneObject(), "AskButton", nullptr, kButtonPlate, {0.5f, 0.0f}, {320.0f, kButtonRowY});
    // Ready is also the key question's cancel.
    ButtonShortcut::Add(view->m_ConfirmReadyButton.get(),
                        {EInputAction::ConfirmReady_Continue, EInputAction::KeyQuestion_Cancel},
                        EInputActionMap::Ingame_ConfirmReady | EInputActionMap::Ingame_KeyQuestion, "KeyQuestion");
    ButtonShortcut::Add(view->m_FollowUpQuestionButton.get(), {EInputAction::Submit}, EInputActionMap::None, "KeyQuestionAsk");
  }
  {
    auto* view = AddView<FollowUpCallToActionView>(left, "FollowUpCallToActionView");
    // The height comes from the view's own default, so the strip as drawn agrees with what the
    // view assumes.
    InformationBannerView* banner = AddInformationBanner(view->sceneObject(), "Banner", 260.0f,
                                                         view->m_DefaultBannerHeight);
    SceneObject* strip = banner->sceneObject();
    // The two lines share the strip without touching: the title covers -5 to 105 about the middle,
    // the text -100 to -10.
    RectTransform* title = Draw::Box(strip, "Title", {2000.0f, 110.0f}, {0.5f, 0.5f}, {0.0f, 50.0f});
    view->m_Title = Draw::IvoryWords(title->sceneObject(), 80.0f);
    view->m_Title->SetColor(kBrass);
    RectTransform* text = Draw::Box(strip, "Text", {2400.0f, 90.0f}, {0.5f, 0.5f}, {0.0f, -55.0f});
    view->m_Text = Draw::IvoryWords(text->sceneObject(), 54.0f);
    view->m_BannerView = banner;
  }
  {
    auto* view = AddView<FollowUpCoinsTransferBannerView>(left, "FollowUpCoinsTransferBannerView");
    InformationBannerView* banner = AddInformationBanner(view->sceneObject(), "Banner", 0.0f, 520.0f);
    SceneObject* elements = Draw::Layer(banner->sceneObject(), "Elements");
    // A second group below the strip's own, so the poses and the card can be faded without fading
    // the plate behind them.
    auto* group = elements->AddComponent<Engine::UI::CanvasGroup>();
    group->SetInteractable(false);
    const auto pose = [&](const char* name, float x) {
      // Taller than the 520 strip on purpose: centred at 160, a pose of 840 runs from -260, the
      // strip's lower edge, up to 580, which is 320 above its top.
      RectTransform* rect = Draw::Box(elements, name, {420.0f, 840.0f}, {0.5f, 0.5f}, {x, 160.0f});
      return Draw::Paint(rect->sceneObject(), kWhite);
    };
    Image* active = pose("ActivePlayer", -900.0f);
    Image* passive = pose("PassivePlayer", 900.0f);
    RectTransform* cardPlace = Draw::Box(elements, "Card", {SuggestionCardViewTemplate::kWidth,
                                                      SuggestionCardViewTemplate::kHeight},
                                   {0.5f, 0.5f}, {0.0f, 0.0f});
    cardPlace->SetLocalScale({1.4f, 1.4f, 1.0f});
    SceneObject* card = SuggestionCardViewTemplate::Build();
    // false keeps the card's local placement, so it takes on the 1.4 of its place; with true it
    // would hold its former size in the world. Parenting also ties the separately built card to
    // this tree.
    card->transform()->SetParent(cardPlace->transform(), false);
    view->SetParts(banner, group, active, passive, card->GetComponent<SuggestionCardView>());
  }
}

// ready is the HUD's view, borrowed and not built here. It is null when the left column has none,
// and is then stored as null.
void BuildViriCardChoices(SceneObject* left, ConfirmReadyView* ready) {
  using UI::Input::EInputAction;
  using UI::Input::EInputActionMap;
  {
    auto* view = AddView<ViriCardPickCardView>(left, "ViriCardPickCardView");
    view->m_CardLayout = AddCardRow(view->sceneObject());
    view->m_ConfirmationButton = Draw::AddButton(view->sceneObject(), "ConfirmButton", IngameMatchViewsTemplate::kConfirmTerm, kButtonPlate, {0.5f, 0.0f}, {0.0f, kButtonRowY});
    ButtonShortcut::Add(view->m_ConfirmationButton.get(), {EInputAction::Submit}, EInputActionMap::None, "ViriCardChoice");
    // The only one of the three views that is linked to the turn's ready view.
    view->m_ConfirmReadyView = ready;
  }
  {
    auto* view = AddView<ViriCardPickPlayerView>(left, "ViriCardPickPlayerView");
    // The picker component goes on the row and uses it as its container. The scale below enlarges
    // the players and the gaps of 60 alike, to 90 canvas units.
    RectTransform* row = AddOptionRow(view->sceneObject(), "Players", {2400.0f, 420.0f}, kCardRowY - 210.0f, 60.0f);
    row->SetLocalScale({1.5f, 1.5f, 1.0f});
    auto* picker = row->sceneObject()->AddComponent<PlayerOptionPickerView>();
    picker->SetContainer(row->transform());
    view->m_PlayerPicker = picker;
    view->m_ConfirmPickButton = Draw::AddButton(view->sceneObject(), "ConfirmButton", IngameMatchViewsTemplate::kConfirmTerm, kButtonPlate, {0.5f, 0.0f}, {0.0f, kButtonRowY});
    ButtonShortcut::Add(view->m_ConfirmPickButton.get(), {EInputAction::Submit}, EInputActionMap::None, "ViriCardChoice");
  }
  {
    auto* view = AddView<ViriCardReadyToContinueView>(left, "ViriCardReadyToContinueView");
    view->m_ConfirmReadyButton = Draw::AddButton(view->sceneObject(), "ReadyButton", IngameHudTemplate::kReadyTerm, kButtonPlate, {0.5f, 0.0f}, {0.0f, kButtonRowY});
    ButtonShortcut::Add(view->m_ConfirmReadyButton.get(), {EInputAction::ConfirmReady_Continue, EInputAction::Submit},
                        EInputActionMap::Ingame_ConfirmReady, "ViriCardReady");
    // The view's own button is the Ready the player presses here: the turn's
    // confirm-ready view beside it would show a second Ready that cannot be
    // pressed.
    view->m_ConfirmReadyView = nullptr;
  }
}

// Unlike the other views, the hand comes complete from its own template, already under the column;
// only its place, its scale and its canvas are set here.
void BuildHand(SceneObject* left) {
  SceneObject* hand = PlayerHandViewTemplate::Build(left);
  auto* rect = hand->GetComponent<RectTransform>();
  rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  // With the pivot at the foot, scaling grows the hand upwards and sideways, so its lower edge
  // stays 40 above the column's foot whatever kHandScale is.
  rect->SetPivot({0.5f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 40.0f});
  rect->SetLocalScale({IngameMatchViewsTemplate::kHandScale, IngameMatchViewsTemplate::kHandScale, 1.0f});
  // Above every other layer of the match screen, with the raycaster that
  // answers for its cards.
  auto* canvas = hand->AddComponent<Engine::UI::Canvas>();
  // A nested canvas follows its parent's order until it overrides it, so the sorting order below
  // has no effect without this.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(PlayerHandViewTemplate::kCanvasSortingOrder);
  hand->AddComponent<Engine::UI::GraphicRaycaster>();
}

// Layers the button from three pictures: the plate on the button's own object, then the rim and
// the cog as children, which draw over it.
void BuildSettings(SceneObject* header) {
  auto* view = AddView<SettingsView>(header, "SettingsView");
  RectTransform* rect = Draw::Box(view->sceneObject(), "SettingsButton", {150.0f, 150.0f}, {0.0f, 1.0f}, {20.0f, -20.0f});
  SceneObject* object = rect->sceneObject();
  auto* plate = object->AddComponent<Image>();
  plate->SetColor(kButtonPlate);
  plate->SetSprite(Ring(0.0f));
  // From 0.44 to 0.5 of 150 units, so the rim is 9 units wide.
  Draw::Paint(Draw::Box(object, "Rim", {150.0f, 150.0f}, {0.5f, 0.5f}, {0.0f, 0.0f})->sceneObject(), kBrass, Ring(0.44f));
  Draw::Paint(Draw::Box(object, "Cog", {96.0f, 96.0f}, {0.5f, 0.5f}, {0.0f, 0.0f})->sceneObject(), kIvory, Cog());
  auto* button = object->AddComponent<UI::VeskoButton>();
  // The button is given the plate alone as its background; the rim and the cog are not handed to
  // it.
  button->SetBackground(plate);
  view->SetSettingButton(button);
}

// Sits on the root, where BuildInto runs no HideViews, so the function switches its view off
// itself at the end. The same goes for the drawn card and the final scores.
void BuildPlayerOrderDetermination(SceneObject* root) {
  auto* view = AddView<PlayerOrderDeterminationView>(root, "PlayerOrderDeterminationView");
  SceneObject* object = view->sceneObject();
  PlayerOrderDeterminationView::Parts parts;
  parts.choosingFirstPlayerBanner = Draw::AddBanner(object, "ChoosingBanner", {1800.0f, 140.0f}, {0.5f, 0.5f},
                                              {0.0f, 360.0f}, 70.0f);
  RectTransform* drumRect = Draw::Box(object, "Revolver", {420.0f, 420.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
  SceneObject* drum = drumRect->sceneObject();
  Draw::Paint(drum, Color(0.25f, 0.22f, 0.21f, 1.0f), Drum());
  Draw::Paint(Draw::Box(drum, "Rim", {420.0f, 420.0f}, {0.5f, 0.5f}, {0.0f, 0.0f})->sceneObject(), kBrass, Ring(0.46f));
  auto* drumGroup = drum->AddComponent<Engine::UI::CanvasGroup>();
  // The drum starts transparent but active, and the indicator holds the group that can bring it
  // into view.
  drumGroup->SetAlpha(0.0f);
  parts.revolverIndicator = drum->AddComponent<LoadingRevolverIndicator>();
  parts.revolverIndicator->SetCanvasGroup(drumGroup);
  parts.infoBanner = Draw::AddBanner(object, "InfoBanner", {1800.0f, 150.0f}, {0.5f, 0.5f}, {0.0f, -80.0f}, 76.0f);
  // Shares the drum's centre and so takes its place on the screen. Being added after the info
  // banner, it draws over it where they overlap.
  RectTransform* avatar = Draw::Box(object, "Avatar", {520.0f, 520.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
  // White with alpha 0: unseen at first, and needing only its alpha raised to show the portrait in
  // its own colours.
  parts.playerAvatar = Draw::Paint(avatar->sceneObject(), Color(1.0f, 1.0f, 1.0f, 0.0f));
  view->SetParts(parts);
  object->SetActive(false);
}

void BuildViriCardDrawn(SceneObject* root) {
  auto* view = AddView<ViriCardDrawnView>(root, "ViriCardDrawnView");
  SceneObject* object = view->sceneObject();
  // The resting place, from the middle of the left edge.
  RectTransform* left = Draw::Box(object, "LeftPosition", {SuggestionCardViewTemplate::kWidth,
                                                     SuggestionCardViewTemplate::kHeight},
                            {0.0f, 0.5f}, ViriCardDrawnView::kSidePosition);
  // With the pivot in the middle, kSidePosition places the card's centre rather than its left
  // edge, and the card scales about that centre.
  left->SetPivot({0.5f, 0.5f});
  SceneObject* cardObject = ViriCardViewTemplate::Build();
  cardObject->transform()->SetParent(left->transform(), false);
  // Set after the parenting, so the scale counts relative to the resting place, which the view
  // receives as a part of its own.
  cardObject->transform()->SetLocalScale(
      {IngameMatchViewsTemplate::kDrawnCardScale, IngameMatchViewsTemplate::kDrawnCardScale, 1.0f});
  UI::Banner* none = Draw::AddBanner(object, "NoOwnershipBanner", {2400.0f, 140.0f}, {0.5f, 0.5f}, {0.0f, 520.0f}, 70.0f);
  // Each banner is handed over twice, as the Banner to write on and as the object to switch, and
  // both start off so that the card can appear without them.
  none->sceneObject()->SetActive(false);
  UI::Banner* call = Draw::AddBanner(object, "CallToActionBanner", {2400.0f, 140.0f}, {0.5f, 0.0f}, {0.0f, 420.0f}, 64.0f);
  call->sceneObject()->SetActive(false);
  view->SetParts(cardObject->GetComponent<ViriCardView>(), left, none, none->sceneObject(), call, call->sceneObject());
  object->SetActive(false);
}

// The final scores, drawn for 1920 x 1080: the outcome's banner, the row of
// entries and the two buttons.
void BuildGameScore(SceneObject* root) {
  RectTransform* layer = Draw::Box(root, "GameScoreLayer", {PlayerScoreViewTemplate::kReferenceWidth,
                                                      PlayerScoreViewTemplate::kReferenceHeight},
                             {0.5f, 0.5f}, {0.0f, 0.0f});
  // Everything below is in units of half size: the banner of 1300 x 130 covers 2600 x 260 of the
  // canvas's reference units.
  layer->SetLocalScale({2.0f, 2.0f, 1.0f});
  auto* view = AddView<GameScoreView>(layer->sceneObject(), "GameScoreView");
  SceneObject* object = view->sceneObject();
  // The dark backdrop is on the view's own object, so all its children draw over it.
  Draw::Paint(object, Color(0.03f, 0.03f, 0.04f, 0.72f));
  GameScoreView::Parts parts;

  RectTransform* bannerRect = Draw::Box(object, "OutcomeBanner", {1300.0f, 130.0f}, {0.5f, 1.0f}, {0.0f, -90.0f});
  SceneObject* bannerObject = bannerRect->sceneObject();
  Draw::Paint(bannerObject, kPlate, Draw::SoftBand());
  // The same banner class as the HUD's accusation outcome with a different set of parts: here a
  // player's avatar stands at the right end, and FingerprintImage is left at its default.
  AccusationOutcomeBanner::Parts banner;
  banner.CanvasGroup = bannerObject->AddComponent<Engine::UI::CanvasGroup>();
  banner.BannerRect = bannerRect;
  // The margin of 170 clears the stamp, which ends at 40 + 96 = 136 from the left, and likewise
  // the icon at the right.
  banner.BannerLabel = Draw::IvoryWords(bannerObject, 44.0f, 170.0f);
  RectTransform* stamp = Draw::Box(bannerObject, "Outcome", {96.0f, 96.0f}, {0.0f, 0.5f}, {40.0f, 0.0f});
  banner.AccusationOutcomeIndicator = Draw::Paint(stamp->sceneObject(), kIvory);
  banner.CorrectAccusationSprite = PlayerScoreViewTemplate::TickSprite();
  banner.IncorrectAccusationSprite = PlayerScoreViewTemplate::CrossSprite();
  RectTransform* iconRect = Draw::Box(bannerObject, "PlayerIcon", {96.0f, 96.0f}, {1.0f, 0.5f}, {-40.0f, 0.0f});
  auto* icon = iconRect->sceneObject()->AddComponent<UI::PlayerAvatar>();
  icon->SetAvatarImage(Draw::Paint(iconRect->sceneObject(), kWhite));
  banner.PlayerAvatar = icon;
  auto* outcome = bannerObject->AddComponent<AccusationOutcomeBanner>();
  outcome->SetParts(banner);
  parts.infoBanner = outcome;

  RectTransform* container = Draw::Box(object, "Scores", {1800.0f, 560.0f}, {0.5f, 0.5f}, {0.0f, 10.0f});
  auto* row = container->sceneObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  // Entries keep their width of 230, so six of them would take 6 * 230 + 5 * 44 = 1600 of the
  // container's 1800.
  row->SetSpacing(44.0f);
  row->SetChildAlignment(TextAnchor::MiddleCenter);
  parts.playerScoreContainer = container;

  // The entry template, off and outside the container.
  SceneObject* entryObject = Draw::Box(object, "EntryTemplate", {230.0f, 400.0f}, {0.5f, 0.5f}, {0.0f, 0.0f})->sceneObject();
  PlayerAvatarScoreView::Parts entry;
  // An inner rectangle of the entry's full size holds everything visible. The row places the outer
  // object, so the view can scale this one without shifting the neighbours.
  entry.scaler = Draw::Box(entryObject, "Scaler", {230.0f, 400.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
  Draw::Paint(entry.scaler->sceneObject(), kPanel, SoftPanel());
  entry.scalerLayout = entry.scaler->sceneObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
  entry.scalerLayout->SetChildControlWidth(false);
  entry.scalerLayout->SetChildControlHeight(false);
  entry.scalerLayout->SetChildForceExpandHeight(false);
  entry.scalerLayout->SetChildAlignment(TextAnchor::UpperCenter);
  entry.scalerLayout->SetSpacing(8.0f);
  // 18 is the top padding. The column then fills 18 + 190 + 50 + 70 + 44 and three gaps of 8, 396
  // of the 400 available; a larger part or another row would spill over the foot.
  entry.scalerLayout->SetPadding(Engine::UI::RectOffset(0, 0, 18, 0));
  SceneObject* scaler = entry.scaler->sceneObject();
  // Creation order is the order down the column: portrait, name, score, award.
  entry.playerPortrait = Draw::Paint(Draw::Box(scaler, "Portrait", {190.0f, 190.0f}, {0.5f, 1.0f}, {0.0f, 0.0f})->sceneObject(),
                               kWhite);
  entry.playerName = Draw::IvoryWords(Draw::Box(scaler, "Name", {220.0f, 50.0f}, {0.5f, 1.0f}, {0.0f, 0.0f})->sceneObject(), 28.0f, 6.0f);
  entry.playerScore = Draw::IvoryWords(Draw::Box(scaler, "Score", {220.0f, 70.0f}, {0.5f, 1.0f}, {0.0f, 0.0f})->sceneObject(), 50.0f, 6.0f);
  entry.playerScore->SetColor(kBrass);
  entry.award = Draw::Box(scaler, "Award", {44.0f, 44.0f}, {0.5f, 1.0f}, {0.0f, 0.0f})->sceneObject();
  Draw::Paint(entry.award, kBrass, Ring(0.0f));
  RectTransform* avatarRect = Draw::Box(scaler, "Avatar", {80.0f, 80.0f}, {0.0f, 1.0f}, {12.0f, -12.0f});
  // Keeps the avatar out of the column, where its 80 units would push the entry past its height.
  // It stays at the upper left corner instead, over the portrait, as it is added last.
  avatarRect->sceneObject()->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
  entry.playerAvatar = avatarRect->sceneObject()->AddComponent<UI::PlayerAvatar>();
  entry.playerAvatar->SetAvatarImage(Draw::Paint(avatarRect->sceneObject(), kWhite));
  auto* entryView = entryObject->AddComponent<PlayerAvatarScoreView>();
  entryView->SetParts(entry);
  entryObject->SetActive(false);
  // The view on the inactive template serves as the prefab, so the template has to stay in the
  // tree as long as the score view may need it.
  parts.playerAvatarScoreViewPrefab = entryView;

  // At 170 either side of the middle with a width of 300, the two buttons leave a gap of 40
  // between them.
  parts.compareViriSheetButton = Draw::AddButton(object, "CompareButton", IngameMatchViewsTemplate::kConfirmTerm, kButtonPlate, {0.5f, 0.0f}, {170.0f, 60.0f}, {300.0f, 80.0f});
  parts.mainMenuButton = Draw::AddButton(object, "MainMenuButton", IngameMatchViewsTemplate::kMainMenuTerm, kButtonPlate, {0.5f, 0.0f}, {-170.0f, 60.0f}, {300.0f, 80.0f});
  ButtonShortcut::Add(parts.mainMenuButton, {UI::Input::EInputAction::Submit}, UI::Input::EInputActionMap::None,
                      "GameScore");
  ButtonShortcut::Add(parts.compareViriSheetButton, {UI::Input::EInputAction::PageRight});
  view->SetParts(parts);
  object->SetActive(false);
}

}  // namespace

// Runs after IngameHudTemplate::BuildInto on the same containers. A null header or left container
// leaves out its views without affecting the others, and the right one is not used.
void IngameMatchViewsTemplate::BuildInto(const IngameHudTemplate::Containers& containers) {
  if (containers.header) {
    SceneObject* header = containers.header->sceneObject();
    // Taken before anything is added, so that HideViews spares the children the HUD builder put
    // here; the left column does the same.
    const int before = header->transform()->childCount();
    BuildSettings(header);
    HideViews(header, before);
  }
  if (containers.left) {
    SceneObject* left = containers.left->sceneObject();
    const int before = left->transform()->childCount();
    BuildHand(left);
    BuildPickers(left);
    BuildKeyQuestions(left);
    // true makes the search cover inactive objects, needed because the HUD's views may already be
    // hidden at this point.
    BuildViriCardChoices(left, left->GetComponentInChildren<ConfirmReadyView>(true));
    HideViews(left, before);
  }
  if (!containers.root) return;
  // Later siblings draw on top, so the final scores lie over the drawn card and the turn order.
  // The fade was added to the root before these layers, and would end up beneath them if it were
  // not moved to the end below.
  BuildPlayerOrderDetermination(containers.root);
  BuildViriCardDrawn(containers.root);
  BuildGameScore(containers.root);
  // The colour fade stays over every layer.
  if (Engine::Transform* fade = containers.root->transform()->Find("FadeEffectView")) fade->SetAsLastSibling();
}

}  // namespace Vesko::View
