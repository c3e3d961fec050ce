/*
 * Checks the tree of scene objects and the lookups that walk it: finding by path, sibling order,
 * reparenting, component queries, layers and tags, and moving between scenes. The tests build
 * small trees and compare pointers, or the joined names of a list of objects. Invalid requests are
 * expected to change nothing and to leave a counted line in the log. Objects made without a parent
 * become roots of the active scene, which is why several tests can read the order of the roots
 * directly.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "support/TestSupport.h"

namespace {

using namespace Engine;
using SceneTesting::Joined;
using SceneTesting::Recorder;
using SceneTesting::Trace;

class HierarchyTest : public SceneTesting::SceneTest {};

// Joins the names without a separator, which stays readable only because its callers use
// one-letter names: "BCDA" is four objects in order.
std::string Names(const std::vector<SceneObject*>& objects) {
  std::string s;
  for (SceneObject* o : objects) s += o->name();
  return s;
}

TEST_F(HierarchyTest, FindByPath) {
  SceneObject* hub = SceneObject::Create("Hub");
  SceneObject* safe = SceneObject::Create("SafeArea", hub);
  SceneObject* panel = SceneObject::Create("Panel", safe);
  SceneObject* hidden = SceneObject::Create("Hidden", hub);
  SceneObject* deep = SceneObject::Create("Deep", hidden);
  // Deep keeps its own active flag but sits below an inactive parent, and that alone hides it from
  // Find as well.
  hidden->SetActive(false);
  // A deeper object with a root's name loses to the root.
  SceneObject* decoy = SceneObject::Create("Hub", panel);

  struct Case {
    const char* path;
    SceneObject* expected;
  };
  const Case cases[] = {
      {"Hub", hub},
      {"Hub/SafeArea/Panel", panel},
      {"/Hub/SafeArea", safe},
      {"SafeArea/Panel", panel},   // a path may start below the roots
      {"/SafeArea", nullptr},      // a leading slash means a root
      {"Hub/Hidden", nullptr},     // inactive objects are not found
      {"Hub/Hidden/Deep", nullptr},
      {"Deep", nullptr},
      {"Hub/SafeArea/Panel/Hub", decoy},
      {"Hub//SafeArea", nullptr},
      {"", nullptr},
      {"Missing", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(SceneObject::Find(c.path), c.expected) << c.path;

  // Below an object, inactive ones count.
  EXPECT_EQ(hub->FindChild("Hidden/Deep"), deep);
  // Transform offers the same path search and answers with a transform instead of an object.
  EXPECT_EQ(hub->transform()->Find("SafeArea/Panel"), panel->transform());
  EXPECT_EQ(hub->FindChild("Panel"), nullptr);  // direct children only, step by step
}

TEST_F(HierarchyTest, SiblingOrder) {
  SceneObject* parent = SceneObject::Create("P");
  // Each new child is appended, so creation order is the starting order, ABCD.
  for (const char* n : {"A", "B", "C", "D"}) SceneObject::Create(n, parent);
  EXPECT_EQ(Names(parent->children()), "ABCD");
  parent->GetChild(0)->SetAsLastSibling();
  EXPECT_EQ(Names(parent->children()), "BCDA");
  parent->GetChild(3)->SetAsFirstSibling();
  EXPECT_EQ(Names(parent->children()), "ABCD");
  // The index is the place the child has after the move: D goes from 3 to 1, and B and C shift
  // back by one, giving ADBC.
  parent->GetChild(3)->SetSiblingIndex(1);
  EXPECT_EQ(Names(parent->children()), "ADBC");
  parent->GetChild(0)->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(Names(parent->children()), "DBCA");
  // Negative values are clamped too: A goes from the last place to index 0, not to a place counted
  // from the end.
  parent->GetChild(3)->SetSiblingIndex(-5);
  EXPECT_EQ(Names(parent->children()), "ADBC");
  EXPECT_EQ(parent->FindChild("B")->GetSiblingIndex(), 2);

  // Roots are ordered within their scene the same way.
  SceneObject* other = SceneObject::Create("Q");
  // P was created first and holds index 0 among the roots, so Q starts at 1.
  EXPECT_EQ(other->GetSiblingIndex(), 1);
  other->SetAsFirstSibling();
  EXPECT_EQ(Names(SceneManager::GetActiveScene().GetRootSceneObjects()), "QP");

  Testing::LogCapture log;
  // Four children have the indexes 0 to 3, so 4 is the first one out of range: null and one error.
  EXPECT_EQ(parent->GetChild(4), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(HierarchyTest, ReparentingRulesAndNotifications) {
  SceneObject* a = SceneObject::Create("A");
  SceneObject* b = SceneObject::Create("B", a);
  SceneObject* c = SceneObject::Create("C");
  a->AddComponent<Recorder>("a");
  b->AddComponent<Recorder>("b");
  c->AddComponent<Recorder>("c");
  // Drops the Awake and OnEnable entries that adding the Recorders wrote, leaving only the
  // notifications of the move.
  Trace().clear();

  Testing::LogCapture log;
  // b is a child of a, so this would close a loop with no root. It is refused with an error, as is
  // making an object its own parent, and a stays a root.
  a->SetParent(b);  // into its own subtree
  a->SetParent(a);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);

  b->SetParent(c);
  // The moved object is told first, then the parent it left, then the one it joined.
  EXPECT_EQ(Joined(), "b.ParentChanged a.ChildrenChanged c.ChildrenChanged");
  EXPECT_TRUE(b->IsChildOf(c));
  EXPECT_EQ(a->childCount(), 0);
  // b is absent because it only changed parents and never became a root.
  EXPECT_EQ(Names(SceneManager::GetActiveScene().GetRootSceneObjects()), "AC");
}

class Marker : public Cloneable<Marker> {};
class SpecialMarker : public Cloneable<SpecialMarker, Marker> {};

TEST_F(HierarchyTest, ComponentQueries) {
  SceneObject* root = SceneObject::Create("Root");
  SceneObject* off = SceneObject::Create("Off", root);
  SceneObject* on = SceneObject::Create("On", root);
  SceneObject* leaf = SceneObject::Create("Leaf", on);
  auto* offMarker = off->AddComponent<Marker>();
  auto* leafMarker = leaf->AddComponent<SpecialMarker>();
  // Off comes before On among the children, so a search that forgot to skip inactive objects would
  // meet offMarker first.
  off->SetActive(false);

  // GetComponent looks at the object itself only, and the markers sit further down.
  EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(leaf->GetComponent<Marker>(), leafMarker);  // derived classes match
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), leafMarker);
  // With true the search includes inactive objects, so the answer changes from leafMarker to
  // offMarker, the first in child order.
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), offMarker);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
  EXPECT_EQ(leaf->GetComponentInParent<Transform>(), leaf->transform());
  // The search upwards begins at the component's own object, so it can return the very component
  // it was called on.
  EXPECT_EQ(leafMarker->GetComponentInParent<Marker>(), leafMarker);
  EXPECT_EQ(FindObjectOfType<SpecialMarker>(), leafMarker);
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
  EXPECT_EQ(TypeName(*leafMarker), "SpecialMarker");
  EXPECT_EQ(leaf->transform()->className(), "Transform");
}

TEST_F(HierarchyTest, LayersAndTags) {
  SceneObject* o = SceneObject::Create("O");
  LayerMask::SetLayerName(8, "Board");
  // Names are turned into numbers at the time of the call; the object stores the number 8, not the
  // name.
  o->SetLayer(LayerMask::NameToLayer("Board"));
  EXPECT_EQ(o->layer(), 8);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  // An unknown name adds nothing to the mask. NameToLayer gives -1 for it, which must never be
  // used as a shift count.
  EXPECT_TRUE(LayerMask::GetMask({"Board", "UI", "Nope"}).Contains(8));
  // Each layer is one bit: 8 gives 256 and 5 gives 32, together 288.
  EXPECT_EQ(LayerMask::GetMask({"Board", "UI"}).value(), (1u << 8) | (1u << 5));

  Testing::LogCapture log;
  // Layers run from 0 to 31, one for each bit of a 32-bit mask. A value outside is refused with an
  // error and the old layer 8 stays.
  o->SetLayer(32);
  o->SetLayer(-1);
  EXPECT_EQ(o->layer(), 8);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);

  o->SetTag("Player");
  EXPECT_EQ(SceneObject::FindWithTag("Player"), o);
  EXPECT_EQ(SceneObject::FindObjectsWithTag("Untagged").size(), 0u);
}

TEST_F(HierarchyTest, ScenesAndDontDestroyOnLoad) {
  SceneManager::RegisterScene("Menu", [](Scene) { SceneObject::Create("MenuRoot"); });
  SceneManager::RegisterScene("Board", [](Scene) { SceneObject::Create("BoardRoot"); });
  int loaded = 0;
  SceneManager::sceneLoaded().Add([&](Scene, LoadSceneMode) { ++loaded; });

  const Scene menu = SceneManager::LoadScene("Menu");
  SceneObject* keeper = SceneObject::Create("Keeper");
  SceneObject::Create("Child", keeper);
  // Moves the whole subtree into a scene of its own, so Child goes along without being named.
  SceneObject::DontDestroyOnLoad(keeper);
  EXPECT_EQ(keeper->scene(), SceneManager::dontDestroyOnLoadScene());
  EXPECT_EQ(keeper->GetChild(0)->scene(), SceneManager::dontDestroyOnLoadScene());
  // A Ref, not a raw pointer: it reads as null once its target is destroyed, so it can still be
  // asked after the next load.
  Ref<SceneObject> menuRoot = SceneObject::Find("MenuRoot");
  ASSERT_TRUE(menuRoot);

  // A load without a mode replaces what is open: Menu's handle turns invalid and its root is
  // destroyed, while Keeper and its child remain.
  const Scene board = SceneManager::LoadScene("Board");
  EXPECT_FALSE(menu.IsValid());
  EXPECT_FALSE(menuRoot);
  EXPECT_EQ(SceneManager::GetActiveScene(), board);
  EXPECT_NE(SceneObject::Find("Keeper/Child"), nullptr);
  // Counts Board alone; the scene that holds Keeper is not included.
  EXPECT_EQ(SceneManager::sceneCount(), 1);

  // Additive loads sit beside; the active scene stays.
  const Scene menu2 = SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene(), board);
  EXPECT_EQ(SceneObject::Find("MenuRoot")->scene(), menu2);
  // Menu, Board and the second Menu. Each load raises the event, also when the scene was loaded
  // before.
  EXPECT_EQ(loaded, 3);
  EXPECT_TRUE(SceneManager::UnloadScene("Menu"));
  EXPECT_EQ(SceneObject::Find("MenuRoot"), nullptr);

  // Moving under an object of another scene moves the object there.
  SceneObject* loose = SceneObject::Create("Loose");
  loose->SetParent(keeper);
  EXPECT_EQ(loose->scene(), SceneManager::dontDestroyOnLoadScene());

  Testing::LogCapture log;
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere").IsValid());
  EXPECT_FALSE(SceneManager::UnloadScene(SceneManager::dontDestroyOnLoadScene()));
  // Only roots can be kept this way. Together the three refused calls give two errors and one
  // warning.
  SceneObject::DontDestroyOnLoad(keeper->GetChild(0));  // not a root
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
