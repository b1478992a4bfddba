#pragma once
// The owner of the skill detail popups of the hero screens: each form queues one plain
// dialog through the task-dialog queue, titled with the name and listing the skill
// texts of an item, a special-move category, a knowledge type, a comrade or the
// special moves that skills grant.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"
#include "ui/widgets/SkillDetailOpener.h"
#include "core/types/ComradeType.h"

namespace Orvane {

class TaskDialogManager;

// The popup: a title and the listed texts, closed by its button or a tap beside it.
class SkillDetailDialog : public TaskDialog {
 public:
  static constexpr int WidthMaxCount = 5;  // elements a row
  static constexpr int WidthMinCount = 3;  // fewest elements in a last row

  // The elements cut into rows of five; a last row of one or two takes elements from the
  // row before, so it holds three. The order is kept.
  template <typename T>
  static std::vector<std::vector<T>> GetAdjustList(const std::vector<T>& dataList) {
    std::vector<std::vector<T>> rows;
    const int count = static_cast<int>(dataList.size());
    if (count <= WidthMaxCount) {
      if (count > 0) rows.push_back(dataList);
      return rows;
    }
    const int rest = count % WidthMaxCount;
    for (int start = 0; start < count; start += WidthMaxCount)
      rows.emplace_back(dataList.begin() + start, dataList.begin() + std::min(count, start + WidthMaxCount));
    if (rest > 0 && rest < WidthMinCount) {
      std::vector<T>& before = rows[rows.size() - 2];
      std::vector<T>& last = rows.back();
      for (int i = 0; i < WidthMinCount - rest; ++i) {
        last.insert(last.begin(), std::move(before.back()));
        before.pop_back();
      }
    }
    return rows;
  }

  static SkillDetailDialog* Create(platform::engine::GameObject* parent);
  void SetContents(const std::string& title, const std::vector<std::string>& lines);
  TextEx* TitleText() const { return title_.Get(); }
  TextEx* BodyText() const { return body_.Get(); }

 private:
  platform::engine::Handle<TextEx> title_;
  platform::engine::Handle<TextEx> body_;
};

class SkillDetailDialogManager : public SkillDetailOpener {
 public:
  enum class Kind { Status, SpecialMoveCategory, KnowledgeType, ComradeType, SkillSpecialMove };
  struct Request {
    Kind kind = Kind::Status;
    int32_t number = 0;
    friend bool operator==(const Request&, const Request&) = default;
  };
  struct Contents {
    std::string title;
    std::vector<std::string> lines;
  };

  // The queue must outlive the manager; without one nothing opens.
  void Initialize(TaskDialogManager* taskDialogManager);

  // An item's skills by its status id (weapon, armour, special move, tactic, sacred
  // treasure, guardian).
  void OpenDialog(int32_t id) override;
  void OpenDialog(SpecialMoveCategory category) override;
  void OpenDialog(KnowledgeType knowledge) override;
  void OpenDialog(ComradeType comrade) override;
  void OpenDialogSkillSpecialMove() override;

  // What the popup of a request shows, from the master data.
  static Contents ContentsOf(Request request);
  // The requests queued so far, oldest first.
  const std::vector<Request>& Requests() const { return requests_; }

 private:
  void Queue(Request request);

  TaskDialogManager* taskDialogManager_ = nullptr;
  std::vector<Request> requests_;
};

}  // namespace Orvane
