#pragma once
// The skeleton every dialog shares, built once: a full-screen root on the dialog
// animator in unscaled time, the dim close screen, the window in the theme's paper, its
// title, its close button and its body. The window is a column: the title takes the
// height its text needs and the body the rest, so a longer title in another language
// moves the body instead of overlapping it. Bind hands the parts to the dialog, which
// then closes from the close screen, the close button and the back key.
//
//   auto frame = Kit::DialogFrame::Build(parent, "MessageDialog", {940, 1500}, title);
//   auto* d = frame.root.Object().AddComponent<MessageDialog>();
//   frame.body.Column(16, {24, 24, 24, 24});
//   Kit::Label(frame.body.Child("NoneMessage"), text).Into(d->noneMessageText_);
//   frame.Bind(*d);
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Animator.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "shell/TextEx.h"
#include "shell/kit/Node.h"

namespace Orvane::Kit {

struct DialogOptions {
  // The dim screen's name; with closes false it only blocks taps.
  std::string closeScreen = "CloseScreen";
  bool closeScreenCloses = true;
  bool title = true;
  bool closeButton = true;
  // The close button's place from the window's top right corner.
  Vector2 closeButtonAt{-30, -30};
  // The body's name; empty: the window itself is the body.
  std::string body = "Body";
  // The window stretched over the screen (the size is then ignored).
  bool fullWindow = false;
  // false: the window places its children itself (no column, no title, no body).
  bool column = true;
  // nullptr: the dialog controller (data/ui/animators/Dialog.json).
  std::shared_ptr<const platform::ui::AnimatorController> controller;

  // A bare window whose parts the dialog places itself: no title, close button or column.
  static DialogOptions FreeLayout() {
    DialogOptions o;
    o.title = o.closeButton = o.column = false;
    return o;
  }
};

struct DialogFrame {
  using Options = DialogOptions;

  static DialogFrame Build(platform::engine::GameObject* parent, std::string name, Vector2 windowSize,
                           std::string title = {}, Options options = {});

  // The close screen, the close button and the back key close the dialog; the window
  // is its content object. The close button is moved over the body.
  void Bind(BaseDialog& dialog) const;

  Node root;
  platform::ui::Animator* animator = nullptr;
  Node closeScreen;
  // nullptr when the close screen does not close.
  platform::ui::Button* closeScreenButton = nullptr;
  Node window;
  Node title;  // empty without a title
  TextEx* titleText = nullptr;
  CommonButton* closeButton = nullptr;
  Node body;
};

}  // namespace Orvane::Kit
