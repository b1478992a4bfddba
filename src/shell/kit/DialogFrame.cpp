/*
 * Assembles a dialog's object tree in one pass and then wires it to the dialog component. Build
 * makes the parts from back to front and returns pointers and nodes for them; parts the options
 * leave out stay empty or null. The caller then fills the body and adds its dialog component to
 * the root, and Bind hands the parts to that component.
 */
#include "shell/kit/DialogFrame.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "shell/kit/Presets.h"
#include "shell/kit/Theme.h"

namespace Orvane::Kit {

using platform::ui::LayoutElement;

DialogFrame DialogFrame::Build(platform::engine::GameObject* parent, std::string name, Vector2 windowSize,
                               std::string title, Options options) {
  const Theme& theme = Theme::Current();
  DialogFrame f;
  f.root = Node::Under(parent, std::move(name)).Fill();
  f.animator = f.root.Object().AddComponent<platform::ui::Animator>();
  // Dialogs animate in real time, so a paused game can still show and close them.
  f.animator->SetUpdateMode(platform::ui::Animator::UpdateMode::UnscaledTime);
  f.animator->SetController(options.controller ? options.controller : BaseDialog::DialogController());

  // Made before the window, so the window is the later sibling and lies over it.
  f.closeScreen = f.root.Child(options.closeScreen).Fill().AddImage({}, theme.dim);
  if (options.closeScreenCloses) f.closeScreen.AddButton().Into(f.closeScreenButton);

  f.window = f.root.Child("Window");
  if (options.fullWindow)
    f.window.Fill();
  else
    f.window.Box(windowSize);
  f.window.AddImage({}, theme.paper);
  // A bare window returns here, before the title, closeButton and body options are read, so they
  // have no effect with column false.
  if (!options.column) {
    f.body = f.window;
    return f;
  }
  f.window.Column(20, {40, 40, 30, 40});
  // Buttons keep their own width; labels and the body stretch (they are flexible).
  f.window.With<platform::ui::VerticalLayoutGroup>([](platform::ui::VerticalLayoutGroup& g) {
    g.SetChildAlignment(TextAnchor::UpperCenter);
    g.SetChildForceExpandWidth(false);
  });

  if (options.title) {
    f.title = Label(f.window.Child("Title"), std::move(title), TextStyle::Title);
    f.titleText = f.title.Object().GetComponent<TextEx>();
  }
  if (options.closeButton) {
    f.closeButton = CommonButton::Create("CloseButton", &f.window.Object());
    ApplyLook(*f.closeButton, ButtonStyle::Close);
    f.closeButton->SetText("×");
    // Kept out of the column, which would otherwise give the button a slot above the body, and
    // pinned to the window's top right corner.
    Node(f.closeButton->GetGameObject())
        .IgnoreLayout()
        .Anchors({1, 1}, {1, 1})
        .Size(theme.Button(ButtonStyle::Close).size)
        .At(options.closeButtonAt);
  }
  if (options.body.empty()) {
    f.body = f.window;
  } else {
    // The rest of the window's height, and its width.
    f.body = f.window.Child(options.body).With<LayoutElement>([](LayoutElement& e) {
      // With a preferred height of 0 the body asks for nothing itself, so its share comes from the
      // flexible height, not from its content.
      e.SetMinWidth(0);
      e.SetFlexibleWidth(1);
      e.SetPreferredHeight(0);
      e.SetFlexibleHeight(1);
    });
  }
  return f;
}

void DialogFrame::Bind(BaseDialog& dialog) const {
  // Build makes the body after the close button, so without this the body would lie over it.
  if (closeButton != nullptr) closeButton->GetGameObject().SetAsLastSibling();
  dialog.SetParts(animator, closeScreenButton, closeButton, window ? &window.Object() : nullptr);
}

}  // namespace Orvane::Kit
