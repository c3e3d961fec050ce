/*
 * Builds the scene the golden pictures are drawn in: first the camera and scaled canvas, then a
 * sheet instantiated under a parent on that canvas, which the caller still has to initialise and
 * set up.
 */
#include "tests/views/virisheet/ViriSheetGoldenSupport.h"


#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "views/support/UIRenderTest.h"
#include "views/virisheet/ViriSheetView.h"
#include "views/virisheet/ViriSheetViewTemplate.h"

namespace ViriSheetTesting {

using namespace Engine;
using namespace Engine::UI;

GoldenCanvas MakeGoldenCanvas(const Vector2& reference, const Color& background) {
  Testing::MainCamera(background);
  GoldenCanvas made;
  made.object = SceneObject::Create("Canvas");
  made.object->AddComponent<RectTransform>();
  made.canvas = made.object->AddComponent<Canvas>();
  auto* scaler = made.object->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(reference);
  // At 1 only height counts: with a 2160-high reference, a 1080-high screen scales by 0.5 whatever
  // its width.
  scaler->SetMatchWidthOrHeight(1.0f);
  return made;
}

Vesko::View::ViriSheetView* MakeTemplateSheet(SceneObject* parent, Canvas* canvas) {
  TemplateRegistry::ResetForTests();
  Vesko::View::ViriSheetViewTemplate::Register();
  SceneObject* root = TemplateRegistry::Instantiate(Vesko::View::ViriSheetViewTemplate::kTemplateName, parent);
  // Null both when nothing was instantiated and when the root lacks the view component, so callers
  // check before use.
  auto* view = root ? root->GetComponent<Vesko::View::ViriSheetView>() : nullptr;
  if (view) view->m_Canvas = canvas;
  return view;
}

}  // namespace ViriSheetTesting
