// main() of the replay programs: feeds every file of the folders (or the
// files) named on the command line to the target once, as libFuzzer would,
// so that the corpus and the regression inputs run in the normal build.
//
//   fuzz_replay_<name> <folder or file>... [--optional <folder>...] [--mutate N [--seed S]]
//
// A folder after --optional may be missing; any other must hold at least one
// file. A fault aborts the program, as it would abort the fuzzer.
//
// --mutate N then runs N inputs made by changing the replayed ones at random
// (bytes flipped, set, inserted, removed, repeated, spliced from another):
// a blind search for machines without clang, far weaker than libFuzzer's.
// An input that ends the process is written to ./crash-mutated first.

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Defined by the targets with a set-up of their own, as libFuzzer allows.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> FilesOf(const fs::path& path) {
  std::vector<fs::path> files;
  if (fs::is_directory(path)) {
    for (const auto& entry : fs::recursive_directory_iterator(path))
      if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
  } else if (fs::is_regular_file(path)) {
    files.push_back(path);
  }
  return files;
}

// The mutated input being run, for the signal handler.
const std::vector<std::uint8_t>* s_Current = nullptr;

void WriteCurrentAndDie(int signal) {
  if (s_Current) {
    const int fd = ::open("crash-mutated", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      ssize_t ignored = ::write(fd, s_Current->data(), s_Current->size());
      (void)ignored;
      ::close(fd);
    }
    const char note[] = "fuzz replay: the input that ended the process is in ./crash-mutated\n";
    ssize_t ignored = ::write(2, note, sizeof note - 1);
    (void)ignored;
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

std::vector<std::uint8_t> Mutated(const std::vector<std::vector<std::uint8_t>>& inputs, std::mt19937_64& random) {
  auto pick = [&](std::size_t n) { return n ? static_cast<std::size_t>(random() % n) : 0; };
  static const char kInteresting[] = "{}[]\",:-0.e9\\u";
  std::vector<std::uint8_t> input = inputs[pick(inputs.size())];
  for (int changes = 1 + static_cast<int>(pick(4)); changes > 0; --changes) {
    const std::size_t at = pick(input.size() + 1);
    switch (pick(7)) {
      case 0:
        if (at < input.size()) input[at] ^= static_cast<std::uint8_t>(1u << pick(8));
        break;
      case 1:
        if (at < input.size()) input[at] = static_cast<std::uint8_t>(kInteresting[pick(sizeof kInteresting - 1)]);
        break;
      case 2:
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(random()));
        break;
      case 3: {
        const std::size_t n = std::min(input.size() - std::min(at, input.size()), 1 + pick(16));
        input.erase(input.begin() + static_cast<std::ptrdiff_t>(at), input.begin() + static_cast<std::ptrdiff_t>(at + n));
        break;
      }
      case 4: {
        const std::size_t n = std::min(input.size() - std::min(at, input.size()), 1 + pick(64));
        const std::vector<std::uint8_t> part(input.begin() + static_cast<std::ptrdiff_t>(at),
                                             input.begin() + static_cast<std::ptrdiff_t>(at + n));
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), part.begin(), part.end());
        break;
      }
      case 5: {
        const std::vector<std::uint8_t>& other = inputs[pick(inputs.size())];
        const std::size_t from = pick(other.size());
        const std::size_t n = std::min(other.size() - from, 1 + pick(256));
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), other.begin() + static_cast<std::ptrdiff_t>(from),
                     other.begin() + static_cast<std::ptrdiff_t>(from + n));
        break;
      }
      default:
        if (at < input.size()) input.resize(at);
        break;
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  bool optional = false;
  int inputs = 0;
  long mutations = 0;
  unsigned long seed = 1;
  std::vector<std::vector<std::uint8_t>> replayed;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--optional") {
      optional = true;
      continue;
    }
    if ((arg == "--mutate" || arg == "--seed") && i + 1 < argc) {
      const char* value = argv[++i];
      if (arg == "--mutate") mutations = std::strtol(value, nullptr, 10);
      else seed = std::strtoul(value, nullptr, 10);
      continue;
    }
    const std::vector<fs::path> files = FilesOf(arg);
    if (files.empty()) {
      if (optional) continue;
      std::fprintf(stderr, "fuzz replay: %s holds no input\n", arg.c_str());
      return 2;
    }
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      if (!in.eof() && in.fail()) {
        std::fprintf(stderr, "fuzz replay: cannot read %s\n", file.c_str());
        return 2;
      }
      // A copy of exactly its size, so that a read past the end is seen by
      // the sanitizers as it would be under the fuzzer.
      std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
      LLVMFuzzerTestOneInput(copy.data(), copy.size());
      ++inputs;
      replayed.push_back(std::move(copy));
    }
  }
  std::printf("fuzz replay: %d inputs ran\n", inputs);
  if (mutations <= 0 || replayed.empty()) return 0;
  std::mt19937_64 random(seed);
  for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, WriteCurrentAndDie);
  for (long n = 0; n < mutations; ++n) {
    const std::vector<std::uint8_t> input = Mutated(replayed, random);
    s_Current = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    s_Current = nullptr;
  }
  std::printf("fuzz replay: %ld mutated inputs ran (seed %lu)\n", mutations, seed);
  return 0;
}
