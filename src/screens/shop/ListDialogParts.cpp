/*
 * Builds the frame, the empty body label and the button, and returns them as plain pointers; the
 * caller adds its component, wires the clicks and hides the root, as LoginBonusDialog::Create
 * does.
 */
#include "screens/shop/ListDialogParts.h"

#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"

namespace Orvane {

using platform::engine::GameObject;

ListDialogParts BuildListDialog(const char* name, GameObject* parent, const std::string& buttonText) {
  Kit::DialogFrame::Options options;
  // The dialog's one button closes it.
  options.closeButton = false;
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, name, {900, 1000}, {}, options);
  ListDialogParts parts;
  parts.root = &frame.root.Object();
  parts.animator = frame.animator;
  parts.closeScreen = frame.closeScreenButton;
  parts.window = &frame.window.Object();
  parts.title = frame.titleText;
  Kit::Label(frame.body, {}, Kit::TextStyle::Body, Kit::TextAnchor::UpperLeft).Into(parts.body);
  // The button sits in the window, outside the body.
  Kit::Button(frame.window, "Button", buttonText).Into(parts.button);
  return parts;
}

}  // namespace Orvane
