#pragma once
// The word lists of the display-name generator, one source per game of the
// maker's: adjectives and nouns, fixed when a source is made. This game has
// none of its own and takes the Quenby lists.

#include <string>
#include <vector>

namespace Qzt::Hub {

class INameGeneratorSource {
public:
  virtual ~INameGeneratorSource() = default;
  virtual const std::vector<std::string>& Adjectives() const = 0;
  virtual const std::vector<std::string>& Nouns() const = 0;
};

class NameGeneratorSource : public INameGeneratorSource {
public:
  const std::vector<std::string>& Adjectives() const override { return m_Adjectives; }
  const std::vector<std::string>& Nouns() const override { return m_Nouns; }

protected:
  NameGeneratorSource(std::vector<std::string> adjectives, std::vector<std::string> nouns);

private:
  std::vector<std::string> m_Adjectives;
  std::vector<std::string> m_Nouns;
};

class QuenbyNameGeneratorSource : public NameGeneratorSource {
public:
  QuenbyNameGeneratorSource();
};
class FerrowNameGeneratorSource : public NameGeneratorSource {
public:
  FerrowNameGeneratorSource();
};
class Yqz2NameGeneratorSource : public NameGeneratorSource {
public:
  Yqz2NameGeneratorSource();
};
class PindleNameGeneratorSource : public NameGeneratorSource {
public:
  PindleNameGeneratorSource();
};
class ZqvNameGeneratorSource : public NameGeneratorSource {
public:
  ZqvNameGeneratorSource();
};

}  // namespace Qzt::Hub
