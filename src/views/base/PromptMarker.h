#pragma once
// The development line that tells whoever reads the log which prompt waits
// for the local person's input: "[VQA: PROMPT <Name>] <the words shown>" on
// channel "VQA", written when the prompt becomes visible and answerable,
// once per showing (the words without their rich-text tags).
//
// With targets (PromptTargets.h), the line of where its controls sit,
// "[VQA: TARGETS <Name>] ...", follows once they hold still (the same two
// frames running) and again each time they settle somewhere new (a list
// rebuilt, a panel slid in): a view that gives targets updates its marker
// every frame while the prompt shows.

#include <optional>
#include <string>
#include <string_view>

#include "views/base/PromptTargets.h"

namespace Vesko::View {

class PromptMarker {
public:
  static constexpr const char* kLogChannel = "VQA";

  explicit PromptMarker(std::string name) : m_Name(std::move(name)) {}

  // Whether the prompt shows and answers now; the line is written on the
  // change to true. The words are read only then.
  template <class Words>
  void Update(bool showing, Words&& words) {
    if (showing && !m_Shown) {
      Log(m_Name, words());
      m_Targets.reset();
      m_LastTargets.reset();
    }
    m_Shown = showing;
  }
  template <class Words, class Targets>
  void Update(bool showing, Words&& words, Targets&& targets) {
    Update(showing, words);
    if (showing) UpdateTargets(targets());
  }
  // The controls' places this frame, while the prompt shows.
  void UpdateTargets(PromptTargets::List targets);
  bool Shown() const { return m_Shown; }

  static std::string Line(std::string_view name, std::string_view words);
  static void Log(std::string_view name, std::string_view words);

private:
  std::string m_Name;
  bool m_Shown = false;
  // This frame's targets a frame ago, and the last ones logged.
  std::optional<PromptTargets::List> m_Targets;
  std::optional<PromptTargets::List> m_LastTargets;
};

}  // namespace Vesko::View
