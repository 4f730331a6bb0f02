/*
 * Edits one line of text from what was typed in each frame while it has the focus. Typing and
 * calls from code both go through SetText, which applies the limit, updates the label and raises
 * the change. On Enter, the text typed before it is applied first, then the editing ends, then the
 * text is submitted.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Text.h"

namespace Engine {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

void EraseLastCharacter(std::string& text) {
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

void Shorten(std::string& text, int limit) {
  if (limit <= 0) return;
  for (auto count = std::ranges::count_if(text, StartsCharacter); count > limit; --count) EraseLastCharacter(text);
}

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::Describe(Schema<InputField>& schema) {
  schema.Field("label", &InputField::label).Required();
  schema.Field("placeholder", &InputField::placeholder);
  schema.Field("text", &InputField::text_);
  schema.Field("characterLimit", &InputField::characterLimit);
  schema.Field("onValueChanged", &InputField::onValueChanged);
  schema.Field("onEndEdit", &InputField::onEndEdit);
  schema.Field("onSubmit", &InputField::onSubmit);
  schema.Extends<Control>();
  schema.Operation("SetText", &InputField::SetText);
  schema.Operation("Focus", &InputField::Focus);
}

void InputField::SetText(std::string text) {
  Shorten(text, characterLimit);
  if (text == text_) return;
  text_ = text;
  ShowState();
  onValueChanged.Raise(text);
}

void InputField::EndEditing() {
  // Clears the focus before any listener runs, so that a second call, even from a listener, does
  // nothing.
  if (!std::exchange(focused_, false)) return;
  ShowState();
  onEndEdit.Raise(std::string(text_));
}

void InputField::OnWake() {
  label->richText = false;
  label->wrap = false;
  ShowState();
}

void InputField::OnDisable() {
  Control::OnDisable();
  // Ends the editing without raising onEndEdit.
  focused_ = false;
  if (label) ShowState();
}

void InputField::OnUpdate() {
  if (!focused_) return;
  const bool pressedElsewhere = Input::PointerWentDown() && !IsPressed();
  if (pressedElsewhere || !IsUsable()) return EndEditing();

  const std::string_view typed = Input::TypedText();
  const size_t enter = typed.find(Input::kEnter);
  // Without an Enter this is all that was typed; what follows an Enter is dropped.
  Type(typed.substr(0, enter));
  // Needed even when nothing was typed, as the caret blinks.
  ShowState();
  if (enter == typed.npos) return;
  EndEditing();
  onSubmit.Raise(std::string(text_));
}

void InputField::Type(std::string_view typed) {
  std::string text = text_;
  for (const char byte : typed) {
    if (byte == Input::kBackspace) {
      // Cuts what went over the limit first, so that the key removes a character that counts: with
      // a limit of 3, "abc" followed by "d" and a backspace gives "ab".
      Shorten(text, characterLimit);
      EraseLastCharacter(text);
    } else if (static_cast<unsigned char>(byte) >= ' ') {
      text += byte;
    }
  }
  SetText(std::move(text));
}

void InputField::ShowState() const {
  label->SetText(text_);
  label->showsCaret = focused_ && std::fmod(Time::RealNow(), 1.0) < 0.6;
  if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
}

}  // namespace Engine
