#pragma once

#include <string>

#include "engine/component.h"

// The screens' navigation buttons: changing screen behind the exit overlay after 0.8 s of
// real time, opening a link after 0.32 s, quitting, and switching the language.
class SceneUrlController : public Behaviour<SceneUrlController> {
 public:
  static constexpr const char* kClassName = "SceneUrlController";

  void Declare(Fields& fields) override;
  void Wake() override;

  void OpenScene(const std::string& name);
  void OpenUrl(const std::string& name);
  void Exit();
  void ChangeLangButton();

  Object* perehod_1 = nullptr;  // the entry overlay
  Object* perehod_2 = nullptr;  // the exit overlay

 private:
  // One pending target for both continuations: a later call overwrites it.
  std::string scene_name_;
};
