/*
 * Owns one step screen of each kind and passes the lobby's calls on to all of them. The screens
 * are created in the constructor, need Build before they have anything to show, and then follow
 * Bind and Update. Each screen decides for itself whether it is visible.
 */
#include "frontend/localplay/LocalPlaySetupScreens.h"

#include "game/logic/GameContext.h"
#include "game/state/GameData.h"

namespace Vesko::LocalPlay {

using EKind = LocalPlayStepScreen::EKind;

LocalPlaySetupScreens::LocalPlaySetupScreens() {
  for (EKind kind : {EKind::SelectUsername, EKind::ReadyForGameSetup, EKind::ThemeSelectionCompanionApp,
                     EKind::GameModeSelectionCompanionApp, EKind::LookAtScreen, EKind::GatherPreLocalPlayers,
                     EKind::ThemeSelectionLocalPlay, EKind::GameModeSelectionLocalPlay})
    m_Screens.push_back(std::make_unique<LocalPlayStepScreen>(kind));
}

LocalPlaySetupScreens::~LocalPlaySetupScreens() { Cleanup(); }

void LocalPlaySetupScreens::Build(Engine::SceneObject* root) {
  for (auto& screen : m_Screens) screen->Build(root);
}

void LocalPlaySetupScreens::Bind(Logic::GameContext* gameContext) {
  const Data::GameData* gameData = gameContext ? gameContext->GetGameData() : nullptr;
  const bool localPlay = gameData && gameData->GameType() == Data::EGameType::LocalPlay;
  // Every screen is called in either case: a match of another type reaches them as null, which
  // unbinds and hides them.
  for (auto& screen : m_Screens) screen->Bind(localPlay ? gameContext : nullptr);
}

void LocalPlaySetupScreens::OnNetworkConnected(bool success) {
  for (auto& screen : m_Screens) screen->OnNetworkConnected(success);
}

void LocalPlaySetupScreens::Update() {
  for (auto& screen : m_Screens) screen->Update();
}

void LocalPlaySetupScreens::Cleanup() {
  // Unbinding twice is harmless here, so Cleanup may run before the destructor runs it again.
  for (auto& screen : m_Screens) screen->Bind(nullptr);
}

LocalPlayStepScreen* LocalPlaySetupScreens::Screen(EKind kind) const {
  for (const auto& screen : m_Screens)
    if (screen->Kind() == kind) return screen.get();
  // Reached only for a kind the constructor's list leaves out.
  return nullptr;
}

}  // namespace Vesko::LocalPlay
