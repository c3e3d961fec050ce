/*
 * Builds the object tree of a seat option in code and registers the builder by name. The selected
 * frame is a painted sprite that all options share.
 */
#include "views/match/pickers/PlayerOptionViewTemplate.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "views/base/PaintedPicture.h"
#include "views/base/TemplateDrawing.h"
#include "views/match/pickers/PlayerOptionView.h"

namespace Vesko::View {

namespace {

using Draw = TemplateDrawing;

// A frame of rounded corners, open inside: the picked seat's mark.
std::shared_ptr<Engine::Sprite> Frame() {
  // Painted on the first call and reused afterwards. Opacity is an outer rounded shape times the
  // outside of an inner one. Along the horizontal middle line, 45 units from the centre gives
  // outer 3 and inner 5, both clamped to 1: solid. At 42 the inner factor is 0 and at 48 the outer
  // one is, so the band fades out at both edges.
  static const auto sprite = PaintedPicture::PaintNormalised(96, 34, [](float u, float v) {
    const float x = std::abs(u - 0.5f) * 96.0f, y = std::abs(v - 0.5f) * 34.0f;
    const float outer = std::hypot(std::max(0.0f, x - 42.0f), std::max(0.0f, y - 11.0f));
    const float inner = std::hypot(std::max(0.0f, x - 40.0f), std::max(0.0f, y - 9.0f));
    return std::clamp(6.0f - outer, 0.0f, 1.0f) * std::clamp(inner - 2.0f, 0.0f, 1.0f);
  });
  return sprite;
}

}  // namespace

Engine::SceneObject* PlayerOptionViewTemplate::Build() {
  Engine::SceneObject* root = Engine::SceneObject::Create(kTemplateName);
  root->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({kWidth, kHeight});
  // The plate takes the pointer: a click picks the seat.
  root->AddComponent<Engine::UI::Image>()->SetColor({0.12f, 0.1f, 0.09f, 0.92f});
  Engine::UI::TextLabel* name = Draw::IvoryWords(root, 40.0f, 16.0f);
  name->sceneObject()->SetName("Name");
  Engine::SceneObject* selected = Draw::Layer(root, "Selected");
  Draw::Paint(selected, {0.8f, 0.64f, 0.33f, 1.0f}, Frame());
  // Matches the component's initial unselected state, as nothing calls SetSelected here.
  selected->SetActive(false);
  // Added once the label and the frame exist, because SetParts stores references to them.
  root->AddComponent<PlayerOptionView>()->SetParts(name, selected);
  return root;
}

void PlayerOptionViewTemplate::Register() { Engine::TemplateRegistry::Register(kTemplateName, &Build); }

}  // namespace Vesko::View
