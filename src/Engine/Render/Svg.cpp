#include "Engine/Render/Svg.h"

#include <array>
#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "Engine/Core/Content.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/SvgRows.h"

namespace Engine {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
// A backdrop takes tens of milliseconds to rasterise in one piece. The band's height is fixed, so that a picture comes
// out the same whatever the machine.
constexpr int kBandRows = 128;
// Each thread's allocator keeps what its largest band needed for the rest of the run, 1.5 to 2 MB a thread. A battle's
// first frame draws three backdrops of 15 bands each, which eight threads, the calling one among them, share out well.
constexpr int kMostThreads = 8;
constexpr std::string_view kUnsupported[] = {"<use",     "<text",   "<image",  "<clipPath", "<mask",
                                             "<pattern", "<filter", "<symbol", "<marker",   "<svg"};

// The tag that starts at `start`, less its closing bracket.
std::string_view TagAt(std::string_view text, size_t start) {
  return text.substr(start, text.find('>', start) - start);
}

bool HasBareCoordinate(std::string_view gradient) {
  if (AttributeOf(gradient, "gradientUnits").value_or("") == "userSpaceOnUse") return false;
  return std::ranges::any_of(std::array{"x1", "y1", "x2", "y2", "cx", "cy", "r"}, [&](std::string_view name) {
    return ParseReal(AttributeOf(gradient, name).value_or("")).value_or(0) != 0;
  });
}

}  // namespace

Svg::Svg(const std::string& file) : text_(Content::ReadText(file)), path_(Content::Locate(file).value_or(file)) {
  rootStart_ = text_.find("<svg");
  rootEnd_ = text_.find('>', rootStart_);
  if (rootEnd_ == kNowhere) throw ErrorAt(0, "there is no <svg> element");
  if (text_[rootEnd_ - 1] == '/') --rootEnd_;

  const std::vector<float> box = Numbers("viewBox", {4});
  const std::vector<float> width = Numbers("width", {1}), height = Numbers("height", {1});
  if (!box.empty()) size_ = {box[2], box[3]};
  if (!width.empty() && !height.empty()) size_ = {width[0], height[0]};
  viewBox_ = box.empty() ? Bounds{{0, 0}, size_} : Bounds{{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
  if (std::min({size_.x, size_.y, viewBox_.Size().x, viewBox_.Size().y}) <= 0)
    throw ErrorAt(rootStart_, "<svg> needs a viewBox, or a width and a height");

  closeStart_ = text_.rfind("</svg>");
  if (text_[rootEnd_] == '>' && closeStart_ != kNowhere && closeStart_ > rootEnd_) {
    pieces_ = PiecesOf(std::string_view(text_).substr(rootEnd_ + 1, closeStart_ - rootEnd_ - 1));
    strokeReach_ = StrokeReach(text_);
  } else {
    closeStart_ = kNowhere;
  }
}

std::vector<float> Svg::Numbers(std::string_view attribute, std::initializer_list<size_t> counts) const {
  const std::string text = ReplaceAll(ReplaceAll(AttributeOf(RootTag(), attribute).value_or(""), ",", " "), "px", "");
  std::vector<float> numbers;
  for (const std::string_view word : Split(text, ' ')) {
    if (word.empty()) continue;
    const std::optional<double> number = ParseReal(word);
    if (!number) throw ErrorAt(rootStart_, fmt::format("{}: '{}' is not a number", attribute, word));
    numbers.push_back(static_cast<float>(*number));
  }
  if (!numbers.empty() && std::ranges::find(counts, numbers.size()) == counts.end())
    throw ErrorAt(rootStart_, fmt::format("{}: expected {} numbers", attribute, fmt::join(counts, " or ")));
  return numbers;
}

Bitmap Svg::Rasterize(int width, int height, int margin) const {
  std::vector<std::optional<Bitmap>> drawn = RasterizeAll(std::array{Sized{this, width, height}}, margin);
  if (!drawn.front()) throw ErrorAt(rootStart_, "it cannot be drawn");
  return std::move(*drawn.front());
}

std::vector<std::optional<Bitmap>> Svg::RasterizeAll(std::span<const Sized> pictures, int margin) {
  // Every band of every picture, in order, so that the tallest do not wait for one another.
  struct Band {
    size_t picture;
    int top;
  };
  std::vector<Band> bands;
  std::vector<std::optional<Bitmap>> drawn(pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Sized& picture = pictures[i];
    // A picture of one band is drawn into a bitmap of its own, which is kept when there is no margin. The bands of a
    // taller one go straight into their place in the picture.
    if (picture.height > kBandRows) drawn[i].emplace(picture.width + 2 * margin, picture.height + 2 * margin);
    for (int top = 0; top < picture.height; top += kBandRows) bands.push_back({i, top});
  }

  std::vector<std::atomic<bool>> failed(pictures.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t at = next++; at < bands.size(); at = next++) {
      const auto [index, top] = bands[at];
      const Sized& picture = pictures[index];
      const int height = std::min(kBandRows, picture.height - top);
      std::optional<Bitmap> rows = picture.svg->RasterizeRows(picture.width, picture.height, top, height);
      // Each band has rows of its own in the picture. The loader sizes a picture of no width as it likes, which would
      // not fit them.
      if (!rows || (drawn[index] && (rows->Width() != picture.width || rows->Height() != height))) {
        failed[index] = true;
      } else if (drawn[index]) {
        drawn[index]->PasteWithMargin(*rows, top, margin);
      } else {
        drawn[index] = margin > 0 ? rows->WithMargin(margin) : std::move(*rows);
      }
    }
  };
  if (bands.size() == 1) {
    work();  // a small picture is not worth a thread
  } else {
    // This thread draws bands too, beside the others.
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
    std::vector<std::jthread> workers;
    for (size_t i = 1; i < std::min<size_t>(threads, bands.size()); ++i) workers.emplace_back(work);
    work();
  }
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (failed[i]) drawn[i].reset();
  }
  return drawn;
}

// The rows from `top` of the whole picture, drawn as a picture of their own whose view box is that part of the file's.
std::optional<Bitmap> Svg::RasterizeRows(int width, int height, int top, int rows) const {
  const auto down = [&](int pixels) { return static_cast<float>(double{viewBox_.Size().y} * pixels / height); };
  // An attribute that is given again replaces the earlier one.
  const std::string sizing =
      fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", width, rows,
                  viewBox_.min.x, viewBox_.min.y + down(top), viewBox_.Size().x, down(rows));
  if (closeStart_ == kNowhere) return Bitmap::FromSvg(std::string(text_).insert(rootEnd_, sizing));
  // A band is drawn from the shapes that reach it alone: the rasteriser passes every row of the band for every shape.
  const float pixel = down(1);
  const float from = viewBox_.min.y + down(top) - strokeReach_ - 2 * pixel;
  const float to = viewBox_.min.y + down(top + rows) + strokeReach_ + 2 * pixel;
  std::string band = text_.substr(0, rootEnd_);
  band += sizing;
  band += '>';
  const std::string_view inside = std::string_view(text_).substr(rootEnd_ + 1);
  for (const SvgPiece& piece : pieces_) {
    if (!piece.rows || piece.rows->Overlaps(from, to)) band += inside.substr(piece.start, piece.end - piece.start);
  }
  band += std::string_view(text_).substr(closeStart_);
  return Bitmap::FromSvg(band);
}

void Svg::Check() const {
  const auto report = [&](size_t offset, const std::string& problem) { Log::Error(ErrorAt(offset, problem).what()); };
  const auto eachOccurrence = [&](std::string_view needle, const auto& visit) {
    for (size_t at = text_.find(needle, rootEnd_); at != kNowhere; at = text_.find(needle, at + 1)) visit(at);
  };

  for (const std::string_view element : kUnsupported)
    eachOccurrence(element, [&](size_t at) { report(at, fmt::format("{}> cannot be drawn", element)); });
  for (const std::string_view element : {"<linearGradient", "<radialGradient"}) {
    eachOccurrence(element, [&](size_t at) {
      if (HasBareCoordinate(TagAt(text_, at))) report(at, "a gradient's coordinates need a % or userSpaceOnUse");
    });
  }
  constexpr std::string_view kLink = "url(#";
  eachOccurrence(kLink, [&](size_t at) {
    const size_t start = at + kLink.size();
    const std::string id = text_.substr(start, text_.find(')', start) - start);
    if (text_.find("id=\"" + id + '"') == kNowhere && text_.find("id='" + id + '\'') == kNowhere)
      report(at, fmt::format("nothing has the id '{}'", id));
  });
}

std::string_view Svg::RootTag() const { return TagAt(text_, rootStart_); }

DataError Svg::ErrorAt(size_t offset, const std::string& problem) const {
  const auto line = 1 + std::ranges::count(std::string_view(text_).substr(0, offset), '\n');
  return {Origin::In(path_, static_cast<int>(line)), problem};
}

}  // namespace Engine
