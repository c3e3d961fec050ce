#pragma once
// The names the game gives its input: action maps (a flag set: several maps
// may be on at once), actions and control schemes. Each value's name is the
// name of the map, action or control scheme in the action asset; values and
// asset objects are matched by name only.
//
// Every lookup by name here follows the engine's rule for the action asset's
// own lookups (maps, actions, schemes, binding paths): ASCII letters match
// ignoring case. The asset we ship spells each name exactly as the enum does.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/CaseInsensitive.h"
#include "engine/json/EnumInfo.h"

namespace Vesko::UI::Input {

enum class EInputActionMap : std::int32_t {
  None = 0,
  UI_Core = 1,
  UI_CaseFileMenu = 2,
  UI_Lobby = 4,
  UI_MainMenu = 8,
  UI_ThemeSelectionMenu = 16,
  Ingame_Core = 32,
  Ingame_ViriSheet = 64,
  Ingame_RollDice = 128,
  Ingame_Move = 256,
  Ingame_PickSuggestion = 512,
  Ingame_PickAccusation = 1024,
  Ingame_KeyQuestion = 2048,
  Ingame_ConfirmReady = 4096,
  Ingame_PickTurnEndOption = 8192,
  UI_SettingsMenu = 16384,
  UI_CaseFileSelectionMenu = 32768,
};
ENGINE_ENUM(EInputActionMap, ByNumber, "Vesko.Input.EInputActionMap, Vesko", None, UI_Core, UI_CaseFileMenu,
            UI_Lobby, UI_MainMenu, UI_ThemeSelectionMenu, Ingame_Core, Ingame_ViriSheet, Ingame_RollDice,
            Ingame_Move, Ingame_PickSuggestion, Ingame_PickAccusation, Ingame_KeyQuestion, Ingame_ConfirmReady,
            Ingame_PickTurnEndOption, UI_SettingsMenu, UI_CaseFileSelectionMenu)

constexpr EInputActionMap operator|(EInputActionMap a, EInputActionMap b) {
  return static_cast<EInputActionMap>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr EInputActionMap operator&(EInputActionMap a, EInputActionMap b) {
  return static_cast<EInputActionMap>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr EInputActionMap operator~(EInputActionMap a) {
  return static_cast<EInputActionMap>(~static_cast<std::int32_t>(a) & 0xFFFF);
}
constexpr EInputActionMap& operator|=(EInputActionMap& a, EInputActionMap b) { return a = a | b; }
constexpr EInputActionMap& operator&=(EInputActionMap& a, EInputActionMap b) { return a = a & b; }
// Whether every flag of flags is in set.
constexpr bool HasFlags(EInputActionMap set, EInputActionMap flags) { return (set & flags) == flags; }

// The sixteen single maps, in ascending order: every loop over maps walks this.
inline constexpr EInputActionMap kInputActionMapValues[] = {
    EInputActionMap::UI_Core,          EInputActionMap::UI_CaseFileMenu,      EInputActionMap::UI_Lobby,
    EInputActionMap::UI_MainMenu,      EInputActionMap::UI_ThemeSelectionMenu, EInputActionMap::Ingame_Core,
    EInputActionMap::Ingame_ViriSheet, EInputActionMap::Ingame_RollDice,      EInputActionMap::Ingame_Move,
    EInputActionMap::Ingame_PickSuggestion, EInputActionMap::Ingame_PickAccusation,
    EInputActionMap::Ingame_KeyQuestion, EInputActionMap::Ingame_ConfirmReady,
    EInputActionMap::Ingame_PickTurnEndOption, EInputActionMap::UI_SettingsMenu,
    EInputActionMap::UI_CaseFileSelectionMenu,
};

// The names of the set's flags in ascending order, comma separated ("UI_Core, Ingame_Core").
std::string ToString(EInputActionMap set);

enum class EInputAction : std::int32_t {
  Navigate = 0,
  Submit = 1,
  Cancel = 2,
  Point = 3,
  Click = 4,
  ScrollWheel = 5,
  MiddleClick = 6,
  RightClick = 7,
  PageLeft = 8,
  PageRight = 9,
  CaseFile_SuspectToTheLeft = 10,
  CaseFile_SuspectToTheRight = 11,
  Lobby_StartOrReady = 12,
  Lobby_LeftDifficulty = 13,
  Lobby_RightDifficulty = 14,
  Lobby_ProfileMenu = 15,
  Lobby_ShareCode = 16,
  Lobby_RemoveSlot = 17,
  MainMenu_OpenProfile = 18,
  MainMenu_Settings = 19,
  ThemeSelectionMenu_OpenCaseFile = 20,
  Core_OpenSettings = 21,
  ViriSheet_CloseEdit = 22,
  ViriSheet_TogglePlayerHand = 23,
  ViriSheet_CycleCategory = 24,
  ViriSheet_ToggleMode = 25,
  Ingame_RollDice = 26,
  Ingame_CursorMove = 27,
  Ingame_CursorSubmit = 28,
  PickSuggestion_CycleCategoryLeft = 29,
  PickSuggestion_CycleCategoryRight = 30,
  PickSuggestion_SubmitSuggestion = 31,
  PickAccusation_CycleCategoryLeft = 32,
  PickAccusation_CycleCategoryRight = 33,
  PickAccusation_SubmitAccusation = 34,
  PickAccusation_CancelAccusation = 35,
  KeyQuestion_Cancel = 36,
  ConfirmReady_Continue = 37,
  ConfirmReady_TogglePlayerHand = 38,
  PickTurnEndOption_TogglePlayerHand = 39,
  Settings_ViriSheetAssistMode = 40,
  CaseFileSelectionMenu_ToggleInactiveTab = 41,
};
ENGINE_ENUM(EInputAction, ByNumber, "Vesko.Input.EInputAction, Vesko", Navigate, Submit, Cancel, Point, Click,
            ScrollWheel, MiddleClick, RightClick, PageLeft, PageRight, CaseFile_SuspectToTheLeft,
            CaseFile_SuspectToTheRight, Lobby_StartOrReady, Lobby_LeftDifficulty, Lobby_RightDifficulty,
            Lobby_ProfileMenu, Lobby_ShareCode, Lobby_RemoveSlot, MainMenu_OpenProfile, MainMenu_Settings,
            ThemeSelectionMenu_OpenCaseFile, Core_OpenSettings, ViriSheet_CloseEdit, ViriSheet_TogglePlayerHand,
            ViriSheet_CycleCategory, ViriSheet_ToggleMode, Ingame_RollDice, Ingame_CursorMove, Ingame_CursorSubmit,
            PickSuggestion_CycleCategoryLeft, PickSuggestion_CycleCategoryRight, PickSuggestion_SubmitSuggestion,
            PickAccusation_CycleCategoryLeft, PickAccusation_CycleCategoryRight, PickAccusation_SubmitAccusation,
            PickAccusation_CancelAccusation, KeyQuestion_Cancel, ConfirmReady_Continue,
            ConfirmReady_TogglePlayerHand, PickTurnEndOption_TogglePlayerHand, Settings_ViriSheetAssistMode,
            CaseFileSelectionMenu_ToggleInactiveTab)
inline constexpr int kInputActionCount = 42;

enum class EControlScheme : std::int32_t { KeyboardMouse = 0, Touch = 1, Gamepad = 2, Pen = 3 };
ENGINE_ENUM(EControlScheme, ByNumber, "Vesko.Input.EControlScheme, Vesko", KeyboardMouse, Touch, Gamepad, Pen)

// The gamepad glyph layouts.
enum class EIndicatorLayout : std::int32_t { DualSense = 0, DualShock4 = 1, Switch = 2, SwitchJoyConSingle = 3, XBoxOne = 4 };
ENGINE_ENUM(EIndicatorLayout, ByNumber, "Vesko.Input.VeskoInputManager+EIndicatorLayout, Vesko", DualSense,
            DualShock4, Switch, SwitchJoyConSingle, XBoxOne)

// The member of E named by the text (ignoring ASCII case); none for any other
// text, numbers included.
template <class E>
std::optional<E> InputEnumNamed(std::string_view name) {
  const Engine::Json::EnumTable* table = Engine::Json::EnumTableOf<E>();
  if (table == nullptr || name.empty()) return std::nullopt;
  for (const auto& [value, text] : table->entries)
    if (Engine::Detail::EqualsIgnoringCase(text, name)) return static_cast<E>(value);
  return std::nullopt;
}

}  // namespace Vesko::UI::Input
