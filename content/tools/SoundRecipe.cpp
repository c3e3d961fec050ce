/*
 * Parses recipe texts into loudness figures and clips made of plain voices. Read cuts comments and
 * blank lines, then a Reader goes over all files twice: Declarations gathers instruments and
 * loudness, and Clips builds the clips from them. A clip may therefore use an instrument written
 * further down or in a later file. Notes, chords and sequences are expanded on the way, one voice
 * for each pitch and instrument layer. Faults go to the diagnostics and reading goes on, so the
 * returned set can hold incomplete clips and callers need to look at the diagnostics before using
 * it.
 */
#include "content/tools/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "content/tools/TextUtil.h"

namespace Vesko::ContentBuild {

namespace {

// One layer of an instrument, its {f} and {d} still in place until a note fills them in.
struct Partial {
  std::string synth;
  std::string effects;
};

// Text without its comment, trimmed and never empty; Clips relies on that when it looks at the
// first and last character.
struct Line {
  SourceLocation where;
  std::string text;
};

// Keeps six significant digits: 261.6256 becomes "261.626", and 1100 stays "1100".
std::string Number(float value) {
  std::ostringstream out;
  out << std::setprecision(6) << value;
  return out.str();
}

// On failure value keeps what it held, so callers set their default beforehand.
bool ReadFloat(const std::string& text, float& value) {
  const std::optional<double> parsed = ParseFloat(text);
  if (parsed) value = static_cast<float>(*parsed);
  return parsed.has_value();
}

// "{f}", "{f*2.5}", "{d}", "{d*0.5}" replaced by the note's frequency and length.
bool Substitute(const std::string& text, float hz, float seconds, std::string& out, std::string& error) {
  // With hz 440, "sine {f*2.5}" becomes "sine 1100". On failure out holds only the part done so
  // far, and callers drop it.
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') {
      out += text[i];
      continue;
    }
    const std::size_t close = text.find('}', i);
    if (close == std::string::npos) {
      error = "an unclosed '{'";
      return false;
    }
    const std::string inner = text.substr(i + 1, close - i - 1);
    float base = 0;
    if (!inner.empty() && inner[0] == 'f')
      base = hz;
    else if (!inner.empty() && inner[0] == 'd')
      base = seconds;
    else {
      error = "'{" + inner + "}' is neither {f} nor {d}";
      return false;
    }
    float factor = 1;
    // A lone letter keeps the factor 1. Anything after it has to be '*' and a number, so "{f2}" is
    // refused.
    if (inner.size() > 1 && (inner[1] != '*' || !ReadFloat(inner.substr(2), factor))) {
      error = "'{" + inner + "}' is not {f}, {f*<number>}, {d} or {d*<number>}";
      return false;
    }
    out += Number(base * factor);
    // Jumps to the closing brace; the loop's own step then moves past it.
    i = close;
  }
  return true;
}

// "<name> = <value>", the value trimmed; false when there is no '='.
bool SplitKey(const std::string& text, std::string& key, std::string& value) {
  // Splits at the first '=' only; further ones stay in the value.
  const std::size_t eq = text.find('=');
  if (eq == std::string::npos) return false;
  key = Trim(text.substr(0, eq));
  value = Trim(text.substr(eq + 1));
  return true;
}

void SplitEffects(const std::string& text, std::string& synth, std::string& effects) {
  const std::size_t bar = text.find('|');
  // Without a bar, substr takes the whole text as the synth and the effects stay empty.
  synth = Trim(text.substr(0, bar));
  effects = bar == std::string::npos ? std::string() : Trim(text.substr(bar + 1));
}

// Holds the state of one Read: references to the caller's set and diagnostics, which must outlive
// it, and the instruments, which are dropped with it. Declarations has to see every file before
// Clips sees the first, or notes would name instruments not yet known.
class Reader {
public:
  Reader(SoundRecipeSet& set, Diagnostics& diag) : m_Set(set), m_Diag(diag) {}

  void Declarations(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
      std::string key, value;
      // Headings and malformed lines are passed over here; Clips deals with them.
      if (!SplitKey(line.text, key, value)) continue;
      const std::vector<std::string> words = SplitWords(key);
      if (words.size() == 2 && words[0] == "instrument") {
        // Writing the same instrument again adds a layer instead of replacing it: two lines for
        // one name make two voices a note.
        Partial p;
        SplitEffects(value, p.synth, p.effects);
        if (p.synth.empty())
          m_Diag.Error(line.where, "instrument " + words[1] + " has no synth");
        else
          m_Instruments[words[1]].push_back(p);
      } else if (words.size() == 2 && words[0] == "loudness") {
        float db = 0;
        // Zero and above are refused. On a double declaration emplace keeps the first figure.
        if (!ReadFloat(value, db) || db >= 0)
          m_Diag.Error(line.where, "loudness " + words[1] + " must be a negative dBFS figure");
        else if (!m_Set.loudness.emplace(words[1], db).second)
          m_Diag.Error(line.where, "loudness " + words[1] + " is declared twice");
      }
    }
  }

  void Clips(const std::vector<Line>& lines) {
    // Points into the set's vector, whose push_back may move the elements. The clip before is
    // finished first and the pointer is taken anew after each heading.
    SoundClip* clip = nullptr;
    for (const Line& line : lines) {
      if (line.text.front() == '[') {
        if (clip) Finish(*clip);
        // "[]" is too short to hold a name. With clip cleared, the lines below a bad heading are
        // reported as outside a clip and do not land in the clip before it.
        if (line.text.back() != ']' || line.text.size() < 3) {
          m_Diag.Error(line.where, "a clip heading is written [Name]");
          clip = nullptr;
          continue;
        }
        m_Set.clips.push_back({});
        clip = &m_Set.clips.back();
        clip->name = Trim(line.text.substr(1, line.text.size() - 2));
        clip->where = line.where;
        continue;
      }
      std::string key, value;
      if (!SplitKey(line.text, key, value)) {
        m_Diag.Error(line.where, "expected <key> = <value>");
        continue;
      }
      const std::vector<std::string> keyWords = SplitWords(key);
      // Declarations has handled these already; they may stand between clips or inside one.
      if (!keyWords.empty() && (keyWords[0] == "instrument" || keyWords[0] == "loudness")) continue;
      if (!clip) {
        m_Diag.Error(line.where, "'" + key + "' outside a clip");
        continue;
      }
      Field(*clip, line.where, key, value);
    }
    // No heading follows the last clip of a file, so it is finished here.
    if (clip) Finish(*clip);
  }

private:
  void Field(SoundClip& clip, const SourceLocation& where, const std::string& key, const std::string& value) {
    // Repeating category, length, handover or master replaces the earlier value, while voice,
    // note, chord and seq lines add up.
    if (key == "category")
      clip.category = value;
    else if (key == "length" || key == "handover") {
      float seconds = 0;
      // An unreadable figure is stored as 0, so for a length Finish reports the clip too.
      if (!ReadFloat(value, seconds) || seconds < 0) m_Diag.Error(where, key + " must be seconds");
      (key == "length" ? clip.length : clip.handOver) = seconds;
    } else if (key == "loop") {
      const std::vector<std::string> w = SplitWords(value);
      // The loop kind changes only once the seconds are read and above zero.
      if (w.size() == 2 && (w[0] == "fold" || w[0] == "crossfade") && ReadFloat(w[1], clip.tail) && clip.tail > 0)
        clip.loop = w[0] == "fold" ? SoundClip::Loop::Fold : SoundClip::Loop::Crossfade;
      else
        m_Diag.Error(where, "loop is 'fold <seconds>' or 'crossfade <seconds>'");
    } else if (key == "master")
      clip.master = value;
    else if (key == "voice")
      Voice(clip, where, value);
    else if (key == "note" || key == "chord" || key == "seq")
      Notes(clip, where, key, value);
    else
      m_Diag.Error(where, "unknown key '" + key + "'");
  }

  // voice = <start> <duration> <synth...> [| <effects>]
  void Voice(SoundClip& clip, const SourceLocation& where, const std::string& value) {
    SoundVoice v;
    std::string head;
    SplitEffects(value, head, v.effects);
    std::vector<std::string> w = SplitWords(head);
    // The count comes first, so that w[0] and w[1] exist when they are read. "0 1.5 sine 440 |
    // gain -3" gives start 0, duration 1.5, synth "sine 440" and effects "gain -3".
    if (w.size() < 3 || !ReadFloat(w[0], v.start) || !ReadFloat(w[1], v.duration) || v.duration <= 0 || v.start < 0) {
      m_Diag.Error(where, "voice = <start> <duration> <synth> [| <effects>]");
      return;
    }
    for (std::size_t i = 2; i < w.size(); ++i) v.synth += (i > 2 ? " " : "") + w[i];
    clip.voices.push_back(v);
  }

  // note  = <start> <duration> <instrument> [<gain dB>] : <pitch>
  // chord = <start> <duration> <instrument> [<gain dB>] : <pitch> <pitch>...
  // seq   = <start> <step> <duration> <instrument> [<gain dB>] : <pitch or -> ...
  void Notes(SoundClip& clip, const SourceLocation& where, const std::string& key, const std::string& value) {
    const std::size_t colon = value.find(':');
    const std::vector<std::string> head = SplitWords(value.substr(0, colon));
    const std::vector<std::string> pitches =
        colon == std::string::npos ? std::vector<std::string>() : SplitWords(value.substr(colon + 1));
    const bool seq = key == "seq";
    // The number of words before the optional gain; the duration and instrument are its last two.
    // In "0 0.25 0.5 bell -6 : C4 - E4" fixed is 4, so the duration is head[2], the instrument
    // head[3] and the gain head[4].
    const std::size_t fixed = seq ? 4 : 3;
    float start = 0, step = 0, duration = 0, gain = 0;
    const bool ok = (head.size() == fixed || head.size() == fixed + 1) && ReadFloat(head[0], start) &&
                    (!seq || ReadFloat(head[1], step)) && ReadFloat(head[fixed - 2], duration) && duration > 0 &&
                    (head.size() == fixed || ReadFloat(head[fixed], gain)) && !pitches.empty() &&
                    (key != "note" || pitches.size() == 1);
    if (!ok) {
      m_Diag.Error(where, seq ? "seq = <start> <step> <duration> <instrument> [<gain dB>] : <pitches or ->"
                              : key + " = <start> <duration> <instrument> [<gain dB>] : <pitch>" +
                                    (key == "chord" ? "..." : ""));
      return;
    }
    const std::string& name = head[fixed - 1];
    auto instrument = m_Instruments.find(name);
    if (instrument == m_Instruments.end()) {
      m_Diag.Error(where, "no instrument " + name);
      return;
    }
    for (std::size_t i = 0; i < pitches.size(); ++i) {
      // A rest makes no voice but still uses up its index, so the next note of a seq starts a step
      // later.
      if (pitches[i] == "-") continue;
      const float hz = SoundRecipe::NoteHz(pitches[i]);
      if (hz <= 0) {
        m_Diag.Error(where, "'" + pitches[i] + "' is not a pitch (C4, F#3, Bb5 or hertz)");
        return;
      }
      for (const Partial& p : instrument->second) {
        SoundVoice v;
        // With a step of 0.25 the third pitch starts 0.5 s after the first; the pitches of a chord
        // start together.
        v.start = start + (seq ? step * static_cast<float>(i) : 0.0f);
        v.duration = duration;
        std::string error;
        if (!Substitute(p.synth, hz, duration, v.synth, error) ||
            !Substitute(p.effects, hz, duration, v.effects, error)) {
          m_Diag.Error(where, "instrument " + name + ": " + error);
          return;
        }
        // Added last, so the gain acts on the layer after its own effects and keeps the balance
        // between layers.
        if (gain != 0) v.effects += (v.effects.empty() ? "" : " ") + std::string("gain ") + Number(gain);
        clip.voices.push_back(v);
      }
    }
  }

  // Checks what can only be judged once all lines of a clip are in, so it runs at the next heading
  // or the file's end.
  void Finish(SoundClip& clip) {
    if (clip.length <= 0) m_Diag.Error(clip.where, "clip " + clip.name + " has no length");
    if (!m_Set.loudness.count(clip.category))
      m_Diag.Error(clip.where, "clip " + clip.name + " has no category with a loudness ('" + clip.category + "')");
    if (clip.voices.empty()) m_Diag.Error(clip.where, "clip " + clip.name + " has no voice");
    if (clip.loop != SoundClip::Loop::None && clip.tail > clip.length)
      m_Diag.Error(clip.where, "clip " + clip.name + ": a loop's tail is longer than the loop");
    // A loop's voices may ring on into its tail. The small allowance absorbs float rounding in the
    // sums, and one report a clip is enough.
    for (const SoundVoice& v : clip.voices)
      if (v.start + v.duration > clip.length + clip.tail + 1e-4f) {
        m_Diag.Error(clip.where,
                     "clip " + clip.name + ": a voice at " + Number(v.start) + " s runs past the clip's end");
        break;
      }
  }

  SoundRecipeSet& m_Set;
  Diagnostics& m_Diag;
  std::map<std::string, std::vector<Partial>> m_Instruments;
};

}  // namespace

float SoundRecipe::NoteHz(const std::string& pitch) {
  if (pitch.empty()) return 0;
  static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  const char letter = pitch[0];
  if (letter >= 'A' && letter <= 'G') {
    int semitone = kSemitones[letter - 'A'];
    std::size_t i = 1;
    // Flats and sharps may leave the octave: "Cb4" gives -1 and so MIDI 59, the B below.
    if (i < pitch.size() && (pitch[i] == '#' || pitch[i] == 'b')) semitone += pitch[i++] == '#' ? 1 : -1;
    if (i >= pitch.size()) return 0;
    int octave = 0;
    std::size_t used = 0;
    try {
      octave = std::stoi(pitch.substr(i), &used);
    } catch (...) {
      return 0;
    }
    // stoi stops at the first character it cannot use, so used must reach the end of the text, or
    // "C4x" would pass as C4.
    if (i + used != pitch.size() || octave < 0 || octave > 9) return 0;
    // A4 gives (4 + 1) * 12 + 9 = 69, the reference for 440 Hz; C4 gives 60.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
  }
  float hz = 0;
  return ReadFloat(pitch, hz) && hz > 0 && hz < 22050 ? hz : 0;
}

SoundRecipeSet SoundRecipe::Read(const std::vector<std::pair<std::string, std::string>>& files, Diagnostics& diag) {
  SoundRecipeSet set;
  std::vector<std::vector<Line>> all;
  for (const auto& [file, text] : files) {
    std::vector<Line>& lines = all.emplace_back();
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
      // Counts blank and comment lines too, so that reported places match the file.
      ++number;
      const std::size_t hash = raw.find('#');
      // '#' starts a comment unless it is a sharp inside a pitch ("F#4").
      std::string text = raw;
      // A '#' right after a letter is kept, whatever the word; after a space, a digit or at the
      // line's start it cuts the rest. "gain -3 # like F#4" is cut at its first '#'.
      for (std::size_t at = hash; at != std::string::npos; at = text.find('#', at + 1))
        if (at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) {
          text = text.substr(0, at);
          break;
        }
      text = Trim(text);
      if (!text.empty()) lines.push_back({{file, number}, text});
    }
  }
  Reader reader(set, diag);
  for (const auto& lines : all) reader.Declarations(lines);
  // Each file is a call of its own, so a clip cannot run on into the next file.
  for (const auto& lines : all) reader.Clips(lines);
  std::map<std::string, SourceLocation> seen;
  // Both clips stay in the set; the later one is reported with the place of the first.
  for (const SoundClip& clip : set.clips)
    if (!seen.emplace(clip.name, clip.where).second)
      diag.Error(clip.where, "clip " + clip.name + " is also written at " + seen[clip.name].ToString());
  return set;
}

SoundRecipeSet SoundRecipe::ReadFolder(const std::string& folder, Diagnostics& diag) {
  std::vector<std::string> paths;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty walk instead of an
  // exception, and the fault is reported after the loop.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".recipe") paths.push_back(entry.path().string());
  if (ec) diag.Error({folder, 0}, "cannot read the recipe folder: " + ec.message());
  // The walk has no fixed order; sorting settles the order of clips and instrument layers.
  std::sort(paths.begin(), paths.end());
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::string& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    files.emplace_back(std::filesystem::path(path).filename().string(), text.str());
  }
  return Read(files, diag);
}

}  // namespace Vesko::ContentBuild
