#pragma once
// Labels and buttons in the theme's looks. A label takes its style's size and font for
// the current language and takes them again when the language changes; in a column it
// takes the column's width and as much height as its wrapped text needs, so a longer
// translation pushes what lies below it down instead of spilling out of a hand-set box.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Localize.h"
#include "platform/ui/Text.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "shell/kit/Node.h"
#include "shell/kit/Theme.h"

namespace Orvane::Kit {

// Keeps a label on its theme style across language changes, and lays its column out
// again when the column measured it at a width it no longer has.
class LabelStyle : public platform::engine::Behaviour, public platform::ui::ILayoutController {
 public:
  TextStyle Style() const { return style_; }
  void SetStyle(TextStyle style);
  // A label that always shows one language (a language's own name in a picker) takes
  // that language's look; empty: the current language's.
  void SetLanguage(std::string language);
  // The style's size and font for the current language, now.
  void Apply();

  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  TextStyle style_ = TextStyle::Body;
  std::string language_;
  platform::engine::Handle<platform::ui::Localize> localize_;
  uint64_t localizeListener_ = 0;
  bool reflow_ = false;
  int reflows_ = 0;
};

// The node as a label: a TextEx in the style's look, the theme's ink, no taps.
Node Label(Node node, std::string text, TextStyle style = TextStyle::Body, TextAnchor alignment = TextAnchor::MiddleCenter);
// A label whose text is the term's translation, following the language.
Node LabelTerm(Node node, std::string term, TextStyle style = TextStyle::Body,
               TextAnchor alignment = TextAnchor::MiddleCenter);

// A common button named `name` under the parent in the look's sprite, colours and size
// (also its preferred size in a row or column).
Node Button(const Node& parent, std::string name, std::string text, std::function<void()> onClick = {},
            ButtonStyle style = ButtonStyle::Default);
// The same in place of a node just made for it (Button(body.Child("Ok"), text, onClick)):
// the node gives its name and place among its siblings to the button.
Node Button(Node node, std::string text, std::function<void()> onClick = {}, ButtonStyle style = ButtonStyle::Default);
// A button whose label is the term's translation, following the language.
Node ButtonTerm(const Node& parent, std::string name, std::string term, std::function<void()> onClick = {},
                ButtonStyle style = ButtonStyle::Default);
// The look on an existing common button.
void ApplyLook(CommonButton& button, ButtonStyle style);

}  // namespace Orvane::Kit
