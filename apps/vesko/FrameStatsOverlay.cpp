/*
 * Builds a small canvas with one text label and rewrites that label from a frame statistics
 * watcher. The watcher stays for the life of the program and reaches the label through a file-wide
 * reference, so it does nothing when that reference is empty.
 */
#include "FrameStatsOverlay.h"

#include <cstdio>

#include "FrameStats.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"

namespace Vesko::App {

namespace {

// Over every canvas of the game, menus and fades included.
constexpr int kSortingOrder = 32000;
// Seconds of real time between updates, and also the span each shown average covers.
constexpr double kInterval = 0.5;

Engine::Ref<Engine::UI::TextLabel> s_Label;

}  // namespace

// Meant to be called once: each call builds another canvas and adds another watcher, while s_Label
// keeps only the newest label.
void FrameStatsOverlay::Show() {
  Engine::SceneObject* root = Engine::SceneObject::Create("FrameStatsOverlay");
  Engine::SceneObject::DontDestroyOnLoad(root);
  auto* rootRect = root->AddComponent<Engine::UI::RectTransform>();
  (void)rootRect;
  auto* canvas = root->AddComponent<Engine::UI::Canvas>();
  canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(kSortingOrder);

  Engine::SceneObject* text = Engine::SceneObject::Create("Figures", root);
  auto* rect = text->AddComponent<Engine::UI::RectTransform>();
  // Anchors and pivot all sit at the parent's top-left corner, so the position below reads as 8
  // units right and 6 down from it.
  rect->SetAnchors(Engine::Vector2(0.0f, 1.0f), Engine::Vector2(0.0f, 1.0f));
  rect->SetPivot(Engine::Vector2(0.0f, 1.0f));
  rect->SetSizeDelta(Engine::Vector2(560.0f, 34.0f));
  rect->SetAnchoredPosition(Engine::Vector2(8.0f, -6.0f));
  auto* label = text->AddComponent<Engine::UI::TextLabel>();
  label->SetFontSize(22.0f);
  label->SetColor(Engine::Color(1.0f, 1.0f, 0.2f, 1.0f));
  label->SetOutlineWidth(0.2f);
  label->SetOutlineColor(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
  label->SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Top);
  // Stands until the first window closes, about half a second later.
  label->SetText("... fps");
  s_Label = label;

  FrameStats::Watch(kInterval, [](const FrameStats::Figures& f) {
    Engine::UI::TextLabel* shown = s_Label.get();
    if (shown == nullptr) return;
    char line[160];
    // 12 frames in a window of 0.5 s show as "24 fps".
    std::snprintf(line, sizeof line, "%.0f fps  %.1f ms CPU (game %.1f, renderer %.1f)", f.framesPerSecond,
                  f.mainThreadMs, f.gameMs, f.rendererMs);
    shown->SetText(line);
  });
}

}  // namespace Vesko::App
