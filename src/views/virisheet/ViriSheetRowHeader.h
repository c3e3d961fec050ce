#pragma once
// The header of one viri-sheet row: the card's name, the owner's marker and
// a strike-through when the sheet's owner holds the card, the envelope note
// of the card (a circle for a tick, a strike-through for a cross) and the
// row's highlight. A press asks for the next envelope note in the cycle
// None, Cross, Tick; the display follows the note the sheet then applies.
// Once an automatic envelope note shows, manual ones are ignored.

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/feedback/IFeedback.h"
#include "game/utils/BitSet32.h"
#include "views/virisheet/CloneFreshEvent.h"
#include "views/virisheet/IViriSheetRowHeader.h"
#include "views/virisheet/ViriSheetItemHypothesisChange.h"

namespace Engine::UI {
class Image;
class RectTransform;
class TextLabel;
}  // namespace Engine::UI
namespace Engine {
class Sprite;
}  // namespace Engine

namespace Vesko::Data {
class PlayerData;
}
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::UI {
class NonDeformingSliceableImage;
}

namespace Vesko::View {

class ViriSheetRowHeader : public Engine::Cloneable<ViriSheetRowHeader, Engine::Component>,
                           public IViriSheetRowHeader,
                           public Engine::UI::IPointerClickHandler {
public:
  static constexpr const char* kLogChannel = "ViriSheetRowHeader";
  // Longer localised names show the abbreviated name.
  static constexpr int kMaxFullNameLength = 10;
  static constexpr Data::EViriSheetNote s_CycleOrder[3] = {Data::EViriSheetNote::None, Data::EViriSheetNote::Cross,
                                                            Data::EViriSheetNote::Tick};

  // Raised on a press with the note asked for.
  CloneFreshEvent<ViriSheetRowHeader*, const ViriSheetItemHypothesisChange&> OnRowHeaderPressed;

  ~ViriSheetRowHeader() override;

  Data::EViriSheetNote DisplayedNotes() const { return m_DisplayedNote; }
  bool IsAutomatic() const { return m_IsAutomatic; }
  bool TickDisabled() const { return m_TickDisabled; }
  int CardIndex() const { return m_CardIndex; }
  float StrikethroughProgress() const { return m_StrikethroughProgress; }
  float StrikethroughFullWidth() const { return m_StrikethroughFullWidth; }

  // The highlight takes the colour and starts transparent.
  void SetColour(const Engine::Color& highlightColour);
  // The drawn loop of an envelope tick, from the sheet's symbol atlas.
  void SetCircleSprite(const std::shared_ptr<Engine::Sprite>& sprite);
  // The header cell's top-left corner and size, and the row's far right
  // end (only its x counts).
  void Layout(const Engine::Vector2& position, const Engine::Vector2& size, const Engine::Vector2& rowEnd);
  // Fills the header for the card. Owned rows of a loaded game show the
  // marker and strike-through complete; a new game's stay empty until the
  // reveal step plays.
  void Setup(Logic::GameContext& gameContext, const Data::PlayerData& owner, int cardIndex, bool isLoadGame);
  // Writes the label (also on every language change).
  void _OnLocalize();
  void _AnimateStrikethrough(float t);

  Feedback::FeedbackPtr Feedback_UpdateRowHeader(Data::EViriSheetNote newNote, bool enable, bool automatic);
  Feedback::FeedbackPtr Feedback_DisableTickOnHeader();
  Feedback::FeedbackPtr CreateFeedback_CardOwned(float duration);
  Feedback::FeedbackPtr CreateFeedback_Highlight(bool highlight, float duration, float delay);
  Feedback::FeedbackPtr CreateFeedback_ClearHighlight(float duration, float delay);

  // IViriSheetRowHeader.
  void DisableTickNote() override { m_TickDisabled = true; }
  void ChangeDisplayedNotes(Data::EViriSheetNote newNote, bool automatic) override;
  void LoadViriSheetNotes(Utils::BitSet32 automaticNotes, Utils::BitSet32 manualNotes);

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  // The press itself: raises OnRowHeaderPressed with the next note.
  void Click();
  // The note a press asks for now.
  Data::EViriSheetNote NextNote() const;

  // Authored on the header's template.
  Engine::Ref<Engine::UI::Image> m_Highlight;
  Engine::Ref<Engine::UI::TextLabel> m_HeaderLabel;
  Engine::Ref<Engine::UI::RectTransform> m_OwnerContainer;
  Engine::Ref<Engine::UI::Image> m_OwnerImageBg;
  Engine::Ref<Engine::UI::Image> m_OwnerImageFg;
  Engine::Ref<UI::NonDeformingSliceableImage> m_StrikethroughFull;
  Engine::Ref<UI::NonDeformingSliceableImage> m_StrikethroughShort;
  Engine::Ref<Engine::UI::Image> m_Circle;
  Engine::Vector2 m_ReferenceSize{490.0f, 165.0f};

private:
  int m_CardIndex = -1;
  bool m_IsAutomatic = false;
  Data::EViriSheetNote m_DisplayedNote = Data::EViriSheetNote::None;
  float m_StrikethroughFullWidth = 0.0f;
  float m_StrikethroughProgress = 0.0f;
  Engine::Color m_HighlightColour;
  bool m_TickDisabled = false;
  std::string m_LocKey;
  std::string m_LocKeyAbbreviated;
};

}  // namespace Vesko::View
