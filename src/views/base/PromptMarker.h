#pragma once
// The development line that tells whoever reads the log which prompt waits
// for the local person's input: "[VQA: PROMPT <Name>] <the words shown>" on
// channel "VQA", written when the prompt becomes visible and answerable,
// once per showing (the words without their rich-text tags).

#include <string>
#include <string_view>

namespace Vesko::View {

class PromptMarker {
public:
  static constexpr const char* kLogChannel = "VQA";

  explicit PromptMarker(std::string name) : m_Name(std::move(name)) {}

  // Whether the prompt shows and answers now; the line is written on the
  // change to true. The words are read only then.
  template <class Words>
  void Update(bool showing, Words&& words) {
    if (showing && !m_Shown) Log(m_Name, words());
    m_Shown = showing;
  }
  bool Shown() const { return m_Shown; }

  static std::string Line(std::string_view name, std::string_view words);
  static void Log(std::string_view name, std::string_view words);

private:
  std::string m_Name;
  bool m_Shown = false;
};

}  // namespace Vesko::View
