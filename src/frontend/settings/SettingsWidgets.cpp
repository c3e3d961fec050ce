/*
 * Builds the settings screen's controls from plain scene objects, images and labels. Row makes the
 * band and name label, and its returned object is the parent that Slider, Toggle, Dropdown and
 * MakeStepper expect, since they place themselves by ControlCentre. The builders set up looks and
 * wiring between parts only; values and change handlers are left to the caller.
 */
#include "frontend/settings/SettingsWidgets.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/VeskoDropdown.h"
#include "ui/widgets/VeskoSlider.h"
#include "ui/widgets/VeskoToggle.h"

namespace Vesko::SettingsWidgets {

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Engine::UI::TextLabel;
using namespace UI::PopupView;

const Engine::Color kTrack(0.20f, 0.23f, 0.31f, 1.0f);
const Engine::Color kFace(0.20f, 0.23f, 0.31f, 1.0f);
const Engine::Color kSwitchOn(0.33f, 0.55f, 0.36f, 1.0f);
const Engine::Color kList(0.17f, 0.19f, 0.26f, 1.0f);
const Engine::Color kRowBand(1.0f, 1.0f, 1.0f, 0.04f);
constexpr float kListRows = 5.0f;
constexpr float kStepperButton = 70.0f;

Image* Fill(RectTransform* rect, const Engine::Color& colour) {
  Image* image = rect->sceneObject()->AddComponent<Image>();
  image->SetColor(colour);
  return image;
}

// Anchors from 0 to 1 with a zero size delta make the element take its parent's size and follow
// it.
RectTransform* Stretched(const char* name, SceneObject* parent) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
  rect->SetSizeDelta(Vector2(0.0f));
  return rect;
}

TextLabel* LeftLabel(SceneObject* parent, float size) {
  TextLabel* label = Label(parent, "", size, kText);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
  label->SetWordWrapping(false);
  return label;
}

}  // namespace

// With a 1500 wide row and 600 wide controls this is x = 450, so a control covers 150 to 750 and
// ends at the row's right edge.
Engine::Vector2 ControlCentre() { return {kRowWidth / 2.0f - kControlWidth / 2.0f, 0.0f}; }

SceneObject* Row(const char* name, SceneObject* parent, float y, TextLabel** label) {
  RectTransform* row = Element(name, parent, {0.0f, y}, {kRowWidth, kRowHeight});
  // The band is decoration and must not catch the pointer.
  Fill(row, kRowBand)->SetRaycastTarget(false);
  // 1500 - 600 - 80 = 820. Centred at -750 + 40 + 410 = -300, the label covers -710 to 110 and
  // stays 40 short of the control at 150.
  const float labelWidth = kRowWidth - kControlWidth - 80.0f;
  RectTransform* text = Element("Label", row->sceneObject(), {-kRowWidth / 2.0f + 40.0f + labelWidth / 2.0f, 0.0f},
                                {labelWidth, kRowHeight});
  TextLabel* made = LeftLabel(text->sceneObject(), kTextSize);
  if (label) *label = made;
  return row->sceneObject();
}

UI::VeskoSlider* Slider(const char* name, SceneObject* row) {
  RectTransform* track = Element(name, row, ControlCentre(), {kControlWidth - 40.0f, 16.0f});
  Fill(track, kTrack);
  RectTransform* fill = Stretched("Fill", Stretched("Fill Area", track->sceneObject())->sceneObject());
  Fill(fill, kOrnament);
  RectTransform* handle = Stretched("Handle", Stretched("Handle Slide Area", track->sceneObject())->sceneObject());
  // Replaces the zero delta from Stretched, which makes the handle 30 wider and 54 taller than its
  // anchored area.
  handle->SetSizeDelta(Vector2(30.0f, 54.0f));
  Fill(handle, kTitle);
  auto* slider = track->sceneObject()->AddComponent<UI::VeskoSlider>();
  slider->SetFillRect(fill);
  slider->SetHandleRect(handle);
  slider->SetMinValue(0.0f);
  slider->SetMaxValue(1.0f);
  return slider;
}

UI::VeskoToggle* Toggle(const char* name, SceneObject* row) {
  const Vector2 centre = ControlCentre();
  // Centre 450 - 300 + 65 = 215; at 130 wide the switch starts at 150, the left edge of the
  // control area.
  RectTransform* body = Element(name, row, {centre.x - kControlWidth / 2.0f + 65.0f, 0.0f}, {130.0f, 60.0f});
  Image* off = Fill(body, kFace);
  Image* on = Fill(Stretched("On", body->sceneObject()), kSwitchOn);
  on->SetRaycastTarget(false);
  RectTransform* knob = Element("Knob", body->sceneObject(), {-33.0f, 0.0f}, {60.0f, 54.0f});
  Image* knobImage = Fill(knob, kTitle);
  knobImage->SetRaycastTarget(false);
  // The on or off text beside the switch (the switch's own label).
  const float stateWidth = kControlWidth - 180.0f;
  RectTransform* state = Element("State", body->sceneObject(), {65.0f + 50.0f + stateWidth / 2.0f, 0.0f},
                                 {stateWidth, kRowHeight});
  TextLabel* stateLabel = LeftLabel(state->sceneObject(), kTextSize);
  auto* toggle = body->sceneObject()->AddComponent<UI::VeskoToggle>();
  toggle->SetTargetGraphic(off);
  toggle->SetOnGraphic(on);
  toggle->SetOffGraphic(off);
  toggle->SetGraphic(knobImage);
  toggle->SetStateLabel(stateLabel);
  // Sets the starting state without raising a change; the stored value is loaded later by the
  // menu.
  toggle->SetIsOnWithoutNotify(false);
  return toggle;
}

UI::VeskoDropdown* Dropdown(const char* name, SceneObject* row) {
  RectTransform* face = Element(name, row, ControlCentre(), {kControlWidth, kControlHeight});
  SceneObject* holder = face->sceneObject();
  Image* faceImage = Fill(face, kFace);
  // The holder stays inactive until caption, arrow and template are set, so the dropdown first
  // becomes active with its parts in place.
  holder->SetActive(false);
  auto* dropdown = holder->AddComponent<UI::VeskoDropdown>();
  dropdown->SetTargetGraphic(faceImage);
  TextLabel* caption = Label(holder, "", kTextSize, kText);
  dropdown->SetCaptionText(caption);

  RectTransform* arrow = Element("Arrow", holder, {kControlWidth / 2.0f - 34.0f, 0.0f}, {24.0f, 10.0f});
  Fill(arrow, kOrnament);
  Fill(Element("Tip", arrow->sceneObject(), {0.0f, -8.0f}, {10.0f, 6.0f}), kOrnament);
  dropdown->SetArrow(arrow->sceneObject());

  // The list opens below the field, five rows tall, scrolling past that.
  auto* templ = SceneObject::Create("Template", holder)->AddComponent<RectTransform>();
  // Anchored along the field's bottom edge with the pivot at its own top, the list hangs down from
  // the field and keeps its width.
  templ->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f));
  templ->SetPivot(Vector2(0.5f, 1.0f));
  // Five rows of 70 give a height of 350.
  templ->SetSizeDelta(Vector2(0.0f, kControlHeight * kListRows));
  templ->SetAnchoredPosition(Vector2(0.0f));
  Fill(templ, kList);
  DropdownRows(*dropdown, *templ, kControlHeight, kList);
  dropdown->SetTemplate(templ);
  holder->SetActive(true);
  return dropdown;
}

Stepper MakeStepper(const char* name, const char* previous, const char* next, SceneObject* row) {
  const Vector2 centre = ControlCentre();
  RectTransform* holder = Element(name, row, centre, {kControlWidth, kControlHeight});
  Stepper stepper;
  // 300 - 35 = 265: the 70 wide buttons sit flush with both ends of the control. The value between
  // them gets 600 - 140 - 40 = 420, a gap of 20 on each side.
  const float edge = kControlWidth / 2.0f - kStepperButton / 2.0f;
  stepper.Previous = Button(previous, holder->sceneObject(), "<", {-edge, 0.0f}, {kStepperButton, kStepperButton});
  stepper.Next = Button(next, holder->sceneObject(), ">", {edge, 0.0f}, {kStepperButton, kStepperButton});
  RectTransform* value =
      Element("Value", holder->sceneObject(), {0.0f, 0.0f}, {kControlWidth - 2.0f * kStepperButton - 40.0f, kRowHeight});
  stepper.Value = Label(value->sceneObject(), "", kTextSize, kText);
  return stepper;
}

}  // namespace Vesko::SettingsWidgets
