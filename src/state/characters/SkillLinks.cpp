#include "state/characters/SkillLinks.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/Localization.h"
#include "platform/engine/ProcessState.h"
#include "platform/l10n/Format.h"
#include "state/characters/SkillData.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataManager.h"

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

// A tag never spans a line: its text stops at a line feed or a carriage return.
bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// The text without its tags: each "<" up to the first ">" of its line goes; a "<" with
// no ">" after it on its line stays.
std::string WithoutTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      std::size_t j = i + 1;
      while (j < text.size() && text[j] != '>' && !IsLineBreak(text[j])) ++j;
      if (j < text.size() && text[j] == '>') {
        i = j;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

struct Found {
  std::size_t at = 0;
  std::size_t length = 0;
};

// The first `open`, at or after `from`, that is closed on its own line, taken up to the
// line's last `close`.
std::optional<Found> FindSpan(const std::string& text, std::size_t from, std::string_view open, std::string_view close) {
  for (std::size_t at = text.find(open, from); at != std::string::npos; at = text.find(open, at + 1)) {
    const std::size_t inner = at + open.size();
    std::size_t lineEnd = inner;
    while (lineEnd < text.size() && !IsLineBreak(text[lineEnd])) ++lineEnd;
    if (lineEnd - inner < close.size()) continue;
    const std::size_t last = text.rfind(close, lineEnd - close.size());
    if (last != std::string::npos && last >= inner) return Found{at, last + close.size() - at};
  }
  return std::nullopt;
}

// "<SpecialMoveCategory=" with one digit and ">", at or after `from`.
std::optional<Found> FindCategory(const std::string& text, std::size_t from) {
  constexpr std::string_view open = "<SpecialMoveCategory=";
  for (std::size_t at = text.find(open, from); at != std::string::npos; at = text.find(open, at + 1)) {
    const std::size_t digit = at + open.size();
    if (digit + 1 < text.size() && text[digit] >= '0' && text[digit] <= '9' && text[digit + 1] == '>')
      return Found{at, open.size() + 2};
  }
  return std::nullopt;
}

// Replaces what `find` finds until nothing is left. The search goes on after each
// replacement, so a label that itself holds a tag cannot make it run forever.
template <class Find, class Replace>
void ReplaceAll(std::string& text, Find find, Replace replace) {
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::optional<Found> found = find(text, from);
    if (!found) return;
    const std::string replacement = replace(std::string_view(text).substr(found->at, found->length));
    text.replace(found->at, found->length, replacement);
    from = found->at + replacement.size();
  }
}

SkillLinks::LinkTable& Table() {
  static SkillLinks::LinkTable table;
  static const bool registered = platform::engine::ProcessState::Register("state.skill_link_table", [] { table.clear(); });
  (void)registered;
  return table;
}

}  // namespace

std::string SkillLinks::GetStatusLinkText(int32_t id) { return Prefixed(StatusLink, id); }
std::string SkillLinks::GetSpecialMoveCategoryLinkText(SpecialMoveCategory category) {
  return Prefixed(SpecialMoveCategoryLink, static_cast<int32_t>(category));
}
std::string SkillLinks::GetKnowledgeLinkText(KnowledgeType knowledge) {
  return Prefixed(KnowledgeTypeLink, static_cast<int32_t>(knowledge));
}
std::string SkillLinks::GetComradeLinkText(ComradeType comrade) {
  return Prefixed(ComradeTypeLink, static_cast<int32_t>(comrade));
}

std::string SkillLinks::GetLinkText(std::string_view input) {
  std::string text(input);
  ReplaceAll(
      text, [](const std::string& t, std::size_t from) { return FindSpan(t, from, "<Status=", "/Status>"); },
      [](std::string_view whole) {
        // The number is the digits of the opening tag, up to its first ">".
        const std::string_view tag = whole.substr(0, whole.find('>', std::string_view("<Status=").size()) + 1);
        std::string digits;
        for (char c : tag)
          if (c >= '0' && c <= '9') digits += c;
        // Digits beyond an int's range name no item; read them as 0 rather than fail.
        int32_t id = 0;
        if (!digits.empty() && digits.size() <= 9) id = std::stoi(digits);
        return LinkOf(GetStatusLinkText(id), WithoutTags(whole));
      });
  ReplaceAll(text, FindCategory, [](std::string_view tag) {
    const int32_t number = tag[tag.size() - 2] - '0';
    return LinkOf(Prefixed(SpecialMoveCategoryLink, number),
                  Localization::GetText(LocalizeSheet::Define, "SpecialMoveCategory", number));
  });
  ReplaceAll(
      text,
      [](const std::string& t, std::size_t from) {
        return FindSpan(t, from, "<SkillSpecialMove", "/SkillSpecialMove>");
      },
      [](std::string_view whole) { return LinkOf(std::string(SkillSpecialMoveLink), WithoutTags(whole)); });
  return text;
}

const SkillLinks::LinkTable& SkillLinks::LinkNameList() { return Table(); }

const SkillLinks::LinkTable& SkillLinks::FilledLinkNameList() {
  if (Table().empty()) FillLinkNameList();
  return Table();
}

void SkillLinks::FillLinkNameList() {
  LinkTable& table = Table();
  for (int32_t n = 1; n <= static_cast<int32_t>(ComradeType::Comrade12); ++n)
    table.emplace(Prefixed(ComradeTypeLink, n), std::pair{LinkType::ComradeType, n});
  for (int32_t n = 1; n <= static_cast<int32_t>(SpecialMoveCategory::Magic); ++n)
    table.emplace(Prefixed(SpecialMoveCategoryLink, n), std::pair{LinkType::SpecialMoveCategory, n});
  for (int32_t n = 1; n <= static_cast<int32_t>(KnowledgeType::Dark); ++n)
    table.emplace(Prefixed(KnowledgeTypeLink, n), std::pair{LinkType::KnowledgeType, n});
  if (const Utility::MasterDataManager* master = PlayerDataManager::MasterData()) {
    auto add = [&table](const auto& rows) {
      for (const auto& row : rows) table.emplace(GetStatusLinkText(row.Id()), std::pair{LinkType::Status, row.Id()});
    };
    add(master->WeaponStatusMasterDataList());
    add(master->ArmorStatusMasterDataList());
    add(master->SpecialMoveStatusMasterDataList());
    add(master->TacticsStatusMasterDataList());
    add(master->SacredTreasureStatusMasterDataList());
    add(master->GuardianStatusMasterDataList());
  }
  table.emplace(std::string(SkillSpecialMoveLink), std::pair{LinkType::SkillSpecialMove, 0});
}

}  // namespace Orvane
