#pragma once
// One card row of the older viri sheet: the card's name with the owner's
// marker when the owner holds it, the row's own envelope note (a circle for
// a tick, a short strike-through for a manual cross, a long one for an
// automatic cross) and one cell per other seat, in play order from the seat
// after the owner. A tap on the row asks for the next envelope note of the
// cycle none, tick, cross on the shared ViriSheetItemHypothesisChange event.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/feedback/IFeedback.h"
#include "game/state/EViriSheetNote.h"
#include "game/utils/BitSet32.h"
#include "views/virisheet/IItemView.h"
#include "views/virisheet/ViriSheetItemHypothesisChange.h"
#include "views/virisheet/old/GridStage.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
class RectTransform;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Feedback {
class ParallelFeedback;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class ItemPlayerHypothesisView;
class ViriSheetViewOld;

class ItemView : public Engine::Cloneable<ItemView>, public IItemView, public Engine::UI::IPointerClickHandler {
public:
  static constexpr const char* kLogChannel = "ItemView";

  // Raised by every row on a tap; the older sheet listens.
  static Engine::Event<ItemView*, const View::ViriSheetItemHypothesisChange&>& ViriSheetItemHypothesisChange();

  void Init(Logic::GameContext& gameContext, const std::string& ownerId, int cardIndex, bool isOwned, int numPlayers);

  // IItemView: a seat's cell, or the row's envelope note for "Envelope"
  // (never over an automatic envelope note; the enable flag is not used).
  void ChangePlayerNotes(const std::string& playerId, Data::EViriSheetNote newNote, bool enable, bool automatic) override;
  void FEEDBACK_SetPortraitSize(float newWidth) override;

  void BulkInsertNotes(const std::string& playerId, Utils::BitSet32 notes, bool automatic);
  void ChangeDisplayedNotes(Data::EViriSheetNote note, bool automatic);
  Feedback::FeedbackPtr ConstructChangePlayerNotesFeedback(const std::string& playerId, Data::EViriSheetNote note,
                                                           bool enable, bool automatic);
  Feedback::FeedbackPtr ChangeRowHighlightState(bool state);
  Feedback::FeedbackPtr ChangeCellHighlightState(const std::string& playerId, bool state);
  Feedback::FeedbackPtr ChangeColumnHighlightState(const std::string& playerId, bool state);
  Data::EViriSheetNote GetPlayerCurrentNotesOnItem(const std::string& playerId) const;
  // The name area and each cell, in the order the cells were made.
  void FEEDBACK_ChangeContentSizeAndPosition(const ViriSheet::CellPositionAndSize& header,
                                             const std::vector<ViriSheet::CellPositionAndSize>& cells);

  // Mode changes: the owner marker's width and the name's font size range
  // of the mode, as the sheet's own mode change and the presenters ask.
  void ViriSheetModeChanging(EViriSheetMode mode, Feedback::ParallelFeedback& toPlay);
  Feedback::FeedbackPtr ConstructChangeModeFeedback(EViriSheetMode mode);
  Feedback::FeedbackPtr ConstructPortraitFeedback(EViriSheetMode mode);
  Feedback::FeedbackPtr ConstructFontSizeFeedback(EViriSheetMode mode);

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  void Tap();

  int CardIndex() const { return m_CardIndex; }
  Data::EViriSheetNote DisplayedNote() const { return m_DisplayedNote; }
  bool IsAutomatic() const { return m_IsAutomatic; }
  ItemPlayerHypothesisView* Cell(const std::string& playerId) const;
  const std::vector<std::pair<std::string, Engine::Ref<ItemPlayerHypothesisView>>>& Cells() const {
    return m_ItemPlayerHypotheses;
  }

  std::string_view className() const override { return "ItemView"; }

  Engine::Ref<Engine::UI::RectTransform> m_HypothesisContainer;
  Engine::Ref<Engine::UI::RectTransform> m_ItemNameContainer;
  Engine::Ref<Engine::UI::TextLabel> m_ItemName;
  Engine::Ref<Engine::UI::Image> m_OwnerImage;
  Engine::Ref<Engine::SceneObject> m_RowHighlight;
  Engine::Ref<Engine::SceneObject> m_FullRowLine;
  Engine::Ref<Engine::SceneObject> m_ItemLine;
  Engine::Ref<Engine::SceneObject> m_Circle;
  Engine::Ref<ItemPlayerHypothesisView> m_CellTemplate;

protected:
  void OnDestroy() override;

private:
  void _Unsubscribe();

  std::vector<std::pair<std::string, Engine::Ref<ItemPlayerHypothesisView>>> m_ItemPlayerHypotheses;
  Data::EViriSheetNote m_DisplayedNote = Data::EViriSheetNote::None;
  int m_CardIndex = -1;
  bool m_IsAutomatic = false;
  Logic::GameContext* m_GameContext = nullptr;
  Engine::Ref<ViriSheetViewOld> m_ViriSheetView;
  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
};

}  // namespace Vesko::View
