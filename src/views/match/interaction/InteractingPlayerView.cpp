/*
 * Finds a player's suspect and puts that suspect's picture for a pose into one image. Setup turns
 * the player id into a suspect id and then calls SetPose, which looks up the record and loads the
 * sprite. SetPose can be called again alone to change the pose, because the suspect id is kept
 * until the next Setup or Cleanup.
 */
#include "views/match/interaction/InteractingPlayerView.h"

#include <memory>

#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "engine/ui/core/Image.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::View {

// The names are part of the key under which SetPose loads a picture, so a changed spelling no
// longer finds it.
const char* InteractingPlayerView::PoseName(EPose pose) {
  switch (pose) {
    case EPose::None:
      return "None";
    case EPose::Default:
      return "Default";
    case EPose::Suggestion:
      return "Suggestion";
    case EPose::Accusation:
      return "Accusation";
    case EPose::Answer:
      return "Answer";
  }
  return "None";
}

void InteractingPlayerView::SetParts(Engine::UI::Image* playerAvatar) { m_PlayerAvatar = playerAvatar; }

Engine::UI::Image* InteractingPlayerView::PlayerAvatar() const { return m_PlayerAvatar.get(); }

void InteractingPlayerView::Setup(const std::string& playerId, EPose pose) {
  // Cleared first, so that an unknown player or one without a suspect does not show the previous
  // player's suspect.
  m_SuspectId.clear();
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const auto player = gameData ? gameData->GetPlayerById(playerId) : nullptr;
  if (player && player->SuspectId()) m_SuspectId = *player->SuspectId();
  SetPose(pose);
}

void InteractingPlayerView::SetPose(EPose pose) {
  // Stored before the lookup: Pose() gives the requested pose even when no picture could be shown.
  m_Pose = pose;
  const DataStore::VeskoDataStore* dataStore = m_GameContext ? m_GameContext->GetDataStore() : nullptr;
  // Stays null without a context, a data store or a suspect id; these cases and an unknown id
  // share the error path below.
  const auto suspect = dataStore && !m_SuspectId.empty() ? dataStore->GetSuspectById(m_SuspectId) : nullptr;
  if (!suspect) {
    QztLogger::M::LogError(kLogChannel, "No suspect record to show in pose " + std::string(PoseName(pose)) +
                                            " (suspect '" + m_SuspectId + "')");
    if (auto* image = m_PlayerAvatar.get()) {
      image->SetSprite(nullptr);
      image->SetEnabled(false);
    }
    return;
  }
  if (auto* image = m_PlayerAvatar.get()) {
    image->SetSprite(ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(
        *suspect, suspect->PosesAssetBundle, kPoseContextTag, {"Pose", PoseName(pose)}));
    // A pose that could not be loaded shows nothing, never a blank slab.
    image->SetEnabled(image->sprite() != nullptr);
  }
}

void InteractingPlayerView::Cleanup() {
  if (auto* image = m_PlayerAvatar.get()) image->SetSprite(nullptr);
  m_SuspectId.clear();
  m_Pose = EPose::None;
  BaseView::Cleanup();
}

}  // namespace Vesko::View
