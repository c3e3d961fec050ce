#pragma once
// A log file another process is writing, read as it grows: the complete
// lines so far (a last line without its newline waits for it), a cursor the
// waits move past what they found, and marks to ask about "since then".
// Waiting is in seconds of real time; `alive` tells a wait the writer can
// still write, so that a wait on a process that has ended ends at once.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

class FollowedLog {
public:
  explicit FollowedLog(std::string path) : m_Path(std::move(path)) {}

  const std::string& Path() const { return m_Path; }
  // Reads what has been added since the last read.
  void Refresh();
  // The complete lines read so far.
  const std::vector<std::string>& Lines() const { return m_Lines; }
  // The index of the next line a wait looks at.
  std::size_t Cursor() const { return m_Cursor; }
  void SetCursor(std::size_t index) { m_Cursor = index; }

  struct Found {
    std::size_t pattern;  // which of the texts it holds
    std::size_t index;    // the line's index
    std::string line;
  };
  // The first line at or after from holding one of the texts (the earliest
  // line wins; on one line, the first text listed).
  std::optional<Found> Find(const std::vector<std::string>& texts, std::size_t from) const;
  // Refreshes until a line at or after from holds one of the texts, for at
  // most seconds, or until alive() says the writer has ended and a last
  // read found nothing.
  std::optional<Found> WaitFor(const std::vector<std::string>& texts, std::size_t from, double seconds,
                               const std::function<bool()>& alive);
  // The lines holding the text.
  int Count(const std::string& text) const;
  // The last count lines, one a line, for a failure's report.
  std::string Tail(std::size_t count) const;

private:
  std::string m_Path;
  std::size_t m_Offset = 0;
  std::string m_Partial;
  std::vector<std::string> m_Lines;
  std::size_t m_Cursor = 0;
};

}  // namespace Testing
