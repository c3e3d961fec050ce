// The localise component: it writes its term's translation into the text
// component beside it when enabled, when the term changes and when the
// language does; its event's handlers may replace the text being written,
// and only while it runs is the component the current one. Missing
// translations leave the text alone.

#include "engine/localization/Localize.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/ILocalizeTarget.h"
#include "engine/localization/Localizer.h"
#include "tests/engine/localization/LocalizationTestSupport.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Localization {
namespace {

class RecordingText : public Cloneable<RecordingText>, public ILocalizeTarget {
public:
  void SetLocalizedText(std::string_view text) override { written.emplace_back(text); }
  std::vector<std::string> written;
};

class LocalizeTest : public testing::Test {
protected:
  void SetUp() override {
    FrameLoop::ResetForTests();
    Localizer::Reset();
    Localizer::SetSystemLanguageCode(std::string("en-GB"));
    Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
    ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"},
                                                  {"name": "French", "code": "fr-FR"}])j"));
    ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({"Ui/On": "On", "Ui/Press": "Press {0} to go",
                                                      "Ui/Untranslated": "Only English"})j"));
    ASSERT_TRUE(Localizer::AddTermsText("fr-FR", R"j({"Ui/On": "Oui", "Ui/Press": "{0} pour aller"})j"));
    Localizer::Initialize();
    object = SceneObject::Create("Label");
    text = object->AddComponent<RecordingText>();
  }
  void TearDown() override {
    FrameLoop::ResetForTests();
    Localizer::Reset();
  }

  SceneObject* object = nullptr;
  RecordingText* text = nullptr;
};

TEST_F(LocalizeTest, TheTranslationFollowsTheTermAndTheLanguage) {
  auto* localize = object->AddComponent<Localize>();
  EXPECT_TRUE(text->written.empty()) << "no term, nothing to write";
  localize->SetTerm("Ui/On");
  localize->SetTerm("Ui/On");
  ASSERT_TRUE(Localizer::SetCurrentLanguage("French"));
  localize->OnLocalize();  // nothing changed since: not written again
  EXPECT_EQ(text->written, (std::vector<std::string>{"On", "Oui"}));
  EXPECT_TRUE(localize->OnLocalize(true));
  EXPECT_EQ(text->written.size(), 3u);

  // Switched off, it misses the change and catches up when enabled.
  localize->SetEnabled(false);
  ASSERT_TRUE(Localizer::SetCurrentLanguage("English"));
  EXPECT_EQ(text->written.size(), 3u);
  localize->SetEnabled(true);
  EXPECT_EQ(text->written.back(), "On");
  EXPECT_EQ(localize->LocalizedText(), "On");
}

TEST_F(LocalizeTest, HandlersSeeTheCurrentComponentAndMayReplaceTheText) {
  auto* localize = object->AddComponent<Localize>();
  SceneObject* other = SceneObject::Create("Other");
  other->AddComponent<RecordingText>();
  auto* otherLocalize = other->AddComponent<Localize>();
  std::vector<std::string> seen;
  localize->LocalizeEvent().Add([&] {
    // A handler of one component hears only its own applications.
    if (Localize::CurrentLocalizeComponent() != localize) return;
    seen.push_back(Localize::MainTranslation());
    Localize::SetMainTranslation("[A] " + Localize::MainTranslation());
  });
  localize->SetTerm("Ui/Press");
  otherLocalize->SetTerm("Ui/On");
  EXPECT_EQ(seen, std::vector<std::string>{"Press {0} to go"});
  EXPECT_EQ(text->written, std::vector<std::string>{"[A] Press {0} to go"});
  EXPECT_EQ(Localize::CurrentLocalizeComponent(), nullptr);
  EXPECT_EQ(Localize::MainTranslation(), "");
  Localize::SetMainTranslation("ignored");  // outside an application
  EXPECT_EQ(Localize::MainTranslation(), "");
}

TEST_F(LocalizeTest, AMissingTranslationLeavesTheTextAlone) {
  auto* localize = object->AddComponent<Localize>();
  localize->SetTerm("Ui/Untranslated");
  EXPECT_EQ(text->written, std::vector<std::string>{"Only English"});
  ASSERT_TRUE(Localizer::SetCurrentLanguage("French"));
  localize->SetTerm("Ui/Nowhere");
  EXPECT_EQ(text->written, std::vector<std::string>{"Only English"});
  localize->SetTerm("Ui/Untranslated");
  EXPECT_EQ(text->written, std::vector<std::string>{"Only English"}) << "untranslated in French";
}

}  // namespace
}  // namespace Engine::Localization
