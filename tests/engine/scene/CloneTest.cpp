/*
 * Checks what Instantiate and the TemplateRegistry produce from an object tree. The tests build a
 * source, copy it and compare the two: references inside the tree must lead to the copy's own
 * parts, references leading out of it must stay, and only the copies may wake. Further tests cover
 * placement under a parent, lookup of templates by name or class, the recording of Refs during a
 * copy, and the padding bytes of components. Failures are expected as a null result or a left-out
 * component, plus a logged error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/math/Quat.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRegistry.h"
#include "support/TestSupport.h"

namespace {

using namespace Engine;
using SceneTesting::Joined;
using SceneTesting::Recorder;
using SceneTesting::Trace;

class CloneTest : public SceneTesting::SceneTest {};

// Keeps Refs in the places where a copy has to find them: plain members, elements of a vector, and
// the capture of a stored lambda.
class Link : public Cloneable<Link> {
public:
  int value = 0;
  Ref<SceneObject> object;
  Ref<Link> peer;
  Ref<Transform> transformRef;
  std::vector<Ref<Link>> list;
  std::function<SceneObject*()> lookup;  // a Ref captured by a lambda is a Ref too

  // The static list lives as long as the process and holds raw pointers, so a test must clear it
  // before it counts, or it sees Links from earlier on.
  static std::vector<Link*>& Woken() {
    static std::vector<Link*> woken;
    return woken;
  }

protected:
  void Awake() override { Woken().push_back(this); }
};

// Derives from Component directly instead of through Cloneable, so Instantiate has no way to copy
// it and must go on without it.
class NotCloneable : public Component {};

TEST_F(CloneTest, InternalRefsFollowTheCopyAndExternalOnesStay) {
  SceneObject* outside = SceneObject::Create("Outside");
  auto* outsideLink = outside->AddComponent<Link>();

  SceneObject* root = SceneObject::Create("Card");
  SceneObject* face = SceneObject::Create("Face", root);
  face->SetTag("Face");
  face->SetLayer(5);
  face->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
  SceneObject* hiddenBack = SceneObject::Create("Back", root);
  hiddenBack->SetActive(false);
  auto* rootLink = root->AddComponent<Link>();
  auto* faceLink = face->AddComponent<Link>();
  auto* backLink = hiddenBack->AddComponent<Link>();
  rootLink->value = 7;
  rootLink->object = face;
  rootLink->peer = faceLink;
  rootLink->transformRef = face->transform();
  // Mixes an internal, an external and an inactive internal target, so the copy must decide for
  // each element whether to redirect it.
  rootLink->list = {faceLink, outsideLink, backLink};
  // The lambda must capture a Ref: a raw pointer in the capture would keep pointing at the
  // source's face after copying.
  Ref<SceneObject> faceRef = face;
  rootLink->lookup = [faceRef] { return faceRef.get(); };
  faceLink->object = root;
  faceLink->peer = outsideLink;

  // Adding the source's Links has already filled the list; from here on only the copy's wake-ups
  // count.
  Link::Woken().clear();
  SceneObject* copy = Instantiate(root);
  ASSERT_NE(copy, nullptr);
  // Only the root's name gets the suffix; the child below is still called plain "Face".
  EXPECT_EQ(copy->name(), "Card(Clone)");
  ASSERT_EQ(copy->childCount(), 2);
  SceneObject* copyFace = copy->GetChild(0);
  SceneObject* copyBack = copy->GetChild(1);
  EXPECT_EQ(copyFace->name(), "Face");
  EXPECT_EQ(copyFace->tag(), "Face");
  EXPECT_EQ(copyFace->layer(), 5);
  EXPECT_EQ(copyFace->transform()->localPosition(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_FALSE(copyBack->activeSelf());

  auto* copyLink = copy->GetComponent<Link>();
  auto* copyFaceLink = copyFace->GetComponent<Link>();
  auto* copyBackLink = copyBack->GetComponent<Link>();
  ASSERT_TRUE(copyLink && copyFaceLink && copyBackLink);
  EXPECT_NE(copyLink, rootLink);
  EXPECT_EQ(copyLink->value, 7);
  EXPECT_EQ(copyLink->object.get(), copyFace);
  EXPECT_EQ(copyLink->peer.get(), copyFaceLink);
  EXPECT_EQ(copyLink->transformRef.get(), copyFace->transform());
  ASSERT_EQ(copyLink->list.size(), 3u);
  EXPECT_EQ(copyLink->list[0].get(), copyFaceLink);
  EXPECT_EQ(copyLink->list[1].get(), outsideLink);
  EXPECT_EQ(copyLink->list[2].get(), copyBackLink);
  // The copied lambda answers with the copy's face, so the Ref inside its capture was redirected
  // like the members.
  EXPECT_EQ(copyLink->lookup(), copyFace);
  EXPECT_EQ(copyFaceLink->object.get(), copy);
  EXPECT_EQ(copyFaceLink->peer.get(), outsideLink);
  // The source is untouched.
  EXPECT_EQ(rootLink->peer.get(), faceLink);
  EXPECT_EQ(rootLink->lookup(), face);

  // The copy wakes as a new object; inactive parts do not.
  EXPECT_EQ(Link::Woken(), (std::vector<Link*>{copyLink, copyFaceLink}));

  Testing::LogCapture log;
  // Added after the first copy, so that one was made without errors in the way. Here the component
  // is dropped and named in the log, while the Link on the same object is still copied.
  face->AddComponent<NotCloneable>();
  SceneObject* second = Instantiate(root);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "NotCloneable"));
  EXPECT_EQ(second->GetChild(0)->GetComponent<NotCloneable>(), nullptr);
  EXPECT_NE(second->GetChild(0)->GetComponent<Link>(), nullptr);
}

TEST_F(CloneTest, PlacementUnderParents) {
  SceneObject* source = SceneObject::Create("S");
  source->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
  SceneObject* parent = SceneObject::Create("Parent");
  parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
  // The parent is moved as well as turned, so keeping the local pose and keeping the world pose
  // give clearly different positions.
  parent->transform()->SetLocalRotation(Quat::Euler(0.0f, 90.0f, 0.0f));

  // Without the third argument the local position is kept, so the copy's place in the world
  // follows the parent.
  SceneObject* local = Instantiate(source, parent);
  EXPECT_EQ(local->parent(), parent);
  EXPECT_EQ(local->transform()->localPosition(), Vector3(1.0f, 0.0f, 0.0f));

  // With true the world position is kept: the copy stays at x = 1 although its parent stands at x
  // = 10.
  SceneObject* world = Instantiate(source, parent, true);
  const Vector3 p = world->transform()->position();
  EXPECT_NEAR(p.x, 1.0f, 1e-5f);
  EXPECT_NEAR(p.z, 0.0f, 1e-5f);

  // Without a parent it lands at the source's world pose.
  SceneObject* nested = SceneObject::Create("Nested", parent);
  // The parent's turn of 90 degrees about Y carries local +z onto world +x, so the object stands
  // at x = 10 + 2 = 12, and the free copy must land there.
  nested->transform()->SetLocalPosition({0.0f, 0.0f, 2.0f});
  SceneObject* free = Instantiate(nested);
  EXPECT_EQ(free->parent(), nullptr);
  EXPECT_NEAR(free->transform()->position().x, 12.0f, 1e-5f);

  Instantiate(source, parent);
  // The four children are local, world, nested and this last copy, which was appended at index 3.
  // The source and the free copy have no parent.
  EXPECT_EQ(parent->childCount(), 4);
  EXPECT_EQ(parent->GetChild(3)->name(), "S(Clone)");
}

class Deck : public Cloneable<Deck> {};
// A FancyDeck is also a Deck, so a lookup that accepted derived classes could answer a request for
// Deck with it.
class FancyDeck : public Cloneable<FancyDeck, Deck> {};

TEST_F(CloneTest, TemplatesStayAsleepAndAreFoundByExactClass) {
  int builds = 0;
  // Registering a function defers the work: it runs at the first Instantiate, and its result
  // serves as the template from then on, so two copies cost one build.
  TemplateRegistry::Register("Card", [&] {
    ++builds;
    SceneObject* card = SceneObject::Create("Card");
    card->AddComponent<Recorder>("tpl");
    SceneObject::Create("Face", card);
    return card;
  });
  TemplateRegistry::Register("Fancy", [] {
    SceneObject* d = SceneObject::Create("FancyDeck");
    d->AddComponent<FancyDeck>();
    return d;
  });
  SceneObject* plain = SceneObject::Create("PlainDeck");
  plain->AddComponent<Deck>();
  // Registering an existing object makes that very object the template, as the lookup for Deck
  // below returns the same pointer.
  TemplateRegistry::Register("Plain", plain);
  EXPECT_EQ(SceneObject::Find("PlainDeck"), nullptr);  // taken out of the scene
  EXPECT_EQ(builds, 0);

  SceneObject* a = TemplateRegistry::Instantiate("Card");
  SceneObject* b = TemplateRegistry::Instantiate("Card");
  EXPECT_EQ(builds, 1);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->name(), "Card(Clone)");
  EXPECT_NE(a->FindChild("Face"), nullptr);
  // Only the copies woke; the template never does, nor is it found.
  EXPECT_EQ(Joined(), "tpl.Awake tpl.OnEnable tpl.Awake tpl.OnEnable");
  Step();
  // Passing true includes inactive objects, and still only the two copies are found, not the
  // template's own Recorder.
  EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
  EXPECT_EQ(SceneObject::Find("Card"), nullptr);

  EXPECT_EQ(TemplateRegistry::FindWithComponent<Deck>(), plain);
  // Returns the component on the new copy rather than the object that holds it.
  Deck* deck = TemplateRegistry::InstantiateWithComponent<Deck>();
  ASSERT_NE(deck, nullptr);
  EXPECT_EQ(typeid(*deck), typeid(Deck));
  FancyDeck* fancy = TemplateRegistry::InstantiateWithComponent<FancyDeck>();
  ASSERT_NE(fancy, nullptr);
  EXPECT_EQ(fancy->name(), "FancyDeck(Clone)");

  Testing::LogCapture log;
  EXPECT_EQ(TemplateRegistry::Instantiate("Missing"), nullptr);
  EXPECT_EQ(TemplateRegistry::InstantiateWithComponent<Link>(), nullptr);
  // A builder may return null. Registering it logs nothing; the error comes when it is first used,
  // the third after the unknown name and the class no template has.
  TemplateRegistry::Register("Empty", [] { return static_cast<SceneObject*>(nullptr); });
  EXPECT_EQ(TemplateRegistry::Instantiate("Empty"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

// A recorder current around Instantiate hears of every Ref the copy is made
// with, as the cloner's own does (a tool that checks copies follows them).
TEST_F(CloneTest, AnOuterRefRecorderHearsOfTheCopysRefs) {
  // Remove has to be handled as well as Add: a Ref that is destroyed during the copy would
  // otherwise leave a dangling address in the set.
  struct Recording final : RefCapture {
    void Add(RefBase* ref) override { refs.insert(ref); }
    void Remove(RefBase* ref) override { refs.erase(ref); }
    std::set<RefBase*> refs;
  } recording;
  SceneObject* root = SceneObject::Create("Card");
  SceneObject* face = SceneObject::Create("Face", root);
  auto* link = root->AddComponent<Link>();
  link->object = face;
  link->list = {link, link};

  // Set only around the copy, so the source's Refs are not recorded. It must be reset before
  // recording goes out of scope, as the current recorder is held by pointer.
  RefCapture::SetCurrent(&recording);
  SceneObject* copy = Instantiate(root);
  RefCapture::SetCurrent(nullptr);
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<Link>();
  // The empty Refs, peer and transformRef, are expected as well: being made is what counts, not
  // having a target. Extra Refs in the recording would not fail the test.
  std::set<RefBase*> expected = {&copied->object, &copied->peer, &copied->transformRef, &copied->list[0],
                                 &copied->list[1]};
  for (RefBase* ref : expected) EXPECT_TRUE(recording.refs.count(ref)) << "a Ref of the copy was not heard of";
}

}  // namespace

namespace {

// Two flags, then six bytes of padding before the pointer-aligned member.
class Padded : public Engine::Cloneable<Padded> {
public:
  bool first = true;
  bool second = false;
  std::uint64_t after = 7;
};

// The bytes between the flags and the next member (some, as asserted).
std::vector<unsigned char> Padding(const Padded& padded) {
  const auto* from = reinterpret_cast<const unsigned char*>(&padded.second) + 1;
  const auto* to = reinterpret_cast<const unsigned char*>(&padded.after);
  // Two pointers select the vector's range constructor here, so the result holds the bytes between
  // them, not the addresses.
  return {from, to};
}

// A freed block of the object's size, full of a pointer's worth of bytes:
// the allocator hands it out again for the next object of that size.
void DirtyTheHeap() {
  // Any value but zero would serve, since the test expects zeros and must notice bytes left over
  // from the block.
  constexpr unsigned char kStale = 0xAB;
  auto* block = static_cast<unsigned char*>(::operator new(sizeof(Padded)));
  std::memset(block, kStale, sizeof(Padded));
  ::operator delete(block);
}

}  // namespace

// An object's padding starts zeroed and its copy's too, whatever the heap
// held before: a check of a copy's bytes reads no stale pointer there.
TEST_F(CloneTest, PaddingBetweenMembersHoldsNoStaleBytesOfTheHeap) {
  SceneObject* holder = SceneObject::Create("Holder");
  // Comes after the holder is created, so that the holder's own allocations cannot use up the
  // dirty block before the component gets its memory.
  DirtyTheHeap();
  Padded* made = holder->AddComponent<Padded>();
  ASSERT_NE(made, nullptr);
  // Without any padding the comparison below would set two empty vectors side by side and pass
  // without checking a byte.
  ASSERT_FALSE(Padding(*made).empty());
  EXPECT_EQ(Padding(*made), std::vector<unsigned char>(Padding(*made).size(), 0));
  TemplateRegistry::Register("PaddedHolder", holder);
  // The first block may now be in use by made, so the copy needs a dirty one of its own.
  DirtyTheHeap();
  Padded* copy = TemplateRegistry::InstantiateWithComponent<Padded>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Padding(*copy), std::vector<unsigned char>(Padding(*copy).size(), 0));
}
