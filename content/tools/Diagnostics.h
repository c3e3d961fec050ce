#pragma once
// Errors and warnings of one content build, each tied to the source file and
// line that caused it, printed the way compilers print theirs so editors can
// jump to them.

#include <iosfwd>
#include <string>
#include <vector>

namespace Vesko::ContentBuild {

struct SourceLocation {
  std::string file;  // as given to the tool (relative to the source folder when possible)
  int line = 0;      // 1-based; 0 when the fault belongs to the file as a whole

  std::string ToString() const;  // "file:line" or "file"
};

class Diagnostics {
public:
  enum class Severity { Warning, Error };
  struct Message {
    Severity severity;
    SourceLocation location;
    std::string text;
  };

  void Error(const SourceLocation& where, std::string text);
  void Warning(const SourceLocation& where, std::string text);

  bool HasErrors() const { return m_ErrorCount > 0; }
  int ErrorCount() const { return m_ErrorCount; }
  const std::vector<Message>& Messages() const { return m_Messages; }
  // True when some message's text contains the fragment (tests and tools).
  bool Contains(const std::string& fragment) const;

  // "file:line: error: text", one per line, in the order reported.
  void Print(std::ostream& out) const;

private:
  std::vector<Message> m_Messages;
  int m_ErrorCount = 0;
};

}  // namespace Vesko::ContentBuild
