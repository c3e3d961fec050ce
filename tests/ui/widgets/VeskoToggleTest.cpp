// The game's switch: the knob's 0.35 s slide always from the far end, two
// quick taps (two clicks flip twice, two submits within the slide flip
// once), the fade, a change while inactive, the localised label, the click
// sound, the state feedback on the knob; and the group's rules.

#include "ui/widgets/VeskoToggle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/Localizer.h"
#include "tests/engine/localization/LocalizationTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "support/TestSupport.h"
#include "tests/ui/widgets/WidgetTestSupport.h"
#include "ui/widgets/VeskoToggleGroup.h"

namespace {

using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::Image;
using Vesko::UI::VeskoToggle;
using Vesko::UI::VeskoToggleGroup;
using Transition = VeskoToggle::ToggleTransition;

// An 80 x 30 switch at (100, 100) with a 30 x 30 knob, on and off pictures
// and a state label.
class VeskoToggleTest : public WidgetTesting::WidgetTest {
protected:
  // The localizer is shared static state, so it is reset before and after each test. Languages and
  // terms go in before Initialize, and the two terms give the state label its On and Off.
  void SetUp() override {
    WidgetTest::SetUp();
    using Engine::Localization::Localizer;
    Localizer::Reset();
    Localizer::SetSystemLanguageCode(std::string());
    Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
    ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"}])j"));
    ASSERT_TRUE(Localizer::AddTermsText(
        "en-GB", R"j({"GeneralFrontend/Text/On": "On", "GeneralFrontend/Text/SettingNoAssist": "Off"})j"));
    Localizer::Initialize();
    canvas = MakeCanvas();
  }
  void TearDown() override {
    Engine::Localization::Localizer::Reset();
    WidgetTest::TearDown();
  }

  // Builds a switch whose default place makes (140, 115) its centre, the point the tests click.
  // The picture, knob and label members point at the switch built last, while changes collects
  // from every switch built.
  VeskoToggle* Build(const char* name = "Switch", float x = 100.0f) {
    Image* body = MakeImage(name, canvas->sceneObject(), Rect(x, 100, 80, 30));
    onPicture = MakeImage("On", body->sceneObject(), Rect(0, 0, 80, 30));
    offPicture = MakeImage("Off", body->sceneObject(), Rect(0, 0, 80, 30));
    knob = MakeImage("Knob", body->sceneObject(), Rect(0, 0, 30, 30));
    SceneObject* labelObject = SceneObject::Create("State", body->sceneObject());
    labelObject->AddComponent<Engine::UI::RectTransform>();
    label = labelObject->AddComponent<Engine::UI::TextLabel>();
    auto* toggle = body->sceneObject()->AddComponent<VeskoToggle>();
    toggle->SetOnGraphic(onPicture);
    toggle->SetOffGraphic(offPicture);
    // The knob is the toggle's graphic, so the slide and the fade both act on it.
    toggle->SetGraphic(knob);
    toggle->SetStateLabel(label);
    toggle->onValueChanged.Add([this](bool on) { changes.push_back(on); });
    Frame();
    toggle->UpdateStateLocalisation();
    return toggle;
  }

  // 0 at the off end and 1 at the on end, whatever the width of the switch.
  float KnobAnchor() const { return knob->rectTransform()->anchorMin().x; }

  Engine::UI::Canvas* canvas = nullptr;
  Image* onPicture = nullptr;
  Image* offPicture = nullptr;
  Image* knob = nullptr;
  Engine::UI::TextLabel* label = nullptr;
  std::vector<bool> changes;
};

TEST_F(VeskoToggleTest, TheKnobSlidesAcrossWithAQuadraticEaseOutAndLandsAtTheEnd) {
  VeskoToggle* toggle = Build();
  EXPECT_FLOAT_EQ(KnobAnchor(), 0.0f);
  EXPECT_EQ(label->text(), "Off");
  EXPECT_FLOAT_EQ(offPicture->canvasRenderer()->GetAlpha(), 1.0f);
  Click({140, 115});
  ASSERT_TRUE(toggle->isOn());
  EXPECT_EQ(label->text(), "On");
  EXPECT_FLOAT_EQ(onPicture->canvasRenderer()->GetAlpha(), 1.0f) << "the pictures swap at once";
  EXPECT_FLOAT_EQ(offPicture->canvasRenderer()->GetAlpha(), 0.0f);
  EXPECT_TRUE(toggle->IsSliding());
  float previous = KnobAnchor();
  EXPECT_GT(previous, 0.0f);
  std::vector<float> seen;
  // The slide lasts 7 frames of 0.05 s, less what the click used. The limit of 10 makes a slide
  // that does not end fail the test instead of hanging it.
  for (int i = 0; i < 10 && toggle->IsSliding(); ++i) {
    Frame(0.05f);
    seen.push_back(KnobAnchor());
    EXPECT_GT(KnobAnchor(), previous) << "onwards each frame";
    previous = KnobAnchor();
  }
  EXPECT_FALSE(toggle->IsSliding());
  EXPECT_FLOAT_EQ(KnobAnchor(), 1.0f) << "lands exactly at the end";
  EXPECT_FLOAT_EQ(knob->rectTransform()->anchorMin().y, 0.5f);
  EXPECT_EQ(knob->rectTransform()->anchoredPosition(), Vector2(0.0f));
  // The comparison below reads four samples. Easing by 1 - (1 - t)^2, a slide seen from its very
  // start moves 13/49, 11/49 and 9/49 in its first three frames of 0.05 s.
  ASSERT_GE(seen.size(), 4u);
  // Quadratic ease-out: the steps shrink.
  EXPECT_GT(seen[1] - seen[0], seen[3] - seen[2]);
  EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(VeskoToggleTest, TwoQuickClicksFlipTwiceAndTwoQuickSubmitsOnce) {
  VeskoToggle* toggle = Build();
  Click({140, 115});
  Frame(0.05f);
  const float midway = KnobAnchor();
  ASSERT_GT(midway, 0.0f);
  ASSERT_LT(midway, 1.0f);
  // The second click restarts the slide from the far end, not from where
  // the knob is.
  input->Press();
  // Frames of 0.01 s let little of the new slide pass before the check. From the on end the knob
  // is still at (34/35)^2, about 0.94, after 0.01 s; had it started from midway it would already
  // be below midway.
  Frame(0.01f);
  input->Release();
  Frame(0.01f);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_GT(KnobAnchor(), midway) << "back at the on end, sliding off";
  for (int i = 0; i < 10; ++i) Frame(0.05f);
  EXPECT_FLOAT_EQ(KnobAnchor(), 0.0f);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  changes.clear();

  // A submit while the knob slides is ignored.
  eventSystem->SetSelectedGameObject(toggle->sceneObject());
  Frame();
  TakeSounds();
  // The two submits come 0.05 s apart, well inside the 0.35 s slide that the first one starts. The
  // slide holds back submits but not clicks.
  input->buttonsDown["Submit"] = true;
  Frame(0.05f);
  input->buttonsDown["Submit"] = true;
  Frame(0.05f);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(changes, std::vector<bool>{true});
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"SFX_ButtonPress"}) << "the ignored submit makes no sound";
  for (int i = 0; i < 8; ++i) Frame(0.05f);
  input->buttonsDown["Submit"] = true;
  Frame(0.05f);
  EXPECT_FALSE(toggle->isOn()) << "after the slide a submit flips again";
}

TEST_F(VeskoToggleTest, OneTapClicksOnce) {
  Build();
  Click({140, 115});
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"SFX_ButtonPress"});
}

TEST_F(VeskoToggleTest, TheFadeTakesATenthOfASecondInRealTime) {
  VeskoToggle* toggle = Build();
  toggle->SetToggleTransition(Transition::Fade);
  // Enabling shows the current state without a transition, which gives the fade a known start at
  // alpha 0.
  toggle->sceneObject()->SetActive(false);
  toggle->sceneObject()->SetActive(true);  // shown at once: the off knob is clear
  EXPECT_FLOAT_EQ(knob->canvasRenderer()->GetAlpha(), 0.0f);
  // A time scale of 0 stops game time, so the knob can fade only if the fade counts real time.
  Engine::Time::SetTimeScale(0.0f);
  toggle->SetIsOn(true);
  Frame(0.05f);
  // Half of the 0.1 s has passed, so the alpha is about half way. The two frames that follow bring
  // the total to 0.15 s, past the end of the fade.
  EXPECT_NEAR(knob->canvasRenderer()->GetAlpha(), 0.5f, 0.06f);
  Frame(0.05f);
  Frame(0.05f);
  EXPECT_FLOAT_EQ(knob->canvasRenderer()->GetAlpha(), 1.0f);
  toggle->SetIsOn(false);
  Frame(0.05f);
  Frame(0.05f);
  Frame(0.05f);
  EXPECT_FLOAT_EQ(knob->canvasRenderer()->GetAlpha(), 0.0f);
}

TEST_F(VeskoToggleTest, AChangeWhileInactiveTellsNobodyAndShowsAtOnceWhenEnabled) {
  VeskoToggle* toggle = Build();
  toggle->sceneObject()->SetActive(false);
  // The value and the label change, but no listener is called and no slide is kept for later. On
  // enabling, the knob stands at the on end straight away.
  toggle->SetIsOn(true);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(label->text(), "On") << "the label follows";
  toggle->sceneObject()->SetActive(true);
  EXPECT_FALSE(toggle->IsSliding());
  EXPECT_FLOAT_EQ(KnobAnchor(), 1.0f);
  EXPECT_TRUE(changes.empty());
  // The switch is active again here, so the silence comes from the method itself and not from the
  // state of the object.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(label->text(), "Off");
}

TEST_F(VeskoToggleTest, TheKnobShowsTheStateFeedback) {
  VeskoToggle* toggle = Build();
  knob->transform()->SetLocalScale(Vector3(1.0f));
  eventSystem->SetSelectedGameObject(toggle->sceneObject());
  EXPECT_NEAR(knob->transform()->localScale().x, 1.0f, 1e-5f);
  input->mouse = Vector2(140, 115);
  Frame();
  input->Press();
  Frame();
  EXPECT_NEAR(knob->transform()->localScale().x, 0.95f, 1e-5f) << "pressed";
  EXPECT_NEAR(toggle->transform()->localScale().x, 1.0f, 1e-5f) << "the switch itself keeps its size";
  input->Release();
  Frame();
}

TEST_F(VeskoToggleTest, TheGroupKeepsItsRuleWhenItStartsOrIsEnabled) {
  SceneObject* groupObject = SceneObject::Create("Group", canvas->sceneObject());
  // The group sleeps while its members join, so that the rule is first applied by enabling it.
  groupObject->SetActive(false);
  auto* group = groupObject->AddComponent<VeskoToggleGroup>();
  std::vector<VeskoToggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    // The switches stand at x 10, 110 and 210, each 80 wide, so none overlaps another. The
    // temporary name lives until Build returns.
    toggles.push_back(Build(("T" + std::to_string(i)).c_str(), 10.0f + 100.0f * static_cast<float>(i)));
    toggles.back()->SetGroup(group);
  }
  // Joined while the group sleeps: nothing is enforced yet.
  EXPECT_EQ(group->ActiveToggles().size(), 0u);
  groupObject->SetActive(true);
  EXPECT_EQ(group->ActiveToggles(), std::vector<VeskoToggle*>{toggles[0]}) << "the first member goes on";

  // A toggle does not ask its group: two can be on until the group acts.
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(group->ActiveToggles().size(), 2u);
  // Enabling applies the rule again in the order of joining: toggles[0] stays on and toggles[2],
  // though switched on later, goes off.
  groupObject->SetActive(false);
  groupObject->SetActive(true);
  EXPECT_EQ(group->ActiveToggles(), std::vector<VeskoToggle*>{toggles[0]}) << "the first that is on stays on";

  // Clears the members without applying the rule that one must be on.
  group->SetAllTogglesOff();
  EXPECT_FALSE(group->AnyTogglesOn()) << "even when switching off is not allowed";
  EXPECT_EQ(group->GetFirstActiveToggle(), nullptr);

  // Joining while on switches the others off.
  toggles[1]->SetIsOn(true);
  toggles[0]->SetIsOn(true);
  // Both are on now. Setting the group again while on makes toggles[1] the one that stays,
  // although toggles[0] joined first.
  toggles[1]->SetGroup(group);
  EXPECT_EQ(group->ActiveToggles(), std::vector<VeskoToggle*>{toggles[1]});

  // With switching off allowed, enabling the group no longer turns the first member on.
  group->SetAllowSwitchOff(true);
  group->SetAllTogglesOff();
  groupObject->SetActive(false);
  groupObject->SetActive(true);
  EXPECT_FALSE(group->AnyTogglesOn()) << "switching off allowed: none stays on";

  // A toggle that is not a member is refused with the error.
  Testing::LogCapture log;
  // Built without SetGroup, so the group does not know it; the message names the group's object.
  VeskoToggle* stranger = Build("Stranger", 320.0f);
  group->NotifyToggleOn(stranger);
  EXPECT_TRUE(log.Contains("is not part of ToggleGroup Group"));
}

}  // namespace
