/*
 * Builds the preview's object tree in code. BuildSlot makes the parts of a slot first and adds the
 * slot view last, so that SetParts can hand it finished objects. BuildInto does the same one level
 * up: it builds the slots, then gives their views to the preview. Build is BuildInto without a
 * parent, and it is the function that Register puts in the registry.
 */
#include "views/match/preview/SuggestionPreviewTemplate.h"

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/match/preview/SuggestionPreview.h"
#include "views/match/preview/SuggestionPreviewSlotView.h"

namespace Vesko::View {

namespace {
using Builder = SuggestionCardViewTemplate;

SuggestionPreviewSlotView* BuildSlot(Engine::SceneObject* parent, int index) {
  Engine::SceneObject* root = Engine::SceneObject::Create("Slot" + std::to_string(index), parent);
  auto* rect = root->AddComponent<Engine::UI::RectTransform>();
  rect->SetSizeDelta({SuggestionCardViewTemplate::kWidth, SuggestionCardViewTemplate::kHeight});
  // Centres the row on the parent: with three slots 240 apart, index 0 lands at -240, index 1 at 0
  // and index 2 at 240.
  rect->SetAnchoredPosition(
      {(static_cast<float>(index) - (SuggestionPreviewTemplate::kSlotCount - 1) * 0.5f) *
           SuggestionPreviewTemplate::kSlotSpacing,
       0.0f});
  // The picture sits on the slot root and not under Pulse, so the breathing scale does not change
  // the area that the pointer hits.
  root->AddComponent<Engine::UI::Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});

  Engine::SceneObject* pulse = Builder::AddFilling(root, "Pulse");
  auto* placeholder = Builder::AddPicture(Builder::AddFilling(pulse, "Placeholder"), {0.16f, 0.15f, 0.2f, 0.8f});
  std::vector<SuggestionCardView*> cards;
  for (int i = 0; i < SuggestionPreviewTemplate::kCardWidgetsPerSlot; ++i) {
    Engine::SceneObject* card = SuggestionCardViewTemplate::Build();
    card->SetName("Card" + std::to_string(i));
    card->transform()->SetParent(pulse->transform(), false);
    // The slot takes the pointer; its widgets only show cards.
    if (auto* hitArea = card->GetComponent<Engine::UI::Image>()) hitArea->SetRaycastTarget(false);
    cards.push_back(card->GetComponent<SuggestionCardView>());
  }
  Engine::SceneObject* hover = Builder::AddFilling(pulse, "Hover", 6.0f);
  Builder::AddPicture(hover, {1.0f, 0.86f, 0.45f, 0.6f});
  hover->SetActive(false);

  auto* slot = root->AddComponent<SuggestionPreviewSlotView>();
  // The null is the input glyph, a part that SetParts lets a slot go without.
  slot->SetParts(placeholder, cards, pulse->GetComponent<Engine::UI::RectTransform>(), hover, nullptr);
  return slot;
}
}  // namespace

SuggestionPreview* SuggestionPreviewTemplate::BuildInto(Engine::SceneObject* parent) {
  Engine::SceneObject* root = Engine::SceneObject::Create(kTemplateName, parent);
  auto* rect = root->AddComponent<Engine::UI::RectTransform>();
  rect->SetSizeDelta({kSlotSpacing * kSlotCount, SuggestionCardViewTemplate::kHeight * 1.2f});
  std::vector<SuggestionPreviewSlotView*> slots;
  // The position in this list matters: the setup step looks up a slot's chosen card by its
  // position among the preview's slots.
  for (int i = 0; i < kSlotCount; ++i) slots.push_back(BuildSlot(root, i));
  auto* preview = root->AddComponent<SuggestionPreview>();
  preview->SetSlots(slots);
  return preview;
}

Engine::SceneObject* SuggestionPreviewTemplate::Build() { return BuildInto(nullptr)->sceneObject(); }

void SuggestionPreviewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &Build); }

}  // namespace Vesko::View
