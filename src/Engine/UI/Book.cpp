/*
 * Turns a pile of papers by moving one number, openAt_, towards the target current_. Each update
 * hands every paper its distance from that place, and the paper derives its scale, shade and
 * visibility from it.
 */
#include "Engine/UI/Book.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Ease.h"

namespace Engine {
namespace {

/// How much taller a paper looks when it stands on edge, nearer to the eye.
constexpr float kLift = 0.14f;
constexpr float kDeepestShade = 0.55f;

}  // namespace

REGISTER_COMPONENT(Paper);
REGISTER_COMPONENT(Book);

void Paper::Describe(Schema<Paper>& schema) { schema.Field("front", &Paper::front_); }

void Paper::SetFront(Ref<Object> front) {
  front_ = front;
  if (front) RectTransform::Of(*front).SetParent(Owner(), Keep::Local);
}

void Paper::SetTurn(float turn) {
  turn_ = turn;
  // Squeezes the width like a turning page: at 0.5 the angle is 45 degrees, giving a width of 0.71
  // and a height of 1.10.
  const float angle = turn > 0 && turn < 1 ? Eased(Ease::InOutSine, turn) * kPi / 2 : 0;
  Owner().SetLocalScale({std::cos(angle), 1 + kLift * std::sin(angle)});
}

void Paper::Style(Look& look) const {
  if (turn_ == 0) return;
  const float light = 1 - kDeepestShade * Clamp01(std::abs(turn_));
  look.tint = look.tint * Color{light, light, light, std::abs(turn_) < 1 ? 1.0f : 0.0f};
  look.takesPointer = false;
}

void Book::Describe(Schema<Book>& schema) {
  schema.Field("papers", &Book::papers);
  schema.Field("flipSeconds", &Book::flipSeconds);
  schema.Operation("JumpTo", &Book::JumpTo);
  schema.Operation("FlipForward", &Book::FlipForward);
  schema.Operation("FlipBackward", &Book::FlipBackward);
}

void Book::JumpTo(int paper) {
  Aim(paper);
  OpenAt(static_cast<float>(current_));
}

void Book::OnAssembled() {
  if (papers.empty()) papers = Owner().GetAllInChildren<Paper>(Search::IncludeInactive);
}

void Book::OnWake() {
  // Goes backwards so that the first paper is brought up last and ends in front.
  for (auto paper = papers.rbegin(); paper != papers.rend(); ++paper) (*paper)->Owner().BringToFront();
  JumpTo(current_);
}

void Book::OnUpdate() {
  if (!IsFlipping()) return;
  // Counted in papers, so a flip across two takes twice flipSeconds.
  const float step = flipSeconds > 0 ? Time::RealDelta() / flipSeconds : 1;
  OpenAt(MoveTowards(openAt_, static_cast<float>(current_), step));
}

// The lower limit is applied last, so an empty book gives 0 and not -1.
void Book::Aim(int paper) { current_ = std::max(std::min(paper, PaperCount() - 1), 0); }

void Book::OpenAt(float place) {
  openAt_ = place;
  for (int i = 0; i < PaperCount(); ++i) {
    // At place 1.25, paper 0 is turned over, paper 1 is a quarter turned and paper 2, at -0.75, is
    // being uncovered.
    if (papers[i]) papers[i]->SetTurn(place - static_cast<float>(i));
  }
}

}  // namespace Engine
