/*
 * Turns a pending invitation text into a task that joins the named room. A check pops the
 * platform's text, lets a debug code replace it and parses the result. A valid code reaches _Join,
 * which builds the join task first and then picks a path: wait for the current menu, ask the
 * player during a match, or go ahead at once. Whichever path is taken, the task reaches the runner
 * through _Append.
 */
#include "app/GameInviteController.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "app/AppController.h"
#include "app/GameController.h"
#include "app/Platform.h"
#include "app/host/OverlayPopups.h"
#include "app/tasks/AppTaskController.h"
#include "core/logging/M.h"
#include "engine/core/Text.h"
#include "game/utils/ULocalization.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/IMenuStack.h"

namespace Vesko {

using QztLogger::M;
using UI::MenuSystem::GenericPopup;

namespace {

constexpr std::size_t kCodeLength = 4;

// Starts with one empty part, so the result is never empty and parts[0] can be read even for an
// empty text. Each space closes a part: "+lobby", two spaces and "1234" give "+lobby", "" and
// "1234", and ParseInvitation then refuses the empty code.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == ' ') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::string PlatformGameParameters() {
  Qzt::Platforms::Platform* platform = Qzt::Platforms::Platform::Get();
  return platform ? platform->PopGameParameters() : std::string();
}

}  // namespace

// Both members are filled whatever is passed, so the other methods use them without a null check.
// An empty std::function tests false, which is how an omitted source is recognised.
GameInviteController::GameInviteController(std::unique_ptr<UI::MenuSystem::IMenuStack> menus,
                                           GameParametersSource popGameParameters)
    : m_Menus(menus ? std::move(menus) : std::make_unique<UI::MenuSystem::ManagerMenuStack>()),
      m_PopGameParameters(popGameParameters ? std::move(popGameParameters) : GameParametersSource(&PlatformGameParameters)) {}

GameInviteController::~GameInviteController() = default;

std::optional<std::string> GameInviteController::ParseInvitation(const std::string& text) {
  const std::vector<std::string> parts = SplitAtSpaces(text);
  if (parts.size() < 2 || parts[0] != kInviteKeyword) return std::nullopt;
  const std::string& code = parts[1];
  // A room code is digits only: a sign would parse as a number but names no room.
  if (code.size() != kCodeLength ||
      !std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
    return std::nullopt;
  return code;
}

void GameInviteController::CheckForInvitations() {
  if (!m_Enabled) return;
  std::string text = m_PopGameParameters();
  // The platform's text has been popped by now even when a debug code replaces it. The exchange
  // clears the code, so it serves one check only.
  if (!m_DebugInviteCode.empty()) text = std::string(kInviteKeyword) + " " + std::exchange(m_DebugInviteCode, {});
  if (text.empty()) return;
  M::Log(kLogChannel, "PopGameParameters returned: " + Engine::Text::Excerpt(text));
  if (const auto code = ParseInvitation(text)) _Join(*code);
}

void GameInviteController::_Join(const std::string& code) {
  AppController* app = AppController::Instance();
  GameController* games = app ? app->m_GameController.get() : nullptr;
  if (!games) {
    M::LogError(kLogChannel, "No game controller to join room " + code + " with; the invitation is dropped");
    return;
  }
  std::shared_ptr<IAppTask> join = games->CreateJoinGameTask(code);
  // The menu is asked before the match state. On this path the task is appended once the menu is
  // ready, without the question from _Ask.
  if (const auto menu = m_Menus->GetCurrentMenu(); menu && !menu->CanJoinGameImmediately()) {
    const std::string name = UI::MenuSystem::IMenuStack::MenuName(*menu);
    M::Log(kLogChannel, "Menu " + name + " can not join game immediately - wait for it...");
    m_Menus->PrepareToJoinGame(menu, [name, join] {
      M::Log(kLogChannel, "Menu " + name + " is ready, joining game!");
      _Append(join);
    });
    return;
  }
  if (games->IsPlaying()) {
    _Ask(std::move(join));
    return;
  }
  _Append(std::move(join));
}

void GameInviteController::_Ask(std::shared_ptr<IAppTask> join) {
  auto popup = OverlayPopups::Make("ingame", kJoiningNewGameTerm, kHeaderTerm, kLogChannel);
  if (!popup) {
    // Leaving the match is the player's choice; without a way to ask, it stays.
    M::LogWarning(kLogChannel, "The player cannot be asked to leave the match; the invitation is dropped");
    return;
  }
  // The new popup exists by now, so an earlier question is closed only when another can take its
  // place.
  OverlayPopups::CloseIfOpen(m_ConfirmationPopup);
  m_ConfirmationPopup = popup;
  popup->AddButton(U::GetLocalization(kYesTerm), [this, join](GenericPopup&) {
    M::Log(kLogChannel, "Player left game he was in, joining game!");
    // The member is null before the popup closes, so ConfirmationPopup() no longer returns a
    // question that has been answered.
    OverlayPopups::CloseIfOpen(std::exchange(m_ConfirmationPopup, nullptr));
    _Append(join);
  });
  popup->AddButton(U::GetLocalization(kNoTerm), [this](GenericPopup&) {
    OverlayPopups::CloseIfOpen(std::exchange(m_ConfirmationPopup, nullptr));
  });
  OverlayPopups::Show(popup);
}

void GameInviteController::_Append(std::shared_ptr<IAppTask> join) {
  AppController* app = AppController::Instance();
  if (!app || !app->m_AppTaskController) {
    M::LogError(kLogChannel, "No task runner to join with; the invitation is dropped");
    return;
  }
  app->m_AppTaskController->Append(std::move(join));
}

}  // namespace Vesko
