#pragma once
// The comrade tab's dialogs as far as the tab uses them: each opens over the tab for the
// selected comrade and closes again. The knowledge slots, the profile's pages and the
// evolution preview grow them.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"

namespace Orvane {

class ComradeStatusController;
class ComradeStatusData;
class CostumeStatusController;

// What the three dialogs share: a dimmed full-screen panel with a title and a close button.
class ComradeDialogBase : public platform::engine::Behaviour {
 public:
  bool IsShown() const { return GetGameObject().ActiveSelf(); }
  ComradeStatusData* StatusData() const { return statusData_; }
  CommonButton* CloseButton() const { return closeButton_.Get(); }
  TextEx* TitleText() const { return titleText_.Get(); }
  // The plain close (the back key's).
  virtual void CloseDialog() { GetGameObject().SetActive(false); }

 protected:
  // Builds the panel under parent; the dialog is the panel's component.
  template <typename T>
  static T* Build(platform::engine::GameObject* parent, const std::string& name);
  void Show(ComradeStatusData& data, const std::string& title);

  ComradeStatusData* statusData_ = nullptr;
  platform::engine::Handle<platform::engine::GameObject> panel_;

 private:
  void BuildFrame();
  platform::engine::Handle<CommonButton> closeButton_;
  platform::engine::Handle<TextEx> titleText_;
};

class KnowledgeSelectDialog : public ComradeDialogBase {
 public:
  static KnowledgeSelectDialog* Create(platform::engine::GameObject* parent);
  void Initialize(std::function<void()> onOk) { onOk_ = std::move(onOk); }
  void OpenDialog(ComradeStatusData& data);

 private:
  std::function<void()> onOk_;
};

class ProfileDialog : public ComradeDialogBase {
 public:
  static ProfileDialog* Create(platform::engine::GameObject* parent);
  void Initialize(ComradeStatusController& comrades, CostumeStatusController& costumes) {
    comrades_ = &comrades;
    costumes_ = &costumes;
  }
  void OpenDialog(ComradeStatusData& data);
  ComradeStatusController* Comrades() const { return comrades_; }
  CostumeStatusController* Costumes() const { return costumes_; }

 private:
  ComradeStatusController* comrades_ = nullptr;
  CostumeStatusController* costumes_ = nullptr;
};

class ComradeEvolutionDialog : public ComradeDialogBase {
 public:
  using StartQuest = std::function<void(int32_t evolutionCount)>;
  static ComradeEvolutionDialog* Create(platform::engine::GameObject* parent);
  void Initialize(CostumeStatusController& costumes, int32_t reincarnationCount, StartQuest onStartQuest) {
    costumes_ = &costumes;
    reincarnationCount_ = reincarnationCount;
    onStartQuest_ = std::move(onStartQuest);
  }
  // A comrade at its last evolution opens nothing.
  void OpenDialog(ComradeStatusData& data);
  CommonButton* EvolutionButton() const { return evolutionButton_.Get(); }
  // The target the evolution button hands over: the next evolution.
  int32_t TargetEvolutionCount() const;
  CostumeStatusController* Costumes() const { return costumes_; }
  int32_t ReincarnationCount() const { return reincarnationCount_; }

 private:
  void OnEvolution();
  CostumeStatusController* costumes_ = nullptr;
  int32_t reincarnationCount_ = 0;
  StartQuest onStartQuest_;
  platform::engine::Handle<CommonButton> evolutionButton_;
};

}  // namespace Orvane
