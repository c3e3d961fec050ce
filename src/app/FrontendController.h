#pragma once
// FrontendController: what lies behind the menus. It owns the background
// canvas with one picture and one scene object per background mode, the
// themed pictures (sharp and blurred) of the chosen theme or case file, the
// front-end and interface cameras, the loading-screen view and the objects
// that exist only while no match is shown. Menus switch the background
// mode; presentation steps hand the interface camera to a match and back;
// app tasks switch the canvas and the loading screen.
//
// A mode change takes effect at once in BackgroundMode(); the objects
// follow over the next frames through a routine, with a fade of the blurred
// picture when ThemedBlurred is entered or left. A controller that is not
// running (its object inactive, or on no object) cannot step routines and
// puts the objects and the blurred picture in their final state at once.
//
// GameSettings() holds the front end's current choice of game while the
// player sets one up; the match reads it for analytics.

#include <memory>
#include <string>
#include <vector>

#include "engine/async/RoutineScheduler.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameType.h"

namespace Engine {
class Camera;
class Routine;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Canvas;
class Image;
}  // namespace Engine::UI
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Feedback {
class IFeedback;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class CaseFiles;
class IAdaptiveResolution;
class ILoadingScreenView;
struct UIControlSettings;

class FrontendController : public Engine::Cloneable<FrontendController> {
public:
  static constexpr const char* kLogChannel = "FrontendController";
  static constexpr const char* kContextTag = "frontend";
  static constexpr float kDefaultTransitionDuration = 0.35f;
  // Where the background canvas sits while the companion app's settings are closed.
  static constexpr int kBackgroundSortingOrder = -1000;

  enum class EBackground { None = 0, Default = 1, Themed = 2, ThemedBlurred = 3, CompanionAppSelectedPlayer = 4, ThemeCaseFile = 5 };
  enum class EMultiplayerGameType { None = 0, QuickGame = 1, FindGame = 2, CreateGame = 3 };

  // One background mode's picture and the scene object shown for it.
  struct SBackgroundEntry {
    EBackground Mode = EBackground::None;
    Engine::Ref<Engine::UI::Image> BackgroundImage;
    Engine::Ref<Engine::SceneObject> ScenodeParent;
  };

  // The match being set up; the front-end menus write it.
  struct Settings {
    Data::EGameMode GameMode = Data::EGameMode::Classic;
    Data::EGameType GameType = Data::EGameType::SinglePlayer;
    EMultiplayerGameType MultiplayerGameType = EMultiplayerGameType::None;
    std::string GameDifficulty = "Normal";
    std::string ThemeId;
    int NumPlayers = 0;

    // The room-search filter of these settings: board, mode, seat count and
    // protocol version, whatever the game type. The board options come from
    // the application's content database.
    std::string ToRoomParametersQuery() const;
    // The same over the given board ids.
    std::string ToRoomParametersQuery(std::vector<std::string> boardIds) const;
  };

  static Settings& GameSettings();
  // The shared feel of the game's controls, published when a controller is
  // created; null before.
  static const std::shared_ptr<Vesko::UIControlSettings>& UIControlSettings();
  // Tests: default settings and no published control settings.
  static void ResetForTests();

  FrontendController() = default;
  // A copy shares the scene's references but runs none of the original's routines.
  FrontendController(const FrontendController& other);
  ~FrontendController() override;

  // [SECTION] Scene set-up
  void SetCanvas(Engine::UI::Canvas* canvas);
  Engine::UI::Canvas* Canvas() const;
  void SetBackgroundEntries(std::vector<SBackgroundEntry> entries);
  const std::vector<SBackgroundEntry>& BackgroundEntries() const { return m_BackgroundEntries; }
  void SetFrontendActiveObjects(std::vector<Engine::Ref<Engine::SceneObject>> objects);
  void SetFrontendCamera(Engine::Camera* camera);
  Engine::Camera* FrontendCamera() const;
  void SetUICamera(Engine::Camera* camera);
  Engine::Camera* UICamera() const;
  // A component that implements IAdaptiveResolution, or null for none; any
  // other component is refused with an error.
  void SetAdaptiveResolution(Engine::Component* component);
  IAdaptiveResolution* AdaptiveResolution() const;
  // A component that implements ILoadingScreenView, or null for none.
  void SetLoadingScreenView(Engine::Component* component);
  ILoadingScreenView* LoadingScreenView() const;
  void SetTransitionDuration(float seconds) { m_TransitionDuration = seconds; }
  float TransitionDuration() const { return m_TransitionDuration; }
  // Published as UIControlSettings() when the component is created.
  void SetUIControlSettingsAsset(std::shared_ptr<Vesko::UIControlSettings> settings);
  // The content the themed pictures come from; unset, the application
  // controller's database and case files.
  void SetContent(std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                  std::shared_ptr<const CaseFiles> caseFiles);

  // [SECTION] State
  EBackground BackgroundMode() const { return m_BackgroundMode; }
  bool IsChangingMode() const;
  bool IsFading() const;

  // [SECTION] Operations
  // The shell's flows (app tasks, the application controller) call these;
  // their tests put a recording controller in its place.
  // Hides the background canvas and hands the cameras to the render-scale component.
  virtual void Init();
  virtual void SetBackgroundCanvasState(bool enabled);
  virtual void SetBackgroundMode(EBackground mode);
  // The theme's front-end pictures, or those of the extra case file: the
  // given one, else the theme's running time-limited one.
  virtual void ShowThemeBackground(const std::string& themeId, const std::string& extraCaseFileId = {});
  virtual void ShowMainThemeBackground(const std::string& themeId);
  // A theme id loads the theme's case-file background; any other id is
  // taken as an extra case file's.
  virtual void LoadCaseFileBG(const std::string& themeId);
  virtual std::shared_ptr<Feedback::IFeedback> WaitForLoadingContinuePressedFeedback();
  virtual std::shared_ptr<Feedback::IFeedback> ToggleLoadingScreenFeedback(Logic::GameContext& gameContext, bool enable);
  virtual void SetLoadingScreenViewState(bool active);
  virtual void ToggleFrontendActiveObjects(bool enable);
  // Going into a match also lets go of the themed pictures (and their
  // front-end atlas) while the match shows; returning loads them again.
  virtual void SetGoingIngameCamera(Engine::Camera* ingameBaseCamera);
  virtual void SetReturnFromGameCamera();
  // Whether the themed pictures are let go for a match.
  bool PicturesReleased() const { return m_Shown.Released; }
  virtual void ChangeBackgroundCameraForCompanionApp(bool ingame);
  virtual void ChangeCameraSortOrderForCompanionAppSettings(bool opening);

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  // Loads "UI/Background/BgMenu" into the default picture when it has none.
  void _EnsureDefaultPicture();
  Engine::Routine _ChangeModeRoutine(EBackground newMode, EBackground previousMode);
  Engine::Routine _FadeRoutine(Engine::Ref<Engine::UI::Image> target, Engine::Color start, Engine::Color end,
                               float duration);
  void _StartFade(const Engine::Color& start, const Engine::Color& end);
  void _StopRoutine(Engine::RoutineHandle& handle);
  const SBackgroundEntry* _Entry(EBackground mode) const;
  Engine::UI::Image* _Image(EBackground mode) const;
  void _SetModeObjectActive(EBackground mode, bool active);
  void _ApplyModeAtOnce(EBackground newMode, EBackground previousMode);
  // Uses the render-scale component only while it runs.
  IAdaptiveResolution* _ActiveAdaptiveResolution() const;
  void _LoadThemeBackgrounds(const std::string& themeId, const std::string& caseFileId);
  void _ReleasePictures();
  void _RestorePictures();
  const DataStore::VeskoDataStore* _DataStore() const;
  const CaseFiles* _CaseFiles() const;

  Engine::Ref<Engine::Component> m_LoadingScreenView;
  Engine::Ref<Engine::UI::Canvas> m_Canvas;
  std::vector<SBackgroundEntry> m_BackgroundEntries;
  std::vector<Engine::Ref<Engine::SceneObject>> m_FrontendActiveObjects;
  Engine::Ref<Engine::Camera> m_FrontendCamera;
  Engine::Ref<Engine::Camera> m_UICamera;
  Engine::Ref<Engine::Component> m_AdaptiveResolution;
  float m_TransitionDuration = kDefaultTransitionDuration;
  std::shared_ptr<Vesko::UIControlSettings> m_UIControlSettings;
  std::shared_ptr<const DataStore::VeskoDataStore> m_DataStore;
  std::shared_ptr<const CaseFiles> m_CaseFiles;
  EBackground m_BackgroundMode = EBackground::None;
  Engine::RoutineHandle m_ChangeModeRoutine;
  Engine::RoutineHandle m_TransitionRoutine;
  // What the themed pictures were last loaded from, to load them again.
  struct SShownPictures {
    std::string ThemeId;
    std::string CaseFileId;
    std::string CaseFileBackgroundId;
    bool Released = false;
  };
  SShownPictures m_Shown;
};

}  // namespace Vesko
