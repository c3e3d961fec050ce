// The option pickers and their steps: the card option list per category
// (content height, selected, locked and held marks, the header text), the
// input guards and the idle pulse of the card options, the weapon's second
// sound, the category and player lists, and the set-up and reset steps that
// show the lists with the picker's interactable state and mark the
// accusation's priority cards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/Weapon.h"
#include "game/feedback/FeedbackController.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayers.h"
#include "views/base/ViewFactory.h"
#include "views/match/categoryoption/ISuggestionCategoryOptionView.h"
#include "views/match/pickers/IconPlayerAvatarView.h"
#include "views/match/pickers/PickerTestSupport.h"
#include "views/match/pickers/PlayerOptionPickerView.h"
#include "views/match/pickers/PlayerOptionView.h"
#include "views/match/pickers/SuggestionCardOptionPickerView.h"
#include "views/match/pickers/SuggestionCardOptionView.h"
#include "views/match/pickers/SuggestionCategoryOptionPickerView.h"
#include "views/match/pickers/steps/FeedbackPickerSteps.h"

namespace {

using namespace Vesko;
using DataStore::ECardCategory;
using View::SuggestionCardOptionPickerView;
using View::SuggestionCardOptionView;

// A category option that records what the picker asks of it.
class FakeCategoryOption : public Engine::Cloneable<FakeCategoryOption, View::BaseView>,
                           public View::ISuggestionCategoryOptionView {
public:
  // Keeps the sprite so that a test can check by pointer which icon the picker passed for the
  // category.
  void Setup(ECardCategory value, std::shared_ptr<Engine::Sprite> sprite) override {
    category = value;
    icon = std::move(sprite);
  }
  void SetSelected(bool value) override { selected = value; }
  void SetHighlightState(bool state, bool connect) override {
    // Each call is stored as two digits, state and then connect: false with true becomes "01".
    highlightCalls.push_back(std::to_string(state) + std::to_string(connect));
  }
  ECardCategory Category() const override { return category; }
  View::BaseView* AsView() override { return this; }
  // Raises the option's press event as a click would, without pointer input.
  void Press() { SuggestionCategoryOptionPressedEvent.Invoke(this); }

  ECardCategory category = ECardCategory::Count;
  std::shared_ptr<Engine::Sprite> icon;
  // Starts as true on purpose: reading false later shows that the picker really cleared the mark.
  bool selected = true;
  std::vector<std::string> highlightCalls;
};

// Builds the template that the category options are made from, so it has no parent.
Engine::SceneObject* BuildFakeCategoryOption() {
  auto* object = Engine::SceneObject::Create("FakeCategoryOption");
  object->AddComponent<Engine::UI::RectTransform>();
  object->AddComponent<FakeCategoryOption>();
  return object;
}

// Holds one card option picker with a header, built anew for each test. The category and player
// pickers are built by the tests that need them.
class OptionPickersTest : public PickerTesting::PickerTest {
protected:
  void SetUp() override {
    PickerTest::SetUp();
    auto* pickerObject = Engine::SceneObject::Create("CardOptionPicker", root);
    pickerObject->AddComponent<Engine::UI::RectTransform>();
    auto* contentObject = Engine::SceneObject::Create("Content", pickerObject);
    content = contentObject->AddComponent<Engine::UI::RectTransform>();
    // A position other than zero shows which part the set-up touches: y is set per category, while
    // x must stay 12.
    content->SetAnchoredPosition({12.0f, -40.0f});
    header = Engine::SceneObject::Create("Header", pickerObject);
    header->AddComponent<Engine::UI::RectTransform>();
    headerLabel = header->AddComponent<Engine::UI::TextLabel>();
    picker = pickerObject->AddComponent<SuggestionCardOptionPickerView>();
    picker->SetParts(content, header, headerLabel);
    picker->Init(match.context);
    // Picks are kept as card ids rather than option pointers, so the record stays valid when the
    // options are rebuilt.
    picker->SuggestionCardOptionSelectedEvent.Add(
        [this](SuggestionCardOptionView* option) { picked.push_back(option->GameCardId()); });
  }
  void TearDown() override {
    // The picker is cleaned before the base fixture takes down the match it was initialised with.
    picker->Cleanup();
    View::ISuggestionCategoryOptionView::InstallCreator(nullptr);
    PickerTest::TearDown();
  }

  // Returns null when no option shows the card, so the caller must ask for a card of the listed
  // category.
  SuggestionCardOptionView* OptionFor(Data::GameCardId card) const {
    for (SuggestionCardOptionView* option : picker->OptionViews())
      if (option->GameCardId() == card) return option;
    return nullptr;
  }
  // An object that is missing counts as inactive, so marks that were never created need no special
  // case.
  static bool Active(Engine::SceneObject* object) { return object && object->activeSelf(); }
  // Runs one step to its end on a controller of its own, leaving nothing queued for the next one.
  void Play(Feedback::FeedbackPtr step) {
    Feedback::FeedbackController controller;
    controller.Add(std::move(step));
    ASSERT_TRUE(PlayToEnd(controller));
  }

  Engine::UI::RectTransform* content = nullptr;
  Engine::SceneObject* header = nullptr;
  Engine::UI::TextLabel* headerLabel = nullptr;
  SuggestionCardOptionPickerView* picker = nullptr;
  std::vector<Data::GameCardId> picked;
  Engine::UI::PointerEventData pointer{nullptr};
};

TEST_F(OptionPickersTest, CardOptionsAreListedPerCategory) {
  struct Case {
    ECardCategory category;
    float contentY;
    const char* locKey;
  };
  // Only the room list moves its content, to 275; the other two expect 0. Rooms come last, so the
  // offset cannot be carried over into another case.
  const std::vector<Case> cases = {
      {ECardCategory::Suspect, 0.0f, "GeneralInGame/Text/ChooseSuspectSuggest"},
      {ECardCategory::Weapon, 0.0f, "GeneralInGame/Text/ChooseWeaponSuggest"},
      {ECardCategory::Room, 275.0f, "GeneralInGame/Text/ChooseRoomSuggest"},
  };
  const Engine::Color adaColor = U::GetPlayerColorForPlayerId(match.context, "ada");
  // The same picker is set up again for each category without a reset in between, so every set-up
  // has to replace the previous options, marks and header.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.category));
    const std::vector<Data::GameCardId> cards = Cards(c.category);
    ASSERT_GE(cards.size(), 3u);
    // Ada holds the first card; the second is picked, the third locked.
    match.Player("ada").ACTION_SetCardHand(Data::GameCardSet(cards[0]));
    // A picked card of another category changes nothing here.
    const Data::GameCardId otherPick =
        Cards(c.category == ECardCategory::Suspect ? ECardCategory::Room : ECardCategory::Suspect)[0];
    // The picked set holds two cards, one of them from another category. Only the one in this
    // category may be marked, so exactly one option ends up selected.
    picker->FEEDBACK_SetupView("ada", c.category, Data::GameCardSet(cards[1]).Add(otherPick),
                               Data::GameCardSet(cards[2]));
    EXPECT_EQ(content->anchoredPosition().y, c.contentY);
    EXPECT_EQ(content->anchoredPosition().x, 12.0f);
    EXPECT_EQ(SuggestionCardOptionPickerView::GetLocKey(c.category), c.locKey);
    EXPECT_TRUE(header->activeSelf());

    ASSERT_EQ(picker->OptionViews().size(), cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
      SuggestionCardOptionView* option = picker->OptionViews()[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(option->GameCardId(), cards[i]);  // ascending card order
      EXPECT_EQ(option->IsSelected(), i == 1);
      EXPECT_EQ(Active(option->SelectedObject()), i == 1);
      EXPECT_EQ(option->IsLocked(), i == 2);
      EXPECT_EQ(Active(option->OptionFadeObject()), i == 2);
      EXPECT_EQ(option->ShowsHeldByPlayer(), i == 0);
      EXPECT_EQ(Active(option->HeldByPlayerBadge()->sceneObject()), i == 0);
      // The plain set-up gives no accusation marks; those belong to the accusation's own step.
      EXPECT_FALSE(Active(option->AccusationTargetObject()));
      // The comparison reads both ways: for weapons the sound name must not be empty, and for
      // suspects and rooms it must be.
      EXPECT_EQ(option->AudioName().empty(), c.category != ECardCategory::Weapon);
    }
    EXPECT_EQ(picker->SelectedOptionView(), picker->OptionViews()[1]);
    // The badge takes the colour of the player the list was set up for, here ada.
    EXPECT_EQ(picker->OptionViews()[0]->HeldByPlayerBadge()->Background()->color(), adaColor);
  }
  // Besides removing the options, the reset forgets the selected one, which would otherwise point
  // to a view that is gone.
  picker->FEEDBACK_ResetView();
  EXPECT_TRUE(picker->OptionViews().empty());
  EXPECT_EQ(picker->SelectedOptionView(), nullptr);
  EXPECT_FALSE(header->activeSelf());
}

TEST_F(OptionPickersTest, LockedOrSelectedOptionsIgnoreInputAndDoNotPulse) {
  const std::vector<Data::GameCardId> suspects = Cards(ECardCategory::Suspect);
  // The first suspect is selected and the second locked. The third is neither and serves as the
  // comparison.
  picker->FEEDBACK_SetupView("ada", ECardCategory::Suspect, Data::GameCardSet(suspects[0]),
                             Data::GameCardSet(suspects[1]));
  SuggestionCardOptionView* selected = OptionFor(suspects[0]);
  SuggestionCardOptionView* locked = OptionFor(suspects[1]);
  SuggestionCardOptionView* free = OptionFor(suspects[2]);

  // Not interactable: nothing reacts, nothing breathes.
  for (SuggestionCardOptionView* option : {selected, locked, free}) {
    option->OnPointerEnter(pointer);
    option->OnPointerDown(pointer);
    option->OnPointerClick(pointer);
    // A press that got through would have changed the scale, so exactly 1 shows that it was
    // ignored.
    EXPECT_EQ(option->sceneObject()->transform()->localScale().x, 1.0f);
  }
  EXPECT_TRUE(picked.empty());
  EXPECT_TRUE(services->sounds.empty());
  EXPECT_FALSE(picker->IsPulsing());

  // The pulse starts with interactability; no new set-up is needed.
  picker->SetInteractable(true);
  EXPECT_TRUE(picker->IsPulsing());
  for (int i = 0; i < 18; ++i) Frame(1.0f / 60.0f);  // 0.3 s: half way up
  const float breath = free->sceneObject()->transform()->localScale().x;
  EXPECT_GT(breath, 1.0f);
  // The pulse grows an option by at most 5 percent. The small margin allows for float rounding.
  EXPECT_LE(breath, 1.05f + 1e-4f);
  EXPECT_EQ(selected->sceneObject()->transform()->localScale().x, 1.0f);
  EXPECT_EQ(locked->sceneObject()->transform()->localScale().x, 1.0f);

  for (SuggestionCardOptionView* option : {selected, locked}) {
    option->OnPointerEnter(pointer);
    option->OnPointerDown(pointer);
    EXPECT_EQ(option->sceneObject()->transform()->localScale().x, 1.0f);
    // The picker is interactable now, so only the option's own selected or locked state can stop
    // this click.
    option->OnPointerClick(pointer);
  }
  EXPECT_TRUE(picked.empty());
  EXPECT_TRUE(services->sounds.empty());

  free->OnPointerEnter(pointer);
  free->OnPointerDown(pointer);
  // Pressing sets the scale to 0.95 in place of whatever the pulse had reached.
  EXPECT_FLOAT_EQ(free->sceneObject()->transform()->localScale().x, 0.95f);
  free->OnPointerUp(pointer);
  free->OnPointerClick(pointer);
  EXPECT_EQ(picked, std::vector<Data::GameCardId>{suspects[2]});
  // Hover and click each play one sound; press and release add none. A suspect has no sound of its
  // own, so nothing follows the button's.
  EXPECT_EQ(services->sounds, (std::vector<std::string>{"SFX_Hover", "SFX_ButtonPress"}));

  picker->SetInteractable(false);
  EXPECT_FALSE(picker->IsPulsing());
}

TEST_F(OptionPickersTest, AHeldWeaponStaysClickableAndPlaysItsOwnSound) {
  const std::vector<Data::GameCardId> weapons = Cards(ECardCategory::Weapon);
  // The hand is given before the set-up, so that the list is built with the card already held.
  match.Player("ada").ACTION_SetCardHand(Data::GameCardSet(weapons[0]));
  picker->FEEDBACK_SetupView("ada", ECardCategory::Weapon, Data::GameCardSet(), Data::GameCardSet());
  picker->SetInteractable(true);
  SuggestionCardOptionView* held = OptionFor(weapons[0]);
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(held->ShowsHeldByPlayer());
  // The cast gives null for a card that is not a weapon, which the check below turns into a clear
  // failure.
  auto weapon = std::dynamic_pointer_cast<DataStore::Weapon>(deck->GetCardByGameCardId(*dataStore, weapons[0]));
  ASSERT_NE(weapon, nullptr);
  // With an empty name the sound expectations below would not show that the weapon's own sound is
  // played.
  ASSERT_FALSE(weapon->Sound.empty());
  EXPECT_EQ(held->AudioName(), weapon->Sound);

  held->OnPointerClick(pointer);
  EXPECT_EQ(picked, std::vector<Data::GameCardId>{weapons[0]});
  // The general press sound comes first and the weapon's own second. No hover sound appears
  // because the pointer never entered.
  EXPECT_EQ(services->sounds, (std::vector<std::string>{"SFX_ButtonPress", weapon->Sound}));

  // The owner marks the pick; the earlier mark goes.
  picker->SetSelectedOptionView(held);
  // At most one option is marked: marking another clears the one before.
  picker->SetSelectedOptionView(OptionFor(weapons[1]));
  EXPECT_FALSE(held->IsSelected());
  EXPECT_TRUE(OptionFor(weapons[1])->IsSelected());
}

TEST_F(OptionPickersTest, SetupStepsShowTheListsWithThePickersInteractableState) {
  const std::vector<Data::GameCardId> rooms = Cards(ECardCategory::Room);
  for (bool interactable : {false, true}) {
    SCOPED_TRACE(interactable);
    // Set before the step runs, because the new options must take over the picker's state as they
    // are shown. The second pass also replaces the options of the first, which were not
    // interactable.
    picker->SetInteractable(interactable);
    Play(std::make_shared<Feedback::FeedbackSetupSuggestionCardOptionPicker>(picker, "ada", ECardCategory::Room,
                                                                             Data::GameCardSet(), Data::GameCardSet()));
    EXPECT_TRUE(picker->Visible());
    ASSERT_EQ(picker->OptionViews().size(), rooms.size());
    for (SuggestionCardOptionView* option : picker->OptionViews()) {
      EXPECT_TRUE(option->Visible());
      EXPECT_EQ(option->Interactable(), interactable);
    }
  }

  // The reset hides the list at once and empties it.
  Play(std::make_shared<Feedback::FeedbackResetSuggestionCardOptionPicker>(picker));
  // The picker itself is hidden too, not only its options.
  EXPECT_FALSE(picker->Visible());
  EXPECT_TRUE(picker->OptionViews().empty());
}

TEST_F(OptionPickersTest, TheAccusationSetupMarksExactlyThePriorityCards) {
  const std::vector<Data::GameCardId> suspects = Cards(ECardCategory::Suspect);
  // The first and third suspects are priority cards and the second is locked, so a mark given by
  // position or to every card would be noticed.
  const Data::GameCardSet priority = Data::GameCardSet(suspects[0]).Add(suspects[2]);
  Play(std::make_shared<Feedback::FeedbackSetupAccusationCardOptionPicker>(
      picker, "ada", ECardCategory::Suspect, Data::GameCardSet(), Data::GameCardSet(suspects[1]), priority));
  ASSERT_EQ(picker->OptionViews().size(), suspects.size());
  for (SuggestionCardOptionView* option : picker->OptionViews()) {
    const bool expected = priority.Contains(option->GameCardId());
    EXPECT_EQ(option->AccusationTargetEnabled(), expected);
    EXPECT_EQ(Active(option->AccusationTargetObject()), expected);
  }
  // The lock is passed separately from the priority set and does not depend on it.
  EXPECT_TRUE(OptionFor(suspects[1])->IsLocked());

  // The mark step on its own clears marks of cards outside the set.
  Play(std::make_shared<Feedback::FeedbackSetupAccusationPriorityCards>(picker, Data::GameCardSet(suspects[2])));
  // The new set holds only the third suspect, so the first loses its mark while the third keeps
  // it. The options are not rebuilt for this.
  EXPECT_FALSE(OptionFor(suspects[0])->AccusationTargetEnabled());
  EXPECT_TRUE(OptionFor(suspects[2])->AccusationTargetEnabled());
}

TEST_F(OptionPickersTest, TheCategoryListPressesItsInitialOptionOnce) {
  // Template and creator must both be there before the set-up step, which builds the options
  // through them.
  templates->Add("FakeCategoryOption", &BuildFakeCategoryOption);
  View::ISuggestionCategoryOptionView::InstallCreator([](Logic::GameContext& context, Engine::Transform* parent) {
    return View::ViewFactory::CreateView<FakeCategoryOption>(context, parent);
  });
  auto* object = Engine::SceneObject::Create("CategoryPicker", root);
  object->AddComponent<Engine::UI::RectTransform>();
  auto* container = Engine::SceneObject::Create("Container", object);
  container->AddComponent<Engine::UI::RectTransform>();
  auto* categories = object->AddComponent<View::SuggestionCategoryOptionPickerView>();
  categories->SetContainer(container->transform());
  auto suspectIcon = std::make_shared<Engine::Sprite>();
  auto roomIcon = std::make_shared<Engine::Sprite>();
  // The icons go by category: suspect, weapon, room. The weapon's may be null here because no
  // weapon option is listed.
  categories->SetCategoryIcons(suspectIcon, nullptr, roomIcon);
  categories->Init(match.context);
  std::vector<ECardCategory> raised;
  categories->SuggestionCategoryOptionPickedEvent.Add(
      [&raised](View::ISuggestionCategoryOptionView* option) { raised.push_back(option->Category()); });

  categories->SetInteractable(true);
  // Two categories are listed and index 1 is the initial one, so Room must be raised exactly once
  // by the set-up itself, without a press.
  Play(std::make_shared<Feedback::FeedbackSetupSuggestionCategoryOptionPicker>(
      categories, std::vector<ECardCategory>{ECardCategory::Suspect, ECardCategory::Room}, nullptr, 1, true));
  EXPECT_EQ(raised, std::vector<ECardCategory>{ECardCategory::Room});
  EXPECT_EQ(categories->CurrentSelectedIndex(), 1);
  ASSERT_EQ(categories->OptionViews().size(), 2u);
  // The cast holds because the creator installed above makes nothing but FakeCategoryOption views.
  auto* first = static_cast<FakeCategoryOption*>(categories->OptionViews()[0]);
  auto* second = static_cast<FakeCategoryOption*>(categories->OptionViews()[1]);
  EXPECT_EQ(first->icon, suspectIcon);
  EXPECT_EQ(second->icon, roomIcon);
  EXPECT_FALSE(first->selected);
  EXPECT_TRUE(first->Visible() && first->Interactable());
  // The option that was not chosen gets a single highlight call, with the state off and connect
  // on.
  EXPECT_EQ(first->highlightCalls, std::vector<std::string>{"01"});

  first->Press();
  Play(std::make_shared<Feedback::FeedbackSuggestionCategoryOptionPickerSelectCategory>(categories, 5));  // logged
  // The press adds Suspect. Index 5 lies outside the two options, so that step raises nothing and
  // leaves the selection at 0.
  EXPECT_EQ(raised, (std::vector<ECardCategory>{ECardCategory::Room, ECardCategory::Suspect}));
  EXPECT_EQ(categories->CurrentSelectedIndex(), 0);

  Play(std::make_shared<Feedback::FeedbackResetSuggestionCategoryOptionPicker>(categories));
  EXPECT_TRUE(categories->OptionViews().empty());
  EXPECT_EQ(categories->CurrentSelectedIndex(), -1);
  // TearDown cleans only the card option picker, so a picker made inside a test has to be cleaned
  // by that test.
  categories->Cleanup();
}

TEST_F(OptionPickersTest, PlayerOptionsRaiseOnlyWhileInteractableAndNotSelected) {
  templates->Add("PlayerOptionView", &PickerTesting::BuildPlayerOption);
  auto* object = Engine::SceneObject::Create("PlayerPicker", root);
  object->AddComponent<Engine::UI::RectTransform>();
  auto* players = object->AddComponent<View::PlayerOptionPickerView>();
  players->SetContainer(object->transform());
  players->Init(match.context);
  std::vector<std::string> raised;
  players->OnPlayerOptionPickedEvent.Add(
      [&raised](View::PlayerOptionView* option) { raised.push_back(option->PlayerData()->PlayerId()); });

  // The ids are listed in the given order. With "nobody" left out, bo is at index 0 and ada moves
  // up to index 1.
  Play(std::make_shared<Feedback::FeedbackSetupPlayerOptionPicker>(players,
                                                                   std::vector<std::string>{"bo", "nobody", "ada"}));
  ASSERT_EQ(players->OptionViews().size(), 2u);  // the unknown id is left out
  View::PlayerOptionView* bo = players->OptionViews()[0];
  View::PlayerOptionView* ada = players->OptionViews()[1];
  EXPECT_TRUE(bo->Visible());
  // This click comes before the picker is made interactable. It must be dropped and not raised
  // later, when interaction is switched on.
  bo->Click();  // not interactable
  players->SetInteractable(true);
  ada->SetSelected(true);
  ada->Click();  // selected
  bo->Click();
  // Of the three clicks only the last counts: the first met an option that was not interactable,
  // the second a selected one.
  EXPECT_EQ(raised, std::vector<std::string>{"bo"});

  Play(std::make_shared<Feedback::FeedbackResetPlayerOptionPicker>(players));
  EXPECT_TRUE(players->OptionViews().empty());
  players->Cleanup();
}

}  // namespace
