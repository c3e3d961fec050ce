// The menu factory and registry: the registry's choice of entry by name and
// variant, the factory's template loads under the caller's context and its
// placement of the new menu, what happens to a name the registry lacks (an
// exception; logged and null for the callers that must not throw), to a
// template that does not load and to a name without a class; and the
// transition registry's exact-class keys.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "MenuTraceSupport.h"
#include "core/errors/MissingReferenceException.h"
#include "engine/assets/DataAsset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/feedback/Feedback.h"
#include "support/TestSupport.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuRegistry.h"
#include "ui/menus/TransitionRegistry.h"

namespace MenuTesting {
namespace {

using Vesko::UI::MenuSystem::GenericPopup;
using Vesko::UI::MenuSystem::MenuRegistryEntry;
using Vesko::UI::MenuSystem::TransitionRegistry;
using EVariant = MenuFactory::EMenuType;
using Strings = std::vector<std::string>;

// An entry lists path, collection, name and variant, and the variant is Default when left out. In
// "Default when the variant has none" the Steam entry comes first and has to be passed over for
// the later Default one, so position decides only between entries that fit equally well.
TEST(MenuRegistry, TheFirstEntryOfThePreferredVariantElseTheFirstDefaultOneElseNone) {
  struct Case {
    const char* what;
    std::vector<MenuRegistryEntry> entries;
    EVariant preferred;
    const char* expectedPath;  // null: none
  };
  const std::vector<Case> cases = {
      {"the preferred variant over Default", {{"default", "menus", "M"}, {"touch", "menus", "M", EVariant::Mobile}},
       EVariant::Mobile, "touch"},
      {"Default when the variant has none", {{"desktop", "menus", "M", EVariant::Steam}, {"default", "menus", "M"}},
       EVariant::Mobile, "default"},
      {"another variant only", {{"desktop", "menus", "M", EVariant::Steam}}, EVariant::Mobile, nullptr},
      {"the first of two alike", {{"first", "menus", "M", EVariant::Steam}, {"second", "menus", "M", EVariant::Steam}},
       EVariant::Steam, "first"},
      {"names compare exactly", {{"lower", "menus", "m"}, {"prefixed", "menus", "MM"}}, EVariant::Steam, nullptr},
      {"other names are not looked at", {{"other", "menus", "N", EVariant::Steam}, {"mine", "menus", "M"}},
       EVariant::Steam, "mine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuRegistry registry;
    registry.m_Menus = c.entries;
    const MenuRegistryEntry* entry = registry.GetEntry("M", c.preferred);
    // An expected path of null stands for no entry at all: GetEntry reports that with a null
    // pointer and does not throw. The exception comes from the factory, as
    // ANameTheRegistryLacksThrowsAndMakesNothing shows.
    if (!c.expectedPath) {
      EXPECT_EQ(entry, nullptr);
    } else {
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->Path(), c.expectedPath);
    }
  }
}

TEST(MenuRegistry, ReadsFromItsContentFileWithVariantsByName) {
  // The type is registered before Parse meets its name in the "$type" field, as the text itself
  // carries nothing but that name.
  MenuRegistry::RegisterType();
  std::string error;
  auto asset = Engine::DataAsset::Parse(R"({
    "$type": "Vesko.UI.MenuSystem.MenuRegistry, Vesko",
    "m_Menus": [
      {"m_Path": "Prefabs/UI/Menus/GenericPopup", "m_AssetBundle": "menus", "m_AssetName": "GenericPopup",
       "m_MenuType": "Default"},
      {"m_Path": "Prefabs/UI/Menus/Touch/GenericPopup", "m_AssetBundle": "menus", "m_AssetName": "GenericPopup",
       "m_MenuType": "Mobile"}
    ]})",
                                        "MenuRegistry", error);
  // A cast from a null pointer is null too, so the one assertion below covers both a failed parse
  // and an asset of another class.
  auto registry = std::dynamic_pointer_cast<MenuRegistry>(asset);
  ASSERT_NE(registry, nullptr) << error;
  ASSERT_EQ(registry->m_Menus.size(), 2u);
  EXPECT_EQ(registry->GetEntry("GenericPopup", EVariant::Mobile)->Path(), "Prefabs/UI/Menus/Touch/GenericPopup");
  // No entry is marked Steam, so the lookup falls back to the Default one. Mobile above finds its
  // own entry although the Default one stands before it.
  EXPECT_EQ(registry->GetEntry("GenericPopup", EVariant::Steam)->Path(), "Prefabs/UI/Menus/GenericPopup");
}

// The tests on this fixture run once as Steam and once as Mobile. The parameter goes to the menu
// system's constructor, so the variant is settled before a test body begins.
class MenuFactoryTest : public ::testing::TestWithParam<EVariant> {
protected:
  MenuFactoryTest() : menus(GetParam()) {}
  MenuTestSystem menus;
};

TEST_P(MenuFactoryTest, InitTakesTheInstallersVariantAndLoadsTheRegistryForTheWholeRun) {
  MenuFactory fresh(GetParam());
  // The constructor's argument does not show until Init. In the Mobile run both values are the
  // same, so it is the Steam run that proves Init changes the type.
  EXPECT_EQ(fresh.MenuType(), EVariant::Mobile) << "until Init";
  // Drops the loads that were recorded while the fixture was set up, so the single load counted
  // below is the one made by fresh.Init().
  menus.content->loads.clear();
  fresh.Init();
  EXPECT_EQ(fresh.MenuType(), GetParam());
  // Init also makes the new factory the shared instance in place of the fixture's, so static calls
  // would go to it from here on.
  EXPECT_EQ(MenuFactory::Instance(), &fresh);
  ASSERT_EQ(menus.content->loads.size(), 1u);
  EXPECT_EQ(menus.content->loads[0].path, "Prefabs/UI/MenuRegistry");
  EXPECT_EQ(menus.content->loads[0].collection, "menus");
  EXPECT_EQ(menus.content->loads[0].contextTag, "global");
  EXPECT_EQ(fresh.Registry(), menus.content->registry);
}

TEST_P(MenuFactoryTest, AMenuIsMadeFromItsTemplateUnderTheCallersContextAndStretchedOverTheManagersCanvas) {
  menus.AddContent(GenericPopup::kMenuName);
  auto popup = MenuFactory::CreateInstance<GenericPopup>("ingame");
  ASSERT_NE(popup, nullptr);
  // An entry in Made is the menu's name followed by the context tag it was loaded under. That tag
  // matters to the caller, as content is released by tag.
  EXPECT_EQ(menus.Made(), Strings{"GenericPopup ingame"});
  EXPECT_FALSE(popup->IsOpen()) << "made, not shown";
  EXPECT_FALSE(popup->sceneObject()->activeSelf()) << "hidden until shown";
  Engine::SceneObject* object = popup->sceneObject();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->parent(), menus.manager.sceneObject());
  // The four parts are of unrelated types, so they are cast to const void pointers to fit into one
  // list.
  for (const auto* part : {static_cast<const void*>(popup->canvas()), static_cast<const void*>(popup->canvasGroup()),
                           static_cast<const void*>(popup->canvasScaler()), static_cast<const void*>(popup->raycaster())})
    EXPECT_NE(part, nullptr) << "added when the template lacks it";
  const Engine::UI::RectTransform* rect = popup->rectTransform();
  ASSERT_NE(rect, nullptr);
  // Anchors at 0 and 1 with all offsets at 0 make the rectangle as large as its parent's, whatever
  // size the canvas has. The scale is checked as well, since a scale other than 1 would spoil that
  // fit.
  EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(rect->anchorMax(), Engine::Vector2(1.0f, 1.0f));
  EXPECT_EQ(rect->offsetMin(), Engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(rect->offsetMax(), Engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(rect->localScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));

  // Under a given parent, left as the template has it.
  Engine::SceneObject* parent = Engine::SceneObject::Create("Parent", menus.manager.sceneObject());
  parent->AddComponent<Engine::UI::RectTransform>();
  auto child = MenuFactory::CreateInstance<GenericPopup>("frontend", parent);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->sceneObject()->parent(), parent);
  // Stretching belongs to menus placed directly under the manager. With a parent given, the
  // factory keeps the template's anchors, so the caller stays in charge of the layout.
  EXPECT_NE(child->rectTransform()->anchorMax(), Engine::Vector2(1.0f, 1.0f));
  EXPECT_EQ(menus.Made(), (Strings{"GenericPopup ingame", "GenericPopup frontend"}));
}

TEST_P(MenuFactoryTest, ANameTheRegistryLacksThrowsAndMakesNothing) {
  // The exception's text names the preferred variant, so the expected message differs between the
  // two runs.
  const std::string variant = GetParam() == EVariant::Steam ? "Steam" : "Mobile";
  // Only another variant than the preferred one, and no Default.
  menus.content->Add(GenericPopup::kMenuName, GetParam() == EVariant::Steam ? EVariant::Mobile : EVariant::Steam);
  // FAIL is reached only if no exception came. An exception of another type is not caught here and
  // fails the test by itself.
  try {
    MenuFactory::CreateInstance<GenericPopup>("frontend");
    FAIL() << "no exception";
  } catch (const Qzt::MissingReferenceException& e) {
    EXPECT_EQ(std::string(e.what()), "Couldn't find menu in registry: GenericPopup, preferred type: " + variant);
  }
  EXPECT_TRUE(menus.Made().empty()) << "no template was loaded";
  // The lookup throws before anything is placed in the scene, so the manager has no half-made menu
  // to get rid of.
  EXPECT_EQ(menus.manager.sceneObject()->childCount(), 0);

  Testing::LogCapture log;
  // The same missing name through the Try variant: the error goes to the log and the caller gets
  // null, for callers that cannot let an exception through.
  EXPECT_EQ(MenuFactory::TryCreateInstance<GenericPopup>("frontend"), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[MenuFactory] Couldn't find menu in registry: GenericPopup"));
}

TEST_P(MenuFactoryTest, AMissingTemplateANameWithoutAClassOrAMenuOfAnotherClassGiveNoMenu) {
  Trace trace;
  // In the registry, but its collection has no such template.
  menus.content->registry->m_Menus.emplace_back("Prefabs/UI/Menus/Gone", "menus", "Gone");
  // A maker is registered for this name so that the missing template is the one thing that can go
  // wrong in this case.
  menus.factory.Register("Gone", [&] { return std::make_shared<TraceMenu>(trace, "gone"); });
  // In the registry and the collection, but no class for the name.
  menus.AddContent("Nameless");
  // A maker of another class under GenericPopup's name.
  menus.Register(GenericPopup::kMenuName, [&] { return std::make_shared<TraceMenu>(trace, "impostor"); });
  struct Case {
    const char* what;
    // The call is stored as a function and not as its result, so it runs inside the loop, where
    // its log capture is already in place.
    std::function<std::shared_ptr<Menu>()> make;
    std::string logged;
  };
  const std::vector<Case> cases = {
      {"a template that does not load", [] { return MenuFactory::CreateInstanceByName("Gone", "frontend"); },
       "[MenuFactory] The template Prefabs/UI/Menus/Gone of the menu Gone could not be loaded from the collection menus"},
      {"a name without a class", [] { return MenuFactory::CreateInstanceByName("Nameless", "frontend"); },
       "[MenuFactory] No menu class is made for Nameless in this build"},
      {"a menu of another class", [] { return MenuFactory::CreateInstance<GenericPopup>("frontend"); },
       "[MenuFactory] The menu made for GenericPopup is a TraceMenu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so that a message from an earlier one cannot satisfy the check.
    Testing::LogCapture log;
    EXPECT_EQ(c.make(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged)) << log.Lines().size();
    // One frame is run before counting, so an object whose removal waits for the frame to end is
    // gone as well. This matters most for the menu of another class, which is made before its
    // class is found to be wrong.
    MenuTestSystem::Frames(1);
    EXPECT_EQ(menus.manager.sceneObject()->childCount(), 0) << "nothing left behind";
  }
}

TEST_P(MenuFactoryTest, WithoutAFactoryNoMenuExists) {
  menus.AddContent(GenericPopup::kMenuName);
  // The registry has the entry, so the missing factory is the sole cause here. The result is null
  // and not the exception that a missing name brings.
  MenuFactory::SetInstance(nullptr);
  EXPECT_EQ(MenuFactory::CreateInstance<GenericPopup>("frontend"), nullptr);
  EXPECT_EQ(MenuFactory::CreateInstanceByName("GenericPopup", "frontend"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Variants, MenuFactoryTest, ::testing::Values(EVariant::Steam, EVariant::Mobile),
                         [](const ::testing::TestParamInfo<EVariant>& info) {
                           // These names become part of the test names, so they have to be
                           // distinct and made of letters and digits.
                           return info.param == EVariant::Steam ? std::string("Desktop") : std::string("Touch");
                         });

// [SECTION] Transition registry

class Step final : public Vesko::Feedback::Feedback {
public:
  // Parameter and member share a name: in the initialiser the outer one is the member and the
  // inner one the parameter.
  explicit Step(std::string name) : name(std::move(name)) {}
  std::string name;
};

std::string NameOf(const Vesko::Feedback::FeedbackPtr& step) {
  auto* named = dynamic_cast<Step*>(step.get());
  // The cast gives null both for an empty pointer and for a feedback of another class, so step
  // itself is looked at again to tell "none" from "another step".
  return named ? named->name : step ? "another step" : "none";
}

TEST(TransitionRegistry, KeysCompareExactClassesAndADuplicateNeedsLeaveToReplace) {
  MenuTestSystem menus;
  Trace trace;
  auto plain = std::make_shared<TraceMenu>(trace, "plain");
  // OtherTraceMenu derives from TraceMenu, so it would pass as a hiding TraceMenu if the lookup
  // accepted base classes. The "a subclass hiding" case below relies on this to show that it does
  // not.
  auto other = std::make_shared<OtherTraceMenu>(trace, "other");
  auto activate = std::make_shared<Step>("activate");
  std::vector<std::string> got;
  // The generator is written with the concrete menu classes, while Invoke below is given plain
  // Menu pointers, so the registry does the conversion between them. The closing false refuses to
  // replace an entry that exists.
  TransitionRegistry::Register<TraceMenu, OtherTraceMenu>(
      [&](std::shared_ptr<TraceMenu> hiding, std::shared_ptr<OtherTraceMenu> showing,
          Vesko::Feedback::FeedbackPtr a) -> Vesko::Feedback::FeedbackPtr {
        got.push_back(hiding->label() + " -> " + showing->label() + " with " + NameOf(a));
        return std::make_shared<Step>("first");
      },
      false);

  struct Case {
    const char* what;
    std::shared_ptr<Menu> hiding, showing;
    bool contained;
  };
  const std::vector<Case> cases = {
      {"the registered pair", plain, other, true},
      {"the other way round", other, plain, false},
      {"a subclass hiding", other, other, false},
      {"the base class showing", plain, plain, false},
      {"no hiding menu", nullptr, other, false},
      {"no showing menu", plain, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TransitionRegistry::Contains(c.hiding, c.showing), c.contained);
    // Invoke on a pair without an entry, or with a null menu on either side, returns an empty
    // pointer, which NameOf turns into "none". Callers have to be ready for that result.
    EXPECT_EQ(NameOf(TransitionRegistry::Invoke(c.hiding, c.showing, activate)), c.contained ? "first" : "none");
  }
  // One line after six cases proves that the generator ran for the registered pair alone, and that
  // the activate step reached it unchanged.
  EXPECT_EQ(got, Strings{"plain -> other with activate"});

  Testing::LogCapture log;
  TransitionRegistry::Register<TraceMenu, OtherTraceMenu>(
      [](auto, auto, auto) -> Vesko::Feedback::FeedbackPtr { return std::make_shared<Step>("second"); }, false);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "[TransitionRegistry] Transition for key:[hidingMenu:TraceMenu showingMenu:OtherTraceMenu] "
                           "already exists"));
  EXPECT_EQ(NameOf(TransitionRegistry::Invoke(plain, other, activate)), "first") << "the old entry is kept";
  // This overload takes type ids in place of template arguments and leads to the same key: it
  // replaces the entry that the templated call made.
  TransitionRegistry::Register(typeid(TraceMenu), typeid(OtherTraceMenu),
                               [](auto, auto, auto) -> Vesko::Feedback::FeedbackPtr {
                                 return std::make_shared<Step>("third");
                               },
                               true);
  EXPECT_EQ(NameOf(TransitionRegistry::Invoke(plain, other, activate)), "third") << "replaced with leave";
  // The pair of TraceMenu with itself had no entry in the cases above. Leave to replace is given
  // here, so the null generator is the reason why there is still none.
  TransitionRegistry::Register<TraceMenu, TraceMenu>(nullptr, true);
  EXPECT_FALSE(TransitionRegistry::Contains(plain, plain)) << "a null generator is refused";
}

}  // namespace
}  // namespace MenuTesting
