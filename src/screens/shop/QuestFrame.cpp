/*
 * Builds a dialog window in the kit's free layout and adds the styled close button itself, handing
 * it back in the frame with no click action attached.
 */
#include "screens/shop/QuestFrame.h"

#include "shell/CommonButton.h"
#include "shell/kit/Presets.h"
#include "shell/kit/Theme.h"

namespace Orvane::QuestFrame {

Kit::DialogFrame Build(platform::engine::GameObject* parent, const std::string& name, Kit::Vector2 windowSize) {
  const Kit::DialogOptions options = Kit::DialogOptions::FreeLayout();
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, name, windowSize, {}, options);
  frame.closeButton = CommonButton::Create("CloseButton", &frame.window.Object());
  Kit::ApplyLook(*frame.closeButton, Kit::ButtonStyle::Close);
  frame.closeButton->SetText("×");
  // Placed by its corner anchor alone; the offset comes from default DialogOptions, not from the
  // free-layout options above.
  Kit::Node(frame.closeButton->GetGameObject())
      .IgnoreLayout()
      .Anchors({1, 1}, {1, 1})
      .Size(Kit::Theme::Current().Button(Kit::ButtonStyle::Close).size)
      .At(Kit::DialogOptions{}.closeButtonAt);
  return frame;
}

}  // namespace Orvane::QuestFrame
