#include "Engine/Core/Log.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

namespace Engine::Log {
namespace {

constexpr size_t kLongestTag = 40;
constexpr std::string_view kColorTag = "color=";
constexpr std::string_view kColorEnd = "</color>";
constexpr std::string_view kDefaultColor = "\x1b[39m";

bool infoEnabled = true;

Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

/// Whether the standard error stream is a terminal that draws colours.
bool StderrIsColorTerminal() {
  static const bool colors = [] {
    const char* term = std::getenv("TERM");
    return isatty(fileno(stderr)) == 1 && std::getenv("NO_COLOR") == nullptr && term != nullptr &&
           std::string_view(term) != "dumb";
  }();
  return colors;
}

/// The terminal's sequence for a colour written as "#rrggbb" or "#rrggbbaa"; the terminal's own colour for any other.
std::string ColorSequence(std::string_view written) {
  unsigned rgb = 0;
  const bool hex = written.starts_with('#') && (written.size() == 7 || written.size() == 9) &&
                   std::from_chars(written.data() + 1, written.data() + 7, rgb, 16).ptr == written.data() + 7;
  if (!hex) return std::string(kDefaultColor);
  return fmt::format("\x1b[38;2;{};{};{}m", rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

/// Turns the tags of a line into a terminal's sequences, as they open and close.
class TerminalStyle {
 public:
  /// The sequence for `tag`, which is written without its angle brackets; nothing when it is no tag of ours.
  std::optional<std::string> Apply(std::string_view tag) {
    if (tag == "b" || tag == "/b") return Switch(bold_, tag == "b", "\x1b[1m", "\x1b[22m");
    if (tag == "i" || tag == "/i") return Switch(italic_, tag == "i", "\x1b[3m", "\x1b[23m");
    if (tag.starts_with(kColorTag)) {
      colors_.push_back(ColorSequence(tag.substr(kColorTag.size())));
      return colors_.back();
    }
    if (tag == "/color") {
      if (colors_.empty()) return "";  // a stray closing tag is dropped
      colors_.pop_back();
      return colors_.empty() ? std::string(kDefaultColor) : colors_.back();
    }
    return std::nullopt;
  }

  /// What puts the terminal back as it was, at the end of the line.
  std::string_view Reset() const { return colors_.empty() && !bold_ && !italic_ ? "" : "\x1b[0m"; }

 private:
  static std::string Switch(bool& on, bool wanted, std::string_view start, std::string_view end) {
    if (std::exchange(on, wanted) == wanted) return "";
    return std::string(wanted ? start : end);
  }

  std::vector<std::string> colors_;
  bool bold_ = false;
  bool italic_ = false;
};

// A control character that the text brings (an escape from a server's reply, say) must not reach a terminal, where
// it could recolour or clear the screen: it shows as '?'. So do the C1 controls, which UTF-8 writes as C2 80 to C2 9F.
size_t ControlAt(std::string_view text) {
  const auto byte = static_cast<unsigned char>(text[0]);
  if ((byte < ' ' && byte != '\t' && byte != '\n') || byte == 0x7F) return 1;
  if (byte == 0xC2 && text.size() > 1 && static_cast<unsigned char>(text[1]) >= 0x80 &&
      static_cast<unsigned char>(text[1]) <= 0x9F)
    return 2;
  return 0;
}

/// The text with its tags drawn by a terminal, or dropped.
std::string Render(std::string_view text, bool terminal) {
  std::string out;
  out.reserve(text.size());
  TerminalStyle style;
  while (!text.empty()) {
    const size_t close = text[0] == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
    if (close != text.npos) {
      if (const std::optional<std::string> sequence = style.Apply(text.substr(1, close - 1))) {
        if (terminal) out += *sequence;
        text.remove_prefix(close + 1);
        continue;
      }
    }
    if (const size_t control = terminal ? ControlAt(text) : 0) {
      out += '?';
      text.remove_prefix(control);
      continue;
    }
    out += text[0];
    text.remove_prefix(1);
  }
  if (terminal) out += style.Reset();
  return out;
}

std::string_view LabelOf(Level level, std::string_view text) {
  switch (level) {
    case Level::Info:
      return "";
    case Level::Warning:
      return text.starts_with("<" + std::string(kColorTag)) && text.ends_with(kColorEnd) ? "" : "warning: ";
    case Level::Error:
      return "error: ";
  }
  return "";
}

void Write(Level level, std::string_view text) {
  if (CurrentSink()) {
    CurrentSink()(level, text);
  } else {
    std::fputs(LineFor(level, text, StderrIsColorTerminal()).c_str(), stderr);
  }
}

}  // namespace

void Info(std::string_view text) {
  if (infoEnabled) Write(Level::Info, text);
}

void Warning(std::string_view text) { Write(Level::Warning, text); }

void Error(std::string_view text) { Write(Level::Error, text); }

std::string LineFor(Level level, std::string_view text, bool terminal) {
  return fmt::format("{}{}\n", LabelOf(level, text), Render(text, terminal));
}

void SetEnabled(bool enabled) { infoEnabled = enabled; }

bool IsEnabled() { return infoEnabled; }

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void CurrentException(std::string_view where) {
  try {
    throw;
  } catch (const std::exception& exception) {
    Error(where.empty() ? exception.what() : fmt::format("{}: {}", where, exception.what()));
  } catch (...) {
    Error(fmt::format("{}: unknown exception", where));
  }
}

}  // namespace Engine::Log
