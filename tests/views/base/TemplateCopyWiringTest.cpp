// A copy of an in-game template keeps its wiring: every reference of the
// copy that was made with it points into the copy, every reference a
// template component holds into its template is carried over (remapped) by
// the component's copy, no raw pointer into a template survives, and the
// match screen's views find their parts.
//
// The Refs are followed with a recorder that stays current for the whole
// test (the cloner passes every Ref it makes on to it); a component's own
// Refs are those that lie inside its allocation. Raw pointers are found by
// reading the copy's words at the offsets where the template's component
// holds the same address, and that address lies inside a template object.

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"
#include "views/base/IngameViewTemplates.h"
#include "views/match/accusation/AccusationOutcomeView.h"
#include "views/match/categoryoption/SuggestionCategoryOptionView.h"
#include "views/match/infobanner/AccusationOutcomeBanner.h"
#include "views/match/infobanner/InformationBannerView.h"
#include "views/match/keyquestion/FollowUpCallToActionView.h"
#include "views/match/pickers/PickAccusationView.h"
#include "views/match/pickers/PickSuggestionView.h"
#include "views/match/pickers/SuggestionCardOptionPickerView.h"
#include "views/match/presenter/GameViewTemplate.h"
#include "views/match/preview/SuggestionPreview.h"
#include "views/match/score/GameScoreView.h"

namespace {

using Engine::Component;
using Engine::Object;
using Engine::ObjectHandle;
using Engine::RefBase;
using Engine::SceneObject;

// Every Ref alive while it is current.
class RefFollower final : public Engine::RefCapture {
public:
  void Add(RefBase* ref) override { live.insert(ref); }
  void Remove(RefBase* ref) override { live.erase(ref); }
  std::unordered_set<RefBase*> live;
};

// Where an object's bytes lie: from its most derived start over its heap block.
struct Span {
  const unsigned char* begin = nullptr;
  std::size_t size = 0;
  const Object* object = nullptr;
  bool Contains(const void* p) const {
    auto* b = static_cast<const unsigned char*>(p);
    return b >= begin && b < begin + size;
  }
};

Span SpanOf(const Object* object) {
  const void* start = dynamic_cast<const void*>(object);
  return {static_cast<const unsigned char*>(start), malloc_usable_size(const_cast<void*>(start)), object};
}

std::string PathOf(const Object* object) {
  const SceneObject* so = dynamic_cast<const SceneObject*>(object);
  std::string cls;
  if (auto* c = dynamic_cast<const Component*>(object)) {
    so = c->sceneObject();
    cls = " (" + std::string(c->className()) + ")";
  }
  std::string path;
  for (const Engine::Transform* t = so ? so->transform() : nullptr; t; t = t->parent())
    path = "/" + t->sceneObject()->name() + path;
  return (path.empty() ? std::string("?") : path) + cls;
}

void Walk(SceneObject* object, std::vector<Object*>& out) {
  out.push_back(object);
  for (Component* c : object->components()) out.push_back(c);
  for (SceneObject* child : object->children()) Walk(child, out);
}

// The template's objects and components beside their copies, by place in
// the tree.
void Pair(SceneObject* source, SceneObject* copy, std::vector<std::pair<Component*, Component*>>& components,
          std::unordered_map<ObjectHandle, ObjectHandle>& counterpart) {
  counterpart[source->handle()] = copy->handle();
  const auto& sc = source->components();
  const auto& cc = copy->components();
  for (std::size_t i = 0, j = 0; i < sc.size() && j < cc.size(); ++i) {
    const Component& original = *sc[i];
    const Component& copied = *cc[j];
    if (typeid(original) != typeid(copied)) continue;  // a component that could not be copied
    components.emplace_back(sc[i], cc[j]);
    counterpart[sc[i]->handle()] = cc[j++]->handle();
  }
  const auto& sk = source->children();
  const auto& ck = copy->children();
  for (std::size_t i = 0; i < std::min(sk.size(), ck.size()); ++i) Pair(sk[i], ck[i], components, counterpart);
}

bool IsUnder(const Object* target, const SceneObject* root) {
  const SceneObject* so = dynamic_cast<const SceneObject*>(target);
  if (auto* c = dynamic_cast<const Component*>(target)) so = c->sceneObject();
  for (const Engine::Transform* t = so ? so->transform() : nullptr; t; t = t->parent())
    if (t->sceneObject() == root) return true;
  return false;
}

class TemplateCopyWiringTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::RefCapture::SetCurrent(&follower);
    Engine::FrameLoop::ResetForTests();
    Engine::TemplateRegistry::ResetForTests();
    Engine::Screen::SetHeadlessSize(1920, 1080);
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Qzt::ResourceSystem::ResourceSystem::Init(std::make_shared<Qzt::ResourceSystem::AssetBundleResourceLoadHandler>(
        "pc",
        std::make_shared<Qzt::ResourceSystem::DefaultAssetBundleLoader>(Engine::Application::StreamingAssetsPath())));
    Vesko::View::IngameViewTemplates::Register();
  }
  void TearDown() override {
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Engine::TemplateRegistry::ResetForTests();
    Engine::Screen::ResetForTests();
    Engine::FrameLoop::ResetForTests();
    Vesko::View::ISuggestionCategoryOptionView::InstallCreator(nullptr);
    Engine::RefCapture::SetCurrent(nullptr);
  }

  // The Refs that lie inside an object's own bytes, by offset.
  std::map<std::size_t, RefBase*> OwnRefs(const Object* object) const {
    const Span span = SpanOf(object);
    std::map<std::size_t, RefBase*> refs;
    for (RefBase* ref : follower.live)
      if (span.Contains(ref)) refs[reinterpret_cast<const unsigned char*>(ref) - span.begin] = ref;
    return refs;
  }

  // The lists of Refs (a std::vector's first and end pointers, side by
  // side) that lie inside an object's own bytes, by offset.
  std::map<std::size_t, std::vector<RefBase*>> OwnRefLists(const Object* object) const {
    const Span span = SpanOf(object);
    std::map<std::size_t, std::vector<RefBase*>> lists;
    constexpr std::size_t word = sizeof(std::uintptr_t);
    for (std::size_t o = 0; o + 2 * word <= span.size; o += alignof(std::uintptr_t)) {
      std::uintptr_t first = 0, end = 0;
      std::memcpy(&first, span.begin + o, word);
      std::memcpy(&end, span.begin + o + word, word);
      if (first == 0 || end <= first || (end - first) % sizeof(RefBase) != 0) continue;
      if ((end - first) / sizeof(RefBase) > 4096) continue;
      std::vector<RefBase*> refs;
      for (std::uintptr_t a = first; a < end; a += sizeof(RefBase)) {
        auto* ref = reinterpret_cast<RefBase*>(a);
        if (!follower.live.count(ref)) {
          refs.clear();
          break;
        }
        refs.push_back(ref);
      }
      if (!refs.empty()) lists[o] = std::move(refs);
    }
    return lists;
  }

  // The copy of one template, checked; failures name the component and
  // what it points at.
  SceneObject* CopyAndCheck(const std::string& name) {
    SCOPED_TRACE(name);
    SceneObject* source = Engine::TemplateRegistry::Get(name);
    EXPECT_NE(source, nullptr);
    if (source == nullptr) return nullptr;
    // Every object of every template, for the raw-pointer check.
    std::vector<Object*> templateObjects;
    for (const std::string& other : Engine::TemplateRegistry::Names())
      if (SceneObject* root = Engine::TemplateRegistry::Get(other)) Walk(root, templateObjects);
    std::vector<Span> templateSpans;
    for (Object* o : templateObjects) templateSpans.push_back(SpanOf(o));
    std::sort(templateSpans.begin(), templateSpans.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    // The template object a word points at, or null: at its start, or at
    // one of its bases with a virtual table of its own (an interface), so
    // that stale bytes that happen to fall inside an object do not count.
    const auto inTemplate = [&](std::uintptr_t word) -> const Span* {
      auto* p = reinterpret_cast<const unsigned char*>(word);
      auto it = std::upper_bound(templateSpans.begin(), templateSpans.end(), p,
                                 [](const unsigned char* v, const Span& s) { return v < s.begin; });
      if (it == templateSpans.begin() || !std::prev(it)->Contains(p)) return nullptr;
      const Span* span = &*std::prev(it);
      if (p == span->begin) return span;
      if (word % alignof(std::uintptr_t) != 0 || p + sizeof(std::uintptr_t) > span->begin + span->size) return nullptr;
      std::uintptr_t table = 0, own = 0;
      std::memcpy(&table, p, sizeof table);
      std::memcpy(&own, span->begin, sizeof own);
      const std::uintptr_t distance = table > own ? table - own : own - table;
      return distance < (std::uintptr_t{1} << 26) ? span : nullptr;
    };

    const std::unordered_set<RefBase*> before = follower.live;
    SceneObject* copy = Engine::TemplateRegistry::Instantiate(name);
    EXPECT_NE(copy, nullptr);
    if (copy == nullptr) return nullptr;

    std::vector<Object*> copyObjects;
    Walk(copy, copyObjects);
    std::unordered_set<ObjectHandle> inCopy;
    for (Object* o : copyObjects) inCopy.insert(o->handle());
    std::vector<std::pair<Component*, Component*>> pairs;
    std::unordered_map<ObjectHandle, ObjectHandle> counterpart;
    Pair(source, copy, pairs, counterpart);
    const auto owner = [&](const RefBase* ref) -> std::string {
      for (Object* o : copyObjects)
        if (SpanOf(o).Contains(ref)) return PathOf(o);
      return "a container of the copy";
    };

    // No Ref made with the copy points outside it.
    for (RefBase* ref : follower.live) {
      if (before.count(ref)) continue;
      Object* target = ref->object();
      if (target == nullptr || inCopy.count(target->handle())) continue;
      ADD_FAILURE() << "a Ref of " << owner(ref) << " points outside the copy, at " << PathOf(target);
    }

    for (auto& [sourceComponent, copyComponent] : pairs) {
      const std::string who = PathOf(copyComponent);
      // Each Ref the template's component holds into the template is held,
      // at the same place, by the copy, pointing at the copy's counterpart.
      const auto copyRefs = OwnRefs(copyComponent);
      for (const auto& [offset, ref] : OwnRefs(sourceComponent)) {
        Object* target = ref->object();
        if (target == nullptr) continue;
        auto expected = counterpart.find(target->handle());
        if (expected == counterpart.end()) continue;  // outside the template: may stay as it is
        auto held = copyRefs.find(offset);
        Object* got = held == copyRefs.end() ? nullptr : held->second->object();
        EXPECT_TRUE(got != nullptr && got->handle() == expected->second)
            << who << " lost its reference to " << PathOf(target)
            << (got ? " (it points at " + PathOf(got) + ")" : std::string(" (null in the copy)"));
      }
      // And so are its lists of Refs.
      const auto copyLists = OwnRefLists(copyComponent);
      for (const auto& [offset, refs] : OwnRefLists(sourceComponent)) {
        auto held = copyLists.find(offset);
        const std::vector<RefBase*> none;
        const std::vector<RefBase*>& got = held == copyLists.end() ? none : held->second;
        for (std::size_t i = 0; i < refs.size(); ++i) {
          Object* target = refs[i]->object();
          if (target == nullptr) continue;
          auto expected = counterpart.find(target->handle());
          if (expected == counterpart.end()) continue;
          Object* copied = i < got.size() ? got[i]->object() : nullptr;
          EXPECT_TRUE(copied != nullptr && copied->handle() == expected->second)
              << who << " lost the reference to " << PathOf(target) << " from its list at byte " << offset;
        }
      }
      // No raw pointer the template's component holds into a template
      // survives in the copy (the words of a heap block past the object's
      // end are stale, so only a word the copy holds alike counts).
      const Span s = SpanOf(sourceComponent);
      const Span c = SpanOf(copyComponent);
      const std::size_t size = std::min(s.size, c.size);
      for (std::size_t o = 0; o + sizeof(std::uintptr_t) <= size; o += alignof(std::uintptr_t)) {
        std::uintptr_t sw = 0, cw = 0;
        std::memcpy(&sw, s.begin + o, sizeof sw);
        std::memcpy(&cw, c.begin + o, sizeof cw);
        const Span* into = cw != 0 && cw == sw ? inTemplate(cw) : nullptr;
        if (into != nullptr)
          ADD_FAILURE() << who << " keeps a raw pointer to " << PathOf(into->object) << " at byte " << o;
      }
    }
    return copy;
  }

  // The parts a copy's view of type V finds: the targets of its own Refs
  // that lie under the view's own object.
  template <class Part>
  int PartsUnder(const Component* view) const {
    int n = 0;
    for (const auto& [offset, ref] : OwnRefs(view)) {
      Object* target = ref->object();
      if (target && dynamic_cast<Part*>(target) && IsUnder(target, view->sceneObject())) ++n;
    }
    return n;
  }

  RefFollower follower;
};

TEST_F(TemplateCopyWiringTest, EveryInGameTemplatesCopyKeepsItsWiring) {
  for (const std::string& name : Vesko::View::IngameViewTemplates::Names()) {
    SceneObject* copy = CopyAndCheck(name);
    if (copy) Object::DestroyImmediate(copy);
  }
}

// The match screen's views, in the presenter's copy, reach their own parts.
TEST_F(TemplateCopyWiringTest, TheMatchScreensViewsFindTheirParts) {
  using namespace Vesko::View;
  SceneObject* presenter = CopyAndCheck(GameViewTemplate::kTemplateName);
  ASSERT_NE(presenter, nullptr);
  const auto one = [&](auto* typed) {
    using T = std::remove_pointer_t<decltype(typed)>;
    T* view = presenter->GetComponentInChildren<T>(true);
    EXPECT_NE(view, nullptr) << typeid(T).name();
    return view;
  };
  for (Component* picker : {static_cast<Component*>(one(static_cast<PickSuggestionView*>(nullptr))),
                            static_cast<Component*>(one(static_cast<PickAccusationView*>(nullptr)))}) {
    if (picker == nullptr) continue;
    SCOPED_TRACE(std::string(picker->className()));
    EXPECT_GE(PartsUnder<SuggestionCardOptionPickerView>(picker), 1) << "the card list";
    EXPECT_GE(PartsUnder<SuggestionPreview>(picker), 1) << "the preview";
    EXPECT_GE(PartsUnder<Vesko::UI::VeskoButton>(picker), 1) << "the submit button";
  }
  if (auto* outcome = one(static_cast<AccusationOutcomeView*>(nullptr))) {
    EXPECT_EQ(PartsUnder<AccusationOutcomeBanner>(outcome), 1) << "the outcome's banner";
    auto* banner = dynamic_cast<AccusationOutcomeBanner*>(outcome->Banner());
    ASSERT_NE(banner, nullptr);
    EXPECT_GE(PartsUnder<Engine::UI::TextLabel>(banner), 1) << "the banner's words";
    EXPECT_GE(PartsUnder<Engine::UI::Image>(banner), 1) << "the banner's stamp";
  }
  if (auto* score = one(static_cast<GameScoreView*>(nullptr))) {
    EXPECT_EQ(PartsUnder<AccusationOutcomeBanner>(score), 1) << "the score's banner";
    EXPECT_EQ(PartsUnder<Vesko::UI::VeskoButton>(score), 2) << "compare and main menu";
  }
  if (auto* followUp = one(static_cast<FollowUpCallToActionView*>(nullptr))) {
    EXPECT_EQ(PartsUnder<InformationBannerView>(followUp), 1) << "the follow-up's banner";
    EXPECT_EQ(PartsUnder<Engine::UI::TextLabel>(followUp), 2) << "its title and text";
  }
  Object::DestroyImmediate(presenter);
}

}  // namespace
