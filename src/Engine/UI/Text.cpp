/*
 * Turns a term or a given string into text_, and text_ into the layout that Draw paints. SetText
 * and Translate both end in Show, which drops the cached layout and, for a label that fits its
 * text, requests a layout pass. Arrange then gives the rectangle the preferred size along the axes
 * that no enabled layout group sizes. CurrentLayout typesets lazily and keeps the result until
 * something it depends on changes.
 */
#include "Engine/UI/Text.h"

#include <fmt/format.h>

#include "Engine/Core/Format.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Font.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Localization.h"

namespace Engine {
namespace {

constexpr float kItalicSlant = 0.2f;

/// Two letters in a row; "x3" and "1/5" are the same in every language.
bool HasWords(std::string_view text) {
  // The cast matters: isalpha is undefined for a negative char, which a UTF-8 byte can be.
  const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  return std::ranges::adjacent_find(text, [&](char a, char b) { return isLetter(a) && isLetter(b); }) != text.end();
}

void AppendUtf8(std::string& text, char32_t code) {
  constexpr char32_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
  // The lead byte carries the top bits and each trailing byte six more. For U+00E9, trailing is 1,
  // the lead is 0xC0 | 3 = 0xC3, and 0xA9 follows.
  text += static_cast<char>(kLeads[trailing] | code >> 6 * trailing);
  while (trailing-- > 0) text += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
}

/// Fills the places `{0}`, `{1}`... of a translation. A place with a style, such as `{0:D2}`, writes an argument that
/// is a number in that style.
std::string Filled(std::string text, const std::vector<std::string>& arguments) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    // The doubled brace is an escape, so argument 0 gives `{0`. The closing brace is left out so
    // that places with a style are found too.
    const std::string head = fmt::format("{{{}", i);
    for (size_t at = text.find(head); at != text.npos; at = text.find(head, at)) {
      const size_t end = text.find('}', at);
      if (end == text.npos) break;
      const std::string_view style = std::string_view(text).substr(at + head.size(), end - at - head.size());
      if (!style.empty() && style[0] != ':') {  // {12} is no place of argument 1
        at += head.size();
        continue;
      }
      const std::optional<double> number = style.empty() ? std::nullopt : ParseReal(arguments[i]);
      // The style is a view into text, so the value must be built before the replacement changes
      // that string. An argument that is no number is written as it stands.
      const std::string value = number ? FormatNumber(*number, style.substr(1)) : arguments[i];
      text.replace(at, end - at + 1, value);
      // Going on behind the value keeps an argument that itself contains `{0}` from being filled
      // again without end.
      at += value.size();
    }
  }
  return text;
}

}  // namespace

REGISTER_COMPONENT(Text);

// One subscription serves all labels. Those without a term are left alone by Translate.
const Subscription Text::kRetranslation = Localization::LanguageChanged.Subscribe(kForever, [] {
  for (const Ref<Text>& label : Scenes::FindAll<Text>(Search::IncludeInactive)) label->Translate();
});

void Text::Describe(Schema<Text>& schema) {
  schema.Field("term", &Text::term_);
  schema.Field("args", &Text::arguments_);
  schema.Field("text", &Text::text_);
  schema.Field("verbatim", &Text::verbatim_);
  schema.Extends<Graphic>();
  schema.Field("size", &Text::size);
  schema.Field("shrink", &Text::shrink);
  schema.Field("align", &Text::align);
  schema.Field("lineSpacing", &Text::lineSpacing);
  schema.Field("letterSpacing", &Text::letterSpacing);
  schema.Field("wrap", &Text::wrap);
  schema.Field("bold", &Text::bold);
  schema.Field("italic", &Text::italic);
  schema.Field("uppercase", &Text::uppercase);
  schema.Field("richText", &Text::richText);
  schema.Field("fit", &Text::fit);
  schema.Field("outline", &Text::outline);
  schema.Field("outlineColor", &Text::outlineColor);
  schema.Field("shadow", &Text::shadow);
  schema.Field("shadowColor", &Text::shadowColor);
  schema.Operation("SetText", &Text::SetText);
  schema.Operation("SetTerm", &Text::BindTerm);
}

std::string Text::PlainText() const {
  std::string plain;
  for (const StyledCharacter& character : ParseMarkup(text_, richText)) AppendUtf8(plain, character.code);
  return plain;
}

void Text::SetText(std::string text) {
  // With the term gone, a later change of language does not overwrite this text.
  term_.clear();
  Show(std::move(text));
}

void Text::SetTerm(std::string term, std::vector<std::string> arguments) {
  term_ = std::move(term);
  arguments_ = std::move(arguments);
  Translate();
}

Vec2 Text::PreferredSize() const {
  // A fitted width is measured without a limit, so only line breaks in the text itself start new
  // lines.
  return TextLayout::Measure(text_, *this, Includes(FittedAxes(), 0) ? TextLayout::kUnlimited : Rect().Size().x);
}

const TextLayout& Text::CurrentLayout() const {
  const TextStyle& style = *this;
  const Bounds area = Rect().LocalBounds();
  // Style and rectangle can change without a call to this class, so they are compared here. The
  // text is not: code that changes text_ must reset layout_, as Show does.
  if (!layout_ || style != laidOutStyle_ || area != laidOutArea_) {
    layout_ = TextLayout::Within(area, text_, style);
    laidOutStyle_ = style;
    laidOutArea_ = area;
  }
  return *layout_;
}

void Text::CheckContent() const {
  // The words are looked for in the plain text, so the names of tags do not count.
  if (!term_.empty()) {
    if (!Localization::Has(term_)) ReportProblem(fmt::format("unknown term '{}'", term_));
  } else if (!verbatim_ && HasWords(PlainText())) {
    ReportProblem(fmt::format("'{}' needs a term, or `verbatim: true` if no language changes it", text_));
  }
}

void Text::OnAssembled() {
  // A `fit` that was given wins. It has to be settled before Translate, because Show requests a
  // layout only when it is set.
  if (const Axes unsized = UnsizedAxes(); fit == Axes::None) fit = unsized;
  Translate();
}

void Text::OnEnable() {
  if (fit != Axes::None) Rect().RequestLayout();
}

void Text::Draw(DrawList& list) {
  if (color.a <= 0 || !list.Shows(Rect().LocalBounds())) return;
  const TextLayout& layout = CurrentLayout();
  const auto drawPass = [&](Vec2 offset, float spread, std::optional<Color> ink) {
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
      Color shade = ink ? *ink : glyph.color.value_or(color.WithAlpha(1));
      // The label's own alpha was set to 1 above, so that it counts once: at 0.5 the text gets
      // 0.5, not 0.25, and a shadow of 0.6 gets 0.3.
      shade.a *= color.a;
      list.Glyph(Font::Get(glyph.bold), glyph.code, glyph.pen + offset, layout.size, shade, spread,
                 glyph.italic ? kItalicSlant : 0);
    }
  };
  // The passes go from back to front. The shadow takes the outline's spread, to match the outlined
  // letters.
  if (shadow != Vec2(0)) drawPass(shadow, outline, shadowColor);
  if (outline > 0) drawPass(Vec2(0), outline, outlineColor);
  drawPass(Vec2(0), 0, std::nullopt);
  if (showsCaret) {
    // At size 40 the caret stands 2 to 4.8 to the right of the text's end, from 6 below the
    // baseline to 34 above it.
    list.Fill({layout.end + Vec2(0.05f, -0.15f) * layout.size, layout.end + Vec2(0.12f, 0.85f) * layout.size}, color);
  }
}

void Text::Arrange() {
  const Axes fitted = FittedAxes();
  if (fitted == Axes::None) return;
  // Measured before either side is set. Rounding up keeps the rectangle from being smaller than
  // its text.
  const Vec2 preferred = PreferredSize();
  if (Includes(fitted, 0)) Rect().SetWidth(std::ceil(preferred.x));
  if (Includes(fitted, 1)) Rect().SetHeight(std::ceil(preferred.y));
}

Axes Text::FittedAxes() const {
  const Ref<Object> parent = Owner().Parent();
  const Ref<LayoutGroup> layout = parent ? parent->Get<LayoutGroup>() : nullptr;
  if (!layout || !layout->IsEnabled()) return fit;
  // An axis that the group sizes is taken out of `fit`, so the two do not both set it: with both
  // axes fitted and a group that sizes the width, the height remains.
  return static_cast<Axes>(static_cast<int>(fit) & ~static_cast<int>(layout->SizedAxes(Rect())));
}

void Text::Translate() {
  if (term_.empty()) return;
  Show(Filled(Localization::Get(term_), arguments_));
}

void Text::Show(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layout_.reset();
  if (fit != Axes::None) Rect().RequestLayout();
}

}  // namespace Engine
