#pragma once
// Dialogs of a fixed set of types, each made from its own registered template: asking for
// a type hands out a free (hidden) one of it, put last among its siblings so it draws on
// top, or else a new copy of its template, bound by the owner's initialize hook. So one
// dialog a type exists until a second is asked for while the first is open (a status
// dialog opened from inside another); copies are reused once closed. Only the listed
// types compile. An item status dialog owner keeps one for its seven dialog types.
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/Build.h"

namespace Orvane::Utility {

template <typename Base, typename... Types>
class TypedDialogList {
  static_assert((std::is_base_of_v<Base, Types> && ...), "every dialog type derives from the base");

 public:
  // Binds a new dialog to the game and the queue (the owner's DialogInitialize).
  using Initializer = std::function<void(Base&)>;

  template <typename T>
  static constexpr bool IsListed = (std::is_same_v<T, Types> || ...);

  void SetInitializer(Initializer initialize) { initialize_ = std::move(initialize); }
  // The registered template of T and the parent its copies go under.
  template <typename T>
    requires IsListed<T>
  void SetTemplate(std::string templateName, platform::engine::GameObject* parent) {
    auto& t = std::get<Template<T>>(templates_);
    t.name = std::move(templateName);
    t.parent = parent;
  }

  template <typename T>
    requires IsListed<T>
  T* GetDialog() {
    for (auto& held : dialogList_) {
      Base* dialog = held.Get();
      T* typed = dynamic_cast<T*>(dialog);
      if (typed == nullptr || typed->GetGameObject().ActiveSelf()) continue;
      typed->GetGameObject().SetAsLastSibling();
      return typed;
    }
    const auto& t = std::get<Template<T>>(templates_);
    platform::ui::Node made = platform::ui::Node::Instantiate(t.name, t.parent.Get());
    T* dialog = made ? made.Object().template GetComponent<T>() : nullptr;
    if (dialog == nullptr) {
      platform::engine::Log::Error("no dialog template \"" + t.name + "\" makes its type");
      if (made) platform::engine::Destroy(&made.Object());
      return nullptr;
    }
    dialogList_.emplace_back(static_cast<Base*>(dialog));
    if (initialize_) initialize_(*dialog);
    dialog->GetGameObject().SetAsLastSibling();
    dialog->GetGameObject().SetActive(false);
    return dialog;
  }

  // The dialogs made so far (gone ones read as none).
  const std::vector<platform::engine::Handle<Base>>& DialogList() const { return dialogList_; }

 private:
  template <typename T>
  struct Template {
    std::string name;
    platform::engine::Handle<platform::engine::GameObject> parent;
  };
  std::tuple<Template<Types>...> templates_;
  std::vector<platform::engine::Handle<Base>> dialogList_;
  Initializer initialize_;
};

}  // namespace Orvane::Utility
