#pragma once
// The commands through which the QA scripts drive the application on test
// devices, each registered under its function name. They act on whatever
// screen is open when they run; one whose button, menu or popup is not there
// does nothing (logged where the script would otherwise wait in vain).

#include <string>

#include "game/state/EGameMode.h"

namespace Vesko::Diagnostics {
class QACommandRegistry;
}

namespace Vesko {

class VQACommands {
public:
  static constexpr const char* kLogChannel = "VQACommands";
  static constexpr const char* kVariableLogChannel = "VQA";

  // Every command below, under its own name.
  static void RegisterAll(Diagnostics::QACommandRegistry& registry);

  static void DisableUILogging();
  static void AcceptPrivacyPolicy();
  static void EnterPlayMenu();
  static void AllowCrossPlay();
  static void EnterSinglePlayer();
  static void EnterOwF();
  static void EnterOMP();
  static void StartQuickGame();
  static void OwFCreateGame();
  static void OwFJoinGame(std::string roomCode);
  static void PickGameMode(Data::EGameMode gameMode);
  static void PickTheme(std::string themeId);
  static void PassAgeGate();
  // Every first-time tutorial counts as seen from now on (stored).
  static void VQADisableFTUE();
  // Keeps the data folder's files and its "sessions" and current session
  // folders; deletes only below a folder this program made (marked when it
  // was made), never through a symbolic link; refuses (logged) otherwise.
  static void VQAClearStorage();
  static void MuteAudio();
  static void DisableVibration();
  static void VQADismissTitle() {}
  static void VQAAcceptCrossPlayPopup();
  static void SetLobbyCodeVQAVariable(std::string variableName);
  static void EnableAITakeOver(int /*playerIndex*/) {}
  static void SetLobbyPlayerReady(int index);
  static void FillLobbyWithCPUs() {}
  static void PressContinueOnLoadingScreen() {}
  static void GatherDiagnosticsFiles(std::string isBatchMode);
  // The open menus' texts and controls with their window rectangles, as one
  // line of JSON (MenuDump), for tests that drive the window from outside.
  static std::string DumpMenus();

  // Presses the VeskoButton of the active scene object of that name, as a
  // click; false when there is none.
  static bool PressButton(const std::string& objectName);
  // 1 once GatherDiagnosticsFiles asked for its one screenshot of the process.
  static int NumScreenshotsTaken() { return s_NumScreenshotsTaken; }
  static void ResetForTests() { s_NumScreenshotsTaken = 0; }

private:
  static int s_NumScreenshotsTaken;
};

}  // namespace Vesko
