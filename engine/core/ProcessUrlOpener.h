#pragma once
// Opens a URL by starting a program with the URL as its only argument (no
// shell is involved, so nothing in the URL is interpreted). The default
// opener of Application runs "xdg-open" found on PATH.

#include <string>

#include "engine/core/Application.h"

namespace Engine {

class ProcessUrlOpener final : public UrlOpener {
public:
  // A name without '/' is looked up on PATH.
  explicit ProcessUrlOpener(std::string program = "xdg-open") : m_Program(std::move(program)) {}

  // True once the program has started; its own outcome is not awaited.
  bool Open(const std::string& url) override;

private:
  std::string m_Program;
};

}  // namespace Engine
