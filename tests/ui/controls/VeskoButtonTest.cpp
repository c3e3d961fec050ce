// The game's button: scale, hover cursor, background and colour by state
// on the two menu variants, a button that has not started, the selected
// look kept on focus loss, sounds and clicks by input, the submit flash in
// unscaled time, and the hover cursor's tween.

#include "ui/controls/VeskoButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "tests/ui/widgets/WidgetTestSupport.h"
#include "ui/widgets/HoverUtils.h"

namespace {

using Engine::Color;
using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::Image;
using Engine::UI::TextLabel;
using Vesko::UI::HoverUtils;
using Vesko::UI::VeskoButton;
using State = Engine::UI::Selectable::SelectionState;

// Shows any state on demand.
class ProbeButton : public Engine::Cloneable<ProbeButton, VeskoButton> {
public:
  using VeskoButton::DoStateTransition;
};

// Builds buttons on one canvas and counts what they raise. The counters run on over a whole test,
// so a second button adds to the same clicks and hoverChanges.
class VeskoButtonTest : public WidgetTesting::WidgetTest {
protected:
  void SetUp() override {
    WidgetTest::SetUp();
    canvas = MakeCanvas();
  }

  // A 100 x 40 button at (100, 100) with a background, a hidden cursor and
  // a label; started unless told otherwise.
  ProbeButton* Build(bool withGroup = false, bool start = true) {
    Image* face = MakeImage("Button", canvas->sceneObject(), Rect(100, 100, 100, 40));
    background = MakeImage("Background", face->sceneObject(), Rect(0, 0, 100, 40));
    cursor = MakeImage("Cursor", face->sceneObject(), Rect(0, 0, 100, 40));
    // Hidden at first, so a cursor found active later was shown by the button.
    cursor->sceneObject()->SetActive(false);
    SceneObject* labelObject = SceneObject::Create("Label", face->sceneObject());
    labelObject->AddComponent<Engine::UI::RectTransform>();
    label = labelObject->AddComponent<TextLabel>();
    auto* button = face->sceneObject()->AddComponent<ProbeButton>();
    button->SetColors(AlphaColors());
    button->SetBackground(background);
    button->SetCursor(cursor);
    button->SetLabel(label);
    if (withGroup) {
      group = face->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
      button->SetCanvasGroup(group);
    }
    button->onClick().Add([this] { ++clicks; });
    button->OnHoverStateChanged.Add([this](bool on) { hoverChanges.push_back(on); });
    // The first frame starts the button, and the start takes the default scale. A test that has to
    // set something before that passes start = false and calls Frame() itself.
    if (start) Frame();
    return button;
  }

  Engine::UI::Canvas* canvas = nullptr;
  // The parts of the button built last: a second Build() points them at the new button's parts.
  // The group is set only when one is asked for.
  Image* background = nullptr;
  Image* cursor = nullptr;
  TextLabel* label = nullptr;
  Engine::UI::CanvasGroup* group = nullptr;
  int clicks = 0;
  std::vector<bool> hoverChanges;
};

// Goes through the table twice, because the state's colour lands on the label without a canvas
// group and on the group with one.
TEST_F(VeskoButtonTest, EachStateShowsItsScaleHoverBackgroundAndColourOnEachVariant) {
  struct Case {
    WidgetTesting::EMenuType variant;
    State state;
    float scale;
    bool hover;
    bool background;
    float alpha;
  };
  const auto pointer = WidgetTesting::kPointerVariant;
  const auto mobile = WidgetTesting::kMobileVariant;
  // The alphas differ from state to state, so the alpha alone tells which colour was taken. The
  // variants differ only in Highlighted: the pointer variant grows to 1.1 and shows the cursor,
  // the mobile one stays at 1.0 without it. The background is hidden in Pressed and Selected and
  // shown in the other states.
  const std::vector<Case> cases = {
      {pointer, State::Highlighted, 1.1f, true, true, 0.9f}, {pointer, State::Pressed, 0.95f, false, false, 0.7f},
      {pointer, State::Selected, 1.0f, false, false, 0.8f},  {pointer, State::Disabled, 1.0f, false, true, 0.4f},
      {pointer, State::Normal, 1.0f, false, true, 1.0f},     {mobile, State::Highlighted, 1.0f, false, true, 0.9f},
      {mobile, State::Pressed, 0.95f, false, false, 0.7f},   {mobile, State::Normal, 1.0f, false, true, 1.0f},
  };
  for (bool withGroup : {false, true}) {
    SCOPED_TRACE(withGroup ? "canvas group" : "label tint");
    ProbeButton* button = Build(withGroup);
    button->transform()->SetLocalScale(Vector3(2.0f));  // the default scale is taken at start
    for (const Case& c : cases) {
      SCOPED_TRACE(static_cast<int>(c.state));
      UseVariant(c.variant);
      // The second argument asks for an instant change, so the colour can be read without running
      // frames for a fade.
      button->DoStateTransition(c.state, true);
      // The state's factor multiplies the scale found at start, which was 1, and not the 2 set
      // afterwards: Pressed gives 0.95 and not 1.9.
      EXPECT_NEAR(button->transform()->localScale().x, 1.0f * c.scale, 1e-5f) << "default scale 1 at start";
      EXPECT_EQ(cursor->sceneObject()->activeSelf(), c.hover);
      EXPECT_EQ(background->sceneObject()->activeSelf(), c.background);
      if (withGroup) {
        EXPECT_FLOAT_EQ(group->alpha(), c.alpha);
        EXPECT_FLOAT_EQ(label->canvasRenderer()->GetColor().a, 1.0f) << "the group takes the colour";
      } else {
        EXPECT_FLOAT_EQ(label->canvasRenderer()->GetColor().a, c.alpha) << "instant: at once";
      }
    }
    // The next round builds its button at the same place, so this one is taken out of the way
    // first.
    button->sceneObject()->SetActive(false);
    hoverChanges.clear();
  }
}

TEST_F(VeskoButtonTest, AButtonThatHasNotStartedIsNotScaled) {
  ProbeButton* button = Build(false, false);
  // Set before the first frame, so the start takes 3 as the default scale. Until then Pressed
  // leaves the scale alone; afterwards it gives 3 * 0.95 = 2.85.
  button->transform()->SetLocalScale(Vector3(3.0f));
  button->DoStateTransition(State::Pressed, true);
  EXPECT_EQ(button->transform()->localScale(), Vector3(3.0f));
  Frame();
  EXPECT_EQ(button->DefaultScale(), Vector3(3.0f));
  button->DoStateTransition(State::Pressed, true);
  EXPECT_NEAR(button->transform()->localScale().x, 3.0f * 0.95f, 1e-5f);
}

TEST_F(VeskoButtonTest, RemainingSelectedShowsTheSelectedLookWhereNormalWouldBe) {
  ProbeButton* button = Build();
  button->SetRemainSelectedOnFocusLost(true);
  button->DoStateTransition(State::Normal, true);
  // 0.8 is the alpha of Selected in the table above; Normal would give 1.0 and show the
  // background.
  EXPECT_FLOAT_EQ(label->canvasRenderer()->GetColor().a, 0.8f);
  EXPECT_FALSE(background->sceneObject()->activeSelf());
}

TEST_F(VeskoButtonTest, TheHoverCursorAndItsEventOnlyOnThePointerVariant) {
  ProbeButton* button = Build();
  UseVariant(WidgetTesting::kMobileVariant);
  // The middle of the 100 x 40 button at (100, 100); the (10, 10) used further down lies outside
  // it.
  input->mouse = Vector2(150, 120);
  Frame();
  // The state itself changes on the mobile variant too. Only what goes with it is held back: the
  // cursor, the event and the sound.
  EXPECT_EQ(button->currentSelectionState(), State::Highlighted);
  EXPECT_FALSE(cursor->sceneObject()->activeSelf());
  EXPECT_TRUE(hoverChanges.empty());
  EXPECT_TRUE(TakeSounds().empty());
  input->mouse = Vector2(10, 10);
  Frame();

  UseVariant(WidgetTesting::kPointerVariant);
  input->mouse = Vector2(150, 120);
  Frame();
  EXPECT_TRUE(cursor->sceneObject()->activeSelf());
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"SFX_Hover"});
  input->mouse = Vector2(10, 10);
  Frame();
  EXPECT_FALSE(cursor->sceneObject()->activeSelf());
  // One pair only, from the pointer variant: the hover on the mobile variant before it has added
  // nothing.
  EXPECT_EQ(hoverChanges, (std::vector<bool>{true, false}));
  // Without a factory there is no pointer variant either.
  NoFactory();
  EXPECT_FALSE(HoverUtils::IsCursorAvailableForCurrentPlatform());
}

TEST_F(VeskoButtonTest, ClicksAndSoundsByInput) {
  ProbeButton* button = Build();
  // The pointer comes onto the button before it presses, so the hover sound is first in the list.
  // TakeSounds() also empties the list, which lets each later check see just its own step.
  Click({150, 120});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SFX_Hover", "SFX_ButtonPress"})) << "one press sound, on the press";

  // The right and middle buttons neither click nor sound.
  for (int b : {1, 2}) {
    input->Press(b);
    Frame();
    input->Release(b);
    Frame();
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(TakeSounds().empty());

  // A submit on a button that cannot be pressed still sounds, but raises
  // no click and shows no pressed state.
  button->SetInteractable(false);
  Engine::UI::BaseEventData data(eventSystem);
  button->OnSubmit(data);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"SFX_ButtonPress"});
  // Pressed would have left 0.95 here.
  EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-5f);

  // A forced submission ignores the state; the sound can be switched off.
  button->ForceSubmission();
  // The button is still not interactable, so this second click comes from the forced path alone.
  EXPECT_EQ(clicks, 2);
  button->SetShouldPlayClickSound(false);
  button->ForceSubmission();
  EXPECT_EQ(clicks, 3);
  // Two forced submissions but one sound: the first ran before the sound was switched off.
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"SFX_ButtonPress"});

  // Without the shell's audio nothing plays.
  button->SetShouldPlayClickSound(true);
  Vesko::Feedback::IPresentationServices::Install(nullptr);
  // The click sound is on again by now, so the silence can only come from the missing services.
  button->ForceSubmission();
  EXPECT_TRUE(sounds->played.empty());
}

TEST_F(VeskoButtonTest, ASubmitFlashesPressedForTheFadeDurationInUnscaledTime) {
  ProbeButton* button = Build();
  // The submit goes to the selected object, so the button has to be selected before the key is
  // down.
  eventSystem->SetSelectedGameObject(button->sceneObject());
  Frame();
  // With the scale at 0 a flash counted in scaled time would not end at all.
  Engine::Time::SetTimeScale(0.0f);
  input->buttonsDown["Submit"] = true;
  Frame(0.05f);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(button->transform()->localScale().x, 0.95f, 1e-5f);
  EXPECT_FALSE(background->sceneObject()->activeSelf());
  // The fade lasts 0.2 s of real time, whatever the time scale says.
  for (int i = 0; i < 3; ++i) Frame(0.05f);
  EXPECT_NEAR(button->transform()->localScale().x, 0.95f, 1e-5f);
  Frame(0.05f);
  // Now 0.25 s have passed. The fifth frame gives a margin, as a sum of 0.05f steps need not reach
  // 0.2 exactly.
  Frame(0.05f);
  EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-5f);
  // The flash falls back to the state the button is really in: it still has the selection, so that
  // is Selected and not Normal.
  EXPECT_EQ(button->currentSelectionState(), State::Selected);
}

TEST_F(VeskoButtonTest, TheHoverCursorShrinksOntoItsElementAndRestartsEachTime) {
  Build();
  const Vesko::UIControlSettings& s = *settings;
  int tween = HoverUtils::kNoTween;
  HoverUtils::ToggleHoverCursor(cursor, &s, true, "SFX_Hover", tween);
  EXPECT_TRUE(cursor->sceneObject()->activeSelf());
  // The start is 50 wider and 70 higher than the end, where the size delta is 0.
  EXPECT_EQ(cursor->rectTransform()->sizeDelta(), Vector2(50, 70));
  // The next call writes a new handle over tween, so the old one is kept to ask about it later.
  const int first = tween;
  ASSERT_TRUE(Engine::Tween::Glidex::IsTweening(first));
  Frame(0.01f);  // the tween's first tick takes its start
  Frame(0.125f);
  // Half-way on an ease-out-circ curve: sqrt(1 - 0.25) of the way.
  const float left = 1.0f - std::sqrt(0.75f);
  EXPECT_NEAR(cursor->rectTransform()->sizeDelta().x, 50.0f * left, 0.05f);
  EXPECT_NEAR(cursor->rectTransform()->sizeDelta().y, 70.0f * left, 0.05f);

  HoverUtils::ToggleHoverCursor(cursor, &s, true, "SFX_Hover", tween);
  EXPECT_NE(tween, first);
  EXPECT_FALSE(Engine::Tween::Glidex::IsTweening(first)) << "the previous tween is cancelled";
  EXPECT_EQ(cursor->rectTransform()->sizeDelta(), Vector2(50, 70)) << "from the start again";
  // Half a second, twice the tween's length, so it has surely come to its end.
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_EQ(cursor->rectTransform()->sizeDelta(), Vector2(0, 0));
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SFX_Hover", "SFX_Hover"}));

  HoverUtils::ToggleHoverCursor(cursor, &s, false, "SFX_Hover", tween);
  EXPECT_EQ(tween, 0);
  EXPECT_FALSE(cursor->sceneObject()->activeSelf());

  // With the tween switched off the cursor has its element's size at once.
  settings->EnableHoverCursorTween = false;
  // Neither the tween's start nor its end, so the (0, 0) below must have been written by the call.
  cursor->rectTransform()->SetSizeDelta(Vector2(9, 9));
  HoverUtils::ToggleHoverCursor(cursor, &s, true, "", tween);
  EXPECT_EQ(cursor->rectTransform()->sizeDelta(), Vector2(0, 0));
  EXPECT_EQ(tween, 0);
  EXPECT_TRUE(sounds->played.empty()) << "no name, no sound";
}

TEST_F(VeskoButtonTest, SettingsGiveTheCursorPictureAndTheHoverSoundUnlessOverridden) {
  // Set before Build(), because the button's first frame already runs in there.
  settings->HoverSfx = Vesko::EButtonSound::Tick;
  settings->HoverTexture = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), Rect(0, 0, 4, 4),
                                                  Vector2(0.5f), 100.0f);
  ProbeButton* plain = Build();
  EXPECT_EQ(cursor->sprite(), settings->HoverTexture);
  EXPECT_EQ(plain->HoverAudioName(), "SFX_Tick");
  EXPECT_EQ(plain->ClickAudioName(), "SFX_ButtonPress");

  // Not started yet, so that the overrides are in place before the first frame could put the
  // settings' picture on the cursor.
  ProbeButton* own = Build(false, false);
  own->SetOverrideCursorTexture(true);
  own->SetOverrideHoverSfx(true);
  own->SetClickSound(Vesko::EButtonSound::None);
  Frame();
  // This is the second button's cursor: Build() has moved the pointer on.
  EXPECT_EQ(cursor->sprite(), nullptr);
  // With the override the button's own sound counts, and the Tick of the settings is passed over.
  EXPECT_EQ(own->HoverAudioName(), "SFX_Hover");
  EXPECT_EQ(own->ClickAudioName(), "") << "None names no sound";
}

TEST_F(VeskoButtonTest, LabelAndPicture) {
  ProbeButton* button = Build();
  button->SetText("Accuse");
  EXPECT_EQ(button->GetText(), "Accuse");
  button->ChangeTextVisibility(false);
  // The label is hidden by switching its whole object off, not by emptying its text.
  EXPECT_FALSE(label->sceneObject()->activeSelf());
  auto sprite = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), Rect(0, 0, 4, 4), Vector2(0.5f),
                                       100.0f);
  button->ChangeButtonSprite(sprite);
  // The picture goes on the button's own image, not on its Background child.
  EXPECT_EQ(button->image()->sprite(), sprite);
  // Passes by returning: a null graphic must not be touched, and there is nothing else to look at.
  VeskoButton::StartColorTween(nullptr, Color::red(), 1.0f);  // no graphic: nothing
}

}  // namespace
