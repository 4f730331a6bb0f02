#pragma once

#include "Game/Corvane/Core/WaveManager.h"

/// The breather between two assault waves: a wipe to either background, and the wave counter moves on.
class WaveChuyenCanhEndLess : public Corvane::WaveManager {
 public:
  static void Describe(Engine::Schema<WaveChuyenCanhEndLess>& schema);

  void StartWave() override;

  /// Whether the cloud stream runs afterwards.
  bool isMoveCloud = false;
  /// 1 for the first background, anything else for the second.
  int typeBgNextWave = 1;
  /// A climb, which is wiped by the second great cloud.
  bool isChuyenCanhThapLenCao = false;

 private:
  void BeginWipe();
  void ShowNextBackground() const;
  void Finish() const;
};
