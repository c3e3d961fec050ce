/*
 * Drives the application's screens, settings and stores on behalf of QA scripts. RegisterAll binds
 * the commands to their names in the registry; a call then acts on the state of that moment, often
 * by pressing a scene button through PressButton or by taking the top menu through OpenMenu and
 * working on it. The application controller and the menu manager are fetched again on each call,
 * and their absence is handled. The one state kept here is s_NumScreenshotsTaken.
 */
#include "diagnostics/qa/VQACommands.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "app/AppController.h"
#include "app/GameController.h"
#include "app/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "app/settings/SettingsController.h"
#include "frontend/tutorials/FTUEController.h"
#include "core/filesystem/Application.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "core/storage/cloud/SyncedSaveData.h"
#include "app/debug/IDebugSystem.h"
#include "diagnostics/debug/UILogHandler.h"
#include "diagnostics/qa/DataFolderCleaner.h"
#include "diagnostics/qa/MenuDump.h"
#include "diagnostics/qa/QACommandRegistry.h"
#include "diagnostics/qa/VQAVariable.h"
#include "engine/core/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "frontend/ThemeSelectionView.h"
#include "game/host/room/IMultiplayerController.h"
#include "net/VeskoMultiplayer.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/CreateOrJoinGameMenu.h"
#include "ui/menus/GDPRFlow.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/CrossplayRequiredPopup.h"

namespace Vesko {

using QztLogger::M;
namespace Menus = UI::MenuSystem;

int VQACommands::s_NumScreenshotsTaken = 0;

namespace {

// The menu on top of the menu manager when it is of that type.
template <class T>
std::shared_ptr<T> OpenMenu() {
  // Empty in three cases: no manager, no active menu, or an active menu of another type, since the
  // cast of an empty or unrelated pointer gives an empty one. A popup lying below the top menu is
  // not found.
  Menus::MenuManager* manager = Menus::MenuManager::Instance();
  return manager ? std::dynamic_pointer_cast<T>(manager->GetActiveMenu()) : nullptr;
}

Diagnostics::IDebugSystem* DebugSystem() {
  AppController* app = AppController::Instance();
  return app ? app->DebugSystem() : nullptr;
}

void LogNotOpen(const char* command, const char* what) {
  M::LogWarning(VQACommands::kLogChannel, std::string(command) + ": no " + what + " is open; nothing done");
}

}  // namespace

void VQACommands::RegisterAll(Diagnostics::QACommandRegistry& registry) {
// The method name gives both the text and the address, so renaming a method changes the name that
// scripts must send. A new command needs a line here; declaring it in the class alone does not
// make it callable.
#define VESKO_VQA_COMMAND(NAME) registry.Register(#NAME, &VQACommands::NAME)
  VESKO_VQA_COMMAND(DisableUILogging);
  VESKO_VQA_COMMAND(AcceptPrivacyPolicy);
  VESKO_VQA_COMMAND(EnterPlayMenu);
  VESKO_VQA_COMMAND(AllowCrossPlay);
  VESKO_VQA_COMMAND(EnterSinglePlayer);
  VESKO_VQA_COMMAND(EnterOwF);
  VESKO_VQA_COMMAND(EnterOMP);
  VESKO_VQA_COMMAND(StartQuickGame);
  VESKO_VQA_COMMAND(OwFCreateGame);
  VESKO_VQA_COMMAND(OwFJoinGame);
  VESKO_VQA_COMMAND(PickGameMode);
  VESKO_VQA_COMMAND(PickTheme);
  VESKO_VQA_COMMAND(PassAgeGate);
  VESKO_VQA_COMMAND(VQADisableFTUE);
  VESKO_VQA_COMMAND(VQAClearStorage);
  VESKO_VQA_COMMAND(MuteAudio);
  VESKO_VQA_COMMAND(DisableVibration);
  VESKO_VQA_COMMAND(VQADismissTitle);
  VESKO_VQA_COMMAND(VQAAcceptCrossPlayPopup);
  VESKO_VQA_COMMAND(SetLobbyCodeVQAVariable);
  VESKO_VQA_COMMAND(EnableAITakeOver);
  VESKO_VQA_COMMAND(SetLobbyPlayerReady);
  VESKO_VQA_COMMAND(FillLobbyWithCPUs);
  VESKO_VQA_COMMAND(PressContinueOnLoadingScreen);
  VESKO_VQA_COMMAND(GatherDiagnosticsFiles);
  VESKO_VQA_COMMAND(DumpMenus);
#undef VESKO_VQA_COMMAND
}

bool VQACommands::PressButton(const std::string& objectName) {
  Engine::SceneObject* object = Engine::SceneObject::Find(objectName);
  UI::VeskoButton* button = object ? object->GetComponent<UI::VeskoButton>() : nullptr;
  if (!button) {
    M::LogWarning(kLogChannel, "no button named " + objectName + " to press");
    return false;
  }
  button->InvokeClick();
  return true;
}

void VQACommands::DisableUILogging() {
  Diagnostics::IDebugSystem* debug = DebugSystem();
  if (!debug) {
    M::LogWarning(kLogChannel, "DisableUILogging: this build has no debug system");
    return;
  }
  debug->EnableLogHandler(Qzt::Debugging::UILogHandler::kTypeName, false);
  debug->OnEnabled(Qzt::Debugging::UILogHandler::kTypeName, false);
}

void VQACommands::AcceptPrivacyPolicy() {
  const auto popup = OpenMenu<Menus::GDPRPrivacyPolicyPopup>();
  if (!popup) return LogNotOpen("AcceptPrivacyPolicy", "privacy-policy popup");
  // popup is a shared pointer held here, so the popup stays alive until Finish returns even if the
  // manager lets go of it.
  Menus::GDPRFlow::Finish(true, popup);
}

void VQACommands::EnterPlayMenu() { PressButton("PlayButton"); }
void VQACommands::EnterSinglePlayer() { PressButton("SP"); }
void VQACommands::EnterOwF() { PressButton("OWF"); }
void VQACommands::EnterOMP() { PressButton("OMP"); }
void VQACommands::StartQuickGame() { PressButton("QuickGameButton"); }
void VQACommands::OwFCreateGame() { PressButton("CreateGameButton"); }

void VQACommands::AllowCrossPlay() {
  SettingsController::SetInt(SettingsController::KEY_CROSSPLAY_ENABLED, 1);
  SettingsController::SaveSettings();
}

void VQACommands::OwFJoinGame(std::string roomCode) {
  const auto menu = OpenMenu<Menus::CreateOrJoinGameMenu>();
  AppController* app = AppController::Instance();
  if (!menu) return LogNotOpen("OwFJoinGame", "create-or-join menu");
  if (!app || !app->m_GameController) {
    M::LogWarning(kLogChannel, "OwFJoinGame: there is no game controller to join a room with");
    return;
  }
  // Both checks come before this line, so a failed command leaves the menu open. The manager needs
  // no check of its own: OpenMenu gives a menu only when Instance() was not null.
  Menus::MenuManager::Instance()->CloseMenu(menu, false);
  app->m_GameController->JoinGame(roomCode);
}

void VQACommands::PickGameMode(Data::EGameMode gameMode) {
  // The scene must name its buttons after the enum text: a mode whose text is Variant presses
  // VariantModeButton.
  PressButton(Engine::Json::EnumToString(gameMode) + "ModeButton");
}

void VQACommands::PickTheme(std::string themeId) {
  // With another screen on top nothing happens, and no log line here tells the script so.
  if (const auto menu = OpenMenu<ThemeSelectionView>()) menu->PickTheme(themeId);
}

std::string VQACommands::DumpMenus() { return Diagnostics::MenuDump::ActiveMenusJson(); }

void VQACommands::PassAgeGate() {
  const auto popup = OpenMenu<Menus::GDPRAgeGatePopup>();
  if (!popup) return LogNotOpen("PassAgeGate", "age-gate popup");
  // Answered as an adult whose age was checked, so the next start does not ask again.
  Menus::GDPRFlow::RecordAgeCheck(true, 30, false);
  Menus::GDPRFlow::Show(Menus::GDPRFlow::EStep::PRIVACY_POPUP, popup);
}

void VQACommands::VQADisableFTUE() { FTUEController::MarkAllStepsSeen(); }

void VQACommands::VQAClearStorage() {
  Diagnostics::IDebugSystem* debug = DebugSystem();
  const std::string dataFolder = Qzt::FileSystem::Application::persistentDataPath();
  // The folder is checked before anything goes: a refused clear leaves every store as it was.
  const auto result = Diagnostics::DataFolderCleaner::Clear(dataFolder, debug ? debug->SessionId() : std::string());
  if (result.Refused) {
    M::LogError(kLogChannel, "VQAClearStorage refused: " + result.Error);
    return;
  }
  // Not cleared without being refused is a partial result: the error is logged, and the stores
  // below are still emptied.
  if (!result.Cleared) M::LogError(kLogChannel, "VQAClearStorage: " + result.Error);
  Qzt::Storage::PersistentStorage::DeleteAll();
  // Without a cache there is nothing to replace; an existing one gets a new default-constructed
  // save in place of its data.
  if (const auto& cache = Qzt::Storage::CloudSave::CloudSaveStorage::CloudSaveCache())
    cache->SetSaveData(std::make_shared<Qzt::Storage::CloudSave::SyncedSaveData>());
  Engine::Prefs::DeleteAll();
  M::Log(kLogChannel, "VQAClearStorage: stored state cleared; " + std::to_string(result.Deleted.size()) +
                          " folder(s) deleted below " + dataFolder);
}

void VQACommands::MuteAudio() {
  AppController* app = AppController::Instance();
  Audio::AudioSystem* audio = app ? app->AudioSystem() : nullptr;
  if (!audio) {
    M::LogWarning(kLogChannel, "MuteAudio: there is no audio system");
    return;
  }
  audio->SetMusicVolume(0.0f);
  audio->SetSfxVolume(0.0f);
}

void VQACommands::DisableVibration() { SettingsController::SetInt(SettingsController::KEY_VIBRATION, 0); }

void VQACommands::VQAAcceptCrossPlayPopup() {
  if (const auto popup = OpenMenu<Menus::CrossplayRequiredPopup>()) popup->OpenSettings();
}

void VQACommands::SetLobbyCodeVQAVariable(std::string variableName) {
  AppController* app = AppController::Instance();
  std::optional<std::string> roomName;
  if (app && app->m_Multiplayer) roomName = app->m_Multiplayer->Controller().GetRoomName();
  // A missing application, missing multiplayer and no room all leave roomName unset. The variable
  // is still published, so a script waiting for the marker line gets one with an empty value.
  if (!roomName) M::LogWarning(kLogChannel, "SetLobbyCodeVQAVariable: not in a room; the value is empty");
  const VQAVariable variable{std::move(variableName), roomName.value_or("")};
  // For RoomCode and room 4821 the line reads ==VQASetVariable==
  // {"VariableName":"RoomCode","VariableValue":"4821"}, the shape that VQAVariable::FromJson reads
  // back.
  M::Log(kVariableLogChannel, std::string(VQAVariable::kMarker) + variable.ToJson());
}

void VQACommands::SetLobbyPlayerReady(int index) {
  M::LogF(kLogChannel, "Setting player ready: {0}", index);
}

void VQACommands::GatherDiagnosticsFiles(std::string isBatchMode) {
  M::Log(kLogChannel, "Gathering diagnostics files...");
  if (AppController* app = AppController::Instance()) app->SaveDiagnosticsFiles();
  // Compared letter for letter: QARemoteCommands::Handle turns a JSON true into True, which
  // matches, while the text true does not. The request to save the diagnostics files is repeated
  // on each call; the screenshot is limited to one until ResetForTests.
  if (isBatchMode == "True" || s_NumScreenshotsTaken != 0) return;
  // Set before the attempt, so a screenshot that throws is not tried again on the next call.
  s_NumScreenshotsTaken = 1;
  try {
    Diagnostics::IDebugSystem* debug = DebugSystem();
    // Thrown to reach the handler below, so that a missing debug system is logged in the same way
    // as a failed screenshot.
    if (!debug) throw std::runtime_error("this build has no debug system");
    debug->TakeScreenshot(true);
  } catch (const std::exception& e) {
    M::LogError(kLogChannel, std::string("TakeScreenshot exception: ") + e.what() + " - ignore if running in batchmode");
  }
}

}  // namespace Vesko
