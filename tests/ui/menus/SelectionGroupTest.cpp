/*
 * Checks how a selection group turns presses and direct calls into a list of values, change events
 * and the look of its entries. An entry raises its press event, and the group, subscribed while
 * active, changes the selection by its mode, refreshes the entries and then raises its own event.
 * The fixture builds a group over entries 10, 20 and 30 and records with each event which entries
 * looked selected at that moment, which makes the order of refresh and event testable.
 */
#include "ui/menus/SelectionGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"

using namespace Vesko::UI::MenuSystem;

namespace {

// An entry that records what it was told.
class NumberEntry : public Engine::Cloneable<NumberEntry>, public ISelectableEntry<NumberEntry> {
public:
  int value = 0;
  int selectedCalls = 0;

  Engine::Event<NumberEntry&>& OnEntryPressed() override { return m_Pressed; }
  bool IsEntrySelected() const override { return m_Selected; }
  void SetEntrySelected(bool selectedState) override {
    m_Selected = selectedState;
    ++selectedCalls;
  }
  void Press() { m_Pressed.Invoke(*this); }

  NumberEntry() = default;
  // Copies only the value: a clone starts unselected and with no one subscribed to its presses.
  NumberEntry(const NumberEntry& other) : Cloneable(other), value(other.value) {}

private:
  Engine::Event<NumberEntry&> m_Pressed;
  bool m_Selected = false;
};

// The using lines make the group's setters callable from the tests.
class NumberGroup : public Engine::Cloneable<NumberGroup, SelectionGroup<NumberEntry, int>> {
public:
  using SelectionGroup::_SetDefaultSelection;
  using SelectionGroup::_SetEntries;
  using SelectionGroup::_SetSelectionMode;

protected:
  int _ConvertEntryToData(const NumberEntry& entry) const override { return entry.value; }
  // Gives null for a value that no entry holds, and passes over entries that are gone. With equal
  // values the first entry wins.
  NumberEntry* _ConvertDataToEntry(const int& data) const override {
    for (const auto& e : m_Entries)
      if (e && e->value == data) return e.get();
    return nullptr;
  }
};

class SelectionGroupTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::SceneObject* root = Engine::SceneObject::Create("Group");
    group = root->AddComponent<NumberGroup>();
    for (int v : {10, 20, 30}) {
      auto* e = Engine::SceneObject::Create("Entry", root)->AddComponent<NumberEntry>();
      e->value = v;
      entries.push_back(e);
    }
    group->_SetEntries(entries);
    // Subscribed after the entries are set, so the records start with what the test itself does.
    group->OnSelectionChanged.Add([this](const std::vector<int>& selection) {
      events.push_back(selection);
      looksAtEvent.push_back(Looks());
    });
  }
  void TearDown() override { Engine::FrameLoop::ResetForTests(); }

  // Which entries look selected, as "10 30".
  std::string Looks() const {
    std::string out;
    // Goes by entry order, not by the order of selection: a selection of {30, 10} still reads "10
    // 30".
    for (const NumberEntry* e : entries)
      if (e->IsEntrySelected()) out += (out.empty() ? "" : " ") + std::to_string(e->value);
    return out;
  }

  NumberGroup* group = nullptr;
  std::vector<NumberEntry*> entries;
  std::vector<std::vector<int>> events;
  std::vector<std::string> looksAtEvent;
};

struct PressCase {
  const char* what;
  ESelectionMode mode;
  std::vector<int> presses;                 // entry indices
  std::vector<std::vector<int>> events;     // the selection each event carried
  std::vector<int> selection;
  std::string looks;
};

TEST_F(SelectionGroupTest, PressesFollowTheMode) {
  const PressCase cases[] = {
      {"single: pressing the selected entry again changes nothing", ESelectionMode::Single, {0, 0}, {{10}}, {10}, "10"},
      {"single: another entry replaces it", ESelectionMode::Single, {0, 2}, {{10}, {30}}, {30}, "30"},
      {"multiple: twice adds, then removes", ESelectionMode::Multiple, {1, 1}, {{20}, {}}, {}, ""},
      {"multiple: values in the order added", ESelectionMode::Multiple, {2, 0}, {{30}, {30, 10}}, {30, 10}, "10 30"},
      {"none: each press a one-value selection, nothing looks selected", ESelectionMode::None, {0, 1, 1},
       {{10}, {20}, {20}}, {20}, ""},
      {"an unknown mode acts as none", static_cast<ESelectionMode>(9), {2}, {{30}}, {30}, ""},
  };
  for (const PressCase& c : cases) {
    // Each case needs a fresh group, so the fixture is rebuilt by hand. The lists are cleared
    // first because SetUp appends to entries, and the indices in presses would otherwise reach the
    // previous case's objects.
    TearDown();
    entries.clear();
    events.clear();
    looksAtEvent.clear();
    SetUp();
    group->_SetSelectionMode(c.mode);
    group->BecomeActive();
    for (int i : c.presses) entries[i]->Press();
    EXPECT_EQ(events, c.events) << c.what;
    EXPECT_EQ(group->Selection(), c.selection) << c.what;
    EXPECT_EQ(Looks(), c.looks) << c.what;
  }
}

TEST_F(SelectionGroupTest, SetSelectionRefreshesBeforeItsOneEventAndTheDefaultRaisesNone) {
  // The default refreshes the looks at once but tells no listener.
  group->_SetDefaultSelection({20});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Looks(), "20");

  group->SetSelection({10, 30});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (std::vector<int>{10, 30}));
  EXPECT_EQ(looksAtEvent[0], "10 30");  // the entries were refreshed first

  // The event carries the group's own list; Selection() is a copy.
  const std::vector<int>* carried = nullptr;
  // Keeps the address of the list handed to the listener. Reading it after the call works only
  // because the event passes the group's own list; a temporary would be gone by then.
  group->OnSelectionChanged.Add([&](const std::vector<int>& s) { carried = &s; });
  group->SetSelection({20});
  std::vector<int> copy = group->Selection();
  copy.push_back(99);
  EXPECT_EQ(*carried, (std::vector<int>{20}));
  EXPECT_EQ(group->Selection(), (std::vector<int>{20}));
}

TEST_F(SelectionGroupTest, ChangingTheModeAloneLeavesTheLooksUntilTheNextRefresh) {
  group->_SetDefaultSelection({10});
  group->_SetSelectionMode(ESelectionMode::None);
  EXPECT_EQ(Looks(), "10");
  // This call refreshes the entries under the new mode: the selection still holds 10, but None
  // shows nothing as selected.
  group->_SetDefaultSelection({10});
  EXPECT_EQ(Looks(), "");
  group->_SetSelectionMode(ESelectionMode::Multiple);
  // Setting the entries refreshes too, and 10 looks selected again because the selection outlived
  // both mode changes.
  group->_SetEntries(entries);
  EXPECT_EQ(Looks(), "10");
}

TEST_F(SelectionGroupTest, PressesCountOnlyWhileActiveAndEachActivationSubscribesOnce) {
  entries[0]->Press();
  EXPECT_TRUE(events.empty());  // not active yet

  group->_SetSelectionMode(ESelectionMode::Multiple);
  group->BecomeActive();
  group->BecomeActive();  // unpaired: every press is handled twice
  entries[1]->Press();
  // One press, two handlers: the first adds 20 and the second removes it, hence two events and an
  // empty end.
  EXPECT_EQ(events, (std::vector<std::vector<int>>{{20}, {}}));

  group->BecomeInactive();  // one of the two goes
  entries[1]->Press();
  EXPECT_EQ(events.size(), 3u);
  // With one handler left, the press adds 20 and nothing takes it out again.
  EXPECT_EQ(group->Selection(), (std::vector<int>{20}));

  group->BecomeInactive();
  group->BecomeInactive();  // nothing left to remove
  entries[1]->Press();
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(SelectionGroupTest, DestroyedEntriesAndGroupsAreLeftAlone) {
  group->BecomeActive();
  Engine::Object::DestroyImmediate(entries[2]->sceneObject());
  // The fixture keeps plain pointers, so the destroyed entry has to leave the list before Looks()
  // reads it.
  entries.pop_back();
  group->SetSelection({30});  // the refresh skips the destroyed entry
  EXPECT_EQ(Looks(), "");
  entries[0]->Press();
  EXPECT_EQ(group->Selection(), (std::vector<int>{10}));

  // Created outside the group's object, so it outlives the group and can still be pressed.
  NumberEntry* survivor = Engine::SceneObject::Create("Loose")->AddComponent<NumberEntry>();
  group->_SetEntries({survivor});
  group->BecomeActive();
  Engine::Object::DestroyImmediate(group->sceneObject());
  survivor->Press();  // the destroyed group's handler is skipped
  SUCCEED();
}

}  // namespace
