#pragma once
// One category button (suspects, weapons, rooms) of the suggestion,
// accusation and key-question pickers: the category's localised name and
// icon, a highlight that pulses while on, and the button that stays
// selected while the category is the chosen one. The pulse is either the
// option's own (its alpha between 0.4 and 1.0, 0.5 s each way) or, when
// connected, the turn-order strip's pulse (PlayerOrderView), never both
// while the highlight is on. A press on an interactable option that is not
// selected raises SuggestionCategoryOptionPressedEvent.
//
// Parts are wired by its template (SuggestionCategoryOptionViewTemplate);
// any may be missing.

#include <memory>

#include "engine/scene/Ref.h"
#include "views/base/BaseView.h"
#include "views/match/categoryoption/ISuggestionCategoryOptionView.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::View {

class SuggestionCategoryOptionView : public Engine::Cloneable<SuggestionCategoryOptionView, BaseView>,
                                     public ISuggestionCategoryOptionView {
public:
  static constexpr float kOwnPulseStartAlpha = 0.6f;
  static constexpr float kOwnPulseFrom = 0.4f;
  static constexpr float kOwnPulseTo = 1.0f;
  static constexpr float kOwnPulseDuration = 0.5f;

  struct Parts {
    Engine::UI::TextLabel* categoryNameLabel = nullptr;
    Engine::UI::Image* categoryIcon = nullptr;
    Engine::SceneObject* highlightObject = nullptr;
    Engine::UI::Image* highlight = nullptr;
    UI::VeskoButton* button = nullptr;
  };

  SuggestionCategoryOptionView() = default;
  SuggestionCategoryOptionView(const SuggestionCategoryOptionView& other);

  void SetParts(const Parts& parts);

  // [SECTION] ISuggestionCategoryOptionView
  // The name shows the category's localised term, the icon the sprite; the
  // highlight comes on, connected to the turn-order strip.
  void Setup(DataStore::ECardCategory category, std::shared_ptr<Engine::Sprite> categorySprite) override;
  void SetSelected(bool selected) override;
  void SetHighlightState(bool state, bool connectWithPlayerOrderView) override;
  DataStore::ECardCategory Category() const override { return m_Category; }
  BaseView* AsView() override { return this; }

  // The button's press: ignored while not interactable or already selected.
  void OnPointerClick();
  void ChangeHighlightAlpha(float value);

  bool Selected() const { return m_Selected; }
  bool HighlightOn() const;
  // Whether the highlight pulses with the turn order's pulse, or with its own.
  bool FollowsPlayerOrderPulse() const { return m_PulseListener != 0; }
  bool OwnPulseRunning() const;
  std::string NameText() const;
  Engine::UI::Image* Icon() const;
  Engine::UI::Image* Highlight() const;

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  void OnDestroy() override;

private:
  void _StopOwnPulse();
  void _LeavePlayerOrderPulse();

  Engine::Ref<Engine::UI::TextLabel> m_CategoryNameLabel;
  Engine::Ref<Engine::UI::Image> m_CategoryIcon;
  Engine::Ref<Engine::SceneObject> m_CategoryButtonHighlightSceneObject;
  Engine::Ref<Engine::UI::Image> m_CategoryButtonHighlight;
  Engine::Ref<UI::VeskoButton> m_Button;
  DataStore::ECardCategory m_Category = DataStore::ECardCategory::Count;
  bool m_Selected = false;
  int m_TweenId = -1;
  std::uint64_t m_PulseListener = 0;
  std::uint64_t m_ClickListener = 0;
};

}  // namespace Vesko::View
