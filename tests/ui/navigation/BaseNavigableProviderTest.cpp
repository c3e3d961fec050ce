/*
 * Checks how a navigation provider decides whether to take over from another one, which elements
 * it offers, and where it sends the selection when the selected element is lost. Stub types
 * declared before the tests play the other kinds of provider that HasPriorityOver has to tell
 * apart. The tests on selection build small scenes with the fixture's Point and read the outcome
 * from the event system that the fixture makes current. The last two tests turn to the elements
 * themselves: when one counts as navigable, and which links a clone ends up with.
 */
#include "ui/navigation/BaseNavigableProvider.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "NavigationTestSupport.h"
#include "engine/scene/Instantiate.h"
#include "ui/menus/Menu.h"
#include "ui/navigation/NavigationKeepingTypes.h"
#include "ui/navigation/VeskoInputUtils.h"

using namespace Vesko::UI::Input;
using Engine::SceneObject;

namespace {

class BaseNavigableProviderTest : public NavigationTesting::NavigationTest {};

// An open popup that provides navigation: a menu of some concrete kind.
class PopupProvider : public Vesko::UI::MenuSystem::Menu, public INavigableProvider {
public:
  // These bodies only make the class concrete. The priority test passes the object as the other
  // provider and relies on its type, not on what these return.
  void SetupNavigation() override {}
  std::vector<INavigable*> GetNavigables() override { return {}; }
  SceneObject* GetDefaultNavigable() override { return nullptr; }
  SceneObject* GetTrackedNavigable() override { return nullptr; }
  void SetActiveProvider(bool) override {}
  void UpdateTrackedNavigable(SceneObject*) override {}
  bool HasPriorityOver(const INavigableProvider*) const override { return true; }
  void HandleSelectionLost(INavigable*) override {}
};
class ConfirmPopupProvider : public PopupProvider {};

// A provider type registered as keeping navigation, and a subclass of it.
class KeepingProvider : public Engine::Cloneable<KeepingProvider, BaseNavigableProvider> {};
// Its typeid differs from KeepingProvider's, so a lookup by exact type misses it even though it
// derives from the registered class.
class KeepingProviderVariant : public Engine::Cloneable<KeepingProviderVariant, KeepingProvider> {};

TEST_F(BaseNavigableProviderTest, TakesNavigationFromAnyProviderButMenusAndRegisteredExactTypes) {
  NavigationKeepingTypes::Register(typeid(KeepingProvider));
  NavigationKeepingTypes::Register(typeid(KeepingProvider));  // once is enough
  auto* self = SceneObject::Create("Self")->AddComponent<BaseNavigableProvider>();
  auto* view = SceneObject::Create("View")->AddComponent<BaseNavigableProvider>();
  auto* keeping = SceneObject::Create("Keeping")->AddComponent<KeepingProvider>();
  auto* variant = SceneObject::Create("Variant")->AddComponent<KeepingProviderVariant>();
  PopupProvider popup;
  ConfirmPopupProvider confirm;
  struct Case {
    const char* what;
    const INavigableProvider* other;
    bool expected;
  } cases[] = {
      {"no current provider", nullptr, true},
      {"another plain provider", view, true},
      {"itself", self, true},
      {"a menu", &popup, false},
      {"a subclass of a menu kind (menus are tested by derivation)", &confirm, false},
      {"a registered type", keeping, false},
      {"a subclass of a registered type (exact types only)", variant, true},
  };
  // The question is put to the plain provider each time, so only the type of the other one can
  // change the answer.
  for (const Case& c : cases) EXPECT_EQ(self->HasPriorityOver(c.other), c.expected) << c.what;
  EXPECT_TRUE(NavigationKeepingTypes::IsRegistered(typeid(KeepingProvider)));
  EXPECT_FALSE(NavigationKeepingTypes::IsRegistered(typeid(KeepingProviderVariant)));
}

TEST_F(BaseNavigableProviderTest, NavigablesAreThoseOnItsObjectAndActiveChildren) {
  SceneObject* root = SceneObject::Create("Panel");
  auto* provider = root->AddComponent<BaseNavigableProvider>();
  auto* own = root->AddComponent<BaseNavigable>();
  BaseNavigable* child = Point(0, 0, root);
  BaseNavigable* grandChild = Point(0, 1, child->sceneObject());
  BaseNavigable* hidden = Point(0, 2, root);
  hidden->sceneObject()->SetActive(false);
  Point(5, 5);  // elsewhere
  // Vector equality also checks the order: the provider's own element comes first, then a child
  // before its own child.
  EXPECT_EQ(provider->GetNavigables(), (std::vector<INavigable*>{own, child, grandChild}));

  EXPECT_EQ(provider->GetDefaultNavigable(), nullptr);
  EXPECT_FALSE(provider->IsActiveProvider());
  provider->SetActiveProvider(true);
  EXPECT_TRUE(provider->IsActiveProvider());
  provider->UpdateTrackedNavigable(child->sceneObject());
  EXPECT_EQ(provider->GetTrackedNavigable(), child->sceneObject());
  // Destroying at once lets the next line see the emptied reference without running a frame.
  Engine::Object::DestroyImmediate(child->sceneObject());
  EXPECT_EQ(provider->GetTrackedNavigable(), nullptr);  // held weakly
}

TEST_F(BaseNavigableProviderTest, ALostSelectionMovesToTheElementFoundFromItsPlace) {
  // A column of three; the middle one is selected, then switched off.
  SceneObject* root = SceneObject::Create("Panel");
  auto* provider = root->AddComponent<BaseNavigableProvider>();
  BaseNavigable* top = Point(0, 2, root);
  BaseNavigable* middle = Point(0, 0, root);
  BaseNavigable* bottom = Point(0, -2, root);
  m_EventSystem->SetSelectedGameObject(middle->sceneObject());
  // The provider keeps its own record of the selected element, so the test sets it alongside the
  // event system's selection.
  provider->UpdateTrackedNavigable(middle->sceneObject());
  middle->sceneObject()->SetActive(false);

  provider->HandleSelectionLost(middle);
  EXPECT_EQ(Selected(), top->sceneObject());  // up is searched first

  top->sceneObject()->SetActive(false);  // no longer among the navigables
  // The search now starts at (0, 2), where nothing lies above. Going down, the middle element at
  // distance 2 is inactive and not offered, so the bottom one at distance 4 is taken.
  provider->HandleSelectionLost(top);
  EXPECT_EQ(Selected(), bottom->sceneObject());

  provider->HandleSelectionLost(nullptr);
  EXPECT_EQ(Selected(), bottom->sceneObject());

  // Nothing to move to: the selection stays as it is.
  bottom->sceneObject()->SetActive(false);
  provider->HandleSelectionLost(bottom);
  EXPECT_EQ(Selected(), bottom->sceneObject());
}

TEST_F(BaseNavigableProviderTest, BaseNavigableIsNavigableWhileActiveAndEnabled) {
  BaseNavigable* n = Point(0, 0);
  EXPECT_TRUE(n->IsNavigable());
  EXPECT_EQ(n->AsScenode(), n->sceneObject());
  n->SetEnabled(false);
  EXPECT_FALSE(n->IsNavigable());
  // Enabling it again first makes the inactive object the only possible reason for the last
  // result.
  n->SetEnabled(true);
  n->sceneObject()->SetActive(false);
  EXPECT_FALSE(n->IsNavigable());
}

TEST_F(BaseNavigableProviderTest, ACloneOfALinkedGroupLinksToItsOwnElements) {
  SceneObject* row = SceneObject::Create("Row");
  BaseNavigable* a = Point(0, 0, row);
  BaseNavigable* b = Point(1, 0, row);
  BaseNavigable* outside = Point(9, 9);
  VeskoInputUtils::SetNavigableNeighbour(Engine::UI::MoveDirection::Right, a, b);
  VeskoInputUtils::SetNavigableNeighbour(Engine::UI::MoveDirection::Up, a, outside);

  SceneObject* copy = Engine::Instantiate(row);
  // The clone's children are fetched by index, which relies on them keeping the order in which a
  // and b were created.
  auto* copyA = copy->GetChild(0)->GetComponent<BaseNavigable>();
  auto* copyB = copy->GetChild(1)->GetComponent<BaseNavigable>();
  EXPECT_EQ(copyA->GetNavigation().Right.get(), copyB);
  EXPECT_EQ(copyA->GetNavigation().Up.get(), outside);  // links out of the group stay
  // Cloning must redirect the links in the copy alone; the source row still points at its own b.
  EXPECT_EQ(a->GetNavigation().Right.get(), b);
}

}  // namespace
