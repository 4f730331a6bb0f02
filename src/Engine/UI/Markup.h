#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

/// One character of a text, with what the tags around it say.
struct StyledCharacter {
  char32_t code = 0;
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;
};

/// Reads `<color=gold>`, `<color=#rrggbb>`, `<b>`, `<i>` and their closing tags, if `tags` is set. Any input is fine:
/// an open tag lasts to the end, a stray closing tag is dropped, what is no tag stays text, malformed UTF-8 becomes
/// U+FFFD, and a text of absurd length is cut.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool tags = true);

}  // namespace Engine
