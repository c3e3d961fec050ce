// vesko-analysis: the computer players' knowledge, step by step. With a
// window it shows the analysis panel (each "Next step" plays one
// suggestion); with --headless it plays the steps and prints the log, the
// same lines for the same seeds and settings.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "AnalysisToolOptions.h"
#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/FontRegistry.h"
#include "game/actions/ActionTypes.h"
#include "game/ai/analysis/VeskoAnalysisGame.h"
#include "game/ai/analysis/VeskoAnalysisHeadless.h"
#include "game/state/StateTypes.h"
#include "game/state/avatar/AvatarTypes.h"
#include "views/analysis/AnalysisScene.h"
#include "views/analysis/VeskoAnalysisView.h"

namespace {

using QztLogger::M;
using namespace Vesko::AnalysisTool;
using Vesko::View::Analysis::VeskoAnalysisGame;

constexpr const char* kLogChannel = "VeskoAnalysis";
constexpr int kExitSetupFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kWindowFrameRate = 60;
// Frames drawn before the picture, so that the layout has settled.
constexpr int kScreenshotFrame = 4;

int RunHeadless(const Options& options) {
  Vesko::View::Analysis::HeadlessAnalysisSettings settings;
  settings.GameMode = options.GameMode;
  settings.NumPlayers = options.NumPlayers;
  settings.FirstPlayer = options.FirstPlayer;
  settings.RandomSeed = options.RandomSeed;
  settings.CardDealerSeed = options.CardDealerSeed;
  settings.Steps = options.Steps;
  const auto result = Vesko::View::Analysis::PlayAnalysisHeadless(settings);
  if (!result.Ok) {
    std::cerr << "vesko-analysis: " << result.Error << '\n';
    return kExitSetupFailed;
  }
  for (const std::string& line : result.Lines) std::cout << line << '\n';
  std::cout.flush();
  return 0;
}

int RunWindow(const Options& options) {
  Engine::GraphicsSettings graphics;
  graphics.window.title = "Vesko analysis";
  graphics.window.width = 1280;
  graphics.window.height = 800;
  Engine::Graphics::Initialize(graphics);
  if (Engine::Graphics::backend() == Engine::RendererBackend::Null) {
    std::cerr << "vesko-analysis: no window could be opened (the reason is above); run with --headless\n";
    return kExitSetupFailed;
  }
  // The panel's buttons answer the mouse and the keyboard.
  Engine::SdlInputBackend::Install();
  if (Engine::UI::FontRegistry::LoadContentFonts() == 0)
    M::LogWarning(kLogChannel, "no content fonts were found: the panel's texts fall back to what is registered");

  const auto scene = Vesko::View::Analysis::BuildAnalysisScene();
  // The game starts (deals and hands itself to the panel) with the first frame.
  auto* game = Engine::SceneObject::Create("VeskoAnalysisGame")->AddComponent<VeskoAnalysisGame>();
  game->m_AnalysisView = scene.View;
  game->m_GameMode = options.GameMode;
  game->m_NumPlayers = options.NumPlayers;
  game->m_FirstPlayer = options.FirstPlayer;
  game->m_RandomSeed = options.RandomSeed;
  game->m_CardDealerSeed = options.CardDealerSeed;

  int frames = 0;
  int code = 0;
  Engine::FrameLoop::AddHook(Engine::FrameHook::EndFrame, [&] {
    ++frames;
    if (frames == 1) {
      if (!game->IsSetUp()) {
        std::cerr << "vesko-analysis: " << game->SetupError() << '\n';
        code = kExitSetupFailed;
        Engine::Application::Quit(code);
        return;
      }
      for (int step = 0; step < options.Steps; ++step) game->Next();
    }
    if (!options.ScreenshotPath.empty() && frames == kScreenshotFrame) {
      if (!Engine::ScreenCapture::CaptureScreenshot(options.ScreenshotPath)) {
        std::cerr << "vesko-analysis: the picture could not be written to " << options.ScreenshotPath << '\n';
        code = kExitSetupFailed;
      }
      Engine::Application::Quit(code);
    }
  });
  Engine::FrameLoop::SetTargetFrameRate(kWindowFrameRate);
  const int loopCode = Engine::FrameLoop::Run();
  return code != 0 ? code : loopCode;
}

}  // namespace

int main(int argc, char** argv) {
  Engine::Application::SetCommandLine(argc, argv);
  M::Init();
  const std::vector<std::string> args(argv + 1, argv + argc);
  Options options;
  std::string error;
  if (!ParseOptions(args, options, error)) {
    std::cerr << "vesko-analysis: " << error << '\n' << Usage();
    return kExitUsage;
  }
  if (options.Help) {
    std::cout << Usage();
    return 0;
  }
  // Before anything is read.
  Vesko::Data::RegisterStateTypes();
  Vesko::RegisterAvatarTypes();
  Vesko::Action::RegisterActionTypes();
  // The seats' own log lines would bury the suggestion log.
  M::SetLogsEnabled(options.Verbose);
  try {
    return options.Headless ? RunHeadless(options) : RunWindow(options);
  } catch (const std::exception& e) {
    M::SetLogsEnabled(true);
    std::cerr << "vesko-analysis: " << e.what() << '\n';
    return kExitSetupFailed;
  }
}
