/*
 * Builds one tween sequence from the optional fields and keeps it for replay. Play builds it when
 * none is alive, and the other controls act on the one that exists. The targets and timing are
 * read while building, so changing those fields has no effect until OnDisable has killed the
 * sequence and Play builds another.
 */
#include "Engine/Animation/TweenAnimation.h"

#include "Engine/Render/Visual.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UiTweens.h"

namespace Engine {

REGISTER_COMPONENT(TweenAnimation);

void TweenAnimation::Describe(Schema<TweenAnimation>& schema) {
  schema.Field("move", &TweenAnimation::move);
  schema.Field("turn", &TweenAnimation::turn);
  schema.Field("scale", &TweenAnimation::scale);
  schema.Field("alpha", &TweenAnimation::alpha);
  schema.Field("color", &TweenAnimation::color);
  schema.Field("duration", &TweenAnimation::duration);
  schema.Field("delay", &TweenAnimation::delay);
  schema.Field("ease", &TweenAnimation::ease);
  schema.Field("loops", &TweenAnimation::loops);
  schema.Field("yoyo", &TweenAnimation::yoyo);
  schema.Field("realTime", &TweenAnimation::realTime);
  schema.Field("playOnEnable", &TweenAnimation::playOnEnable);
  schema.Field("onComplete", &TweenAnimation::onComplete);
  schema.Operation("Play", &TweenAnimation::Play);
  schema.Operation("Restart", &TweenAnimation::Restart);
  schema.Operation("PlayBackwards", &TweenAnimation::PlayBackwards);
  schema.Operation("Rewind", &TweenAnimation::Rewind);
}

void TweenAnimation::Play() {
  if (!tween_.IsAlive()) tween_ = Build();
  tween_.Play();
}

void TweenAnimation::Restart() {
  Rewind();
  Play();
}

void TweenAnimation::CheckContent() const {
  if (Owner().Get<Visual>()) return;
  // A colour needs a visual, while an alpha is content with a canvas group alone.
  if (color || (alpha && !Owner().Get<CanvasGroup>())) ReportProblem("the object shows nothing to fade or tint");
}

void TweenAnimation::OnEnable() {
  if (playOnEnable) Play();
}

void TweenAnimation::OnDisable() {
  // Rewinding comes first, as it needs the living tween to put the object back.
  Rewind();
  tween_.Kill();
}

Tween TweenAnimation::Build() {
  const Sequence all = Tweens::NewSequence(this);
  const auto add = [&](Tween part) { all.Join(part.Eased(ease)); };
  // Relative makes this an offset: a move of (0, 10) takes an object from (5, 5) to (5, 15).
  if (move) add(Tweens::LocalMove(Owner(), *move, duration).Relative());
  if (turn) add(Tweens::LocalRotate(Owner(), *turn, duration).Relative());
  if (scale) add(Tweens::Scale(Owner(), *scale, duration));
  if (color) add(Tweens::Tint(Owner().Get<Visual>(), *color, duration));
  if (alpha) {
    const Ref<CanvasGroup> group = Owner().Get<CanvasGroup>();
    // The group is preferred when both exist, as for the alpha channel of a clip.
    add(group ? Tweens::Fade(group, *alpha, duration) : Tweens::Fade(Owner().Get<Visual>(), *alpha, duration));
  }
  // Delay, loops and yoyo apply to the sequence as a whole, not to its parts. The signal is
  // reached through `this` on completion, so calls bound after the build are raised too.
  return all.Delayed(delay)
      .Loops(loops, yoyo ? Loop::Yoyo : Loop::Restart)
      .InRealTime(realTime)
      .Reusable()
      .OnComplete(this, [this] { onComplete.Raise(); });
}

}  // namespace Engine
