#pragma once
// Every line the channel logger writes is cut to kMaxLineLength bytes (on a
// character's start) and says how long it was: a line may carry text from
// outside (a seat id, a file name), and no such text may flood the log.

#include <cstddef>
#include <string>

namespace QztLogger {

class LineBound {
public:
  static constexpr std::size_t kMaxLineLength = 8192;
  static std::string Apply(std::string line);
};

}  // namespace QztLogger
