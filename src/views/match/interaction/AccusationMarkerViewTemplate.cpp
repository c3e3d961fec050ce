/*
 * Builds the two marker trees and registers their builders. Both go through BuildMarker, which
 * differs only in the component class, the object name, the disc colour and the sign. The result
 * is a root with the marker component, a graphic below it holding the disc, and the sign below the
 * graphic.
 */
#include "views/match/interaction/AccusationMarkerViewTemplate.h"

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "views/base/TemplateDrawing.h"
#include "views/match/interaction/AccusationMarkerView.h"
#include "views/match/score/PlayerScoreViewTemplate.h"

namespace Vesko::View {

namespace {

using Engine::SceneObject;
using Engine::UI::RectTransform;

// A null parent gives a root object, as BuildMarker uses it for the marker itself.
RectTransform* Square(const char* name, SceneObject* parent, float side) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetSizeDelta({side, side});
  return rect;
}

// The mark: its graphic (off until shown) a coloured disc with the sign on it.
template <class Marker>
SceneObject* BuildMarker(const char* name, const Engine::Color& disc, std::shared_ptr<Engine::Sprite> sign) {
  RectTransform* root = Square(name, nullptr, AccusationMarkerViewTemplate::kSize);
  // The graphic is a child so that it can be switched off while the root and its component stay
  // active. Nothing in this builder switches it off; AccusationMarkerView::Init does.
  RectTransform* graphic = Square("Graphic", root->sceneObject(), AccusationMarkerViewTemplate::kSize);
  auto* back = graphic->sceneObject()->AddComponent<Engine::UI::Image>();
  back->SetSprite(TemplateDrawing::Disc());
  back->SetColor(disc);
  // Neither the disc nor the sign takes pointer hits, so the mark does not catch clicks meant for
  // the card beneath.
  back->SetRaycastTarget(false);
  // The sign's side is 90 * 0.7 = 63 units, which leaves a rim of the disc around it.
  RectTransform* mark = Square("Sign", graphic->sceneObject(), AccusationMarkerViewTemplate::kSize * 0.7f);
  auto* image = mark->sceneObject()->AddComponent<Engine::UI::Image>();
  image->SetSprite(std::move(sign));
  image->SetColor(Engine::Color(1.0f, 0.98f, 0.94f, 1.0f));
  image->SetRaycastTarget(false);
  root->sceneObject()->AddComponent<Marker>()->SetParts(graphic->sceneObject());
  return root->sceneObject();
}

}  // namespace

SceneObject* AccusationMarkerViewTemplate::BuildCorrect() {
  return BuildMarker<CorrectAccusationMarkerView>(kCorrectTemplateName, Engine::Color(0.16f, 0.55f, 0.27f, 1.0f),
                                                  PlayerScoreViewTemplate::TickSprite());
}

SceneObject* AccusationMarkerViewTemplate::BuildIncorrect() {
  return BuildMarker<IncorrectAccusationMarkerView>(kIncorrectTemplateName, Engine::Color(0.75f, 0.13f, 0.13f, 1.0f),
                                                    PlayerScoreViewTemplate::CrossSprite());
}

void AccusationMarkerViewTemplate::Register() {
  // The registry gets the functions, not finished trees. The names match the last part of the
  // marker classes' kTemplatePath, so change them together.
  Engine::TemplateRegistry::Register(kCorrectTemplateName, &BuildCorrect);
  Engine::TemplateRegistry::Register(kIncorrectTemplateName, &BuildIncorrect);
}

}  // namespace Vesko::View
