#include "state/characters/SkillText.h"

#include <regex>

#include "core/Localization.h"
#include "platform/l10n/Format.h"
#include "state/characters/SkillData.h"

namespace Orvane {

namespace {

std::string Prefixed(std::string_view prefix, int32_t number) { return std::string(prefix) + std::to_string(number); }

std::string LinkOf(const std::string& linkId, const std::string& label) {
  try {
    return platform::l10n::Format(SkillData::ValueLinkFormat, linkId, SkillData::ValueColor, label);
  } catch (const platform::l10n::FormatError&) {
    return label;
  }
}

std::string WithoutTags(const std::string& text) {
  static const std::regex tag("<.*?>");
  return std::regex_replace(text, tag, "");
}

// Replaces the first match of `pattern` until none is left. The search goes on after
// each replacement, so a label that itself holds a tag cannot make it run forever.
template <class Replace>
void ReplaceAll(std::string& text, const std::regex& pattern, Replace replace) {
  std::size_t from = 0;
  std::smatch match;
  while (from <= text.size() &&
         std::regex_search(text.cbegin() + static_cast<std::ptrdiff_t>(from), text.cend(), match, pattern)) {
    const std::string replacement = replace(match);
    const std::size_t at = from + static_cast<std::size_t>(match.position(0));
    text.replace(at, static_cast<std::size_t>(match.length(0)), replacement);
    from = at + replacement.size();
  }
}

}  // namespace

std::string SkillText::GetStatusLinkText(int32_t id) { return Prefixed(StatusLink, id); }
std::string SkillText::GetSpecialMoveCategoryLinkText(SpecialMoveCategory category) {
  return Prefixed(SpecialMoveCategoryLink, static_cast<int32_t>(category));
}
std::string SkillText::GetKnowledgeLinkText(KnowledgeType knowledge) {
  return Prefixed(KnowledgeTypeLink, static_cast<int32_t>(knowledge));
}
std::string SkillText::GetComradeLinkText(ComradeType comrade) {
  return Prefixed(ComradeTypeLink, static_cast<int32_t>(comrade));
}

std::string SkillText::GetLinkText(std::string_view input) {
  static const std::regex status("<Status=.*/Status>");
  static const std::regex statusTag("<Status=.*?>");
  static const std::regex nonDigit("[^0-9]");
  static const std::regex category("<SpecialMoveCategory=([0-9])>");
  static const std::regex granted("<SkillSpecialMove.*/SkillSpecialMove>");
  std::string text(input);
  ReplaceAll(text, status, [](const std::smatch& m) {
    const std::string whole = m.str(0);
    std::smatch tag;
    std::string digits;
    if (std::regex_search(whole, tag, statusTag)) digits = std::regex_replace(tag.str(0), nonDigit, "");
    // Digits beyond an int's range name no item; read them as 0 rather than fail.
    int32_t id = 0;
    if (!digits.empty() && digits.size() <= 9) id = std::stoi(digits);
    return LinkOf(GetStatusLinkText(id), WithoutTags(whole));
  });
  ReplaceAll(text, category, [](const std::smatch& m) {
    const int32_t number = m.str(1)[0] - '0';
    return LinkOf(Prefixed(SpecialMoveCategoryLink, number),
                  Localization::GetText(LocalizeSheet::Define, "SpecialMoveCategory", number));
  });
  ReplaceAll(text, granted,
             [](const std::smatch& m) { return LinkOf(std::string(SkillSpecialMoveLink), WithoutTags(m.str(0))); });
  return text;
}

}  // namespace Orvane
