/*
 * Brings up the room service connection for a menu flow and reports the outcome through a
 * callback. The static entries forward to one component made on demand; both processes can show a
 * popup, build a version string and then meet in _Run, which asks the facade to connect. From
 * there the flow either reports at once or starts a routine that polls until the connection is
 * ready or the time is up. The result handler then closes the popup, shows the error if needed and
 * calls back. Overlapping processes share the one stored popup.
 */
#include "app/tasks/MultiplayerConnectionHelper.h"

#include "app/AppController.h"
#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/utils/ULocalization.h"
#include "net/VeskoMultiplayer.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/ConnectionErrorPopup.h"

namespace Vesko {

using QztLogger::M;
using UI::MenuSystem::ConnectionErrorPopup;
using UI::MenuSystem::GenericPopup;
using UI::MenuSystem::Menu;
using UI::MenuSystem::MenuFactory;
using UI::MenuSystem::MenuManager;

Engine::Ref<MultiplayerConnectionHelper> MultiplayerConnectionHelper::s_Instance;

namespace {

constexpr const char* kContextTag = "frontend";
// The time-out warning goes out on this channel, not on kLogChannel, so a log filter for this flow
// needs both.
constexpr const char* kTimeoutChannel = "PlatformHelper";
// The name of the local-play game type.
constexpr const char* kLocalPlaySuffix = "LocalPlay";

// Returned by reference so that SetCrossPlayCheck can assign through it. As a function-local
// static it is built on first use and does not depend on the initialisation order of other files.
std::function<bool()>& CrossPlayCheck() {
  static std::function<bool()> s_IsCrossPlayAllowed;
  return s_IsCrossPlayAllowed;
}

VeskoMultiplayer*& MultiplayerOverride() {
  static VeskoMultiplayer* s_Multiplayer = nullptr;
  return s_Multiplayer;
}

// A facade set through SetMultiplayer wins over the application controller's; null when there is
// neither. It is looked up on every call, so a wait in progress follows a change at its next poll.
VeskoMultiplayer* Multiplayer() {
  if (VeskoMultiplayer* multiplayer = MultiplayerOverride()) return multiplayer;
  AppController* app = AppController::Instance();
  return app ? app->m_Multiplayer.get() : nullptr;
}

// The separator is added only together with a suffix: "4" with "LocalPlay" gives "4_LocalPlay",
// while an empty suffix leaves "4" without a trailing underscore.
std::string WithSuffix(std::string version, const std::string& suffix) {
  if (!suffix.empty()) version += "_" + suffix;
  return version;
}

}  // namespace

// [SECTION] Static entries

void MultiplayerConnectionHelper::StartConnectProcess(Source source, ResultCallback onResult, bool waitForRellix,
                                                      bool showLoadingPopup,
                                                      const std::string& multiplayerVersionSuffix) {
  Instance()->_StartConnectProcess(std::move(source), std::move(onResult), waitForRellix, showLoadingPopup,
                                   multiplayerVersionSuffix);
}

void MultiplayerConnectionHelper::StartSimpleConnectProcess(Source source, ResultCallback onResult,
                                                            bool waitForRellix, bool showLoadingPopup,
                                                            const std::string& multiplayerVersionSuffix) {
  Instance()->_StartSimpleConnectProcess(std::move(source), std::move(onResult), waitForRellix, showLoadingPopup,
                                         multiplayerVersionSuffix);
}

// The cross-play part comes before the caller's suffix: with cross-play not allowed and the suffix
// "LocalPlay" the result is "4_android_LocalPlay". kNoCrossPlaySuffix brings its own underscore,
// so WithSuffix must not add one for it.
std::string MultiplayerConnectionHelper::FullProcessVersion(bool crossPlayAllowed,
                                                            const std::string& multiplayerVersionSuffix) {
  return WithSuffix(std::string(kBaseVersion) + (crossPlayAllowed ? "" : kNoCrossPlaySuffix), multiplayerVersionSuffix);
}

std::string MultiplayerConnectionHelper::SimpleProcessVersion(const std::string& multiplayerVersionSuffix) {
  return WithSuffix(kBaseVersion, multiplayerVersionSuffix);
}

std::string MultiplayerConnectionHelper::ConnectionVersion(bool localPlay) {
  return localPlay ? SimpleProcessVersion(kLocalPlaySuffix) : FullProcessVersion(IsCrossPlayAllowed(), "");
}

// The empty check must come first: calling an empty std::function throws.
bool MultiplayerConnectionHelper::IsCrossPlayAllowed() { return !CrossPlayCheck() || CrossPlayCheck()(); }

bool MultiplayerConnectionHelper::IsConnectedAndReady() {
  VeskoMultiplayer* multiplayer = Multiplayer();
  return multiplayer && multiplayer->Controller().IsConnectedAndReady();
}

MultiplayerConnectionHelper* MultiplayerConnectionHelper::Instance() {
  if (MultiplayerConnectionHelper* instance = s_Instance.get()) return instance;
  Engine::SceneObject* object = Engine::SceneObject::Create(kObjectName);
  auto* helper = object->AddComponent<MultiplayerConnectionHelper>();
  // Set here as well as in Awake, so the next call finds this component whenever Awake runs.
  s_Instance = helper;
  Engine::SceneObject::DontDestroyOnLoad(object);
  return helper;
}

void MultiplayerConnectionHelper::SetCrossPlayCheck(std::function<bool()> isCrossPlayAllowed) {
  CrossPlayCheck() = std::move(isCrossPlayAllowed);
}

void MultiplayerConnectionHelper::SetMultiplayer(VeskoMultiplayer* multiplayer) { MultiplayerOverride() = multiplayer; }

void MultiplayerConnectionHelper::Awake() { s_Instance = this; }

void MultiplayerConnectionHelper::OnDestroy() {
  // Only the registered component clears the reference; destroying another one must not unregister
  // the one in use.
  if (s_Instance.get() == this) s_Instance = nullptr;
}

// [SECTION] The processes

void MultiplayerConnectionHelper::_StartConnectProcess(Source source, ResultCallback onResult, bool waitForRellix,
                                                       bool showLoadingPopup,
                                                       const std::string& multiplayerVersionSuffix) {
  if (showLoadingPopup) _ShowConnectingPopup();
  const std::string version = FullProcessVersion(IsCrossPlayAllowed(), multiplayerVersionSuffix);
  M::Log(kLogChannel, "Connecting to Rellix with multiplayerGameVersion: " + version);
  _Run(version, std::move(source), std::move(onResult), waitForRellix);
}

void MultiplayerConnectionHelper::_StartSimpleConnectProcess(Source source, ResultCallback onResult,
                                                             bool waitForRellix, bool showLoadingPopup,
                                                             const std::string& multiplayerVersionSuffix) {
  if (showLoadingPopup) _ShowConnectingPopup();
  _Run(SimpleProcessVersion(multiplayerVersionSuffix), std::move(source), std::move(onResult), waitForRellix);
}

void MultiplayerConnectionHelper::_Run(const std::string& version, Source source, ResultCallback onResult,
                                       bool waitForRellix) {
  // A missing facade is only logged. The flow goes on, so that the popup is still closed and the
  // caller still gets its answer.
  if (VeskoMultiplayer* multiplayer = Multiplayer())
    multiplayer->ConnectIfNeeded(version);
  else
    M::LogError(kLogChannel, "No multiplayer facade to connect with " + version);
  // Without waiting, true means only that this step was passed, not that a connection exists. The
  // callback runs before the starting call returns, and a popup shown for this process is closed
  // again at once.
  if (!waitForRellix) {
    _ClosePopup();
    if (onResult) onResult(true);
    return;
  }
  // The lambda owns the source menu and the callback, because the locals of this function are gone
  // by the time the wait ends.
  StartRoutine(_WaitForRellixConnection(
      [this, source = std::move(source), onResult = std::move(onResult)](bool hasConnection) {
        _OnConnectionResult(source, onResult, hasConnection);
      },
      kConnectionTimeout));
}

void MultiplayerConnectionHelper::_ShowConnectingPopup() {
  // A second process replaces the stored popup; each completion closes
  // whatever is stored then.
  m_ConnectingPopup = MenuFactory::TryCreateInstance<GenericPopup>(kContextTag);
  MenuManager* manager = MenuManager::Instance();
  // The popup is dropped when there is no manager, so that _ClosePopup does not later handle one
  // that was never shown.
  if (!m_ConnectingPopup || !manager) {
    M::LogWarning(kLogChannel, "No connecting popup to show");
    m_ConnectingPopup.reset();
    return;
  }
  m_ConnectingPopup->SetOptions(GenericPopup::EPopupOptions::None);
  m_ConnectingPopup->SetContentText(U::GetLocalization(kConnectingTerm));
  manager->Show(m_ConnectingPopup, UI::MenuSystem::MenuOptions::Overlay());
}

void MultiplayerConnectionHelper::_ClosePopup() {
  if (!m_ConnectingPopup) return;
  // The field is emptied before CloseMenu runs, so a call that comes back here from the closing
  // finds nothing left to close.
  std::shared_ptr<GenericPopup> popup = std::move(m_ConnectingPopup);
  m_ConnectingPopup.reset();
  if (MenuManager* manager = MenuManager::Instance(); manager && popup->IsOpen()) manager->CloseMenu(popup, false);
}

// The connecting popup goes first, so the error popup does not open on top of it. The caller is
// told last, on success and failure alike, and may start another process from its callback.
void MultiplayerConnectionHelper::_OnConnectionResult(const Source& /*source*/, const ResultCallback& onResult,
                                                      bool hasConnection) {
  _ClosePopup();
  if (!hasConnection) {
    M::LogWarning(kTimeoutChannel, "Timed out while waiting for Rellix connection");
    // Shown over the calling menu, which is the active one beneath it.
    ShowConnectionErrorPopup();
  }
  if (onResult) onResult(hasConnection);
}

bool MultiplayerConnectionHelper::ShowConnectionErrorPopup() {
  std::shared_ptr<ConnectionErrorPopup> popup = MenuFactory::TryCreateInstance<ConnectionErrorPopup>(kContextTag);
  MenuManager* manager = MenuManager::Instance();
  if (!popup || !manager) {
    M::LogError(kLogChannel, "No connection error popup to show");
    return false;
  }
  // The handler is stored in the popup itself, so it holds the popup weakly; a shared pointer
  // would form a cycle and keep the popup alive.
  std::weak_ptr<ConnectionErrorPopup> weak = popup;
  popup->OnBackButtonPressed.Add([weak] {
    MenuManager* current = MenuManager::Instance();
    if (auto shown = weak.lock(); shown && current && shown->IsOpen()) current->CloseMenu(shown, false);
  });
  popup->SetText(U::GetLocalization(kConnectionRequiredTerm));
  manager->Show(popup, UI::MenuSystem::MenuOptions::Overlay());
  return true;
}

// The parameters are taken by value because a coroutine keeps its own copies across suspensions,
// while references could dangle. With the 5 s time-out and 0.1 s steps it polls about 50 times; a
// time-out of 0 gives one answer without waiting. Time is counted in steps, not measured.
Engine::Routine MultiplayerConnectionHelper::_WaitForRellixConnection(ResultCallback onResult, float timeout) {
  float waited = 0.0f;
  while (!IsConnectedAndReady() && waited < timeout) {
    co_await Engine::WaitForSeconds(kWaitStep);
    waited += kWaitStep;
  }
  // Read again instead of derived from the waited time, so a connection that became ready during
  // the last step counts as a success.
  if (onResult) onResult(IsConnectedAndReady());
}

}  // namespace Vesko
