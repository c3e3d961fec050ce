#pragma once
// The analysis tool's scene, built in code: the window's canvas, the panel
// with its grid, log, score list and step buttons, and every template and
// colour they use. The tool and the tests build the same scene.

#include "engine/math/MathTypes.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI

namespace Vesko::View::Analysis {

class VeskoAnalysisView;
class ViriSheetAnalysisView;

struct AnalysisSceneSettings {
  // The canvas is laid out at this size and scaled to the window.
  Engine::Vector2 ReferenceResolution{1280.0f, 800.0f};
  // A camera and an event system, unless the scene already has them.
  bool CameraAndEvents = true;
};

struct AnalysisScene {
  Engine::UI::Canvas* Canvas = nullptr;
  VeskoAnalysisView* View = nullptr;
};

AnalysisScene BuildAnalysisScene(const AnalysisSceneSettings& settings = {});

// The grid with its templates, filling parent, and its view-type toggles in
// a row above it when toggleBar is given.
ViriSheetAnalysisView* BuildAnalysisGrid(Engine::UI::RectTransform* parent, Engine::UI::RectTransform* toggleBar);

}  // namespace Vesko::View::Analysis
