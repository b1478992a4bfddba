// The mailbox in the game scene: the list newest first with its empty text and limit
// texts, a text-only message, video messages with and without the ad-skip right, a pack
// beside one of its own items, receive-all and what it says when nothing can be taken.
#include <gtest/gtest.h>


#include <memory>
#include <string>
#include <vector>

#include "core/IntegerEx.h"
#include "core/UserCommonManager.h"
#include "maingame/hud/UIManager.h"
#include "platform/l10n/Format.h"
#include "screens/menu/MessageDescriptionDialog.h"
#include "screens/menu/MessageDialog.h"
#include "screens/menu/MessagePanel.h"
#include "screens/shop/ItemRewardDialog.h"
#include "services/AdButton.h"
#include "shell/Director.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/NoticeIcon.h"
#include "state/player/ItemStatusData.h"
#include "state/player/MessageDataManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/ShopDataController.h"
#include "screens/shop/QuestSceneSteps.h"
#include "state/progression/StageDataController.h"
#include "store/master/ReleaseContentDefine.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemCountIcon.h"
#include "ui/icons/SelectStatusButton.h"

namespace mailbox_dialog_test {
namespace {

using namespace Orvane;
using Item = Data::MessageItemSaveData;

constexpr int32_t kGold = 300002;
constexpr int32_t kTicket = 300005;

// Each test starts in an open game scene with an empty mailbox and puts its own mail straight into
// the player's message data; only the script test at the end goes through a played road. What the
// dialog shows is then compared with the saved amounts and the mailbox list.
class MailboxDialogTest : public orvane_test::GameSceneBed {
 protected:
  // Master data is loaded before the scene opens. The dialog belongs to the HUD and is only
  // borrowed here, so both null checks come before anything is done with it.
  void SetUp() override {
    GameSceneBed::SetUp();
    LoadMasterData();
    OpenGameScene();
    ASSERT_NE(parts.hud, nullptr);
    dialog = parts.hud->GetMessageDialog();
    ASSERT_NE(dialog, nullptr);
    // The day's own device mail out of the way.
    Box().ReceaveMessageData(Box().MessageDataList());
    // A second of frames for the scene to take in the emptied mailbox before the test body begins.
    RunFor(1);
  }
  MessageDataManager& Box() const { return Player().GetMessageDataManager(); }
  ItemRewardDialog& Reward() const { return *parts.hud->GetItemRewardDialog(); }
  int64_t Now() const { return director->UserCommon()->NowTimeValue(); }
  // The received value decides the place in the list, and any number will do as long as the order
  // is clear. The term is set only for a positive termLeft, counted from the game clock's now;
  // with the default of 0 the row is left without a set term.
  std::shared_ptr<MessageData> Mail(int32_t id, std::vector<Item> items, int64_t received, bool isAd = false,
                                    int64_t termLeft = 0) {
    Data::MessageSaveData row(id, MessageType::None, items, isAd);
    row.SetReceiveDate(received);
    if (termLeft > 0) row.SetTermTime(Now() + termLeft);
    auto mail = std::make_shared<MessageData>(row);
    Box().AddMessageData(mail);
    return mail;
  }
  // Reads the quantity from the player's state, not from a label on the screen, and unwraps it to
  // a plain integer so that a test can compare sums.
  int64_t Saved(int32_t id) const {
    return Utility::IntegerEx(dynamic_cast<ItemStatusData*>(Player().GetItemStatusData(id))->RealQuantity()).Value();
  }
  // Finds a standard dialog by its exact body text. Dialogs that are in the list but not active on
  // screen are passed over, and null means that no such text is showing.
  StandardCommonDialog* Shown(const std::string& body) const {
    for (BaseDialog* d : director->Dialog()->DialogList())
      if (auto* s = dynamic_cast<StandardCommonDialog*>(d);
          s && s->GetGameObject().ActiveInHierarchy() && s->ContentText() && s->ContentText()->Text() == body)
        return s;
    return nullptr;
  }
  // The ids in the order of the rows on screen, which need not be the order of the mailbox. They
  // come back as strings, so the mail made with id 2 reads as "2".
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& m : dialog->Scroll()->MessageSaveDataList()) ids.push_back(m->MessageSaveData().Id());
    return ids;
  }
  MessageDescriptionDialog& Description() const { return *dialog->DescriptionDialog(); }

  MessageDialog* dialog = nullptr;
};

TEST_F(MailboxDialogTest, TheListShowsTheNewestFirstAndItsTextWhenEmpty) {
  // The dialog is opened while the box is still empty, so the mails added further down also prove
  // that an open list follows the mailbox without being opened again.
  dialog->OpenDialog();
  RunFor(0.5);
  EXPECT_TRUE(dialog->Scroll()->NoneMessageText()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(dialog->AllReceaveButton()->StatusIndex() == SelectStatusButton::PossibleIndex);

  // Received at 100, 300 and 200, the newest first gives 2, 3, 1. That is neither the order of
  // adding nor its reverse, so a list that ignored the date could not pass by chance.
  Mail(1, {{kGold, 5}}, 100);
  Mail(2, {}, 300, false, 400LL * 24 * 3600);
  Mail(3, {{kGold, 1}, {kTicket, 2}}, 200, false, 3 * 3600 + 20);
  RunFor(0.2);
  EXPECT_EQ(Ids(), (std::vector<std::string>{"2", "3", "1"})) << "followed while open";
  EXPECT_FALSE(dialog->Scroll()->NoneMessageText()->GetGameObject().ActiveSelf());
  EXPECT_EQ(dialog->AllReceaveButton()->StatusIndex(), SelectStatusButton::PossibleIndex);

  // The mailbox keeps the order of adding, so index 1 is mail 2 although the screen shows it
  // first. RowOf goes from the message to its row, whatever the sorting.
  MessagePanel* textOnly = dialog->Scroll()->RowOf(Box().MessageDataList()[1].get());
  ASSERT_NE(textOnly, nullptr);
  EXPECT_TRUE(textOnly->MessageOnlyImage()->ActiveSelf());
  EXPECT_FALSE(textOnly->DayLimitText()->GetGameObject().ActiveSelf()) << "400 days left shows no limit";
  MessagePanel* two = dialog->Scroll()->RowOf(Box().MessageDataList()[2].get());
  ASSERT_NE(two, nullptr);
  EXPECT_FALSE(two->MessageOnlyImage()->ActiveSelf());
  ASSERT_TRUE(two->DayLimitText()->GetGameObject().ActiveSelf());
  // The spare 20 seconds keep the time left above three hours while the frames run. 10820 seconds
  // and a moment less both give the text for 3 * 3600, as the minutes and seconds are dropped.
  EXPECT_EQ(two->DayLimitText()->Text(), MessagePanel::LimitText(3 * 3600 + 20));
  EXPECT_EQ(MessagePanel::LimitText(3 * 3600 + 20),
            platform::l10n::Format(ScriptLocalization::Common::More(), Utility::UserCommonManager::GetTimeText(3 * 3600)))
      << "the hours only";
  // A row may hold more icons than it uses, so only the active ones are counted: one for the gold
  // and one for the ticket.
  int shownIcons = 0;
  for (ItemCountIcon* icon : two->ItemCountIconList()) shownIcons += icon->GetGameObject().ActiveSelf();
  EXPECT_EQ(shownIcons, 2);
}

TEST_F(MailboxDialogTest, ATextOnlyMessageIsRemovedWithoutARewardDialog) {
  auto mail = Mail(4, {}, 100);
  dialog->OpenDialog();
  RunFor(0.5);
  ASSERT_NE(dialog->Scroll()->RowOf(mail.get()), nullptr);
  dialog->Scroll()->RowOf(mail.get())->Button()->OnClick();
  // The description opens over several frames, so the test waits for it before reading its height.
  ASSERT_TRUE(RunUntil([&] { return Description().IsOpen(); }));
  EXPECT_EQ(Description().BodyHeight(), MessageDescriptionDialog::TextOnlyBodyHeight);
  EXPECT_FALSE(Description().ItemScroll()->GetGameObject().ActiveSelf());
  // The same button that would take items here only removes the message. The description has to
  // close by itself, with no reward dialog to confirm in between.
  Description().Button()->OnClick();
  ASSERT_TRUE(RunUntil([&] { return !Description().IsOpen(); }));
  EXPECT_TRUE(Box().MessageDataList().empty());
  EXPECT_FALSE(Reward().IsOpen());
  EXPECT_TRUE(Ids().empty());
}

// One and the same video mail is tried twice, first with the right switched off and then on, so
// that the right alone makes the difference.
TEST_F(MailboxDialogTest, VideoMessagesCountOnlyWithTheAdSkipRight) {
  Utility::UserCommonManager& clock = *director->UserCommon();
  clock.SetAdSkip(false);
  auto video = Mail(5, {{kGold, 50}}, 100, true);
  EXPECT_FALSE(Box().IsActiveNoticeIcon());
  EXPECT_FALSE(parts.hud->MessageNoticeIcon()->IsLit()) << "the HUD badge follows the mailbox";
  EXPECT_FALSE(Box().IsPossibleAllReceave());
  EXPECT_TRUE(dialog->AllReceaveTargets().empty());
  dialog->OpenDialog();
  RunFor(0.5);
  // Nothing to take together: the standard dialog says so and nothing changes.
  dialog->OnClickAllReceave();
  RunFor(0.2);
  // The refusal must leave everything as it was: the mail stays in the box and no reward opens.
  EXPECT_NE(Shown(ScriptLocalization::Common::NoneExistReceaveMessage()), nullptr);
  EXPECT_EQ(Box().MessageDataList().size(), 1u);
  EXPECT_FALSE(Reward().IsOpen());

  // Nothing in the mailbox changes here, yet the mail counts at once, because the right is looked
  // at when the question is asked.
  clock.SetAdSkip(true);
  EXPECT_TRUE(Box().IsActiveNoticeIcon());
  ASSERT_EQ(dialog->AllReceaveTargets().size(), 1u);
  const int64_t gold = Saved(kGold);
  dialog->OnClickAllReceave();
  ASSERT_TRUE(RunUntil([&] { return Reward().IsOpen(); }));
  EXPECT_EQ(Reward().TitleText()->Text(), ScriptLocalization::Common::GetMessageReward());
  // Checked while the reward dialog is still open: the gold is granted and the mail gone before
  // the player closes it, so closing is not what grants.
  EXPECT_EQ(Saved(kGold), gold + 50);
  EXPECT_TRUE(Box().MessageDataList().empty());
  // The receipt is over only when the reward is closed; until then IsReceiving holds. The empty
  // text is checked after that.
  Reward().CloseDialog();
  ASSERT_TRUE(RunUntil([&] { return !dialog->IsReceiving(); }));
  EXPECT_TRUE(dialog->Scroll()->NoneMessageText()->GetGameObject().ActiveSelf());
  clock.SetAdSkip(false);
}

TEST_F(MailboxDialogTest, APackBesideOneOfItsItemsShowsOneIconAndIsGrantedOnce) {
  // The first pack on sale; a loose entry of its first item goes beside it.
  ShopDataController& shop = Player().GetShopDataController();
  // Takes the first row that has items and can be granted now. The pack comes from the real shop
  // table, so the counts below are read from it and not written as fixed numbers.
  const Data::ShopMasterData* pack = nullptr;
  for (const auto& entry : shop.ShopDataList()) {
    for (const Data::ShopMasterData* row : entry->ShopMasterDataList())
      if (pack == nullptr && !row->ShopItemDataList().empty() && shop.CanGrant(row->Id())) pack = row;
  }
  ASSERT_NE(pack, nullptr) << "no pack on sale";
  const int32_t kept = pack->ShopItemDataList().front().Id();
  const int64_t packCount = pack->ShopItemDataList().front().Count();
  // A pack travels as an item whose id is PackId plus the row's id, with count 1. The loose entry
  // uses the item's own id, and the two must still come together in one icon.
  auto mail = Mail(6, {{Item::PackId + pack->Id(), 1}, {kept, 3}}, 100);
  // Purchases are counted by the pack's group, not by its row id. This and the held amount are
  // read before the receipt, to be compared after it.
  const int32_t bought = shop.GetShopData(pack->Group())->BuyCount();
  const int64_t held = Saved(kept);
  dialog->OpenDialog();
  RunFor(0.5);
  Description().OpenDialog(mail);
  RunFor(0.5);
  ASSERT_FALSE(Description().HorizontalPanelList().empty());
  int icons = 0;
  for (const auto& row : Description().HorizontalPanelList())
    for (ItemCountIcon* icon : row->ItemCountIconList()) icons += icon->GetGameObject().ActiveInHierarchy();
  EXPECT_EQ(icons, mail->ItemCount()) << "the loose entry merged into the pack's icon";
  // The loose entry's item is the pack's first: one entry for both, its count summed.
  const std::vector<AddItemData> shown = mail->GetItemList();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].Id(), kept);
  // A lower bound, as the pack may add to the same item more than once. With 10 in its first entry
  // the sum is at least 10 + 3 = 13, and that sum must then be what is shown, granted and saved.
  const int64_t together = Utility::IntegerEx(shown[0].Count()).Value();
  EXPECT_GE(together, packCount + 3);
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i].Id(), kept);
  EXPECT_EQ(Description().BodyHeight(), MessageDescriptionDialog::ItemBodyHeight);
  Description().Button()->OnClick();
  ASSERT_TRUE(RunUntil([&] { return Reward().IsOpen(); }));
  ASSERT_FALSE(Reward().Items().empty());
  EXPECT_EQ(Reward().Items()[0].Id(), kept);
  EXPECT_EQ(Utility::IntegerEx(Reward().Items()[0].Count()).Value(), together);
  EXPECT_EQ(Saved(kept), held + together) << "the pack once and the loose three";
  EXPECT_EQ(shop.GetShopData(pack->Group())->BuyCount(), bought + 1);
  Reward().CloseDialog();
  // Nothing presses the description again: closing the reward has to close it as well.
  ASSERT_TRUE(RunUntil([&] { return !Description().IsOpen(); }));
  EXPECT_TRUE(Box().MessageDataList().empty());
}

}  // namespace
}  // namespace mailbox_dialog_test

namespace mailbox_dialog_test {
namespace {

TEST_F(MailboxDialogTest, TheMailRoadScriptReceivesOneMessageAndThenTheRest) {
  // The stage comes first and the HUD's buttons are set after it, so that they are set up for a
  // player who has reached the mail's release.
  Player().GetStageDataController().SetMaxStageId(ReleaseContentDefine::Message);
  parts.hud->SetScreenButton();
  ASSERT_TRUE(quest_scene_steps::PutAwayQueuedDialogs(*parts.hud, [this](double s) { RunFor(s); }));
  // Emptied once more so that the two mails below are the only ones. The ticket mail is the newer,
  // 200 against 100, and is the one the script opens alone.
  Box().ReceaveMessageData(Box().MessageDataList());
  Mail(21, {{kGold, 40}}, 100);
  Mail(22, {{kTicket, 2}}, 200);
  const int64_t gold = Saved(kGold), tickets = Saved(kTicket);
  ASSERT_TRUE(parts.hud->MessageNoticeIcon()->IsLit()) << "the mail button's badge";

  ASSERT_TRUE(PlayRoad("daily-mail.txt"));

  EXPECT_TRUE(Box().MessageDataList().empty());
  EXPECT_EQ(Saved(kTicket), tickets + 2) << "the newest, opened alone";
  EXPECT_GE(Saved(kGold), gold + 40) << "the other, by receive-all (the battle's drops come on top)";
  EXPECT_FALSE(parts.hud->MessageNoticeIcon()->IsLit());
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace mailbox_dialog_test
