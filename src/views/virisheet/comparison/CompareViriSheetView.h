#pragma once
// The comparison of everyone's viri sheets after a match. Each other
// player's sheet arrives with the post-match actions and is made read-only
// (ViriSheetHighlights::PrepareViriSheetForComparison); the player looks at
// them one at a time with one toggle button per other seat, in play order
// from the seat after this device's. On the main screen of a local-play
// match every seat's sheet stands side by side in its own slot instead, and
// two buttons move every device on to the score screen or the case files.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "game/host/LocalPlayNetworkHandler.h"
#include "game/state/ERemoteFeedbackEventSituation.h"
#include "views/base/BaseView.h"
#include "views/virisheet/ICompareViriSheetView.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class RectTransform;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::View {

class PlayerViriSheetToggleButtonView;
class ViriSheetView;

class CompareViriSheetView : public Engine::Cloneable<CompareViriSheetView, BaseView>, public ICompareViriSheetView {
public:
  static constexpr const char* kLogChannel = "CompareViriSheetView";
  static constexpr const char* kSlotName = "ViriSheet Slot";

  // Makes an uninitialised-by-set-up sheet under the parent; unset, the
  // view factory's viri sheet.
  using SheetMaker = std::function<ViriSheetView*(Logic::GameContext&, Engine::Transform* parent)>;

  CompareViriSheetView() = default;
  CompareViriSheetView(const CompareViriSheetView& other);
  ~CompareViriSheetView() override;

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  // ICompareViriSheetView.
  void Setup() override;
  void AddNewViriSheetView(std::shared_ptr<Data::ViriSheetNotes> manualNotes,
                           std::shared_ptr<Data::ViriSheetNotes> automaticNotes) override;

  // Shows the player's sheet, swaps from the last one or hides it when
  // picked again; the waiting object while the sheet has not arrived.
  void ShowViriSheet(const std::string& playerId);
  void BackButtonPressed();
  void OnGoToCompareViriSheet();
  void OnGoToScoreScreen();
  Feedback::FeedbackPtr OnPlayerScoreUpdated(const std::string& playerId);
  Feedback::FeedbackPtr ConstructCreateNewViriSheetFeedback(std::shared_ptr<Data::ViriSheetNotes> manualNotes,
                                                            std::shared_ptr<Data::ViriSheetNotes> automaticNotes);
  Feedback::FeedbackPtr ConstructSetupFeedback();

  // Local-play main screen.
  void LocalPlayGoToGameScoreLocalInput();
  void LocalPlayGoToCaseFilesLocalInput();
  void OnNetworkMessageReceived(const Network::RemoteFeedbackEventPtr& remoteEvent);
  void InstantiateSlots();

  // The size of a sheet of that content size fitted into a slot, the
  // padding taken off the content's width.
  static Engine::Vector2 FitIntoSlot(Engine::Vector2 contentSize, float padding, Engine::Vector2 slotSize);

  void SetSheetMaker(SheetMaker maker) { m_SheetMaker = std::move(maker); }
  bool IsSharedLocalPlayBoard() const { return m_SharedBoard; }
  ViriSheetView* Sheet(const std::string& playerId) const;
  PlayerViriSheetToggleButtonView* Button(const std::string& playerId) const;
  // The buttons' players in the order they were made.
  const std::vector<std::string>& ButtonOrder() const { return m_ButtonOrder; }
  const std::vector<Engine::Ref<Engine::UI::RectTransform>>& Slots() const { return m_LocalPlayViriSheetSlots; }
  const std::optional<std::string>& LastViriSheetPlayerIdSelected() const { return m_LastViriSheetPlayerIdSelected; }

  // Set in the scene.
  Engine::Ref<Engine::UI::RectTransform> m_LocalPlayViriSheetContainer;
  Engine::Ref<Engine::UI::RectTransform> m_ComparisonViriSheetContainer;
  Engine::Ref<Engine::UI::RectTransform> m_ComparisonPlayerEntryContainer;
  Engine::Ref<PlayerViriSheetToggleButtonView> m_EntryTemplate;
  Engine::Ref<Engine::UI::TextLabel> m_LocalPlayerName;
  Engine::Ref<Engine::UI::TextLabel> m_LocalPlayerScore;
  Engine::Ref<Engine::UI::Image> m_LocalPlayerPortrait;
  Engine::Ref<Engine::SceneObject> m_WaitingForViriSheetData;
  Engine::Ref<Engine::SceneObject> m_WinningMarker;
  Engine::Ref<UI::VeskoButton> m_LocalPlayContinueButton;
  Engine::Ref<UI::VeskoButton> m_BackButton;
  float m_LocalPlayViriSheetPadding = 100.0f;

private:
  void _Subscribe(Events::EventDispatcherRegistry* registry);
  void _Unsubscribe();
  std::optional<std::string> _LocalPlayerId() const;
  void _ShowSheet(ViriSheetView& sheet, bool show);
  void _SendBarrier(Network::ERemoteFeedbackEventSituation situation);

  std::map<std::string, Engine::Ref<ViriSheetView>> m_ComparisonViriSheets;
  std::map<std::string, Engine::Ref<PlayerViriSheetToggleButtonView>> m_ViriSheetToggleButtonViews;
  std::map<std::string, Engine::ListenerId> m_ShowListeners;
  std::vector<std::string> m_ButtonOrder;
  std::optional<std::string> m_LastViriSheetPlayerIdSelected;
  int m_CurrentSlot = 0;
  std::vector<Engine::Ref<Engine::UI::RectTransform>> m_LocalPlayViriSheetSlots;
  Network::LocalPlayNetworkHandler* m_LocalPlayNetworkHandler = nullptr;
  Engine::ListenerId m_NetworkListener = 0;
  Engine::ListenerId m_BackListener = 0;
  Engine::ListenerId m_ContinueListener = 0;
  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
  bool m_SharedBoard = false;
  SheetMaker m_SheetMaker;
};

}  // namespace Vesko::View
