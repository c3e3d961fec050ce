#pragma once
// One seat of the lobby: empty (with the add-computer button or a waiting
// mark), or its player's name and suspect portrait with the ready mark, the
// colour-conflict warning and the controls this device may use on it. The
// slot raises requests for the lobby view and never changes the match.

#include <cstdint>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "frontend/lobby/LobbyRules.h"
#include "ui/lobby/LobbySetupViews.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::UI {
class VeskoButton;
}  // namespace Vesko::UI

namespace Vesko::Lobby {

class LobbySlotView : public UI::Lobby::IChangeablePlayerName {
public:
  // The slot's card, built under parent (its placeholder), named "Slot<index>".
  static LobbySlotView Build(Engine::SceneObject* parent, int index);

  // [SECTION] Life cycle
  void Init(int slotId);
  void CleanUp();

  // [SECTION] What the lobby tells it
  void FEEDBACK_SetLobbyPlayer(Logic::GameContext& gameContext, const std::string& playerId);
  void FEEDBACK_SetLobbyPlayerSuspect(Logic::GameContext& gameContext, const std::string& suspectId,
                                      const std::string& tokenId);
  void FEEDBACK_UpdateReadyState(Logic::GameContext& gameContext);
  void FEEDBACK_ReloadLobbyState(Logic::GameContext& gameContext);
  void FEEDBACK_ShowConflict(bool hasConflict);
  void FEEDBACK_UpdateDisplayedPlayerName(const std::string& newPlayerName) override;

  // [SECTION] Requests: (slot id, player id)
  Engine::Event<int, std::string> OnAddCPU;
  Engine::Event<int, std::string> OnEditPlayer;
  Engine::Event<int, std::string> OnRemovePlayer;

  // [SECTION] Accessors
  int SlotId() const { return m_SlotId; }
  const std::string& PlayerId() const { return m_PlayerId; }
  UI::VeskoButton* EditPlayerButton() const;
  UI::VeskoButton* EditAIPlayerButton() const;
  UI::VeskoButton* RemovePlayerButton() const;
  UI::VeskoButton* AddCPUButton() const;
  Engine::SceneObject* Root() const { return m_Root.get(); }
  // What the slot decided at its last update.
  const SlotStatus& Status() const { return m_Status; }
  const SlotControls& Shown() const { return m_Shown; }
  bool ShowsConflict() const;
  std::string DisplayedName() const;

private:
  void _UpdateStatus(Logic::GameContext& gameContext);
  void _ApplyLobbyState();
  void _ApplyReadyState();
  void _ShowPortrait(Logic::GameContext& gameContext, const std::string& suspectId);
  std::string _DisplayName(Logic::GameContext& gameContext) const;

  int m_SlotId = -1;
  std::string m_PlayerId;
  SlotStatus m_Status;
  SlotControls m_Shown;
  // This device shows the token preview on this slot.
  bool m_ShowsToken = false;

  Engine::Ref<Engine::SceneObject> m_Root;
  Engine::Ref<Engine::SceneObject> m_EmptySlotContainer;
  Engine::Ref<UI::VeskoButton> m_AddCPUButton;
  Engine::Ref<Engine::SceneObject> m_EmptySlotWaitingIndicator;
  Engine::Ref<Engine::SceneObject> m_FilledSlotContainer;
  Engine::Ref<Engine::UI::TextLabel> m_PlayerNameLabel;
  Engine::Ref<Engine::UI::Image> m_SuspectPortrait;
  Engine::Ref<Engine::UI::Image> m_ColourBand;
  Engine::Ref<Engine::UI::TextLabel> m_TokenLabel;
  Engine::Ref<UI::VeskoButton> m_EditPlayerButton;
  Engine::Ref<UI::VeskoButton> m_EditAIPlayerButton;
  Engine::Ref<UI::VeskoButton> m_InvisibleEditPlayerButton;
  Engine::Ref<UI::VeskoButton> m_RemovePlayerButton;
  Engine::Ref<Engine::SceneObject> m_ReadyContainer;
  Engine::Ref<Engine::SceneObject> m_WarningContainer;
  Engine::Ref<Engine::SceneObject> m_PlatformImage;
  std::uint64_t m_Listeners[5] = {0, 0, 0, 0, 0};
};

}  // namespace Vesko::Lobby
