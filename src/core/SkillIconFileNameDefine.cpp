/*
 * Builds skill icon file names from numeric ids and keeps one fixed list of them. The list takes
 * each name from the same formatter as single lookups, so a change to the prefix or padding
 * reaches both.
 */
#include "core/SkillIconFileNameDefine.h"

#include <fmt/format.h>

namespace Orvane::SkillIconFileNameDefine {

// Id 2001 gives "IconSkill_002001"; six digits is a minimum width, so a longer id is not cut.
std::string FileName(int32_t skillId) { return fmt::format("{}{:06d}", FileInitialName, skillId); }

const std::vector<std::string>& SkillIconFileNameList() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<std::string> list = [] {
    std::vector<std::string> names;
    auto range = [&names](int32_t first, int32_t last) {
      for (int32_t id = first; id <= last; ++id) names.push_back(FileName(id));
    };
    range(1, 16);  // the plain kinds
    range(1001, 1001);
    for (int32_t id : {2001, 2002, 2003, 2005, 2006, 2007, 2008}) names.push_back(FileName(id));
    range(101001, 101021);  // by special move
    for (int32_t id : {101023, 102023, 103023}) names.push_back(FileName(id));
    range(201001, 201005);  // by category
    range(202001, 202005);
    range(301002, 301006);  // by knowledge
    range(302002, 302006);
    return names;
  }();
  return list;
}

}  // namespace Orvane::SkillIconFileNameDefine
