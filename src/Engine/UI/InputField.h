#pragma once

#include <string>

#include "Engine/Scene/Signal.h"
#include "Engine/UI/Control.h"

namespace Engine {

class Text;

/// One line that the player types. A click starts the editing; Enter or a press elsewhere ends it.
class InputField : public Control {
 public:
  static void Describe(Schema<InputField>& schema);

  InputField() { DropPressedLook(); }

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  void Focus() { focused_ = true; }
  void EndEditing();

  Ref<Text> label;
  /// Shown while there is no text and no editing.
  Ref<Object> placeholder;
  /// In characters; 0 for none.
  int characterLimit = 0;
  Signal<std::string> onValueChanged, onEndEdit;
  /// Enter was pressed.
  Signal<std::string> onSubmit;

 protected:
  void OnWake() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnClicked() override { Focus(); }

 private:
  void Type(std::string_view typed);
  void ShowState() const;

  std::string text_;
  bool focused_ = false;
};

}  // namespace Engine
