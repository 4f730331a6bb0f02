#include "Engine/Render/SvgRows.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

std::string_view NameOf(std::string_view tag) {
  const std::string_view name = tag.substr(1);
  return name.substr(0, std::ranges::find_if(name, [](char c) {
                          return std::isspace(static_cast<unsigned char>(c)) || c == '/';
                        }) - name.begin());
}

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

size_t SkipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

// The rasteriser also takes a transform from a style.
bool MayTransform(std::string_view tag) { return tag.find("transform") != kNowhere; }

/// Reads the numbers of path data or a list of points one by one, as the format allows them to be run together:
/// "1.5.5" is two numbers, and so is "3-4".
class NumberReader {
 public:
  explicit NumberReader(std::string_view text) : text_(text) {}

  void SkipSeparators() {
    while (at_ < text_.size() && (std::isspace(static_cast<unsigned char>(text_[at_])) || text_[at_] == ',')) ++at_;
  }
  bool AtNumber() {
    SkipSeparators();
    return at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '-' ||
                                  text_[at_] == '+' || text_[at_] == '.');
  }
  std::optional<double> Number() {
    if (!AtNumber()) return std::nullopt;
    if (text_[at_] == '+') ++at_;
    double number = 0;
    const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), number);
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    at_ = end - text_.data();
    return number;
  }
  /// An arc's flag is one digit, which may run into what follows.
  std::optional<double> Flag() {
    SkipSeparators();
    if (at_ >= text_.size() || (text_[at_] != '0' && text_[at_] != '1')) return std::nullopt;
    return text_[at_++] - '0';
  }
  std::optional<char> Command() {
    SkipSeparators();
    if (at_ >= text_.size() || !std::isalpha(static_cast<unsigned char>(text_[at_]))) return std::nullopt;
    return text_[at_++];
  }
  bool AtEnd() {
    SkipSeparators();
    return at_ >= text_.size();
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

struct Extent {
  double top = INFINITY, bottom = -INFINITY;

  void Add(double y) {
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  void Add(double y, double reach) {
    Add(y - reach);
    Add(y + reach);
  }
};

int ArgumentsOf(char command) {
  switch (std::tolower(static_cast<unsigned char>(command))) {
    case 'm':
    case 'l':
    case 't':
      return 2;
    case 'h':
    case 'v':
      return 1;
    case 'c':
      return 6;
    case 's':
    case 'q':
      return 4;
    case 'a':
      return 7;
    case 'z':
      return 0;
    default:
      return -1;
  }
}

/// Where a path has got to, in absolute coordinates.
struct Pen {
  double x = 0, y = 0, startX = 0, startY = 0;
  /// The height of the last control point of the curve drawn last, which a smooth curve after it reflects.
  double controlY = 0;
  char previous = 0;
};

// A smooth curve's first control point is the last one of the curve before it, reflected through where it starts, if
// that curve is of its kind; else where it starts.
double ReflectedControlY(const Pen& pen, char kind) {
  const bool follows =
      kind == 's' ? pen.previous == 'c' || pen.previous == 's' : pen.previous == 'q' || pen.previous == 't';
  return follows ? 2 * pen.y - pen.controlY : pen.y;
}

// An arc keeps within its larger radius of its centre, which lies within that radius of either end. Radii too small to
// reach from one end to the other are enlarged until they do, which the distance between the ends alone does not
// bound when the ellipse is narrow and turned.
double ReachOfArc(const Pen& pen, const std::array<double, 7>& a, double toX, double toY) {
  const double rx = std::abs(a[0]), ry = std::abs(a[1]), turn = a[2] * kRadiansPerDegree;
  const double halfX = (pen.x - toX) / 2, halfY = (pen.y - toY) / 2;
  const double along = std::cos(turn) * halfX + std::sin(turn) * halfY;
  const double across = -std::sin(turn) * halfX + std::cos(turn) * halfY;
  double radius = std::max(rx, ry);
  if (rx > 0 && ry > 0) radius *= std::sqrt(std::max(1.0, along * along / (rx * rx) + across * across / (ry * ry)));
  return 2 * radius;
}

// Reads one set of a command's arguments and moves the pen, adding every point that the path goes through or is pulled
// towards. False for a command that is not one, or arguments missing.
bool Step(NumberReader& reader, char command, Pen& pen, Extent& extent) {
  const int count = ArgumentsOf(command);
  if (count < 0) return false;
  const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(command)));
  std::array<double, 7> a{};
  for (int i = 0; i < count; ++i) {
    const std::optional<double> number = kind == 'a' && (i == 3 || i == 4) ? reader.Flag() : reader.Number();
    if (!number) return false;
    a[i] = *number;
  }
  const bool relative = std::islower(static_cast<unsigned char>(command));
  const double baseX = relative ? pen.x : 0, baseY = relative ? pen.y : 0;
  double controlY = pen.y;
  switch (kind) {
    case 'z':
      pen.x = pen.startX, pen.y = pen.startY;
      break;
    case 'h':
      pen.x = baseX + a[0];
      break;
    case 'v':
      pen.y = baseY + a[0];
      break;
    case 'a': {
      const double toX = baseX + a[5], toY = baseY + a[6], reach = ReachOfArc(pen, a, toX, toY);
      extent.Add(pen.y, reach);
      extent.Add(toY, reach);
      pen.x = toX, pen.y = toY;
      break;
    }
    default:
      if (kind == 's' || kind == 't') extent.Add(controlY = ReflectedControlY(pen, kind));
      // The control points come first, and the end point last.
      for (int i = 1; i < count; i += 2) extent.Add(baseY + a[i]);
      if (count > 2) controlY = baseY + a[count - 3];
      pen.x = baseX + a[count - 2], pen.y = baseY + a[count - 1];
  }
  extent.Add(pen.y);
  if (kind == 'm') pen.startX = pen.x, pen.startY = pen.y;
  pen.controlY = controlY;
  pen.previous = kind;
  return true;
}

std::optional<Extent> ExtentOfPath(std::string_view data) {
  NumberReader reader(data);
  Extent extent;
  Pen pen;
  std::optional<char> command = reader.Command();
  if (!command || std::tolower(static_cast<unsigned char>(*command)) != 'm') return std::nullopt;
  while (command) {
    // A command's arguments may repeat; after a move, the repeats are lines, and the path still starts at the move.
    do {
      if (!Step(reader, *command, pen, extent)) return std::nullopt;
      if (*command == 'm' || *command == 'M') command = *command == 'm' ? 'l' : 'L';
    } while (ArgumentsOf(*command) > 0 && reader.AtNumber());
    if (reader.AtEnd()) break;
    command = reader.Command();
    if (!command) return std::nullopt;
  }
  return extent;
}

std::optional<Extent> ExtentOfPoints(std::string_view points) {
  NumberReader reader(points);
  Extent extent;
  while (reader.AtNumber()) {
    const std::optional<double> x = reader.Number(), y = reader.Number();
    if (!x || !y) return std::nullopt;
    extent.Add(*y);
  }
  if (!reader.AtEnd()) return std::nullopt;
  return extent;
}

std::optional<double> NumberIn(std::string_view tag, std::string_view name, double otherwise) {
  const std::optional<std::string_view> text = AttributeOf(tag, name);
  if (!text) return otherwise;
  return ParseReal(ReplaceAll(Trim(*text), "px", ""));
}

std::optional<Extent> ExtentOf(std::string_view tag, std::string_view name) {
  const auto number = [&](std::string_view attribute) { return NumberIn(tag, attribute, 0); };
  const auto spanning = [](std::optional<double> from, std::optional<double> reach) -> std::optional<Extent> {
    if (!from || !reach) return std::nullopt;
    Extent extent;
    extent.Add(*from, std::abs(*reach));
    return extent;
  };
  if (name == "path") {
    const std::optional<std::string_view> data = AttributeOf(tag, "d");
    return data ? ExtentOfPath(*data) : std::nullopt;
  }
  if (name == "circle") return spanning(number("cy"), number("r"));
  if (name == "ellipse") return spanning(number("cy"), number("ry"));
  if (name == "rect") {
    const std::optional<double> top = number("y"), height = number("height");
    if (!top || !height) return std::nullopt;
    return Extent{std::min(*top, *top + *height), std::max(*top, *top + *height)};
  }
  if (name == "line") {
    const std::optional<double> from = number("y1"), to = number("y2");
    if (!from || !to) return std::nullopt;
    return Extent{std::min(*from, *to), std::max(*from, *to)};
  }
  if (name == "polygon" || name == "polyline") {
    const std::optional<std::string_view> points = AttributeOf(tag, "points");
    return points ? ExtentOfPoints(*points) : std::nullopt;
  }
  return std::nullopt;
}

// How far a translation moves the shape down; nothing for any other transform.
std::optional<double> DownwardShift(std::string_view tag) {
  if (!MayTransform(tag)) return 0.0;
  const std::optional<std::string_view> transform = AttributeOf(tag, "transform");
  if (!transform) return std::nullopt;
  constexpr std::string_view kTranslate = "translate(";
  const std::string_view text = Trim(*transform);
  if (!text.starts_with(kTranslate) || !text.ends_with(')')) return std::nullopt;
  NumberReader reader(text.substr(kTranslate.size(), text.size() - kTranslate.size() - 1));
  const std::optional<double> x = reader.Number();
  const std::optional<double> y = reader.AtNumber() ? reader.Number() : 0.0;
  if (!x || !y || !reader.AtEnd()) return std::nullopt;
  return *y;
}

// Where the element that starts at `open` ends, after its closing tag, or nowhere.
size_t EndOfElement(std::string_view text, size_t open) {
  int depth = 0;
  for (size_t at = open; at != kNowhere && at < text.size(); at = text.find('<', at)) {
    if (text.substr(at).starts_with("<!--")) {
      at = text.find("-->", at);
      continue;
    }
    const size_t close = text.find('>', at);
    if (close == kNowhere) return kNowhere;
    if (text[at + 1] == '/') {
      --depth;
    } else if (text[close - 1] != '/') {
      ++depth;
    }
    at = close + 1;
    if (depth == 0) return at;
  }
  return kNowhere;
}

// The largest number given for a property anywhere in the file, as an attribute or in a style; `least` if none is.
double LargestOf(std::string_view text, std::string_view name, double least) {
  double largest = least;
  for (size_t at = text.find(name); at != kNowhere; at = text.find(name, at + 1)) {
    size_t next = SkipBlanks(text, at + name.size());
    if (next >= text.size() || (text[next] != '=' && text[next] != ':')) continue;
    next = SkipBlanks(text, next + 1);
    if (next < text.size() && (text[next] == '"' || text[next] == '\'')) ++next;
    NumberReader reader(text.substr(next));
    if (const std::optional<double> number = reader.Number()) largest = std::max(largest, *number);
  }
  return largest;
}

}  // namespace

// XML allows blanks on either side of the `=`.
std::optional<std::string_view> AttributeOf(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name, 1); at != kNowhere; at = tag.find(name, at + 1)) {
    size_t next = SkipBlanks(tag, at + name.size());
    if (!IsBlank(tag[at - 1]) || next >= tag.size() || tag[next] != '=') continue;
    next = SkipBlanks(tag, next + 1);
    if (next >= tag.size() || (tag[next] != '"' && tag[next] != '\'')) continue;
    const size_t end = tag.find(tag[next], next + 1);
    if (end == kNowhere) return std::nullopt;
    return tag.substr(next + 1, end - next - 1);
  }
  return std::nullopt;
}

std::vector<SvgPiece> PiecesOf(std::string_view inside) {
  std::vector<SvgPiece> pieces;
  const auto keep = [&](size_t start, size_t end) {
    if (end <= start) return;
    // Neighbours that every band keeps are one piece.
    if (!pieces.empty() && !pieces.back().rows && pieces.back().end == start) {
      pieces.back().end = end;
    } else {
      pieces.push_back({start, end, std::nullopt});
    }
  };
  size_t at = 0;
  while (at < inside.size()) {
    const size_t open = inside.find('<', at);
    if (open == kNowhere) break;
    keep(at, open);
    if (inside.substr(open).starts_with("<!--")) {
      const size_t end = inside.find("-->", open);
      if (end == kNowhere) break;
      at = end + 3;
      continue;
    }
    const size_t close = inside.find('>', open);
    if (close == kNowhere) break;
    const std::string_view tag = inside.substr(open, close + 1 - open);
    const bool selfClosing = inside[close - 1] == '/';
    if (tag[1] == '/' || (NameOf(tag) == "g" && !selfClosing && !MayTransform(tag))) {
      keep(open, close + 1);  // a group's own tags; its children are pieces of their own
      at = close + 1;
    } else if (selfClosing) {
      if (const std::optional<SvgRows> rows = RowsOfShape(tag)) {
        pieces.push_back({open, close + 1, rows});
      } else {
        keep(open, close + 1);
      }
      at = close + 1;
    } else {
      const size_t end = EndOfElement(inside, open);
      if (end == kNowhere) break;
      keep(open, end);
      at = end;
    }
  }
  // What could not be read stays as it is, for the rasteriser to make of it what it did before.
  keep(at, inside.size());
  return pieces;
}

// A stroke reaches half its width past the shape, and a mitred corner at most half the mitre limit times the width.
float StrokeReach(std::string_view text) {
  constexpr double kThinnest = 1, kLeastMitreLimit = 4;
  const double widest = LargestOf(text, "stroke-width", kThinnest);
  return static_cast<float>(widest * std::max(kLeastMitreLimit, LargestOf(text, "stroke-miterlimit", 0)) / 2);
}

std::optional<SvgRows> RowsOfShape(std::string_view tag) {
  const std::optional<Extent> extent = ExtentOf(tag, NameOf(tag));
  const std::optional<double> shift = DownwardShift(tag);
  if (!extent || !shift || !(extent->top <= extent->bottom)) return std::nullopt;
  return SvgRows{static_cast<float>(extent->top + *shift), static_cast<float>(extent->bottom + *shift)};
}

}  // namespace Engine
