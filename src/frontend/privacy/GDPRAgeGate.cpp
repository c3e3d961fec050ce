/*
 * Runs the age gate's form: two scrolling lists and a year field feed an AgeGateDate, and the
 * confirm button follows its stored verdict. Control events arrive through weak handlers, change
 * the date, and then labels and lists are redrawn from it without notifying, so updates do not
 * loop back. While a list is open, its middle row is the value; closing it applies that value once
 * more. Confirming starts one age check, whose answer is recorded before the flow moves to the
 * privacy step.
 */
#include "frontend/privacy/GDPRAgeGate.h"

#include <algorithm>
#include <cmath>

#include "core/logging/M.h"
#include "engine/localization/Localizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/DropdownItem.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/privacy/SuperAwesomeAgeGate.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/UISounds.h"
#include "ui/widgets/VeskoDropdown.h"
#include "ui/widgets/VeskoInputField.h"

namespace Vesko {

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Engine::UI::TextLabel;
using namespace UI::PopupView;

constexpr float kPanelWidth = 1100.0f;
constexpr float kPanelHeight = 620.0f;
constexpr float kFieldsY = 20.0f;
constexpr float kFieldGap = 40.0f;
// While its list is open, a field's face is faded to this alpha; closing sets it back to 1.
constexpr float kFaceAlphaOpen = 0.2f;
const Engine::Color kFace(0.20f, 0.23f, 0.31f, 1.0f);
const Engine::Color kList(0.17f, 0.19f, 0.26f, 1.0f);
const Engine::Color kRow(0.17f, 0.19f, 0.26f, 1.0f);
const Engine::Color kSelectionBand(0.78f, 0.64f, 0.33f, 0.35f);
const Engine::Color kPlaceholder(0.92f, 0.90f, 0.84f, 0.45f);

void SetFaceAlpha(Image* face, float alpha) {
  if (!face) return;
  Engine::Color colour = face->color();
  colour.a = alpha;
  face->SetColor(colour);
}

void Tick() { UI::PlayUISound(GDPRAgeGate::kTickSound); }

}  // namespace

GDPRAgeGate::GDPRAgeGate(std::function<CalendarDate()> today) : m_Date(std::move(today)) {}

// Calendar order matters: month n is entry n - 1. Each key is also the ending of its localization
// term and the text shown when no translation is found.
const std::vector<std::string>& GDPRAgeGate::MonthKeys() {
  static const std::vector<std::string> keys{"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};
  return keys;
}

std::string GDPRAgeGate::MonthText(const std::string& key) {
  std::string text;
  // A translation that exists but is empty counts as missing, so a month never shows as a blank
  // row.
  if (U::TryGetLocalization(std::string(kMonthTerm) + key, text) && !text.empty()) return text;
  QztLogger::M::LogWarning(kLogChannel, key + " Month name isn't localized");
  return key;
}

std::vector<std::string> GDPRAgeGate::FieldOrder() const {
  using Engine::Localization::Localizer;
  // The start-up keeps only the language part of the code ("en" for
  // English (UK)); the language's listed code still has its region, and so
  // its culture's order. A code with a region of its own ("fr-CA") wins.
  std::string code = Localizer::CurrentLanguageCode();
  if (code.find_first_of("-_") == std::string::npos) {
    const std::string listed = Localizer::GetLanguageCode(Localizer::CurrentLanguage(), false);
    if (!listed.empty()) code = listed;
  }
  // Only the month and the day trade places; the year stays last.
  if (AgeGateDate::MonthFirst(code)) return {"Month", "Day", "Year"};
  return {"Day", "Month", "Year"};
}

void GDPRAgeGate::BuildView(SceneObject* root) {
  if (!root) return;
  SceneObject* panel = BuildPanel(root, {kPanelWidth, kPanelHeight}, m_Header);
  if (TextLabel* header = m_Header.get()) header->SetText(U::GetLocalization(kHeaderTerm));

  // The fields in the language's order.
  const std::vector<std::string> order = FieldOrder();
  auto fieldX = [&order](const char* name) {
    // The index 0, 1 or 2 less 1 gives -1, 0 or 1, so the middle field is centred and the others
    // sit one field width plus the gap to either side. The names must match those from FieldOrder.
    const auto at = std::find(order.begin(), order.end(), name) - order.begin();
    return (static_cast<float>(at) - 1.0f) * (kFieldWidth + kFieldGap);
  };
  m_DayDropDown = BuildList("DayDropdown", panel, {fieldX("Day"), kFieldsY}, m_DayLabel, m_DayFace);
  m_MonthDropDown = BuildList("MonthDropdown", panel, {fieldX("Month"), kFieldsY}, m_MonthLabel, m_MonthFace);
  BuildYearField(panel, {fieldX("Year"), kFieldsY});

  m_Button = Button("ConfirmButton", panel, U::GetLocalization(kConfirmTerm), {0.0f, -200.0f}, {360.0f, kButtonHeight});

  // Day i and month i are list index i: an empty row at either end.
  FillDays(AgeGateDate::kMaxDay);
  m_MonthDropDown->AddOptions(MonthOptions());

  // The year field takes any text while the labels are first drawn, then
  // whole numbers of at most four digits.
  UI::VeskoInputField* year = m_YearInputField.get();
  year->SetContentType(Engine::UI::InputField::ContentType::Standard);
  RefreshLabels();
  year->SetContentType(Engine::UI::InputField::ContentType::IntegerNumber);
  year->SetCharacterLimit(AgeGateDate::kYearDigits);

  // The handlers hold the gate weakly, so they do nothing once it is gone. The gate must already
  // be owned by a shared_ptr here, or weak_from_this gives an empty pointer and every handler
  // stays silent.
  std::weak_ptr<Menu> weak = weak_from_this();
  auto self = [weak]() { return std::dynamic_pointer_cast<GDPRAgeGate>(weak.lock()); };
  m_DayDropDown->onValueChanged().Add([self](int index) {
    if (auto gate = self()) gate->OnDayChanged(index);
  });
  m_MonthDropDown->onValueChanged().Add([self](int index) {
    if (auto gate = self()) gate->OnMonthChanged(index);
  });
  for (UI::VeskoDropdown* list : {m_DayDropDown.get(), m_MonthDropDown.get()}) {
    // The handler captures a Ref instead of the raw pointer; OnListOpened and OnListClosed both
    // return on null.
    Engine::Ref<UI::VeskoDropdown> ref = list;
    list->onOpened().Add([self, ref] {
      if (auto gate = self()) gate->OnListOpened(ref.get());
    });
    list->onClosed().Add([self, ref] {
      if (auto gate = self()) gate->OnListClosed(ref.get());
    });
  }
  year->onValueChanged().Add([self](const std::string& text) {
    if (auto gate = self()) gate->OnYearChanged(text);
  });
  year->onEndEdit().Add([self](const std::string& text) {
    if (auto gate = self()) gate->OnYearEndEdit(text);
  });
  m_Button->onClick().Add([self] {
    if (auto gate = self()) gate->OnConfirmClicked();
  });
  m_Button->SetInteractable(false);
  m_SuperAwesomeAgeGate = root->AddComponent<SuperAwesomeAgeGate>();
  // The controls start locked and are opened by OnFocusGained.
  SetControlsInteractable(false);
}

UI::VeskoDropdown* GDPRAgeGate::BuildList(const char* name, SceneObject* parent, Vector2 position,
                                          Engine::Ref<TextLabel>& label, Engine::Ref<Image>& face) {
  RectTransform* faceRect = Element(name, parent, position, {kFieldWidth, kFieldHeight});
  SceneObject* holder = faceRect->sceneObject();
  Image* faceImage = holder->AddComponent<Image>();
  faceImage->SetColor(kFace);
  face = faceImage;
  // The holder stays inactive until its graphic, arrow, rows and template are set, so the dropdown
  // is never active half built.
  holder->SetActive(false);
  auto* dropdown = holder->AddComponent<UI::VeskoDropdown>();
  dropdown->SetTargetGraphic(faceImage);
  label = Label(holder, "", kTextSize, kText);

  // The arrow: a small band that turns while the list is open.
  RectTransform* arrow = Element("Arrow", holder, {kFieldWidth / 2.0f - 30.0f, 0.0f}, {24.0f, 10.0f});
  arrow->sceneObject()->AddComponent<Image>()->SetColor(kOrnament);
  Element("Tip", arrow->sceneObject(), {0.0f, -8.0f}, {10.0f, 6.0f})->sceneObject()->AddComponent<Image>()->SetColor(kOrnament);
  dropdown->SetArrow(arrow->sceneObject());

  // The list opens over the field, three rows tall, its middle row on the
  // field: that row's item is the value.
  auto* templ = SceneObject::Create("Template", holder)->AddComponent<RectTransform>();
  templ->SetSizeDelta(Vector2(kFieldWidth, kRowHeight * kVisibleRows));
  templ->SetAnchoredPosition(Vector2(0.0f));
  templ->sceneObject()->AddComponent<Image>()->SetColor(kList);
  DropdownRows(*dropdown, *templ, kRowHeight, kRow);
  // The band that marks the middle row, over the items.
  RectTransform* band = Element("SelectionBand", templ->sceneObject(), {0.0f, 0.0f}, {kFieldWidth, kRowHeight});
  Image* bandImage = band->sceneObject()->AddComponent<Image>();
  bandImage->SetColor(kSelectionBand);
  // The band lies over the items, so it must let the pointer through or it would take the presses
  // meant for the middle row.
  bandImage->SetRaycastTarget(false);
  dropdown->SetTemplate(templ);
  holder->SetActive(true);
  return dropdown;
}

void GDPRAgeGate::BuildYearField(SceneObject* parent, Vector2 position) {
  RectTransform* rect = Element("YearInputField", parent, position, {kFieldWidth, kFieldHeight});
  SceneObject* object = rect->sceneObject();
  Image* back = object->AddComponent<Image>();
  back->SetColor(kFace);
  TextLabel* text = Label(Stretched("Text", object, 12.0f)->sceneObject(), "", kTextSize, kText);
  TextLabel* placeholder = Label(Stretched("Placeholder", object, 12.0f)->sceneObject(), U::GetLocalization(kYearTerm),
                                 kTextSize, kPlaceholder);
  auto* field = object->AddComponent<UI::VeskoInputField>();
  field->SetTargetGraphic(back);
  field->SetTextComponent(text);
  field->SetPlaceholder(placeholder);
  field->SetCaretWidth(3.0f);
  m_YearInputField = field;
  m_YearText = text;
  m_YearPlaceholder = placeholder;
}

void GDPRAgeGate::FillDays(int days) {
  UI::VeskoDropdown* list = m_DayDropDown.get();
  if (!list) return;
  // The blank first row makes index and day equal, and the blank rows at both ends let the first
  // and last day reach the middle of the list. For 30 days there are 32 rows, with blanks at 0 and
  // 31.
  std::vector<std::string> options{""};
  for (int day = 1; day <= days; ++day) options.push_back(std::to_string(day));
  options.emplace_back("");
  list->ClearOptions();
  list->AddOptions(options);
  // Set without notifying, so refilling the list is not taken for the player choosing a day.
  list->SetValueWithoutNotify(m_Date.Day());
}

void GDPRAgeGate::RefreshLabels() {
  // A part not chosen yet is 0 and shows the name of its field instead.
  if (TextLabel* day = m_DayLabel.get())
    day->SetText(m_Date.Day() > 0 ? std::to_string(m_Date.Day()) : U::GetLocalization(kDayTerm));
  if (TextLabel* month = m_MonthLabel.get()) {
    const int index = m_Date.Month();
    month->SetText(index > 0 ? MonthText(MonthKeys()[static_cast<std::size_t>(index - 1)])
                             : U::GetLocalization(kMonthTerm));
  }
  // The field is rewritten only when its text differs from the stored year, so ordinary typing is
  // left alone. Typing "007" stores 7 and the field then shows "7"; refused text is replaced by
  // the year kept. Not notifying avoids a call back into OnYearChanged.
  if (UI::VeskoInputField* year = m_YearInputField.get(); year && year->text() != m_Date.YearText())
    year->SetTextWithoutNotify(m_Date.YearText());
}

void GDPRAgeGate::UpdateConfirm() {
  // Confirming needs focus, no check under way and a date judged valid, so this must run after a
  // change to any of the three.
  if (UI::VeskoButton* button = m_Button.get()) button->SetInteractable(IsFocused() && !m_Waiting && m_Date.ConfirmEnabled());
}

void GDPRAgeGate::SetControlsInteractable(bool interactable) {
  if (auto* list = m_DayDropDown.get()) list->SetInteractable(interactable);
  if (auto* list = m_MonthDropDown.get()) list->SetInteractable(interactable);
  if (auto* year = m_YearInputField.get()) year->SetInteractable(interactable);
  // The confirm button follows its own conditions, not the flag passed in, so an unlocked form can
  // still have it disabled.
  UpdateConfirm();
}

std::vector<std::string> GDPRAgeGate::MonthOptions() const {
  std::vector<std::string> months{""};
  for (const std::string& key : MonthKeys()) months.push_back(MonthText(key));
  months.emplace_back("");
  return months;
}

void GDPRAgeGate::ApplyTexts() {
  if (TextLabel* header = m_Header.get()) header->SetText(U::GetLocalization(kHeaderTerm));
  if (UI::VeskoButton* button = m_Button.get()) button->SetText(U::GetLocalization(kConfirmTerm));
  if (TextLabel* placeholder = m_YearPlaceholder.get()) placeholder->SetText(U::GetLocalization(kYearTerm));
  // The month names are text in the list's options, so a language change has to rebuild them and
  // then put the chosen month back. The day list holds only numbers and needs no rebuild.
  if (UI::VeskoDropdown* list = m_MonthDropDown.get()) {
    list->ClearOptions();
    list->AddOptions(MonthOptions());
    list->SetValueWithoutNotify(m_Date.Month());
  }
  RefreshLabels();
}

void GDPRAgeGate::OnLoad() {
  GDPRAgeGatePopup::OnLoad();
  std::weak_ptr<Menu> weak = weak_from_this();
  // The check keeps a second load without an unload from adding a second listener.
  if (!m_LanguageListener)
    m_LanguageListener = Engine::Localization::Localizer::LanguageChanged().Add([weak] {
      if (auto gate = std::dynamic_pointer_cast<GDPRAgeGate>(weak.lock())) gate->ApplyTexts();
    });
}

void GDPRAgeGate::OnUnload() {
  GDPRAgeGatePopup::OnUnload();
  // The event belongs to the localizer and not to this gate, so the listener has to be taken off
  // by hand.
  if (m_LanguageListener) Engine::Localization::Localizer::LanguageChanged().Remove(m_LanguageListener);
  m_LanguageListener = 0;
}

void GDPRAgeGate::OnPreShow() {
  GDPRAgeGatePopup::OnPreShow();
  if (TextLabel* placeholder = m_YearPlaceholder.get()) placeholder->SetText(U::GetLocalization(kYearTerm));
  RefreshLabels();
}

void GDPRAgeGate::OnFocusGained() {
  GDPRAgeGatePopup::OnFocusGained();
  // Focus that returns while an age check is still running leaves the fields locked.
  SetControlsInteractable(!m_Waiting);
  // The markers are logged at the first focus only; later gains skip them.
  if (!m_Reached) {
    m_Reached = true;
    QztLogger::M::Log("VQA", kReachedMarker);
    std::string words = m_Header.get() ? m_Header.get()->text() : std::string();
    for (TextLabel* label : {m_DayLabel.get(), m_MonthLabel.get(), m_YearPlaceholder.get()})
      if (label) words += " | " + label->text();
    QztLogger::M::Log("VQA", "[VQA: PROMPT AgeGate] " + words);
  }
}

void GDPRAgeGate::OnFocusLost() {
  GDPRAgeGatePopup::OnFocusLost();
  SetControlsInteractable(false);
}

void GDPRAgeGate::OnDayChanged(int index) {
  UI::VeskoDropdown* list = m_DayDropDown.get();
  // Index 0 is the blank row at the top: the list goes back to the stored day and the date stays
  // as it was.
  if (index < 1 || index > AgeGateDate::kMaxDay) {
    if (list) list->SetValueWithoutNotify(m_Date.Day());
    return;
  }
  if (list && list->IsExpanded()) Tick();
  // The log keeps no part of a date of birth.
  QztLogger::M::Log(kLogChannel, "day changed: <redacted>");
  m_Date.ChangeDay(index);
  UpdateConfirm();
  // An open list hides its field's label, so the text waits until the list closes. OnListClosed
  // clears m_OpenDropdown before it calls here, which lets the refresh run then.
  if (m_OpenDropdown.get() != list) RefreshLabels();
}

void GDPRAgeGate::OnMonthChanged(int index) {
  if (index < 1 || index > AgeGateDate::kMonths) return;
  UI::VeskoDropdown* list = m_MonthDropDown.get();
  if (list && list->IsExpanded()) Tick();
  QztLogger::M::Log(kLogChannel, "month changed: <redacted>");
  m_Date.ChangeMonth(index);
  UpdateConfirm();
  // Changing the month can move the day, 31 to 30 for April or unchosen to 1, so the day list
  // follows it silently.
  if (UI::VeskoDropdown* days = m_DayDropDown.get()) days->SetValueWithoutNotify(m_Date.Day());
  if (m_OpenDropdown.get() != list) RefreshLabels();
}

void GDPRAgeGate::OnYearChanged(const std::string& text) {
  // This stores the year without judging the date; that happens in OnYearEndEdit when the field
  // closes.
  m_Date.TypeYear(text);
  RefreshLabels();
}

void GDPRAgeGate::OnYearEndEdit(const std::string& text) {
  m_Date.EndYear(text);
  // Refilled after EndYear, because that call may clamp the day, and FillDays both sizes the list
  // by the new year and selects the day now held.
  FillDays(AgeGateDate::DaysInMonth(m_Date.Year(), m_Date.Month()));
  RefreshLabels();
  UpdateConfirm();
  Tick();
}

void GDPRAgeGate::OnListOpened(UI::VeskoDropdown* dropdown) {
  if (!dropdown || !dropdown->list()) return;
  m_OpenDropdown = dropdown;
  const bool days = dropdown == m_DayDropDown.get();
  auto* scroll = dropdown->list()->GetComponent<Engine::UI::ScrollRect>();
  m_Content = scroll;
  m_OpenDropdownLabels.clear();
  for (Engine::UI::DropdownItem* item : dropdown->items())
    if (TextLabel* text = item ? item->text() : nullptr) m_OpenDropdownLabels.emplace_back(text);
  int start = 0;
  if (days) {
    if (TextLabel* label = m_DayLabel.get()) label->sceneObject()->SetActive(false);
    SetFaceAlpha(m_DayFace.get(), kFaceAlphaOpen);
    // The row scrolled to the top is one above the value: day 15 gives 14, which puts index 15 in
    // the middle. An unchosen day gives -1, clamped to 0, so the middle row is day 1.
    start = std::clamp(m_Date.Day() - 1, 0, AgeGateDate::DaysInMonth(m_Date.Year(), m_Date.Month()));
  } else {
    if (TextLabel* label = m_MonthLabel.get()) label->sceneObject()->SetActive(false);
    SetFaceAlpha(m_MonthFace.get(), kFaceAlphaOpen);
    start = std::clamp(m_Date.Month() - 1, 0, AgeGateDate::kMonths);
  }
  QztLogger::M::Log(kLogChannel, "open " + dropdown->sceneObject()->name());
  if (scroll && scroll->content()) {
    // A wheel step moves the list by one row.
    scroll->SetScrollSensitivity(kRowHeight);
    RectTransform* content = scroll->content();
    const float count = static_cast<float>(std::max<std::size_t>(dropdown->options().size(), 1));
    // Turns the row number into a distance: with 31 days there are 33 rows, so a start of 14 moves
    // the content by 14/33 of its height.
    content->SetAnchoredPosition({content->anchoredPosition().x, static_cast<float>(start) / count * content->rect().height});
    // Called once by hand so the value matches the middle row before any scrolling. Opening a list
    // with nothing chosen therefore picks its first day or month.
    OnListScrolled();
    std::weak_ptr<Menu> weak = weak_from_this();
    m_ScrollListener = scroll->onValueChanged().Add([weak](Engine::Vector2) {
      if (auto gate = std::dynamic_pointer_cast<GDPRAgeGate>(weak.lock())) gate->OnListScrolled();
    });
  }
  // The empty rows at either end are no value.
  const std::vector<Engine::UI::DropdownItem*> items = dropdown->items();
  if (!items.empty()) {
    for (Engine::UI::DropdownItem* item : {items.front(), items.back()})
      if (item && item->toggle()) item->toggle()->SetInteractable(false);
  }
  RefreshLabels();
}

void GDPRAgeGate::OnListScrolled() {
  UI::VeskoDropdown* dropdown = m_OpenDropdown.get();
  Engine::UI::ScrollRect* scroll = m_Content.get();
  if (!dropdown || !scroll || !scroll->content()) return;
  RectTransform* content = scroll->content();
  const int count = static_cast<int>(dropdown->options().size());
  if (count <= 0) return;
  const float itemHeight = content->rect().height / static_cast<float>(count);
  // A content height of zero would make the division below meaningless, so the value stays
  // unchanged.
  if (itemHeight <= 0.0f) return;
  const float position = content->anchoredPosition().y;
  int d = static_cast<int>(position / itemHeight);
  // Rounds to the nearest row: at 2.6 rows the cast gives 2, row 3 is 0.4 away against 0.6, so d
  // becomes 3. Exactly halfway stays on the lower row.
  if (std::fabs(position - static_cast<float>(d + 1) * itemHeight) < std::fabs(position - static_cast<float>(d) * itemHeight)) ++d;
  const int last = dropdown == m_DayDropDown.get() ? AgeGateDate::DaysInMonth(m_Date.Year(), m_Date.Month())
                                                   : AgeGateDate::kMonths;
  // Keeps the value off the blank ends and absorbs scrolling past the edges: in a 30-day month d
  // is at most 29, which gives day 30.
  d = std::clamp(d, 0, std::max(last - 1, 0));
  // The list's value follows the middle row, with its change handler.
  const int value = d + 1;
  // Setting only a changed value makes the handler run, and tick, once per new row instead of at
  // each scroll event.
  if (dropdown->value() != value) dropdown->SetValue(value);
  const Engine::Vector2 velocity = scroll->velocity();
  const float speed = velocity.x * velocity.x + velocity.y * velocity.y;
  // The speed is squared, so 100 stands for a velocity of length 10. Once the list is that slow
  // but still moving, it is stopped and lined up with the chosen row; a faster list runs on.
  if (speed > 0.0f && speed < 100.0f) {
    scroll->StopMovement();
    content->SetAnchoredPosition({content->anchoredPosition().x, static_cast<float>(d) * itemHeight});
  }
}

void GDPRAgeGate::OnListClosed(UI::VeskoDropdown* dropdown) {
  if (!dropdown) return;
  // The scroll listener goes first, so nothing that happens during the closing can change the
  // value again.
  if (Engine::UI::ScrollRect* scroll = m_Content.get(); scroll && m_ScrollListener)
    scroll->onValueChanged().Remove(m_ScrollListener);
  m_ScrollListener = 0;
  m_Content = nullptr;
  m_OpenDropdown = nullptr;
  m_OpenDropdownLabels.clear();
  if (dropdown == m_DayDropDown.get()) {
    OnDayChanged(dropdown->value());
    if (TextLabel* label = m_DayLabel.get()) label->sceneObject()->SetActive(true);
    SetFaceAlpha(m_DayFace.get(), 1.0f);
  } else {
    // Applying the month again judges the day already clamped: 31 with April was refused during
    // scrolling, and its 30 can now be confirmed.
    OnMonthChanged(dropdown->value());
    if (TextLabel* label = m_MonthLabel.get()) label->sceneObject()->SetActive(true);
    SetFaceAlpha(m_MonthFace.get(), 1.0f);
    // The new month may have a different number of days, so the day list is rebuilt to that
    // length.
    FillDays(AgeGateDate::DaysInMonth(m_Date.Year(), m_Date.Month()));
    m_Date.ClampDay();
    if (UI::VeskoDropdown* days = m_DayDropDown.get()) days->SetValueWithoutNotify(m_Date.Day());
  }
  QztLogger::M::Log(kLogChannel, "close " + dropdown->sceneObject()->name());
  RefreshLabels();
}

void GDPRAgeGate::OnConfirmClicked() {
  SuperAwesomeAgeGate* client = m_SuperAwesomeAgeGate.get();
  // m_Waiting turns away a second press while a check is running, so one confirmation starts one
  // check.
  if (!client || m_Waiting || !m_Date.ConfirmEnabled()) return;
  UI::PlayUISound(kPressSound);
  // Set before the check starts, since OnAnswer clears it and would be undone if the answer came
  // inside the call.
  m_Waiting = true;
  UpdateConfirm();
  std::weak_ptr<Menu> weak = weak_from_this();
  client->CheckBirthDate(m_Date.Year(), m_Date.Month(), m_Date.Day(), sceneObject(),
                         [weak](EAgeState state, const std::string&, int, int age, bool isMinor) {
                           // An UNDEFINED state is passed on as not checked; the text and the
                           // first number in the answer are not used.
                           if (auto gate = std::dynamic_pointer_cast<GDPRAgeGate>(weak.lock()))
                             gate->OnAnswer(state != EAgeState::UNDEFINED, age, isMinor);
                         });
}

void GDPRAgeGate::OnAnswer(bool checked, int age, bool isMinor) {
  m_Waiting = false;
  // Recorded before the next step is shown, so that step can already rely on the result. The
  // privacy popup follows whether or not the check succeeded.
  UI::MenuSystem::GDPRFlow::RecordAgeCheck(checked, age, isMinor);
  UI::MenuSystem::GDPRFlow::Show(UI::MenuSystem::GDPRFlow::EStep::PRIVACY_POPUP, SharedAs<Menu>());
}

// These accessors hand out pointers the gate does not own, so callers should expect null when a
// control does not exist.
UI::VeskoDropdown* GDPRAgeGate::DayDropDown() const { return m_DayDropDown.get(); }
UI::VeskoDropdown* GDPRAgeGate::MonthDropDown() const { return m_MonthDropDown.get(); }
UI::VeskoInputField* GDPRAgeGate::YearInputField() const { return m_YearInputField.get(); }
UI::VeskoButton* GDPRAgeGate::ConfirmButton() const { return m_Button.get(); }
Engine::UI::TextLabel* GDPRAgeGate::DayLabel() const { return m_DayLabel.get(); }
Engine::UI::TextLabel* GDPRAgeGate::MonthLabel() const { return m_MonthLabel.get(); }
SuperAwesomeAgeGate* GDPRAgeGate::AgeVerification() const { return m_SuperAwesomeAgeGate.get(); }

}  // namespace Vesko
