#pragma once
// The age gate: the date of birth picked on two snapping lists (day, month)
// and typed (year, at most four digits), in the order the language writes
// dates; confirm asks the age-verification client on the same object, the
// answer is kept by the privacy flow and the privacy popup follows. The
// open list works as a picker: the item in the list's middle row is the
// value, and a slow scroll snaps onto a row.

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "frontend/privacy/AgeGateDate.h"
#include "ui/menus/GDPRFlow.h"

namespace Engine::UI {
class Image;
class RectTransform;
class ScrollRect;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::UI {
class VeskoButton;
class VeskoDropdown;
class VeskoInputField;
}  // namespace Vesko::UI

namespace Vesko {

class SuperAwesomeAgeGate;

class GDPRAgeGate : public UI::MenuSystem::GDPRAgeGatePopup {
public:
  static constexpr const char* kLogChannel = "AgeGate";
  static constexpr const char* kReachedMarker = "[VQA: AGE GATE REACHED]";
  static constexpr const char* kHeaderTerm = "LEGAL/Text/AgeGateHeader";
  static constexpr const char* kDayTerm = "LEGAL/Text/Day";
  static constexpr const char* kMonthTerm = "LEGAL/Text/Month";
  static constexpr const char* kYearTerm = "LEGAL/Text/Year";
  static constexpr const char* kConfirmTerm = "Buttons/Button/Confirm";
  static constexpr const char* kTickSound = "SFX_Tick";
  static constexpr const char* kPressSound = "SFX_ButtonPress";
  // The rows an open list shows; the middle one is the value.
  static constexpr int kVisibleRows = 3;
  static constexpr float kRowHeight = 84.0f;
  static constexpr float kFieldWidth = 300.0f;
  static constexpr float kFieldHeight = 96.0f;

  // today: the local date (tests give their own).
  explicit GDPRAgeGate(std::function<CalendarDate()> today = AgeGateDate::LocalToday);

  // The month's text: "LEGAL/Text/Month" + key translated, else the key
  // (logged).
  static std::string MonthText(const std::string& key);
  static const std::vector<std::string>& MonthKeys();

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnPreShow() override;
  void OnFocusGained() override;
  void OnFocusLost() override;

  // The controls' handlers, as the lists and the field call them.
  void OnDayChanged(int index);
  void OnMonthChanged(int index);
  void OnYearChanged(const std::string& text);
  void OnYearEndEdit(const std::string& text);
  void OnListOpened(UI::VeskoDropdown* dropdown);
  void OnListScrolled();
  void OnListClosed(UI::VeskoDropdown* dropdown);
  void OnConfirmClicked();

  const AgeGateDate& Date() const { return m_Date; }
  UI::VeskoDropdown* DayDropDown() const;
  UI::VeskoDropdown* MonthDropDown() const;
  UI::VeskoInputField* YearInputField() const;
  UI::VeskoButton* ConfirmButton() const;
  Engine::UI::TextLabel* DayLabel() const;
  Engine::UI::TextLabel* MonthLabel() const;
  SuperAwesomeAgeGate* AgeVerification() const;
  // The names of the fields left to right ("Day", "Month", "Year").
  std::vector<std::string> FieldOrder() const;

private:
  UI::VeskoDropdown* BuildList(const char* name, Engine::SceneObject* parent, Engine::Vector2 position,
                               Engine::Ref<Engine::UI::TextLabel>& label, Engine::Ref<Engine::UI::Image>& face);
  void BuildYearField(Engine::SceneObject* parent, Engine::Vector2 position);
  void FillDays(int days);
  void RefreshLabels();
  // Every label and list text in the current language (on a change of it).
  void ApplyTexts();
  std::vector<std::string> MonthOptions() const;
  void UpdateConfirm();
  void SetControlsInteractable(bool interactable);
  void OnAnswer(bool checked, int age, bool isMinor);

  AgeGateDate m_Date;
  bool m_Waiting = false;
  bool m_Reached = false;
  Engine::Ref<UI::VeskoButton> m_Button;
  Engine::Ref<UI::VeskoDropdown> m_DayDropDown;
  Engine::Ref<UI::VeskoDropdown> m_MonthDropDown;
  Engine::Ref<UI::VeskoInputField> m_YearInputField;
  Engine::Ref<Engine::UI::TextLabel> m_DayLabel;
  Engine::Ref<Engine::UI::TextLabel> m_MonthLabel;
  Engine::Ref<Engine::UI::TextLabel> m_YearPlaceholder;
  Engine::Ref<Engine::UI::TextLabel> m_YearText;
  Engine::Ref<Engine::UI::TextLabel> m_Header;
  Engine::Ref<Engine::UI::Image> m_DayFace;
  Engine::Ref<Engine::UI::Image> m_MonthFace;
  Engine::Ref<UI::VeskoDropdown> m_OpenDropdown;
  Engine::Ref<Engine::UI::ScrollRect> m_Content;
  std::vector<Engine::Ref<Engine::UI::TextLabel>> m_OpenDropdownLabels;
  Engine::ListenerId m_ScrollListener = 0;
  Engine::ListenerId m_LanguageListener = 0;
  Engine::Ref<SuperAwesomeAgeGate> m_SuperAwesomeAgeGate;
};

}  // namespace Vesko
