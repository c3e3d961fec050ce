/*
 * Checks the way from a JSON description to a registered template and on to its instances. Make
 * parses the text and creates the asset; TemplateRegistry then shows what was registered, and
 * instances show what the clones carry over. Three small component classes cover the ways a class
 * can take its fields: by reflection, by a hand-written reader, or not at all. Component types,
 * reference binders, the asset resolver and layer names are static state, set up before the
 * descriptions that use them are made.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AssetTestSupport.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"

namespace {

using namespace Engine;

// The reflected component: the "fields" object in the JSON uses the names passed in Reflect, not
// the C++ member names. The awakened counter is static and so outlives a test; SetUp puts it back
// to zero.
class Spinner : public Cloneable<Spinner> {
public:
  float speed = 0.0f;
  std::string axis = "y";
  static inline int awakened = 0;
  void Reflect(Json::Archive& a) {
    a("m_Speed", speed);
    a("m_Axis", axis);
  }

protected:
  void Awake() override { ++awakened; }
};

// Has no Reflect, so its text arrives through the reader function that SetUp registers along with
// the factory.
class Label : public Cloneable<Label> {
public:
  std::string text;
};

// Registered with neither fields nor a reader, which makes it the class for the "takes no fields"
// and "takes no references" refusals.
class Marker : public Cloneable<Marker> {};

class TemplateAssetTest : public AssetTesting::AssetTest {
protected:
  void SetUp() override {
    AssetTest::SetUp();
    Spinner::awakened = 0;
    ComponentRegistry::Register<Spinner>("Spinner");
    ComponentRegistry::Register<Marker>("Marker");
    // The at() call throws when "text" is missing. That exception is what the test of malformed
    // files expects to come back as "the fields of 'Label' do not fit".
    ComponentRegistry::Register(
        "Label", [] { return std::make_unique<Label>(); },
        [](Component& c, const Json::Value& fields) { static_cast<Label&>(c).text = fields.at("text").get<std::string>(); });
  }

  // Runs both steps, and a null result from either one leaves its reason in error. The stem stands
  // for the file name without extension; a "name" in the text wins over it, as "Board" does over
  // "board_file" below.
  std::shared_ptr<TemplateAsset> Make(const std::string& text, const std::string& stem, std::string& error) {
    auto description = TemplateAsset::Parse(text, stem, error);
    return description ? TemplateAsset::Create(description, error) : nullptr;
  }
};

// Follows one tree through its whole life: created and registered, cloned, matched by component
// type, and destroyed. The values are chosen to differ from likely defaults, so a setting that
// gets lost on the way shows up in the clone.
TEST_F(TemplateAssetTest, ADescribedTreeIsRegisteredAndInstantiates) {
  const std::string text = R"({"name": "Board", "root": {
      "tag": "Player", "layer": 5, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
      "components": [{"type": "Spinner", "fields": {"m_Speed": 2.5, "m_Axis": "z"}},
                     {"type": "Label", "fields": {"text": "hi"}, "enabled": false}],
      "children": [{"name": "Arm", "position": [0, 1, 0], "children": [{"name": "Hand", "components": [{"type": "Marker"}]}]},
                   {"name": "Hidden", "active": false}]}})";
  std::string error;
  auto asset = Make(text, "board_file", error);
  ASSERT_TRUE(asset) << error;
  EXPECT_EQ(asset->templateName(), "Board");
  EXPECT_TRUE(asset->ownsTemplate());
  ASSERT_TRUE(TemplateRegistry::Contains("Board"));
  SceneObject* root = asset->root();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name(), "Board");
  EXPECT_EQ(Spinner::awakened, 0) << "a template's components never wake";
  EXPECT_EQ(asset->GetComponent<Spinner>()->speed, 2.5f);

  // The counter goes from 0 to 1 here because the tree holds one Spinner and cloning wakes it,
  // while the template's own Spinner stayed asleep.
  SceneObject* copy = TemplateRegistry::Instantiate("Board");
  ASSERT_TRUE(copy);
  EXPECT_EQ(Spinner::awakened, 1);
  EXPECT_EQ(copy->tag(), "Player");
  EXPECT_EQ(copy->layer(), 5);
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_NEAR(copy->transform()->localEulerAngles().y, 90.0f, 1e-3);
  EXPECT_EQ(copy->transform()->localScale(), Vector3(2, 2, 2));
  ASSERT_TRUE(copy->GetComponent<Spinner>());
  EXPECT_EQ(copy->GetComponent<Spinner>()->axis, "z");
  ASSERT_TRUE(copy->GetComponent<Label>());
  EXPECT_EQ(copy->GetComponent<Label>()->text, "hi");
  // The disabled state written in the description has to survive the cloning as well; GetComponent
  // still finds the disabled component.
  EXPECT_FALSE(copy->GetComponent<Label>()->enabled());
  // The path starts below the copy, so it does not contain the copy's own name.
  SceneObject* hand = copy->FindChild("Arm/Hand");
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->GetComponent<Marker>());
  EXPECT_EQ(copy->FindChild("Arm")->transform()->localPosition(), Vector3(0, 1, 0));
  ASSERT_TRUE(copy->FindChild("Hidden"));
  EXPECT_FALSE(copy->FindChild("Hidden")->activeSelf());

  // A component class stands for the template that carries it.
  EXPECT_TRUE(AssetType::Of<Spinner>().Matches(*asset));
  // The tree does have a Marker, but it sits on Hand, two levels below the root.
  EXPECT_FALSE(AssetType::Of<Marker>().Matches(*asset)) << "only the root's components count";

  // The description made this template, so destroying the asset also removes the registration and
  // leaves root() null.
  asset->Destroy();
  EXPECT_FALSE(TemplateRegistry::Contains("Board"));
  EXPECT_FALSE(asset->root());
}

// With "builder" the asset only points at a template that code has registered. It must be
// registered before Make runs, and Destroy must leave it in place, in contrast to the owned
// template above.
TEST_F(TemplateAssetTest, ABuilderTemplateIsFoundByNameAndLeftToItsOwner) {
  TemplateRegistry::Register("Card", [] {
    SceneObject* card = SceneObject::Create("Card");
    card->AddComponent<Marker>();
    return card;
  });
  std::string error;
  auto asset = Make(R"({"builder": "Card"})", "card", error);
  ASSERT_TRUE(asset) << error;
  EXPECT_EQ(asset->templateName(), "Card");
  EXPECT_FALSE(asset->ownsTemplate());
  EXPECT_TRUE(asset->GetComponent<Marker>());
  SceneObject* copy = asset->Instantiate();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name(), "Card(Clone)");
  asset->Destroy();
  EXPECT_TRUE(TemplateRegistry::Contains("Card")) << "a builder belongs to the code that registered it";
}

// Pairs each malformed text with a part of the message it must give. Only a part is compared, so
// the wording around it may change freely.
TEST_F(TemplateAssetTest, MalformedFilesAreRefusedBeforeAnythingIsRegistered) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[]", "expected an object"},
      {"{}", "needs a \"builder\" or a \"root\" object"},
      {R"({"builder": "X", "root": {}})", "has both"},
      {R"({"root": {"children": {}}})", "\"children\" must be an array"},
      {R"({"root": {"layer": 40}})", "\"layer\" must be 0..31"},
      {R"({"root": {"active": "yes"}})", "\"active\" must be true or false"},
      {R"({"root": {"components": [{"fields": {}}]}})", "a component has no \"type\""},
      {R"({"root": {"scale": [1, "a", 1]}})", "\"scale\" must be an array of 3 numbers"},
      {R"({"root": {"components": [{"type": "Marker", "fields": {"x": 1}}]}})", "the class takes no fields"},
      {R"({"root": {"components": [{"type": "Label", "fields": {}}]}})", "the fields of 'Label' do not fit"},
      {"{\"root\": ", "parse"},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(Make(text, "broken", error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << text << " gave: " << error;
    // None of these texts gives a name, so the stem "broken" is the name under which a half-made
    // template would be left behind.
    EXPECT_FALSE(TemplateRegistry::Contains("broken")) << text;
  }
  // Nesting deeper than any real template is refused, not followed.
  std::string deep = "{}";
  // Wraps the text a hundred times, so the innermost object lies 100 levels below the root. The
  // braces stay balanced, and depth is the only thing wrong with it.
  for (int i = 0; i < 100; ++i) deep = R"({"children": [)" + deep + "]}";
  std::string error;
  EXPECT_FALSE(Make(R"({"root": )" + deep + "}", "deep", error));
  EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

// References: "$object" to an object of the same tree (bound once the whole
// tree stands), "$asset" through the program's resolver; layers by name.
TEST_F(TemplateAssetTest, FieldsReferToObjectsOfTheTreeAndToAssetsAndLayersGoByName) {
  LayerMask::SetLayerName(9, "WalkPath");
  // The binder gets either an object or an asset for a named field and throws for a pairing it
  // does not know; the message then ends up in the error. It appends to text, so it relies on the
  // reader having set text first.
  ComponentRegistry::SetReferenceBinder(
      "Label", [](Component& c, const std::string& field, SceneObject* object, const std::shared_ptr<Asset>& asset) {
        auto& label = static_cast<Label&>(c);
        if (field == "m_Target" && object) label.text += "->" + object->name();
        else if (field == "m_Picture" && asset) label.text += "+" + asset->name();
        else throw std::runtime_error("no such reference");
      });
  // Knows a single reference. For others it returns null and fills in error, which the caller is
  // expected to add to its own message.
  TemplateAsset::SetAssetResolver([](const std::string& reference, std::string& error) -> std::shared_ptr<Asset> {
    if (reference == "art/pic.png#x") return std::make_shared<TextAsset>("pic", Bytes{});
    error = "not in the test's bundle";
    return nullptr;
  });
  const std::string text = R"({"name": "Refs", "root": {
      "components": [{"type": "Label", "fields": {"text": "root", "m_Target": {"$object": "Arm/Hand"}}}],
      "children": [{"name": "Arm", "children": [{"name": "Hand", "layer": "WalkPath",
          "components": [{"type": "Label", "fields": {"text": "hand", "m_Picture": {"$asset": "art/pic.png#x"}}}]}]}]}})";
  std::string error;
  auto asset = Make(text, "refs", error);
  ASSERT_TRUE(asset) << error;
  SceneObject* copy = asset->Instantiate();
  ASSERT_TRUE(copy);
  // The reader sets "root" and the binder appends "->Hand". Binding happens once, on the template:
  // doing it again on the clone would give "root->Hand->Hand".
  EXPECT_EQ(copy->GetComponent<Label>()->text, "root->Hand");
  SceneObject* hand = copy->FindChild("Arm/Hand");
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->GetComponent<Label>()->text, "hand+pic");
  EXPECT_EQ(hand->layer(), 9);
  asset->Destroy();

  // In the case with Marker the object "X" does exist, so the lack of a binder for that class is
  // the only reason left to refuse it.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"root": {"components": [{"type": "Label", "fields": {"text": "a", "m_Target": {"$object": "Nowhere"}}}]}})",
       "'broken': the reference 'Label.m_Target' names no object: 'Nowhere'"},
      {R"({"root": {"components": [{"type": "Label", "fields": {"text": "a", "m_Picture": {"$asset": "art/none.png"}}}]}})",
       "the asset 'art/none.png' cannot be found: not in the test's bundle"},
      {R"({"root": {"components": [{"type": "Label", "fields": {"text": "a", "m_Other": {"$asset": "art/pic.png#x"}}}]}})",
       "the reference 'Label.m_Other' does not fit: no such reference"},
      {R"({"root": {"components": [{"type": "Marker", "fields": {"m_Target": {"$object": "X"}}}], "children": [{"name": "X"}]}})",
       "the class takes no references"},
      {R"({"root": {"components": [{"type": "Label", "fields": {"text": "a", "m_Target": {"$object": ""}}}]}})",
       "must be a non-empty string"},
      {R"({"root": {"layer": "NoSuchLayer"}})", "there is no layer named 'NoSuchLayer'"},
  };
  // The error string is shared by these cases and the reasons differ, so a message left over from
  // the case before would not pass.
  for (const auto& [broken, reason] : cases) {
    EXPECT_FALSE(Make(broken, "broken", error)) << broken;
    EXPECT_NE(error.find(reason), std::string::npos) << broken << " gave: " << error;
    EXPECT_FALSE(TemplateRegistry::Contains("broken")) << broken;
  }
  // An empty function takes the resolver out again. The reference that was resolved above now has
  // to fail, and later tests do not inherit the resolver.
  TemplateAsset::SetAssetResolver({});
  EXPECT_FALSE(Make(R"({"root": {"components": [{"type": "Label", "fields": {"text": "a", "m_Picture": {"$asset": "art/pic.png#x"}}}]}})",
                    "broken", error));
  EXPECT_NE(error.find("no asset resolver is installed"), std::string::npos) << error;
  // Layer names are static too; this drops "WalkPath" for the tests that follow.
  LayerMask::ResetForTests();
}

}  // namespace
