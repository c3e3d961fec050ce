#pragma once
// Holds back the lines the current thread logs through M while it is alive,
// so that a caller can decide what becomes of them once it knows what they
// were about: Take() hands them over (a refusal summary writes or counts
// them), anything still held is written, in order, when it ends. Holds nest;
// each thread has its own.

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace QztLogger {

class HeldLines {
public:
  struct Line {
    Engine::LogLevel level;
    std::string text;  // "[channel] message", as it would have been written
  };

  HeldLines();
  ~HeldLines();
  HeldLines(const HeldLines&) = delete;
  HeldLines& operator=(const HeldLines&) = delete;

  // The lines held so far, no longer this hold's to write.
  std::vector<Line> Take();

  // The innermost hold of this thread, if any (M keeps lines there).
  static HeldLines* Current();
  void Keep(Engine::LogLevel level, std::string text);

private:
  std::vector<Line> m_Lines;
  HeldLines* m_Outer;
};

}  // namespace QztLogger
