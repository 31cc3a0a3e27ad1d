/*
 * Lets a test check the order of lifecycle hooks: probes that share a journal append to it as they
 * are called, so one list shows how the hooks of several objects interleave.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace rw::test {

// Records every hook it receives as "<label>.<Hook>" in a shared journal.
class Probe : public Behaviour {
 public:
  Probe() = default;
  Probe(std::vector<std::string>* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  // Without a journal nothing is recorded. The journal isn't owned and must outlive the probe,
  // because OnDestroy still writes to it.
  void Note(const std::string& what) {
    if (journal_) journal_->push_back(label_ + "." + what);
  }

 private:
  std::vector<std::string>* journal_ = nullptr;
  std::string label_;
};

}  // namespace rw::test
