/*
 * Checks the geometry and bookkeeping behind menu navigation: scoring candidates in a direction,
 * building links from positions or from array order, following those links on a move event, and
 * turning input names into enum values. The search tests come first because automatic linking and
 * the replacement of a lost element give results that follow from the same scoring. Expected
 * neighbours are worked out by hand from simple coordinates, so moving an element in a scene can
 * change which one wins. A second fixture repeats the main checks for the engine's Selectable,
 * which stores its links in a different record. The name tests at the end need no scene and use no
 * fixture.
 */
#include "ui/navigation/VeskoInputUtils.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "NavigationTestSupport.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "support/TestSupport.h"

using namespace Vesko::UI::Input;
using Engine::UI::AxisEventData;
using Engine::UI::MoveDirection;
using Engine::UI::Selectable;
using Engine::Vector3;

namespace {

class VeskoInputUtilsTest : public NavigationTesting::NavigationTest {
protected:
  // glm takes radians, hence the conversion. A positive angle turns +x towards +y, so 90 degrees
  // takes (1, 0) to (0, 1).
  static Engine::Quaternion AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1));
  }
};

// The defaults let most cases give coordinates alone: {2, 0} is active and enabled, {1, 0, false}
// has an inactive object, and {1, 0, true, false} has a disabled component on an active object.
struct Spot {
  float x, y;
  bool active = true;     // the candidate's object
  bool enabled = true;    // the candidate component (navigable while enabled)
};

struct SearchCase {
  const char* what;
  std::vector<Spot> candidates;
  Vector3 dir;
  bool wrap;
  bool check;
  int expected;  // index into candidates, -1 for none
};

// The source is a point at the origin, so each candidate's d is dot(dir, v)
// and s its squared distance.
TEST_F(VeskoInputUtilsTest, NeighbourSearchScoresAheadByDOverSAndBehindByMinusDTimesS) {
  // Traced for two cases: (1, 2) has d = 1 and s = 5, giving 0.2, while (3, 0) has d = 3 and s =
  // 9, giving 0.33 and winning. Behind the source, (-1, 0) scores 1 * 1 = 1 and (-3, 0) scores 3 *
  // 9 = 27, so wrapping favours distance. A zero dir makes every d zero, which counts as neither
  // ahead nor behind, so wrapping finds nothing either.
  const Vector3 right(1, 0, 0);
  const SearchCase cases[] = {
      {"nearer of two straight ahead (1 against 0.5)", {{2, 0}, {1, 0}}, right, false, false, 1},
      {"straight ahead beats a nearer one off the line (1/3 against 1/5)", {{1, 2}, {3, 0}}, right, false, false, 1},
      {"equal scores: the earlier wins", {{1, 1}, {1, -1}}, right, false, false, 0},
      {"equal scores, other order: the earlier wins", {{1, -1}, {1, 1}}, right, false, false, 0},
      {"exactly beside (d = 0) is never chosen", {{0, 1}}, right, false, false, -1},
      {"exactly beside, with wrap-around", {{0, 1}, {0, -2}}, right, true, false, -1},
      {"nothing ahead without wrap-around", {{-1, 0}}, right, false, false, -1},
      {"wrap: the farthest behind", {{-1, 0}, {-3, 0}}, right, true, false, 1},
      // -d * s: 2 * 4 = 8 against 1.5 * 6.25 = 9.375; -d alone would pick the first.
      {"wrap scores -d times s", {{-2, 0}, {-1.5f, 2}}, right, true, false, 1},
      {"wrap ignored when something lies ahead", {{-3, 0}, {5, 5}}, right, true, false, 1},
      {"the length of dir does not matter", {{2, 0}, {1, 0}}, Vector3(7, 0, 0), false, false, 1},
      {"a zero dir finds nothing", {{1, 0}}, Vector3(0.0f), true, false, -1},
      {"without the check an inactive element may be chosen", {{1, 0, false}, {2, 0}}, right, false, false, 0},
      {"with the check an inactive element is skipped", {{1, 0, false}, {2, 0}}, right, false, true, 1},
      {"with the check a disabled element is skipped", {{1, 0, true, false}, {2, 0}}, right, false, true, 1},
      {"no candidates", {}, right, true, true, -1},
  };
  for (const SearchCase& c : cases) {
    Engine::FrameLoop::ResetForTests();
    BaseNavigable* source = Point(0, 0);
    std::vector<INavigable*> candidates{source};  // the source itself is never a candidate
    for (const Spot& spot : c.candidates) {
      BaseNavigable* n = Point(spot.x, spot.y);
      n->sceneObject()->SetActive(spot.active);
      n->SetEnabled(spot.enabled);
      candidates.push_back(n);
    }
    INavigable* found =
        VeskoInputUtils::FindNeighbourForNavigableInDirection(source, candidates, c.dir, c.wrap, c.check);
    // The source occupies slot 0 of the list, so an expected index of 1 means candidates[2].
    INavigable* expected = c.expected < 0 ? nullptr : candidates[c.expected + 1];
    EXPECT_EQ(found, expected) << c.what;
  }
}

TEST_F(VeskoInputUtilsTest, SearchStartsAtTheSourceRectanglesEdgeAndAimsAtCandidateCentres) {
  // A wide source: the search to the right starts at its right edge (x = 2),
  // so a point inside it, at x = 1.5, lies behind.
  BaseNavigable* source = Box(0, 0, 4, 2);
  BaseNavigable* inside = Point(1.5f, 0);
  BaseNavigable* beyond = Point(6, 0);
  std::vector<INavigable*> candidates{inside, beyond};
  // From the edge, inside has d = 1.5 - 2 = -0.5 and is out without wrap-around, while beyond has
  // d = 4. Measured from the centre instead, inside would win with 1.5 / 2.25 = 0.67 against 6 /
  // 36 = 0.17.
  EXPECT_EQ(VeskoInputUtils::FindNeighbourForNavigableInDirection(source, candidates, {1, 0, 0}, false, false), beyond);

  // A candidate is measured at its rectangle's centre, wherever its pivot is.
  BaseNavigable* low = Box(0, 5, 2, 2);
  auto* lowRect = static_cast<Engine::UI::RectTransform*>(low->transform());
  lowRect->SetPivot({0.5f, 1});  // the rectangle now hangs below y = 5: centre at y = 4
  BaseNavigable* high = Point(0, 4.5f);
  std::vector<INavigable*> above{high, low};
  // The search upwards starts at the source's top edge, y = 1. The centre of low gives 3 / 9 =
  // 0.33 and high gives 3.5 / 12.25 = 0.29, so low wins. Measured at its pivot, low would get only
  // 4 / 16 = 0.25 and lose, which is what makes this pair tell the two apart.
  EXPECT_EQ(VeskoInputUtils::FindNeighbourForNavigableInDirection(source, above, {0, 1, 0}, false, false), low);
}

// The result is relative to the rectangle's pivot. For the 4 by 2 box with a central pivot the
// centre is (0, 0); with the pivot at the lower left corner it is (2, 1), and the right edge moves
// from (2, 0) to (4, 1). The length of dir drops out, so (-3, 0) gives the same point as (-1, 0)
// would. A null rectangle yields the zero vector.
TEST_F(VeskoInputUtilsTest, PointOnRectEdge) {
  BaseNavigable* centred = Box(0, 0, 4, 2);
  BaseNavigable* cornered = Box(0, 0, 4, 2);
  static_cast<Engine::UI::RectTransform*>(cornered->transform())->SetPivot({0, 0});
  auto* a = static_cast<Engine::UI::RectTransform*>(centred->transform());
  auto* b = static_cast<Engine::UI::RectTransform*>(cornered->transform());
  struct Case {
    const Engine::UI::RectTransform* rect;
    Engine::Vector2 dir;
    Vector3 expected;
  } cases[] = {
      {nullptr, {1, 0}, {0, 0, 0}},
      {a, {1, 0}, {2, 0, 0}},
      {a, {-3, 0}, {-2, 0, 0}},
      {a, {1, 1}, {2, 1, 0}},
      {a, {0.5f, -1}, {1, -1, 0}},  // stretched to the unit square's border, then scaled by half the size
      {a, {0, 0}, {0, 0, 0}},
      {a, {1e-6f, 0}, {0, 0, 0}},  // shorter than 1e-5: the centre
      {b, {0, 0}, {2, 1, 0}},
      {b, {1, 0}, {4, 1, 0}},
  };
  for (const Case& c : cases) {
    const Vector3 p = VeskoInputUtils::GetPointOnRectEdge(c.rect, c.dir);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.dir.x << "," << c.dir.y;
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.dir.x << "," << c.dir.y;
    EXPECT_EQ(p.z, 0.0f);
  }
}

TEST_F(VeskoInputUtilsTest, ARotatedSourceLinksAlongItsOwnAxes) {
  BaseNavigable* source = Point(0, 0);
  source->transform()->SetLocalRotation(AboutZ(90));  // its up points along world -x, its right along world +y
  BaseNavigable* worldUp = Point(0, 2);
  BaseNavigable* worldLeft = Point(-2, 0);
  BaseNavigable* worldDown = Point(0, -2);
  BaseNavigable* worldRight = Point(2, 0);
  std::vector<INavigable*> all{source, worldUp, worldLeft, worldDown, worldRight};
  // The four neighbours are equally far away, so direction alone decides. For Up, which is world
  // -x here, worldLeft has d = 2 and s = 4 and scores 0.5, worldRight lies behind, and the other
  // two are beside the line with d about 0. The source is in the list too and must not be linked
  // to itself.
  const INavigable::SNavigation links = VeskoInputUtils::CreateNavigation(source, all, false, false);
  EXPECT_EQ(links.Up.get(), worldLeft);
  EXPECT_EQ(links.Down.get(), worldRight);
  EXPECT_EQ(links.Right.get(), worldUp);
  EXPECT_EQ(links.Left.get(), worldDown);
}

// A later direction is tried only when the earlier ones found nothing, whatever the order of the
// candidates. In the first case all four are 3 away, yet the one above is taken although it is
// third in the list.
TEST_F(VeskoInputUtilsTest, ReplacementSearchesUpThenDownThenRightThenLeft) {
  struct Case {
    const char* what;
    std::vector<Spot> candidates;
    int expected;
  } cases[] = {
      {"up first", {{3, 0}, {0, -3}, {0, 3}, {-3, 0}}, 2},
      {"then down", {{3, 0}, {-3, 0}, {0, -3}}, 2},
      {"then right", {{-3, 0}, {3, 0}}, 1},
      {"then left", {{-3, 0}}, 0},
      {"inactive ones count (no check)", {{0, 3, false}}, 0},
      {"none", {}, -1},
  };
  for (const Case& c : cases) {
    Engine::FrameLoop::ResetForTests();
    BaseNavigable* lost = Point(0, 0);
    std::vector<INavigable*> candidates;
    for (const Spot& spot : c.candidates) {
      BaseNavigable* n = Point(spot.x, spot.y);
      n->sceneObject()->SetActive(spot.active);
      candidates.push_back(n);
    }
    INavigable* expected = c.expected < 0 ? nullptr : candidates[c.expected];
    EXPECT_EQ(VeskoInputUtils::FindReplacementForLostNavigable(lost, candidates, false, false), expected) << c.what;
  }
}

// The positions disagree with the array on purpose: c lies to the left of both others and still
// becomes the right neighbour of b. Chains must come from array order alone.
TEST_F(VeskoInputUtilsTest, ChainsLinkNeighboursInArrayOrderOnOneAxis) {
  BaseNavigable* a = Point(0, 0);
  BaseNavigable* b = Point(5, 5);
  BaseNavigable* c = Point(-5, 9);
  std::vector<INavigable*> row{a, b, c};
  VeskoInputUtils::CreateHorizontalNavigationForNavigables(row);
  EXPECT_EQ(a->GetNavigation().Left.get(), nullptr);
  EXPECT_EQ(a->GetNavigation().Right.get(), b);
  EXPECT_EQ(b->GetNavigation().Left.get(), a);
  EXPECT_EQ(b->GetNavigation().Right.get(), c);
  EXPECT_EQ(c->GetNavigation().Right.get(), nullptr);
  EXPECT_FALSE(b->GetNavigation().Up || b->GetNavigation().Down);

  VeskoInputUtils::CreateVerticalNavigationForNavigables(row);  // replaces the horizontal links
  EXPECT_EQ(b->GetNavigation().Up.get(), a);
  EXPECT_EQ(b->GetNavigation().Down.get(), c);
  EXPECT_FALSE(b->GetNavigation().Left || b->GetNavigation().Right);

  // Here a still holds the Down link to b from the vertical chain. A chain of one must clear it,
  // so rebuilding a list that has shrunk leaves no old link behind.
  std::vector<INavigable*> single{a};
  VeskoInputUtils::CreateHorizontalNavigationForNavigables(single);
  EXPECT_FALSE(a->GetNavigation().IsValid());
  VeskoInputUtils::CreateHorizontalNavigationForNavigables({});  // nothing to do
}

TEST_F(VeskoInputUtilsTest, AutoNavigationLaysOutEachLayoutGroupFirst) {
  // Three boxes in a horizontal layout group that has not been laid out yet:
  // they all sit at the group's origin.
  auto make = [&] {
    Engine::SceneObject* row = Engine::SceneObject::Create("Row");
    row->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({300, 50});
    auto* group = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    // With width control and forced expansion off, the group places the boxes side by side but
    // leaves them 50 wide.
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    std::vector<INavigable*> boxes;
    for (int i = 0; i < 3; ++i) boxes.push_back(Box(0, 0, 50, 50, row));
    return boxes;
  };
  std::vector<INavigable*> unlaid = make();
  // The first flag asks for the layout pass and the second for wrap-around. Without the pass, each
  // box searches from its own edge, 25 from the shared centre, so the other centres lie behind it
  // in every direction.
  VeskoInputUtils::CreateAutoNavigationForNavigables(unlaid, false, false, false);
  EXPECT_FALSE(unlaid[1]->GetNavigation().IsValid());  // all on one spot: nothing lies ahead of anything

  std::vector<INavigable*> laid = make();
  VeskoInputUtils::CreateAutoNavigationForNavigables(laid, true, false, false);
  EXPECT_EQ(laid[1]->GetNavigation().Left.get(), laid[0]);
  EXPECT_EQ(laid[1]->GetNavigation().Right.get(), laid[2]);
  EXPECT_EQ(laid[0]->GetNavigation().Left.get(), nullptr);
  // The laid out boxes share one height, so seen from the top or bottom edge of the middle box its
  // neighbours' centres lie behind.
  EXPECT_FALSE(laid[1]->GetNavigation().Up || laid[1]->GetNavigation().Down);

  // With wrap-around the ends come round.
  VeskoInputUtils::CreateAutoNavigationForNavigables(laid, true, true, false);
  // Both other boxes lie behind the first one's left edge. The wrap score grows with distance, so
  // the far end is chosen and not the adjacent box.
  EXPECT_EQ(laid[0]->GetNavigation().Left.get(), laid[2]);
  EXPECT_EQ(laid[2]->GetNavigation().Right.get(), laid[0]);
}

TEST_F(VeskoInputUtilsTest, NavigatePassesOverElementsThatAreNotNavigable) {
  // a -> b -> c -> d along Right; which of them can take the selection varies.
  struct Case {
    const char* what;
    bool navigable[4];
    bool loop;  // d's right link leads back to b
    int expected;  // the selected element, -1: the selection stays as it was
  } cases[] = {
      {"the next one", {true, true, true, true}, false, 1},
      {"over one", {true, false, true, true}, false, 2},
      {"over two", {true, false, false, true}, false, 3},
      {"the chain ends first", {true, false, false, false}, false, -1},
      {"a loop of non-navigable elements ends", {true, false, false, false}, true, -1},
  };
  for (const Case& c : cases) {
    Engine::FrameLoop::ResetForTests();
    // The event system has to be made again after the reset, because the selection is set and read
    // through m_EventSystem in each case.
    SetUp();
    std::vector<BaseNavigable*> chain;
    for (int i = 0; i < 4; ++i) chain.push_back(Point(static_cast<float>(i), 0));
    std::vector<INavigable*> links(chain.begin(), chain.end());
    VeskoInputUtils::CreateHorizontalNavigationForNavigables(links);
    // Following Right from a now goes b, c, d, b and so on. With those three disabled no element
    // ever qualifies, so the walk must notice that it is repeating itself or it would never
    // return.
    if (c.loop) VeskoInputUtils::SetNavigableNeighbour(MoveDirection::Right, chain[3], chain[1]);
    // Disabling comes after linking, so the links still run through the disabled elements and the
    // walk has something to pass over.
    for (int i = 0; i < 4; ++i) chain[i]->SetEnabled(c.navigable[i]);
    m_EventSystem->SetSelectedGameObject(chain[0]->sceneObject());

    AxisEventData move(m_EventSystem);
    move.moveDir = MoveDirection::Right;
    // The move enters through the element's own handler, as an event would; the next test calls
    // Navigate directly.
    chain[0]->OnMove(move);
    // An expected -1 stands for the starting element, which was selected just before the move.
    Engine::SceneObject* expected = c.expected < 0 ? chain[0]->sceneObject() : chain[c.expected]->sceneObject();
    EXPECT_EQ(Selected(), expected) << c.what;
  }
}

// There are three ways not to move: None and a direction without a link return quietly, while a
// value outside the known directions throws. The selection must be unchanged after each, including
// after the exception.
TEST_F(VeskoInputUtilsTest, NavigateIgnoresNoneAndRefusesUnknownDirections) {
  BaseNavigable* a = Point(0, 0);
  BaseNavigable* b = Point(1, 0);
  std::vector<INavigable*> row{a, b};
  VeskoInputUtils::CreateHorizontalNavigationForNavigables(row);
  m_EventSystem->SetSelectedGameObject(a->sceneObject());
  AxisEventData move(m_EventSystem);
  move.moveDir = MoveDirection::None;
  VeskoInputUtils::Navigate(move, a);
  move.moveDir = MoveDirection::Up;  // no link that way
  VeskoInputUtils::Navigate(move, a);
  EXPECT_EQ(Selected(), a->sceneObject());
  move.moveDir = static_cast<MoveDirection>(7);
  EXPECT_THROW(VeskoInputUtils::Navigate(move, a), std::out_of_range);
  EXPECT_EQ(Selected(), a->sceneObject());
}

TEST_F(VeskoInputUtilsTest, SetNavigableNeighbourSetsOneLink) {
  BaseNavigable* target = Point(0, 0);
  BaseNavigable* other = Point(1, 0);
  for (MoveDirection d : {MoveDirection::Left, MoveDirection::Up, MoveDirection::Right, MoveDirection::Down}) {
    // Clearing the record before each pass means the count below can only come from the call under
    // test.
    target->SetNavigation({});
    VeskoInputUtils::SetNavigableNeighbour(d, target, other);
    const INavigable::SNavigation n = target->GetNavigation();
    const NavigableLink* set = d == MoveDirection::Left ? &n.Left : d == MoveDirection::Up ? &n.Up
                               : d == MoveDirection::Right ? &n.Right : &n.Down;
    EXPECT_EQ(set->get(), other) << static_cast<int>(d);
    // Double negation turns each link into 0 or 1, so a sum of 1 proves that no other side was set
    // along with the wanted one.
    EXPECT_EQ(!!n.Left + !!n.Up + !!n.Right + !!n.Down, 1) << static_cast<int>(d);
  }
  // The capture has to exist before the call with None, since that call reports its refusal
  // through a warning and not an exception.
  Testing::LogCapture log;
  target->SetNavigation({});
  VeskoInputUtils::SetNavigableNeighbour(MoveDirection::None, target, other);
  EXPECT_FALSE(target->GetNavigation().IsValid());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No direction specified, aborting."));
}

TEST_F(VeskoInputUtilsTest, LinksReadAsNoneOnceTheNeighbourIsDestroyed) {
  BaseNavigable* a = Point(0, 0);
  BaseNavigable* b = Point(1, 0);
  VeskoInputUtils::SetNavigableNeighbour(MoveDirection::Right, a, b);
  Engine::Object::DestroyImmediate(b->sceneObject());
  // The link must test as empty and not keep pointing at a destroyed element, so code following
  // links can rely on a plain check.
  EXPECT_FALSE(a->GetNavigation().Right);
}

// Runs the search, linking and default element checks on Selectables. At places a unit rectangle,
// so a search from it starts half a unit from its centre. NoNavigation sets the mode that takes an
// element out of both the search and the choice of a default.
class SelectableNavigationTest : public NavigationTesting::NavigationTest {
protected:
  static Selectable* At(float x, float y, Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Selectable", parent);
    o->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({1, 1});
    o->transform()->SetLocalPosition({x, y, 0});
    return o->AddComponent<Selectable>();
  }
  static void NoNavigation(Selectable* s) {
    Engine::UI::Navigation none;
    none.mode = Engine::UI::Navigation::Mode::None;
    s->SetNavigation(none);
  }
};

TEST_F(SelectableNavigationTest, SearchNeverReturnsAnInactiveOneOrOneWithoutNavigation) {
  Selectable* source = At(0, 0);
  Selectable* inactive = At(2, 0);
  inactive->sceneObject()->SetActive(false);
  Selectable* noNavigation = At(3, 0);
  NoNavigation(noNavigation);
  Selectable* notInteractable = At(4, 0);
  notInteractable->SetInteractable(false);
  Selectable* plain = At(6, 0);
  std::vector<Selectable*> all{source, inactive, noNavigation, notInteractable, plain};
  for (bool check : {false, true}) {
    // Measured from the source's right edge at x = 0.5, the inactive element at x = 2 would score
    // best and the one without navigation next. Both are passed over whatever the flag says. The
    // flag adds the interactable test, which moves the result from x = 4 to x = 6.
    Selectable* found = VeskoInputUtils::FindNeighbourForSelectableInDirection(source, all, {1, 0, 0}, false, check);
    EXPECT_EQ(found, check ? plain : notInteractable) << "checkNavigable " << check;
  }
}

TEST_F(SelectableNavigationTest, BuiltRecordsAreExplicitWithoutWrapAround) {
  Selectable* left = At(-2, 0);
  Selectable* middle = At(0, 0);
  Selectable* right = At(2, 0);
  Selectable* up = At(0, 2);
  std::vector<Selectable*> all{left, middle, right, up};
  VeskoInputUtils::CreateAutoNavigationForSelectables(all, false);
  const Engine::UI::Navigation& n = middle->navigation();
  EXPECT_EQ(n.mode, Engine::UI::Navigation::Mode::Explicit);
  EXPECT_FALSE(n.wrapAround);
  EXPECT_EQ(n.selectOnLeft.get(), left);
  EXPECT_EQ(n.selectOnRight.get(), right);
  EXPECT_EQ(n.selectOnUp.get(), up);
  // Nothing lies below the middle element. The left and right ones have centres level with its
  // own, half a unit behind its bottom edge, so they are not taken as a way down.
  EXPECT_EQ(n.selectOnDown.get(), nullptr);
  EXPECT_EQ(left->navigation().selectOnLeft.get(), nullptr);  // no wrap-around

  std::vector<Selectable*> column{up, middle};
  VeskoInputUtils::CreateVerticalNavigationForSelectables(column);
  EXPECT_EQ(middle->navigation().selectOnUp.get(), up);
  EXPECT_EQ(middle->navigation().selectOnLeft.get(), nullptr);
  EXPECT_EQ(up->navigation().selectOnDown.get(), middle);
  EXPECT_EQ(up->navigation().mode, Engine::UI::Navigation::Mode::Explicit);
  // The same two elements are now chained on the other axis. The one above becomes the left
  // neighbour because it comes first in the array, and the vertical links are dropped.
  VeskoInputUtils::CreateHorizontalNavigationForSelectables(column);
  EXPECT_EQ(middle->navigation().selectOnLeft.get(), up);
  EXPECT_EQ(middle->navigation().selectOnUp.get(), nullptr);
}

TEST_F(SelectableNavigationTest, DefaultElementIsTheFirstUsableSelectableInHierarchyOrder) {
  Engine::SceneObject* panel = Engine::SceneObject::Create("Panel");
  Selectable* inactive = At(0, 0, panel);
  inactive->sceneObject()->SetActive(false);
  Selectable* disabled = At(0, 0, panel);
  disabled->SetEnabled(false);
  Selectable* notInteractable = At(0, 0, panel);
  notInteractable->SetInteractable(false);
  Selectable* noNavigation = At(0, 0, panel);
  NoNavigation(noNavigation);
  Engine::SceneObject* group = Engine::SceneObject::Create("Group", panel);
  Selectable* nested = At(0, 0, group);
  // This usable sibling comes after the group. Choosing the nested element over it shows that the
  // walk goes down into a child before moving on to the next one.
  At(0, 0, panel);
  EXPECT_EQ(VeskoInputUtils::GetDefaultNavigableForTransform(panel->transform()), nested->sceneObject());
  nested->SetInteractable(false);
  // The element made usable here precedes the group in the hierarchy, so it becomes the default.
  // The ones before it are still inactive or disabled and stay skipped.
  notInteractable->SetInteractable(true);
  EXPECT_EQ(VeskoInputUtils::GetDefaultNavigableForTransform(panel->transform()), notInteractable->sceneObject());
  EXPECT_EQ(VeskoInputUtils::GetDefaultNavigableForTransform(inactive->transform()), nullptr);
  EXPECT_EQ(VeskoInputUtils::GetDefaultNavigableForTransform(nullptr), nullptr);
}

TEST(VeskoInputUtilsNamesTest, EnumValuesByName) {
  EXPECT_EQ(VeskoInputUtils::GetEnumValue(Engine::InputActionMap("UI_Core")), EInputActionMap::UI_Core);
  EXPECT_EQ(VeskoInputUtils::GetEnumValue(Engine::InputActionMap("UI_CaseFileSelectionMenu")),
            EInputActionMap::UI_CaseFileSelectionMenu);
  // Names match ignoring ASCII case, as every input name does.
  EXPECT_EQ(VeskoInputUtils::GetEnumValue(Engine::InputActionMap("ui_core")), EInputActionMap::UI_Core);
  // Digits are not read as enum values, and None is refused like an unknown name. An action map
  // has no fallback, so each of these throws.
  for (const char* bad : {"1", "None", "", "Lobby"})
    EXPECT_THROW(VeskoInputUtils::GetEnumValue(Engine::InputActionMap(bad)), std::invalid_argument) << bad;

  // Control schemes differ from maps and actions: an unknown or empty name gives KeyboardMouse and
  // does not throw. Digits count as unknown here too, while a difference in case still matches.
  struct SchemeCase {
    const char* name;
    EControlScheme expected;
  } schemes[] = {{"KeyboardMouse", EControlScheme::KeyboardMouse}, {"Touch", EControlScheme::Touch},
                 {"Gamepad", EControlScheme::Gamepad},             {"Pen", EControlScheme::Pen},
                 {"", EControlScheme::KeyboardMouse},              {"Joystick", EControlScheme::KeyboardMouse},
                 {"2", EControlScheme::KeyboardMouse},             {"gamepad", EControlScheme::Gamepad}};
  for (const SchemeCase& s : schemes)
    EXPECT_EQ(VeskoInputUtils::GetEnumValue(Engine::InputControlScheme(s.name, {})), s.expected) << s.name;

  Engine::InputActionMap map("UI_Core");
  EXPECT_EQ(VeskoInputUtils::GetEnumValue(map.AddAction("Submit")), EInputAction::Submit);
  // The action sits in the UI_Core map although its name begins with that of another menu, so the
  // value follows from the action's own name and not from the map holding it.
  EXPECT_EQ(VeskoInputUtils::GetEnumValue(map.AddAction("CaseFileSelectionMenu_ToggleInactiveTab")),
            EInputAction::CaseFileSelectionMenu_ToggleInactiveTab);
  EXPECT_THROW(VeskoInputUtils::GetEnumValue(map.AddAction("Jump")), std::invalid_argument);
  EXPECT_THROW(VeskoInputUtils::GetEnumValue(map.AddAction("0")), std::invalid_argument);
}

}  // namespace
