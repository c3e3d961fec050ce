// The shadow behind the local-play set-up steps: the last screen to show it
// is the only one that may hide it.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/lobby/LocalPlayShadowBackgroundManager.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/lobby/PreGameSetupView.h"

namespace {

using Vesko::Lobby::LocalPlayShadowBackgroundManager;

struct Screen : Vesko::UI::Lobby::PreGameSetupView {};

TEST(LocalPlayShadow, OnlyTheLatestScreenToShowTheShadowHidesIt) {
  MenuTesting::MenuTestSystem menus;
  Engine::SceneObject* root = Engine::SceneObject::Create("Shadows");
  auto* manager = root->AddComponent<LocalPlayShadowBackgroundManager>();
  Engine::SceneObject* shadowObject = Engine::SceneObject::Create("Shadow", root);
  shadowObject->AddComponent<Engine::UI::RectTransform>();
  auto* shadow = shadowObject->AddComponent<Engine::UI::Image>();
  shadowObject->SetActive(false);
  manager->SetShadow(shadowObject, shadow);
  Screen gathering, naming;

  struct Request {
    const Screen* requester;
    bool show;
    const char* colour;
    bool shownAfter;
  } requests[] = {
      {&gathering, true, "#0A131CCC", true},
      {&naming, true, "#0A131C99", true},
      // The first screen is no longer the latest: its hide is ignored.
      {&gathering, false, "", true},
      {nullptr, false, "", true},
      {&naming, false, "", false},
      // A request from nobody shows it and is then the latest.
      {nullptr, true, "not a colour", true},
      {nullptr, false, "", false},
  };
  for (const Request& r : requests) {
    manager->ChangeShadowVisibility(r.requester, r.show, r.colour);
    EXPECT_EQ(manager->IsShown(), r.shownAfter) << (r.show ? "show " : "hide ") << r.colour;
  }
  // The last colour that read, alpha included: 0x99 of "#0A131C99".
  EXPECT_NEAR(shadow->color().a, 0x99 / 255.0f, 1e-3f);
  EXPECT_NEAR(shadow->color().r, 0x0A / 255.0f, 1e-3f);
  Engine::Object::DestroyImmediate(root);
}

}  // namespace
