#pragma once
// One cell of the viri sheet: what the sheet's owner believes about one
// card in one other player's hand. It shows one primary note (tick, cross,
// question or exclamation mark), one hesitant note, the eye and any of the
// seven numbers at once; the assistant's automatic notes show at half
// opacity, and a manual note that collides with them is not shown. Steps
// switch its highlights; a tap is reported to the sheet.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/feedback/IFeedback.h"
#include "game/utils/BitSet32.h"
#include "views/virisheet/CloneFreshEvent.h"
#include "views/virisheet/IItemPlayerHypothesisView.h"

namespace Engine {
class SceneObject;
class SpriteSheet;
}  // namespace Engine
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

struct ViriSheetPlayerHypothesisChange {
  std::string PlayerToChange;
  int CardIndex = -1;
};

class ItemPlayerHypothesisView : public Engine::Cloneable<ItemPlayerHypothesisView, Engine::Component>,
                                 public IItemPlayerHypothesisView,
                                 public Engine::UI::IPointerClickHandler {
public:
  static constexpr float kAutomaticAlpha = 0.5f;

  // Raised by every cell on a tap (the older sheet listens).
  static Engine::Event<ItemPlayerHypothesisView*, const ViriSheetPlayerHypothesisChange&>&
  ViriSheetPlayerHypothesisChangeRequested();
  // Raised by this cell on a tap (the sheet listens).
  CloneFreshEvent<ItemPlayerHypothesisView*> OnCellClicked;

  // Keeps the cell's match, owner, card and player; every symbol off and
  // both highlights transparent.
  void Init(Logic::GameContext& gameContext, const std::string& ownerId, int cardIndex, const std::string& playerId);
  // The cell whose top-left corner and size are given (y up), its symbols
  // scaled uniformly inside the padding, its highlights over the whole cell.
  void Layout(const Engine::Vector2& position, const Engine::Vector2& size, float padding);
  void SetColours(const Engine::Color& highlight, const Engine::Color& extra);
  void OverridePlayerItCorrespondsTo(const std::string& playerId) { m_PlayerItCorrespondsTo = playerId; }
  Data::EViriSheetNote GetPlayerCurrentNotes() const { return m_DisplayedNotes; }

  // IItemPlayerHypothesisView: an automatic note always shows; a manual one
  // is ignored when it collides with the assistant's notes of this cell.
  void ChangePlayerNotes(Data::EViriSheetNote note, bool enable, bool automatic) override;
  // The saved automatic notes, then the manual ones.
  void LoadViriSheetNotes(Utils::BitSet32 automaticNotes, Utils::BitSet32 manualNotes);
  // Switches on the symbols of a set of notes.
  void BulkInsertPlayerNotes(Utils::BitSet32 notes, bool automatic);

  Feedback::FeedbackPtr Feedback_UpdateCell(Data::EViriSheetNote note, bool enable, bool automatic);
  Feedback::FeedbackPtr SetCellHighlightState(bool state);
  Feedback::FeedbackPtr SetRowHighlightState(bool state);
  Feedback::FeedbackPtr CreateFeedback_Highlight(bool highlight, bool secondaryColour, float duration, float delay);
  Feedback::FeedbackPtr CreateFeedback_HighlightExtra(bool on, float duration, float delay);
  // Null when neither highlight shows.
  Feedback::FeedbackPtr CreateFeedback_ClearHighlight(float duration, float delay);

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  // The tap itself (the pointer's and the gamepad's).
  void Click();

  const std::string& PlayerId() const { return m_PlayerItCorrespondsTo; }
  int CardIndex() const { return m_ItemIndex; }
  Engine::UI::RectTransform* Hightlight() const;
  // The note symbols: kept for the primary and hesitant notes, and drawn
  // at once on the eye (its manual form, else its plain one) and number
  // objects, those the atlas has.
  void SetHypothesisAtlas(std::shared_ptr<Engine::SpriteSheet> atlas);

  // Authored on the cell's template.
  Engine::Ref<Engine::UI::Image> m_PrimaryNotesRepresentation;
  Engine::Ref<Engine::UI::Image> m_Hesitant;
  Engine::Ref<Engine::SceneObject> m_Eye;
  std::vector<Engine::Ref<Engine::SceneObject>> m_Numbers;
  Engine::Ref<Engine::SceneObject> m_CellHighlight;
  Engine::Ref<Engine::SceneObject> m_ColumnHighlight;
  Engine::Ref<Engine::UI::Image> m_HighlightExtra;
  Engine::Ref<Engine::UI::Image> m_Highlight;
  std::shared_ptr<Engine::SpriteSheet> m_HypothesisAtlas;
  Engine::Vector2 m_ReferenceSize{189.0f, 172.0f};

private:
  void _ChangeDisplayedNotes(Data::EViriSheetNote note, bool enable, bool automatic);
  bool _CollidesWithAutomaticNotes(Data::EViriSheetNote note) const;

  Data::EViriSheetNote m_DisplayedNotes = Data::EViriSheetNote::None;
  std::string m_ViriSheetOwnerId;
  std::string m_PlayerItCorrespondsTo;
  int m_ItemIndex = -1;
  Logic::GameContext* m_GameContext = nullptr;
  Engine::Color m_HighlightColour;
  Engine::Color m_HighlightColourSecondary;
  Engine::Color m_HighlightExtraColour;
};

}  // namespace Vesko::View
