/*
 * Checks that the dispatcher groups are complete and independent, and that they work with the
 * feedback system. ForEachDispatcher walks a group object and hands a visitor each dispatcher with
 * a name of the form group.field; the tests count, compare or raise what it delivers. The
 * match-wide EventDispatcherRegistry and the separate LocalEventDispatchers are walked the same
 * way but counted apart. Later tests wrap dispatchers in FeedbackDispatchEvent steps and let one
 * FeedbackController update run them, which shows that raising a dispatcher without subscribers
 * costs no frame.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/DispatcherCatalogue.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/LocalEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/SequentialFeedback.h"

using namespace Vesko::Events;
using Vesko::Feedback::FeedbackPtr;

namespace {

// Sums up one walk over a group object. Names and addresses are collected in separate sets, so a
// name used twice and an object visited twice each show up as a set smaller than total.
struct Census {
  std::map<std::string, int> perGroup;
  std::set<std::string> names;
  std::set<const void*> objects;
  int total = 0;
  int withSubscribers = 0;

  template <typename Groups>
  static Census Of(const Groups& groups) {
    Census census;
    ForEachDispatcher(groups, [&](std::string_view name, const auto& dispatcher) {
      const std::string full(name);
      ++census.total;
      // The part before the first dot is the group: "StateDispatchers.X" counts for
      // "StateDispatchers". A name without a dot would count whole, because substr accepts npos as
      // a length.
      ++census.perGroup[full.substr(0, full.find('.'))];
      census.names.insert(full);
      // The address serves as identity, which works because the visitor takes the dispatcher by
      // reference; a copy would have an address of its own.
      census.objects.insert(&dispatcher);
      // Counts dispatchers that have at least one subscriber, not the subscribers themselves.
      if (dispatcher.SubscriberCount() > 0) ++census.withSubscribers;
    });
    return census;
  }
};

}  // namespace

// Adding or removing a dispatcher means changing its group's count here, the totals of 273 and
// kRegistryDispatcherCount together; 43 + 61 + 151 + 17 + 1 gives 273.
TEST(EventDispatcherRegistryTest, ANewRegistryHoldsEveryDispatcherOnceAndEmpty) {
  struct CountCase {
    std::string group;
    int count;
  };
  const std::vector<CountCase> cases = {
      {"InputDispachers", 43}, {"ActionFeedbackDispatchers", 61}, {"ViewFeedbackDispatchers", 151},
      {"StateDispatchers", 17}, {"GameFlowEventDispatchers", 1},
  };
  auto registry = std::make_unique<EventDispatcherRegistry>();
  const Census census = Census::Of(*registry);
  for (const auto& c : cases) EXPECT_EQ(census.perGroup.at(c.group), c.count) << c.group;
  // The loop above finds missing groups, since at() throws for an unknown key; this line finds an
  // additional group the table does not list.
  EXPECT_EQ(census.perGroup.size(), cases.size());
  EXPECT_EQ(census.total, 273);
  EXPECT_EQ(census.total, kRegistryDispatcherCount);
  EXPECT_EQ(census.names.size(), 273u) << "no name twice";
  EXPECT_EQ(census.objects.size(), 273u) << "every dispatcher is its own object";
  EXPECT_EQ(census.withSubscribers, 0);
  EXPECT_TRUE(DescribeRemainingSubscriptions(*registry).empty());
}

// These twelve, 9 + 3, belong to a separate object and are not part of the registry's 273.
TEST(EventDispatcherRegistryTest, TheNotesGroupsHoldTheirTwelveDispatchers) {
  LocalEventDispatchers groups;
  const Census census = Census::Of(groups);
  EXPECT_EQ(census.perGroup.at("LocalInputEventDispatchers"), 9);
  EXPECT_EQ(census.perGroup.at("LocalActionFeedbackEventDispatchers"), 3);
  EXPECT_EQ(census.objects.size(), 12u);
  EXPECT_EQ(census.withSubscribers, 0);
}

namespace {

// A subscriber that counts its calls, for any handler result.
struct Counter {
  int calls = 0;
  template <typename... Args>
  void Input(const Args&...) {
    ++calls;
  }
  // Matches the handler form of feedback dispatchers. The null result means this subscriber
  // contributes no step, so a sequence does not wait for it.
  template <typename... Args>
  FeedbackPtr Present(const Args&...) {
    ++calls;
    return nullptr;
  }
};

}  // namespace

// Several fields share a payload type or even a field name, so subscribing to the wrong one would
// still compile. One counter per field makes such a mix-up visible. The closing report gives each
// field as name and subscriber count, and its order does not follow the order of subscribing:
// ActionAddLobbyPlayerDispatcher comes before the two assistant mode fields that were subscribed
// earlier.
TEST(EventDispatcherRegistryTest, FieldsWithTheSamePayloadsAreIndependent) {
  EventDispatcherRegistry registry;
  LocalEventDispatchers local;
  auto& actions = registry.ActionFeedbackDispatchers;
  using AssistMode = Vesko::Action::ActionSetLobbyPlayerViriSheetAssistantMode*;
  using AddPlayer = Vesko::Action::ActionAddLobbyPlayer*;

  Counter lobbyAssist, playerAssist, added, joined, matchMode, notesMode;
  // The handler is a member template, so its payload type is spelled out to name one concrete
  // function.
  actions.ActionSetLobbyPlayerViriSheetAssistantModeDispatcher.Subscribe<&Counter::Present<AssistMode>>(&lobbyAssist);
  actions.ActionSetPlayerViriSheetAssistantModeDispatcher.Subscribe<&Counter::Present<AssistMode>>(&playerAssist);
  actions.ActionAddLobbyPlayerDispatcher.Subscribe<&Counter::Present<AddPlayer>>(&added);
  actions.PlayerJoinedLobbyDispatcher.Subscribe<&Counter::Present<AddPlayer>>(&joined);
  registry.InputDispachers.ViriSheetModeChangeDispatcher.Subscribe<&Counter::Input<Vesko::View::EViriSheetMode>>(
      &matchMode);
  // Same field name as in the registry, but this one carries an additional bool.
  local.LocalInputEventDispatchers.ViriSheetModeChangeDispatcher
      .Subscribe<&Counter::Input<Vesko::View::EViriSheetMode, bool>>(&notesMode);

  // A null action is enough here, because the counters never look at their payload.
  actions.ActionSetLobbyPlayerViriSheetAssistantModeDispatcher.Dispatch(nullptr);
  actions.ActionAddLobbyPlayerDispatcher.Dispatch(nullptr);
  registry.InputDispachers.ViriSheetModeChangeDispatcher.Dispatch(Vesko::View::EViriSheetMode::Edit);
  EXPECT_EQ(lobbyAssist.calls, 1);
  EXPECT_EQ(playerAssist.calls, 0);
  EXPECT_EQ(added.calls, 1);
  EXPECT_EQ(joined.calls, 0);
  EXPECT_EQ(matchMode.calls, 1);
  EXPECT_EQ(notesMode.calls, 0);

  // Raises the fields left out of the first round. The earlier counters have to stay at 1 while
  // the others catch up.
  actions.ActionSetPlayerViriSheetAssistantModeDispatcher.Dispatch(nullptr);
  local.LocalInputEventDispatchers.ViriSheetModeChangeDispatcher.Dispatch(Vesko::View::EViriSheetMode::Hide, true);
  EXPECT_EQ(lobbyAssist.calls, 1);
  EXPECT_EQ(playerAssist.calls, 1);
  EXPECT_EQ(matchMode.calls, 1);
  EXPECT_EQ(notesMode.calls, 1);

  // What is left subscribed is what a leak report at match end would name.
  EXPECT_EQ(DescribeRemainingSubscriptions(registry),
            (std::vector<std::string>{"InputDispachers.ViriSheetModeChangeDispatcher: 1",
                                      "ActionFeedbackDispatchers.ActionAddLobbyPlayerDispatcher: 1",
                                      "ActionFeedbackDispatchers.ActionSetLobbyPlayerViriSheetAssistantModeDispatcher: 1",
                                      "ActionFeedbackDispatchers.ActionSetPlayerViriSheetAssistantModeDispatcher: 1",
                                      "ActionFeedbackDispatchers.PlayerJoinedLobbyDispatcher: 1"}));
  // The local groups are reported by their own call; the registry's report above does not include
  // them.
  EXPECT_EQ(DescribeRemainingSubscriptions(local),
            std::vector<std::string>{"LocalInputEventDispatchers.ViriSheetModeChangeDispatcher: 1"});
}

namespace {

// A reply seat state and a hand view: the view is handed the seat's input
// dispatcher by the presentation and raises it when the player clicks a card.
struct ReplyState {
  std::vector<Vesko::Data::GameCardId> picks;
  void OnPicked(const Vesko::Data::GameCardId& card) { picks.push_back(card); }
};

struct HandView {
  // Not owned: it points into the registry and is valid as long as the registry lives. It is null
  // until OnShowForReply has run, and Click dereferences it without a check.
  Input::InputEventDispatcher<Vesko::Data::GameCardId>* handedOver = nullptr;
  FeedbackPtr OnShowForReply(const std::string&, const Vesko::Data::GameCardSet&,
                             Input::InputEventDispatcher<Vesko::Data::GameCardId>* const& dispatcher) {
    handedOver = dispatcher;
    return nullptr;
  }
  void Click(Vesko::Data::GameCardId card) { handedOver->Dispatch(card); }
};

}  // namespace

// An input dispatcher travels as payload of a view dispatcher. The view raises the very object the
// state subscribed to, so a click reaches the state without either knowing the other.
TEST(EventDispatcherRegistryTest, AHandedOverInputDispatcherReachesTheSameSeatState) {
  EventDispatcherRegistry registry;
  ReplyState state;
  HandView hand;
  // Has to be a reference, because its address is handed to the view and compared below.
  auto& picked = registry.InputDispachers.SuggestionCardToRevealPickedDispatcher;
  picked.Subscribe<&ReplyState::OnPicked>(&state);
  registry.ViewFeedbackDispatchers.ShowPlayerHandViewForReplyDispatcher.Subscribe<&HandView::OnShowForReply>(&hand);

  Vesko::Feedback::FeedbackController controller;
  controller.Add(Vesko::Feedback::MakeFeedbackDispatchEvent(
      registry.ViewFeedbackDispatchers.ShowPlayerHandViewForReplyDispatcher, std::string("p2"),
      Vesko::Data::GameCardSet(), &picked));
  controller.OnUpdate();
  // Fatal on purpose: Click would otherwise go through a null or wrong pointer.
  ASSERT_EQ(hand.handedOver, &picked);
  // Card 7 goes through the view and card 8 straight to the dispatcher; both landing in picks in
  // this order shows one shared dispatcher.
  hand.Click(Vesko::Data::GameCardId(7));
  picked.Dispatch(Vesko::Data::GameCardId(8));
  EXPECT_EQ(state.picks, (std::vector<Vesko::Data::GameCardId>{Vesko::Data::GameCardId(7), Vesko::Data::GameCardId(8)}));
}

// Nobody listens to the end of the turn, so its step gathers nothing and is finished at once. The
// sequence has to move on to the start of the next turn within the same OnUpdate instead of
// waiting a frame.
TEST(EventDispatcherRegistryTest, RaisingADispatcherNobodySubscribesDoesNotHoldTheSequenceUp) {
  EventDispatcherRegistry registry;
  Counter next;
  registry.ViewFeedbackDispatchers.StartPlayerTurnDispatcher.Subscribe<&Counter::Present<std::string>>(&next);
  auto sequence = std::make_shared<Vesko::Feedback::SequentialFeedback>();
  sequence->Add(Vesko::Feedback::MakeFeedbackDispatchEvent(registry.ViewFeedbackDispatchers.EndPlayerTurnDispatcher,
                                                           std::string("p1")));
  sequence->Add(Vesko::Feedback::MakeFeedbackDispatchEvent(
      registry.ViewFeedbackDispatchers.StartPlayerTurnDispatcher, std::string("p2")));
  Vesko::Feedback::FeedbackController controller;
  controller.Add(sequence);
  controller.OnUpdate();
  EXPECT_EQ(next.calls, 1) << "the next step ran in the same frame";
  EXPECT_TRUE(controller.IsFinished());
}

namespace {

// A dispatch step for any feedback dispatcher, with default payloads; none
// for the other families.
template <typename... Args>
FeedbackPtr DispatchStepFor(Feedback::FeedbackEventDispatcher<Args...>& dispatcher) {
  // Args{} creates a default value for each payload, such as a null pointer, zero or an empty
  // string, so every payload type has to allow that.
  return std::make_shared<Vesko::Feedback::FeedbackDispatchEvent<Args...>>(dispatcher, Args{}...);
}
// Overload resolution prefers the more specialised template above for feedback dispatchers; this
// one catches the rest, and its null tells the caller to queue nothing.
template <typename Dispatcher>
FeedbackPtr DispatchStepFor(Dispatcher&) {
  return nullptr;
}

}  // namespace

TEST(EventDispatcherRegistryTest, EveryFeedbackDispatcherIsRaisedByADispatchStepThatEndsAtOnceWithoutPresenters) {
  EventDispatcherRegistry registry;
  LocalEventDispatchers local;
  auto sequence = std::make_shared<Vesko::Feedback::SequentialFeedback>();
  int steps = 0;
  // Takes the dispatcher as non-const, because the step built from it needs a mutable reference.
  auto queue = [&](std::string_view, auto& dispatcher) {
    if (auto step = DispatchStepFor(dispatcher)) {
      sequence->Add(step);
      ++steps;
    }
  };
  ForEachDispatcher(registry, queue);
  ForEachDispatcher(local, queue);
  // 215 steps: the registry's two feedback groups plus the three local ones. The count guards
  // against a walk that silently queues too little, which would make the final check pass for no
  // reason.
  EXPECT_EQ(steps, 61 + 151 + 3);
  Vesko::Feedback::FeedbackController controller;
  controller.Add(sequence);
  controller.OnUpdate();
  EXPECT_TRUE(controller.IsFinished()) << "the whole sequence went straight through in one frame";
}
