#pragma once
// The localisation component of a UI element: a term whose translation becomes the
// text of the label beside it, and a secondary term whose translation names the label's
// font asset. It applies them when it is enabled, when the language changes while it
// is enabled, and when asked; every application raises its event afterwards.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

namespace platform::ui {

class Localize : public engine::Behaviour {
 public:
  ~Localize() override;
  const std::string& Term() const { return term_; }
  void SetTerm(std::string term) { term_ = std::move(term); }
  const std::string& SecondaryTerm() const { return secondaryTerm_; }
  void SetSecondaryTerm(std::string term) { secondaryTerm_ = std::move(term); }

  // Applies the translations of the current language (an empty translation changes
  // nothing) and raises the event.
  void OnLocalize();
  engine::Signal<>& LocalizeEvent() { return localizeEvent_; }
  int AppliedCount() const { return applied_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unsubscribe();
  std::string term_;
  std::string secondaryTerm_;
  int64_t listener_ = 0;
  int applied_ = 0;
  engine::Signal<> localizeEvent_;
};

}  // namespace platform::ui
