/*
 * Sets up what a key-question view needs in a test: its texts, a scene tree and a banner whose
 * requests can be read back. A test installs the texts, builds the tree, adds fonts or sprites if
 * it draws, and then calls Init on the view itself. The texts go into the static Localizer and not
 * into the tree, so they outlast it until the Localizer is reset.
 */
#pragma once
// The key-question views' tests share a banner that opens by growing from
// a flat line (scale y 0 to 1) and records what it is asked, the texts of
// the three terms the views use, and a builder of the call-to-action view
// with its banner, title and description.

#include <memory>
#include <string>
#include <vector>

#include "../../../engine/localization/LocalizationTestSupport.h"
#include "engine/localization/Localizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/core/Image.h"
#include "game/feedback/EEasing.h"
#include "presentation/steps/common/FeedbackScale.h"
#include "views/match/infobanner/IInformationBannerView.h"
#include "views/match/keyquestion/FollowUpCallToActionView.h"

namespace KeyQuestionTesting {

// Both a component, so it can sit on a scene object, and the banner interface that the view calls.
// A request is recorded when the step is created, not when it is played, so a step that is never
// run still leaves its entry.
class RecordingBanner : public Engine::Cloneable<RecordingBanner, Engine::Component>,
                        public Vesko::View::IInformationBannerView {
public:
  Vesko::Feedback::FeedbackPtr CreateShowFeedback(float timeToShow, Vesko::Feedback::EEasing easing) override {
    // An entry reads like "open 0.250000 3" for 0.25 s and the easing numbered 3. std::to_string
    // writes six decimals, and the easing goes in by its enum value, so reordering EEasing changes
    // the entries.
    calls.push_back("open " + std::to_string(timeToShow) + " " + std::to_string(static_cast<int>(easing)));
    // Only y starts at 0, so the band opens in height at its full width.
    return std::make_shared<Vesko::Feedback::Common::FeedbackScale>(transform(), Engine::Vector3{1.0f, 0.0f, 1.0f},
                                                                     Engine::Vector3{1.0f}, timeToShow, easing);
  }
  Vesko::Feedback::FeedbackPtr CreateHideFeedback(float timeToHide, Vesko::Feedback::EEasing easing) override {
    calls.push_back("close " + std::to_string(timeToHide) + " " + std::to_string(static_cast<int>(easing)));
    // The same two scales the other way round, so a hide ends where the next show begins.
    return std::make_shared<Vesko::Feedback::Common::FeedbackScale>(transform(), Engine::Vector3{1.0f},
                                                                     Engine::Vector3{1.0f, 0.0f, 1.0f}, timeToHide,
                                                                     easing);
  }
  void SetBackgroundHeight(float newHeight) override {
    // The height is noted before the cast, so it can be checked even on an object without a
    // RectTransform. With one, the width is kept and only y changes.
    height = newHeight;
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(transform()))
      rect->SetSizeDelta({rect->sizeDelta().x, newHeight});
  }

  float height = 0.0f;
  std::vector<std::string> calls;
};

// English texts of the terms the views show.
inline void InstallTexts() {
  using Engine::Localization::Localizer;
  // Clears what an earlier test loaded before anything is set. Initialize comes last, once the
  // storage, the language and its terms are all in place.
  Localizer::Reset();
  Localizer::SetSystemLanguageCode(std::string());
  Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
  Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"}])j");
  Localizer::AddTermsText("en-GB", R"j({"GeneralInGame/Text/AskKeyQuestion": "Ask a key question",
      "GeneralInGame/Text/KeyQuestion": "Key question",
      "GeneralInGame/Text/KeyQuestionDescription": "Spend {0} to ask one player about one card",
      "Buttons/Button/Ask": "Ask"})j");
  Localizer::Initialize();
}

// Plain pointers to components in the scene, which do not own them: they hold only as long as the
// objects under the parent do.
struct CallToActionTree {
  Vesko::View::FollowUpCallToActionView* view = nullptr;
  RecordingBanner* banner = nullptr;
  Engine::UI::TextLabel* title = nullptr;
  Engine::UI::TextLabel* text = nullptr;
};

// The view under the parent: a 900 wide banner band with the title above
// the description.
inline CallToActionTree BuildCallToAction(Engine::SceneObject* parent) {
  CallToActionTree tree;
  Engine::SceneObject* object = Engine::SceneObject::Create("FollowUpCallToAction", parent);
  object->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({900.0f, 480.0f});
  Engine::SceneObject* bannerObject = Engine::SceneObject::Create("Banner", object);
  bannerObject->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({900.0f, 220.0f});
  bannerObject->AddComponent<Engine::UI::Image>()->SetColor({0.12f, 0.2f, 0.34f, 0.92f});
  tree.banner = bannerObject->AddComponent<RecordingBanner>();
  // Both labels share everything but name, height and font size. Their boxes are 70 high and sit
  // at 40 and -40, which leaves 10 between them.
  auto label = [object](const char* name, float y, float size) {
    Engine::SceneObject* labelObject = Engine::SceneObject::Create(name, object);
    auto* rect = labelObject->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({860.0f, 70.0f});
    rect->SetAnchoredPosition({0.0f, y});
    auto* text = labelObject->AddComponent<Engine::UI::TextLabel>();
    text->SetFontSize(size);
    text->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
    text->SetColor({0.96f, 0.9f, 0.72f, 1.0f});
    return text;
  };
  tree.title = label("Title", 40.0f, 44.0f);
  tree.text = label("Description", -40.0f, 28.0f);
  tree.view = object->AddComponent<Vesko::View::FollowUpCallToActionView>();
  // The parts are set on the view's fields before it is returned. Init is left to the caller, who
  // has the match context and may still want to change the labels.
  tree.view->m_BannerView = tree.banner;
  tree.view->m_Title = tree.title;
  tree.view->m_Text = tree.text;
  return tree;
}

}  // namespace KeyQuestionTesting
