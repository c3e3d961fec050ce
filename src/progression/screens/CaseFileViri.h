#pragma once
// A viri tile of a case-file page: its task locked behind the previous one,
// in progress with its bar, ready to uncover with the uncover button, or
// uncovered, when it shows the viri itself. What an uncovered viri shows
// depends on the tile's view kind (a template choice): the case page's
// crime scene, victim and police report, a room's pictures and statement, a
// weapon, a suspect's motive, evidence and interview, a chat conversation
// or a picture with text of an extra case file, an extra case file's story.
//
// Uncovering is the one change these screens make: the tile tells the case
// files, plays "SFX_UncoverViri", queues the ACH_VIRIS_UNCOVERED step on the
// menu manager, saves the cloud save and calls OnUncovered.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "progression/CaseFiles.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::DataStore {
class Card;
class CaseFileTask;
class Theme;
}  // namespace Vesko::DataStore
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::CaseFileScreens {

class CaseFileProgressBar;

class CaseFileViri : public Engine::Component {
public:
  static constexpr const char* kLogChannel = "CaseFileViri";
  static constexpr float kWidth = 540.0f;
  static constexpr float kHeight = 560.0f;

  enum class EViewKind {
    CasePhone,        // the police report
    CaseID,           // the victim
    CasePicture,      // the crime scene, two photographs
    Room,             // two photographs, a title, a text and its author
    Weapon,           // the weapon's card, a title and a text
    SuspectPhone,     // the interview
    SuspectEvidence,  // the evidence photograph and text
    SuspectMotive,    // the motive photograph and text
    PhoneMessages,    // a chat conversation
    SimpleImage,      // a picture with text
    ExtraCaseFileStory,
  };

  static CaseFileViri* Build(Engine::SceneObject* parent, const char* name, Engine::Vector2 position,
                             EViewKind kind);

  // The case page's tile (a case view); another kind logs and still shows the task.
  void InitCaseViri(const DataStore::Theme& theme, const std::shared_ptr<const DataStore::CaseFileTask>& task,
                    const std::string& extraData);
  // A room, weapon or suspect tile.
  void InitCardViri(const std::shared_ptr<const DataStore::Card>& card, const DataStore::Theme& theme,
                    const std::shared_ptr<const DataStore::CaseFileTask>& task, const std::string& extraData);
  // An extra case file's tile.
  void InitViri(const std::string& caseFileId, const std::shared_ptr<const DataStore::CaseFileTask>& task,
                const std::string& viriId);
  // The extra case file's first story viri, always uncovered.
  void InitExtraCaseFileStoryPage(const std::string& caseFileId);

  void SetUncovered();
  void Cleanup();
  void ClickUncover();

  std::function<void()> OnUncovered;

  EViewKind Kind() const { return m_Kind; }
  std::optional<CaseFiles::TaskState> State() const { return m_TaskState; }
  const std::shared_ptr<const DataStore::CaseFileTask>& Task() const { return m_Task; }
  const std::string& ExtraData() const { return m_ExtraData; }
  std::string Objective() const;
  std::string Description() const;
  std::string ViriTitle() const;
  std::string ViriBody() const;
  bool UncoverShown() const;
  bool ViriShown() const;
  bool LockedShown() const;
  UI::VeskoButton* UncoverButton() const { return m_UncoverButton.get(); }
  // The chat messages shown (PhoneMessages).
  const std::vector<std::string>& Messages() const { return m_MessageTexts; }

private:
  void _Init(const std::string& caseFileId, const std::shared_ptr<const DataStore::CaseFileTask>& task,
             const std::string& extraData, const std::shared_ptr<const DataStore::Card>& card);
  void _Load();
  void _LoadMessages();
  void _ClearMessages();
  std::shared_ptr<Engine::Sprite> _EventPicture(const std::string& viriId) const;
  void _SetPictures(std::shared_ptr<Engine::Sprite> left, std::shared_ptr<Engine::Sprite> right);
  void _SetTexts(const std::string& title, const std::string& body, const std::string& author = {});

  EViewKind m_Kind = EViewKind::CasePhone;
  std::string m_CaseFileId;
  std::string m_ViriId;
  std::string m_ExtraData;
  std::shared_ptr<const DataStore::CaseFileTask> m_Task;
  std::shared_ptr<const DataStore::Card> m_Card;
  std::shared_ptr<const DataStore::Theme> m_Theme;
  std::optional<CaseFiles::TaskState> m_TaskState;
  std::vector<std::string> m_MessageTexts;
  std::uint64_t m_UncoverListener = 0;

  Engine::Ref<Engine::SceneObject> m_TaskContainer;
  Engine::Ref<Engine::SceneObject> m_ViriContainer;
  Engine::Ref<Engine::UI::TextLabel> m_TaskNameLabel;
  Engine::Ref<Engine::UI::TextLabel> m_TaskDescriptionLabel;
  Engine::Ref<Engine::UI::TextLabel> m_UncoverLabel;
  Engine::Ref<CaseFileProgressBar> m_TaskProgress;
  Engine::Ref<UI::VeskoButton> m_UncoverButton;
  Engine::Ref<Engine::UI::Image> m_PictureLeft;
  Engine::Ref<Engine::UI::Image> m_PictureRight;
  Engine::Ref<Engine::UI::Image> m_PictureWide;
  Engine::Ref<Engine::UI::TextLabel> m_TitleLabel;
  Engine::Ref<Engine::UI::TextLabel> m_BodyLabel;
  Engine::Ref<Engine::UI::TextLabel> m_AuthorLabel;
  Engine::Ref<Engine::SceneObject> m_MessageContainer;
  std::vector<Engine::Ref<Engine::SceneObject>> m_Messages;
};

}  // namespace Vesko::CaseFileScreens
