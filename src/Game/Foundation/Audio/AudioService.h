#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Game/Foundation/Singletons/SingletonBase.h"

/// What the music and the sound player share: the first copy is kept across scenes, and plays on its object's source.
template <class T>
class AudioService : public SingletonBase<T> {
 public:
  /// Empty when no scene has placed one; it is never created.
  static Engine::Ref<T> instance() { return SingletonBase<T>::FindInstance(); }

  void CheckContent() const override {
    if (!this->Owner().template Get<Engine::AudioSource>()) this->ReportProblem("the object needs an AudioSource");
  }

  Engine::Ref<Engine::AudioSource> audioSource;

 protected:
  void OnWake() override {
    if (this->BecomeInstanceIfFirst()) this->Owner().KeepAcrossScenes();
    audioSource = this->Owner().template Get<Engine::AudioSource>();
  }
};
