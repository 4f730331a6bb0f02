#pragma once

#include <string>
#include <vector>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/TextLayout.h"

namespace Engine {

/// A label. Whatever it is given stays inside its rectangle: it wraps, then shrinks, then is cut short. It shows a term
/// in the current language, or a text from code. Along an axis written without a size, the rectangle fits the text.
class Text : public Graphic, public TextStyle, public Arranger {
 public:
  static void Describe(Schema<Text>& schema);

  Text() { raycastTarget = false; }

  const std::string& GetText() const { return text_; }
  /// The same without its tags.
  std::string PlainText() const;
  /// Ends the binding to a term.
  void SetText(std::string text);
  void SetNumber(int64_t number) { SetText(std::to_string(number)); }

  const std::string& Term() const { return term_; }
  /// Shows the term from now on, in whichever language is current. The arguments replace `{0}`, `{1}`...
  void SetTerm(std::string term, std::vector<std::string> arguments = {});

  /// The size that shows it all unshrunk, at the present width unless that is fitted.
  Vec2 PreferredSize() const;
  /// Worked out again only after the text, the style or the rectangle has changed.
  const TextLayout& CurrentLayout() const;

  void CheckContent() const override;

  /// Along these axes the rectangle takes the text's size.
  Axes fit = Axes::None;
  float outline = 0;
  Color outlineColor = kBlack;
  /// The shadow's offset; none when zero.
  Vec2 shadow{0};
  Color shadowColor = kBlack.WithAlpha(0.6f);
  bool showsCaret = false;

 protected:
  void OnAssembled() override;
  void OnEnable() override;
  void Draw(DrawList& list) override;

 private:
  static const Subscription kRetranslation;

  void Arrange() override;
  /// Those of `fit` along which no layout above sizes it.
  Axes FittedAxes() const;
  void BindTerm(std::string term) { SetTerm(std::move(term)); }
  void Translate();
  void Show(std::string text);

  std::string term_;
  std::vector<std::string> arguments_;
  std::string text_;
  bool verbatim_ = false;  // its words are the same in every language

  mutable std::optional<TextLayout> layout_;
  mutable TextStyle laidOutStyle_;
  mutable Bounds laidOutArea_;
};

}  // namespace Engine
