// orbix_ui_probe: the platform client's small widgets in a real window, for
// the window test to drive from outside. It shows a rich text with two
// links (TypraURLHandler) and a toggle with two knobs (ToggleKnobChange),
// prints where they are, and reports on stdout:
//   [ORBIX: TARGETS link1 <x> <y> link2 <x> <y> toggle <x> <y>]  window pixels
//   [ORBIX: LINK <id>]          a link was clicked; its URL is then opened
//   [ORBIX: OPENED <id> <true|false>]  whether another app came up
//   [ORBIX: KNOB <on|off>]      the toggle's visible knob after a change
//   [ORBIX: SOUND <id> <true|false>]  a hub sound of the built bundle played
//   [ORBIX: SCREENSHOT <path>]  with -screenshot <path>, once drawn
// The link "privacy" opens https://example.invalid/privacy, "terms"
// https://example.invalid/terms; the test's own xdg-open decides by them.
// Options it does not know (the window harness's) are ignored;
// ORBIX_PROBE_AUDIODRIVER names SDL's audio driver (the harness sets none
// of its own choosing).

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/StandaloneInputModule.h"
#include "engine/ui/text/FontRegistry.h"
#include "engine/ui/text/TextInfo.h"
#include "engine/ui/text/TextLabel.h"
#include "orbix/core/LocalDataStore.h"
#include "orbix/core/MessageBus.h"
#include "orbix/core/OrbixAudioPlayer.h"
#include "orbix/core/SceneletEvents.h"
#include "orbix/core/ToggleKnobChange.h"
#include "orbix/core/TypraURLHandler.h"
#include "orbix/core/UrlOpener.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

void Say(const std::string& line) {
  std::cout << line << std::endl;
}

RectTransform* Box(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
  SceneObject* object = SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchors(Vector2(0.0f), Vector2(0.0f));
  rect->SetPivot(Vector2(0.0f));
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

Image* Paint(RectTransform* rect, Color color) {
  auto* image = rect->sceneObject()->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

// The centre of a link's first box, in window pixels (top-left origin).
bool LinkCentre(TextLabel* label, int index, int height, int& x, int& y) {
  const TextInfo& info = label->textInfo();
  if (index >= info.linkCount() || info.links[index].boxes.empty()) return false;
  const Rect& box = info.links[index].boxes.front();
  const Vector3 world = label->transform()->TransformPoint(Vector3(box.center().x, box.center().y, 0.0f));
  x = static_cast<int>(world.x);
  y = height - static_cast<int>(world.y);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The window harness sets the audio driver; the test picks its own here.
  if (const char* driver = std::getenv("ORBIX_PROBE_AUDIODRIVER")) ::setenv("SDL_AUDIODRIVER", driver, 1);
  Application::SetCommandLine(argc, argv);
  int width = 1280, height = 720;
  std::string size, screenshot, data;
  if (Application::TryGetArgument("-windowSize", size)) std::sscanf(size.c_str(), "%dx%d", &width, &height);
  Application::TryGetArgument("-screenshot", screenshot);
  if (Application::TryGetArgument("-persistentPathOverride", data)) Application::SetPersistentDataPath(data);

  GraphicsSettings graphics;
  graphics.window.title = "Orbix probe";
  graphics.window.width = width;
  graphics.window.height = height;
  Graphics::Initialize(graphics);
  if (Graphics::backend() == RendererBackend::Null) {
    std::cerr << "orbix_ui_probe: no window could be opened\n";
    return 3;
  }
  SdlInputBackend::Install();
  FontRegistry::LoadContentFonts();

  Orbix::Core::MessageBus::MessageBus bus;
  Orbix::Core::SceneletEvents::Create(&bus);
  Orbix::Core::UrlOpener opener(bus);
  Orbix::Crypto::LocalDataStore store;

  auto* camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
  camera->sceneObject()->SetTag("MainCamera");
  camera->SetBackgroundColor(Color(0.12f, 0.13f, 0.16f, 1.0f));
  SceneObject* events = SceneObject::Create("EventSystem");
  events->AddComponent<EventSystem>();
  events->AddComponent<StandaloneInputModule>();
  SceneObject* root = SceneObject::Create("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  root->AddComponent<GraphicRaycaster>();

  // The rich text with its two links.
  RectTransform* textRect = Box("PrivacyText", root, Vector2(80.0f, height - 260.0f), Vector2(width - 160.0f, 160.0f));
  auto* label = textRect->sceneObject()->AddComponent<TextLabel>();
  label->SetFontSize(40.0f);
  label->SetColor(Color(0.95f, 0.95f, 0.95f, 1.0f));
  label->SetText("Read our <link=\"privacy\"><u><color=#7fb2ff>privacy policy</color></u></link> and our "
                 "<link=\"terms\"><u><color=#7fb2ff>terms of use</color></u></link>.");
  auto* handler = textRect->sceneObject()->AddComponent<Qzt::Hub::Utils::TypraURLHandler>();
  std::string opening;
  handler->m_OnURLClicked = [&](const std::string& id) {
    Say("[ORBIX: LINK " + id + "]");
    if (opener.IsPending()) return;
    opening = id;
    opener.TryOpenUrlAsync("https://example.invalid/" + id).Then([id](const Task<bool>& done) {
      Say("[ORBIX: OPENED " + id + " " + (done.IsCompletedSuccessfully() && done.Result() ? "true" : "false") + "]");
    });
  };

  // The toggle: a track and its two knobs.
  RectTransform* toggleRect = Box("ConsentToggle", root, Vector2(80.0f, height - 420.0f), Vector2(140.0f, 64.0f));
  toggleRect->sceneObject()->SetActive(false);
  Image* track = Paint(toggleRect, Color(0.3f, 0.32f, 0.36f, 1.0f));
  auto* toggle = toggleRect->sceneObject()->AddComponent<Toggle>();
  toggle->SetTargetGraphic(track);
  toggle->SetIsOnWithoutNotify(false);
  RectTransform* onKnob = Box("OnKnob", toggleRect->sceneObject(), Vector2(80.0f, 4.0f), Vector2(56.0f, 56.0f));
  Paint(onKnob, Color(0.3f, 0.85f, 0.45f, 1.0f));
  RectTransform* offKnob = Box("OffKnob", toggleRect->sceneObject(), Vector2(4.0f, 4.0f), Vector2(56.0f, 56.0f));
  Paint(offKnob, Color(0.75f, 0.75f, 0.78f, 1.0f));
  auto* knobs = toggleRect->sceneObject()->AddComponent<Qzt::Hub::Utils::ToggleKnobChange>();
  knobs->m_OnKnob = onKnob->sceneObject();
  knobs->m_OffKnob = offKnob->sceneObject();
  toggleRect->sceneObject()->SetActive(true);
  toggle->onValueChanged().Add([&](bool) {
    const bool on = onKnob->sceneObject()->activeSelf();
    const bool off = offKnob->sceneObject()->activeSelf();
    Say(std::string("[ORBIX: KNOB ") + (on && !off ? "on" : !on && off ? "off" : "both or neither") + "]");
  });

  // One hub sound from the built bundle, through the player made from its
  // template as the platform client makes it.
  Qzt::Hub::Audio::OrbixAudioPlayer::RegisterTemplate();
  SceneObject* holder = SceneObject::Create("AudioHolder");
  holder->SetActive(false);
  auto* player = TemplateRegistry::InstantiateWithComponent<Qzt::Hub::Audio::OrbixAudioPlayer>(holder);
  if (player == nullptr) {
    std::cerr << "orbix_ui_probe: the sound player's template made no player\n";
    return 5;
  }
  player->SetLocalDataStore(&store);
  player->sceneObject()->SetParent(nullptr);
  holder->SetActive(true);

  int frames = 0;
  FrameLoop::AddHook(FrameHook::EndFrame, [&] {
    ++frames;
    if (frames == 3) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (!LinkCentre(label, 0, height, x1, y1) || !LinkCentre(label, 1, height, x2, y2)) {
        std::cerr << "orbix_ui_probe: the text laid out no links\n";
        Application::Quit(4);
        return;
      }
      const int tx = 80 + 70, ty = height - (height - 420 + 32);
      Say("[ORBIX: TARGETS link1 " + std::to_string(x1) + " " + std::to_string(y1) + " link2 " + std::to_string(x2) +
          " " + std::to_string(y2) + " toggle " + std::to_string(tx) + " " + std::to_string(ty) + "]");
      player->PlaySfx("Hub_NewMessage_Chime");
      Say(std::string("[ORBIX: SOUND Hub_NewMessage_Chime ") + (player->IsPlayingSfx("Hub_NewMessage_Chime") ? "true" : "false") +
          "]");
    }
    if (frames == 6 && !screenshot.empty()) {
      if (ScreenCapture::CaptureScreenshot(screenshot)) Say("[ORBIX: SCREENSHOT " + screenshot + "]");
    }
  });
  FrameLoop::SetTargetFrameRate(60);
  return FrameLoop::Run();
}
