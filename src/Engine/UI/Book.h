#pragma once

#include <vector>

#include "Engine/UI/Look.h"
#include "Engine/UI/Widget.h"

namespace Engine {

/// A sheet of a `Book`, hinged at its pivot. One that is out of sight stays active, so that its timers run on.
class Paper final : public Widget, public Styler {
 public:
  static void Describe(Schema<Paper>& schema);

  Ref<Object> Front() const { return front_; }
  /// Moves the object onto the paper. Hiding the one before is up to the caller.
  void SetFront(Ref<Object> front);

  /// -1 and below: covered. Up to 0: lying flat, and being uncovered. Up to 1: turning. From there on: turned over.
  void SetTurn(float turn);

 private:
  void Style(Look& look) const override;

  Ref<Object> front_;
  float turn_ = 0;
};

/// A pile of papers that shows one at a time and flips from one to the next, in real time.
class Book final : public Component {
 public:
  static void Describe(Schema<Book>& schema);

  int PaperCount() const { return static_cast<int>(papers.size()); }
  /// The paper that it lies open at or is flipping to.
  int CurrentPaper() const { return current_; }
  bool IsFlipping() const { return openAt_ != static_cast<float>(current_); }

  void JumpTo(int paper);
  /// Past either end these do nothing. A flip asked for during another follows it.
  void FlipForward() { Aim(current_ + 1); }
  void FlipBackward() { Aim(current_ - 1); }

  /// First to last; those below it in the hierarchy unless given.
  std::vector<Ref<Paper>> papers;
  float flipSeconds = 0.5f;

 protected:
  void OnAssembled() override;
  void OnWake() override;
  void OnDisable() override { JumpTo(current_); }

 private:
  void OnUpdate() override;
  void Aim(int paper);
  void OpenAt(float place);

  int current_ = 0;
  float openAt_ = 0;  // between two papers during a flip
};

}  // namespace Engine
