/*
 * Plays a game scene's start-up checks on a session and returns a line of text for what they did.
 * RunStartChecks builds a temporary object tree with a dialog queue, a reward dialog and a
 * presenter, hooks these into the global StateServices, and then starts the checks one after
 * another. Await steps the session's frames for each task and closes the dialogs that would
 * otherwise wait for a tap. The hooks point at locals of this function, so they are withdrawn
 * before the tree is destroyed and the function returns.
 */
#include "StartChecks.h"

#include <fmt/format.h>

#include <memory>

#include "store/master/ReleaseContentDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/shop/ItemRewardDialog.h"
#include "screens/shop/LoginBonusDialog.h"
#include "screens/shop/ShopRewardPresenter.h"
#include "shell/TaskDialogManager.h"
#include "state/player/ItemType.h"
#include "state/player/StateServices.h"
#include "maingame/scene/StateSession.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace statetool {

namespace {

using platform::engine::GameObject;
using namespace Orvane;

// Frames until the task has ended, closing each dialog once it stands open.
template <class T>
bool Await(StateSession& session, const platform::async::Task<T>& task, const std::vector<BaseDialog*>& dialogs) {
  // The cap of 600 frames keeps a task that never ends from hanging the tool. The caller then sees
  // false, or an uncompleted task.
  for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) {
    // A dialog is closed only once it is open and its animation has ended. Null entries are
    // allowed, so a caller may pass on a lookup that found nothing.
    for (BaseDialog* dialog : dialogs)
      if (dialog != nullptr && dialog->IsOpen() && !dialog->IsAnimating()) dialog->CloseDialog();
    session.Frames(1);
  }
  // The icons of a closed dialog land on the next frame.
  session.Frames(1);
  // Asked again instead of remembered from the loop, so a task that completes on the extra frame
  // still counts.
  return task.IsCompleted();
}

// Joins the items with commas, in the order granted. An empty list gives an empty string.
std::string Items(const std::vector<AddItemData>& items) {
  std::string out;
  for (const AddItemData& item : items) out += (out.empty() ? "" : ", ") + ItemRewardDialog::ItemLine(item);
  return out;
}

}  // namespace

std::vector<std::string> RunStartChecks(StateSession& session) {
  std::vector<std::string> lines;
  PlayerDataManager& player = session.Player();
  UserStatusManager& user = player.GetUserStatusManager();

  // Everything created below hangs under this one object, so destroying it at the end clears the
  // whole tree.
  GameObject* root = GameObject::Create("StartChecks");
  auto* channels = GameObject::Create("Channels", root)->AddComponent<ChannelButtonManager>();
  GameObject* parent = GameObject::Create("Dialogs", root);
  auto queue = std::make_unique<TaskDialogManager>();
  queue->Initialize(channels, &player.GetTutorialDataController(), parent, MainGame::Reference<bool>([] { return true; }));
  ItemRewardDialog* reward = ItemRewardDialog::Create(parent);
  auto* icons = GameObject::Create("Icons", root)->AddComponent<ItemStatusIconControllerManager>();
  icons->Initialize(&player);
  ShopRewardPresenter presenter(reward, icons);
  // Registers the address of a local, which is valid only until this function returns.
  StateServices::SetRewardPresenter(&presenter);
  // The hook holds a reference to lines, so a page opened during any check adds its entry between
  // the result lines.
  StateServices::SetWebPages({[&lines](const std::string& url, bool full) {
                                lines.push_back(fmt::format("notice page: {}{}", url, full ? " (full window)" : ""));
                              },
                              [](std::function<void()> done) {
                                // Continues at once, as there is no page to wait for. The callback
                                // may be empty.
                                if (done) done();
                              }});

  // The day and the completion flag are read before the check changes them. From a count of 4 the
  // line says day 5, whatever the count is afterwards.
  const int32_t day = user.LoginBonusCount() + 1;
  const bool wasComplete = user.IsCompleteLoginBonus();
  platform::async::Task<bool> bonus = user.CheckLoginBonus(player, *queue);
  auto* bonusDialog = queue->GetDialog<LoginBonusDialog>(DialogType::LoginBonus);
  Await(session, bonus, {bonusDialog});
  // The completion test comes first, so Result() is never asked of a task that ran out of frames.
  if (!bonus.IsCompleted() || !bonus.Result())
    lines.push_back("login bonus: nothing due");
  else if (!wasComplete && user.IsCompleteLoginBonus())
    lines.push_back("login bonus: calendar complete");
  else
    lines.push_back(fmt::format("login bonus: day {} received, count {}", day, user.LoginBonusCount()));

  ItemStatusController& items = player.GetItemStatusController();
  // The task is an argument, so the check has already started when this body runs. Whether the
  // dialog is open, and with which items, must be noted before Await, which closes it. A dialog
  // that is not open at that moment is reported as nothing due.
  auto show = [&](const char* what, const platform::async::Task<void>& task) {
    const bool opened = reward->IsOpen();
    const std::vector<AddItemData> granted = opened ? reward->Items() : std::vector<AddItemData>{};
    Await(session, task, {reward});
    lines.push_back(opened ? fmt::format("{}: {}", what, Items(granted)) : fmt::format("{}: nothing due", what));
  };
  // A player without the item record gets no call and no line for this gift. The daily gems follow
  // the same rule.
  if (ItemStatusData* fish = items.GetItemStatusData(ItemType::BoiledMackerel))
    show("reincarnation gift",
         user.CheckReceaveBoiledMackerel(player.GetReincarnationController().ReincarnationCount(), *fish));
  if (ItemStatusData* gem = items.GetItemStatusData(ItemType::Gem))
    show("daily gems", user.CheckGemProvidedDaily(*gem));

  // Reaching the stage is enough, and so is having reincarnated, whatever the stage progress is
  // then.
  if (player.IsRelease(ReleaseRequestType::StageProgress, static_cast<float>(ReleaseContentDefine::OptionNotice)) ||
      player.GetReincarnationController().IsReincarnation()) {
    // No dialog is passed because the notices go through the web page hook, which continues by
    // itself.
    Await(session, user.OpenNoticeDataAsync(true), {});
    std::string ids;
    for (int64_t id : user.AlreadyNoticeInfoIdList()) ids += (ids.empty() ? "" : " ") + std::to_string(id);
    lines.push_back(fmt::format("notices remembered: [{}]", ids));
  } else {
    lines.push_back("notices: not unlocked yet");
  }

  // Both hooks are cleared while lines, presenter and the dialogs still exist, so StateServices is
  // not left holding pointers to them.
  StateServices::SetWebPages({});
  StateServices::SetRewardPresenter(nullptr);
  // The queue was given the channels and the parent object, so it goes before the tree that owns
  // them.
  queue.reset();
  platform::engine::DestroyImmediate(root);
  return lines;
}

}  // namespace statetool
