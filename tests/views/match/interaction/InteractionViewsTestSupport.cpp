/*
 * Assembles the object trees that the interaction views are tested on, without any stored layout.
 * The builders share one pattern: create the rect objects, add the components, and hand the
 * finished pieces to the view or banner through SetParts, so the pieces must exist before that
 * call. The curve layout places its slots by a plain formula, which lets a test work out any
 * position by hand. Objects passed a parent belong to its tree and go when it is destroyed.
 */
#include "tests/views/match/interaction/InteractionViewsTestSupport.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "presentation/widgets/Banner.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/match/interaction/AccusationMarkerView.h"
#include "views/match/interaction/ReplyView.h"
#include "views/match/interaction/RequestView.h"
#include "views/support/ViewTemplateSupport.h"

namespace InteractionTesting {

using Engine::SceneObject;
using Engine::UI::RectTransform;

namespace {
// A null parent makes an object with no parent, as the marker templates need. The size defaults to
// zero, which is what the banners' labels get.
RectTransform* UIObject(const std::string& name, SceneObject* parent, Engine::Vector2 size = {0.0f, 0.0f}) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// Marker can be any component whose SetParts takes the graphic's scene object; the two accusation
// markers differ here only in type and colour.
template <class Marker>
SceneObject* BuildMarker(const Engine::Color& color) {
  RectTransform* root = UIObject("Marker", nullptr, {60.0f, 60.0f});
  RectTransform* graphic = UIObject("Graphic", root->sceneObject(), {60.0f, 60.0f});
  graphic->sceneObject()->AddComponent<Engine::UI::Image>()->SetColor(color);
  root->sceneObject()->AddComponent<Marker>()->SetParts(graphic->sceneObject());
  return root->sceneObject();
}
}  // namespace

Engine::Transform* ArcCurveLayout::LayoutTransform() const { return sceneObject()->transform(); }

// Lays out again at once, because one more slot moves the middle and with it each slot already
// there.
void ArcCurveLayout::AddNewTransform(RectTransform* rect) {
  m_Slots.emplace_back(rect);
  UpdateLayout();
}

// Only drops the slot from the list. The others keep their positions until UpdateLayout runs, and
// a rect that isn't in the list changes nothing.
void ArcCurveLayout::RemoveTransform(RectTransform* rect) {
  std::erase_if(m_Slots, [rect](const Engine::Ref<RectTransform>& slot) { return slot.get() == rect; });
}

// An index below zero or past the end gives null instead of failing.
RectTransform* ArcCurveLayout::GetTransformAt(int index) const {
  return index >= 0 && index < Count() ? m_Slots[static_cast<std::size_t>(index)].get() : nullptr;
}

void ArcCurveLayout::UpdateLayout() {
  // The middle is an index and may fall between two slots. Three slots give 1, so x is -240, 0 and
  // 240, and the outer two sit 0.0004 * 240 * 240 = 23.04 lower. Two slots give 0.5, so x is -120
  // and 120, both 5.76 lower. With no slots the loop doesn't run.
  const float middle = (static_cast<float>(Count()) - 1.0f) / 2.0f;
  for (int i = 0; i < Count(); ++i) {
    RectTransform* slot = GetTransformAt(i);
    // An empty entry is skipped but still counts, so its gap stays in the row.
    if (!slot) continue;
    const float x = (static_cast<float>(i) - middle) * kSpacing;
    slot->SetAnchoredPosition({x, -kSag * x * x});
  }
}

Vesko::UI::Banner* MakeBanner(const std::string& name, SceneObject* parent) {
  RectTransform* rect = UIObject(name, parent, {300.0f, 60.0f});
  SceneObject* object = rect->sceneObject();
  auto* image = object->AddComponent<Engine::UI::Image>();
  auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
  RectTransform* labelRect = UIObject("Label", object);
  auto* label = labelRect->sceneObject()->AddComponent<Engine::UI::TextLabel>();
  auto* banner = object->AddComponent<Vesko::UI::Banner>();
  // Picture, canvas group and rect all sit on the banner's own object; only the label is a child.
  banner->SetParts(image, label, group, rect);
  return banner;
}

RequestTree BuildRequestView(SceneObject* parent) {
  RequestTree tree;
  RectTransform* root = UIObject("RequestView", parent, {1200.0f, 700.0f});
  tree.strip = UIObject("Strip", root->sceneObject(), {900.0f, 360.0f});
  tree.strip->sceneObject()->AddComponent<Engine::UI::Image>()->SetColor({0.16f, 0.2f, 0.3f, 1.0f});
  Vesko::UI::Banner* banner = MakeBanner("WaitBanner", tree.strip->sceneObject());
  // The wait banner starts switched off; the view is given both the banner and its object below.
  banner->sceneObject()->SetActive(false);
  RectTransform* curve = UIObject("Curve", tree.strip->sceneObject(), {900.0f, 360.0f});
  tree.layout = curve->sceneObject()->AddComponent<ArcCurveLayout>();

  tree.slotPrefab = UIObject("SlotTemplate", root->sceneObject(), {230.0f, 330.0f});
  SceneObject* card = Vesko::View::SuggestionCardViewTemplate::Build();
  card->transform()->SetParent(tree.slotPrefab->sceneObject()->transform(), false);
  // The template stays in the tree but switched off, so that it isn't drawn as a slot itself.
  tree.slotPrefab->sceneObject()->SetActive(false);

  tree.view = root->sceneObject()->AddComponent<Vesko::View::RequestView>();
  tree.view->SetParts(tree.layout, tree.strip, tree.slotPrefab, banner, banner->sceneObject(), nullptr);
  return tree;
}

Vesko::View::ReplyView* BuildReplyView(SceneObject* parent) {
  RectTransform* root = UIObject("ReplyView", parent, {600.0f, 500.0f});
  Vesko::UI::Banner* name = MakeBanner("NameBanner", root->sceneObject());
  Vesko::UI::Banner* info = MakeBanner("InfoBanner", root->sceneObject());
  RectTransform* cards = UIObject("Cards", root->sceneObject(), {600.0f, 340.0f});
  auto* view = root->sceneObject()->AddComponent<Vesko::View::ReplyView>();
  // Both banners have the same type, so the compiler won't notice a swap: the info banner comes
  // before the name banner here, the reverse of the order in which they are created above.
  view->SetParts(cards, info, name);
  return view;
}

void AddMarkerTemplates(Testing::ViewTemplates& templates) {
  // The name is the key the template is registered under, and each call of the lambda builds a new
  // marker tree without a parent.
  templates.Add("CorrectAccusationMarkerView", [] {
    return BuildMarker<Vesko::View::CorrectAccusationMarkerView>({0.1f, 0.8f, 0.2f, 1.0f});
  });
  templates.Add("IncorrectAccusationMarkerView", [] {
    return BuildMarker<Vesko::View::IncorrectAccusationMarkerView>({0.9f, 0.1f, 0.1f, 1.0f});
  });
}

}  // namespace InteractionTesting
