#pragma once
// Makes sure the device is connected to the room service with the right
// multiplayer version before an online, friends or local-play flow, in one
// call: it shows a connecting popup if asked, builds the connection version,
// asks the facade to connect if needed, optionally waits (up to 5 s) until
// the connection is ready, shows the connection-required popup over the
// calling menu when it does not come, and reports one boolean.
//
// One component of the application's lifetime holds the waits; the static
// entries make it on first use, kept across scene loads.

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Vesko::UI::MenuSystem {
class Menu;
class GenericPopup;
}  // namespace Vesko::UI::MenuSystem

namespace Vesko {

class VeskoMultiplayer;

class MultiplayerConnectionHelper : public Engine::Component {
public:
  static constexpr const char* kLogChannel = "MultiplayerConnectionHelper";
  static constexpr const char* kObjectName = "Vesko.MultiplayerConnectionHelper";
  static constexpr const char* kBaseVersion = "4";
  static constexpr const char* kNoCrossPlaySuffix = "_android";
  static constexpr float kConnectionTimeout = 5.0f;
  static constexpr float kWaitStep = 0.1f;
  static constexpr const char* kConnectingTerm = "GeneralFrontend/Text/Connecting";
  static constexpr const char* kConnectionRequiredTerm = "Popups/Popup/ConnectionRequired";

  using Source = std::shared_ptr<UI::MenuSystem::Menu>;
  using ResultCallback = std::function<void(bool)>;

  // The full process: version "4", "_android" when cross-play is not
  // allowed, then "_" + the suffix when it is not empty. source is the menu
  // the error popup shows over; onResult is called once, on the main thread.
  static void StartConnectProcess(Source source, ResultCallback onResult, bool waitForRellix, bool showLoadingPopup,
                                  const std::string& multiplayerVersionSuffix);
  // The simple process (local play): "4" and "_" + the suffix, whatever the
  // cross-play setting, and no log line.
  static void StartSimpleConnectProcess(Source source, ResultCallback onResult, bool waitForRellix,
                                        bool showLoadingPopup, const std::string& multiplayerVersionSuffix);

  static std::string FullProcessVersion(bool crossPlayAllowed, const std::string& multiplayerVersionSuffix);
  static std::string SimpleProcessVersion(const std::string& multiplayerVersionSuffix);
  // The version a match of this game type connects with: local play's with
  // the simple process, the others' with the full one.
  static std::string ConnectionVersion(bool localPlay);
  static bool IsCrossPlayAllowed();

  // The connection-required popup (ConnectionErrorPopup, "frontend") as an
  // overlay over the active menu; its back button closes it. False, logged,
  // when there is no popup or menu manager to show it with.
  static bool ShowConnectionErrorPopup();

  // Whether the facade's controller is connected and ready (false without a facade).
  static bool IsConnectedAndReady();

  // The component of the application (made on first use).
  static MultiplayerConnectionHelper* Instance();
  // Whether cross-play is allowed on this device (the front end's
  // U::IsCrossPlayAllowed, given at start-up); unset: allowed.
  static void SetCrossPlayCheck(std::function<bool()> isCrossPlayAllowed);
  // Tools and tests: the facade to connect (the application controller's unless set).
  static void SetMultiplayer(VeskoMultiplayer* multiplayer);

  std::string_view className() const override { return "Vesko.MultiplayerConnectionHelper"; }
  void Awake() override;
  void OnDestroy() override;

  void _StartConnectProcess(Source source, ResultCallback onResult, bool waitForRellix, bool showLoadingPopup,
                            const std::string& multiplayerVersionSuffix);
  void _StartSimpleConnectProcess(Source source, ResultCallback onResult, bool waitForRellix, bool showLoadingPopup,
                                  const std::string& multiplayerVersionSuffix);
  // Closes the connecting popup when one is shown, and forgets it.
  void _ClosePopup();
  // Tests the connection at once, then after every 0.1 s of scaled game
  // time, until it is ready or the waited time reaches timeout; then calls
  // onResult with a fresh reading.
  Engine::Routine _WaitForRellixConnection(ResultCallback onResult, float timeout);

  const std::shared_ptr<UI::MenuSystem::GenericPopup>& ConnectingPopup() const { return m_ConnectingPopup; }

private:
  void _Run(const std::string& version, Source source, ResultCallback onResult, bool waitForRellix);
  void _ShowConnectingPopup();
  void _OnConnectionResult(const Source& source, const ResultCallback& onResult, bool hasConnection);

  static Engine::Ref<MultiplayerConnectionHelper> s_Instance;
  std::shared_ptr<UI::MenuSystem::GenericPopup> m_ConnectingPopup;
};

}  // namespace Vesko
