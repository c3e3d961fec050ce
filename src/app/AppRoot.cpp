#include "app/AppRoot.h"

#include <vector>

#include "app/AppController.h"
#include "app/FrontendController.h"
#include "app/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "app/settings/ScreenController.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/StandaloneInputModule.h"
#include "game/host/IDiceController.h"

namespace Vesko {

namespace {

using EBackground = FrontendController::EBackground;

// The modes a background picture is shown for; the others show none.
constexpr EBackground kPictureModes[] = {EBackground::Default, EBackground::Themed, EBackground::ThemedBlurred,
                                         EBackground::CompanionAppSelectedPlayer, EBackground::ThemeCaseFile};

// A UI object that fills its parent.
Engine::SceneObject* CreateUiObject(const char* name, Engine::SceneObject* parent) {
  Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<Engine::UI::RectTransform>();
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  return object;
}

// The front end behind the menus: its background canvas with one picture
// and one scene object per mode, and its cameras (the front end's camera is
// the main one while no match is shown; the interface camera draws over it).
void CreateFrontend(Engine::SceneObject* root) {
  Engine::SceneObject* object = Engine::SceneObject::Create(AppRoot::kFrontendName, root);
  Engine::SceneObject* canvasObject = CreateUiObject(AppRoot::kBackgroundCanvasName, object);
  auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
  canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(FrontendController::kBackgroundSortingOrder);

  std::vector<FrontendController::SBackgroundEntry> entries;
  // Each mode's picture is its own object on the canvas, shown only in its
  // mode (the front end starts in the default one).
  for (EBackground mode : kPictureModes) {
    Engine::SceneObject* picture = CreateUiObject("Background", canvasObject);
    auto* image = picture->AddComponent<Engine::UI::Image>();
    picture->SetActive(mode == EBackground::Default);
    entries.push_back({mode, image, picture});
  }

  auto* frontendCamera = Engine::SceneObject::Create(AppRoot::kFrontendCameraName, object)->AddComponent<Engine::Camera>();
  frontendCamera->sceneObject()->SetTag("MainCamera");
  auto* uiCamera = Engine::SceneObject::Create(AppRoot::kUICameraName, object)->AddComponent<Engine::Camera>();
  uiCamera->SetRenderType(Engine::CameraRenderType::Overlay);
  // The interface is flat and screen-aligned: drawn without multisampling.
  uiCamera->SetAllowMSAA(false);
  frontendCamera->cameraStack().Add(uiCamera);

  auto* frontend = object->AddComponent<FrontendController>();
  frontend->SetCanvas(canvas);
  frontend->SetBackgroundEntries(std::move(entries));
  frontend->SetFrontendCamera(frontendCamera);
  frontend->SetUICamera(uiCamera);
}

}  // namespace

void AppRoot::NameLayers() { Engine::LayerMask::SetLayerName(kDiceLayer, View::IDiceController::LAYER_NAME); }

AppController* AppRoot::Create() {
  NameLayers();
  Engine::SceneObject* root = Engine::SceneObject::Create(kRootName);
  // The action-map input has no input module of its own yet: its event
  // system stays without one until it has.
  Engine::SceneObject::Create(AppController::kInputSystemEventSystemName, root)
      ->AddComponent<Engine::UI::EventSystem>();
  Engine::SceneObject* legacy = Engine::SceneObject::Create(AppController::kOldInputManagerEventSystemName, root);
  legacy->AddComponent<Engine::UI::EventSystem>();
  legacy->AddComponent<Engine::UI::StandaloneInputModule>();
  CreateFrontend(root);
  root->AddComponent<ScreenController>();
  root->AddComponent<Audio::AudioSystem>();
  return root->AddComponent<AppController>();
}

}  // namespace Vesko
