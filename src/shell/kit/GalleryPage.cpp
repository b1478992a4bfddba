/*
 * Fills one page node from top to bottom: a row of language buttons, a label for each text style,
 * a row of buttons in the looks, and a hidden dialog with the button that opens it. The page is a
 * column, so the order of the calls is the order on screen, except for the dialog, which is taken
 * out of the layout. Texts set through a term follow the language the first row switches.
 */
#include "shell/kit/GalleryPage.h"

#include <string>

#include "platform/l10n/Localizer.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "shell/Dialogs.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "shell/kit/Theme.h"

namespace Orvane::Kit {

namespace {

// A long sentence shows how each language wraps; short ones label the buttons.
constexpr const char* kSentenceTerm = "Common/AppUpdateToStore";
constexpr const char* kTitleTerm = "Common/Note";

// Adds nothing to BaseDialog; it gives the page a concrete component to open and close.
class GalleryDialog : public BaseDialog {};

// A centred row of fixed height whose children keep their own height instead of being stretched to
// the row's.
Node Row(Node& parent, const std::string& name, float height) {
  Node row = parent.Child(name).Prefer(-1, height).Row(16);
  row.With<platform::ui::HorizontalLayoutGroup>([](platform::ui::HorizontalLayoutGroup& g) {
    g.SetChildAlignment(TextAnchor::MiddleCenter);
    g.SetChildForceExpandHeight(false);
  });
  return row;
}

}  // namespace

void BuildGalleryPage(Node& page) {
  const Theme& theme = Theme::Current();
  page.AddImage({}, theme.paper).Column(24, {40, 40, 120, 40});
  page.With<platform::ui::VerticalLayoutGroup>([](platform::ui::VerticalLayoutGroup& g) {
    g.SetChildAlignment(TextAnchor::UpperCenter);
    g.SetChildForceExpandWidth(false);
  });

  // The language of every text on the page.
  Node languages = Row(page, "languageRow", 80);
  for (const std::string& language : platform::l10n::ShippedLanguages()) {
    // The lambda holds its own copy of the language, since the click comes long after the loop's
    // reference has gone.
    Node b = Button(languages, language + "Button", language,
                    [language] { platform::l10n::Localizer::Instance().SetCurrentLanguage(language); });
    b.Size({180, 70}).Prefer(180, 70);
  }

  for (const auto& [style, name] : kTextStyleNames)
    LabelTerm(page.Child(std::string(name) + "Label"), kSentenceTerm, style, TextAnchor::MiddleLeft);

  Node buttons = Row(page, "buttonRow", 120);
  // Close is not in this list because its label is a sign and not a term; it is added by hand
  // after the loop.
  const std::pair<ButtonStyle, const char*> looks[] = {
      {ButtonStyle::Default, "Common/OK"}, {ButtonStyle::Yes, "Common/Yes"}, {ButtonStyle::No, "Common/No"}};
  for (const auto& [look, term] : looks) {
    // The look's number is used as an index, so kButtonStyleNames has to list the looks in the
    // order of the enum.
    const std::string name(kButtonStyleNames[static_cast<size_t>(look)].second);
    // Narrower than the look, so the four fit the gallery's width.
    ButtonTerm(buttons, name + "Button", term, {}, look).Size({230, 100}).Prefer(230, 100);
  }
  Button(buttons, "CloseButton", "×", {}, ButtonStyle::Close);

  // A dialog on the frame: its title, a text that wraps and a button that closes it.
  DialogFrame frame = DialogFrame::Build(&page.Object(), "KitDialog", {860, 700},
                                         platform::l10n::Localizer::Instance().GetTranslation(kTitleTerm));
  // Build was given the translation as plain text; the term makes the title follow later language
  // changes. titleText is set here because the default options ask for a title.
  frame.titleText->Localize().SetTerm(kTitleTerm);
  frame.body.Column(24, {24, 24, 24, 24});
  frame.body.With<platform::ui::VerticalLayoutGroup>([](platform::ui::VerticalLayoutGroup& g) {
    g.SetChildAlignment(TextAnchor::UpperCenter);
    g.SetChildForceExpandWidth(false);
  });
  LabelTerm(frame.body.Child("Message"), kSentenceTerm);
  // Added before the OK button, whose click captures this pointer.
  auto* dialog = frame.root.Object().AddComponent<GalleryDialog>();
  ButtonTerm(frame.body, "OkButton", "Common/OK", [dialog] { dialog->CloseDialog(); }, ButtonStyle::Yes);
  // The page's column would otherwise place the full-screen root as one more item in the list.
  frame.root.IgnoreLayout();
  frame.Bind(*dialog);
  // Hidden once it is fully built and bound; the button below opens it.
  frame.root.Active(false);
  ButtonTerm(page, "openDialogButton", kTitleTerm, [dialog] { dialog->OpenDialog(); });
  // Over everything else on the page.
  frame.root.Object().SetAsLastSibling();
}

}  // namespace Orvane::Kit
