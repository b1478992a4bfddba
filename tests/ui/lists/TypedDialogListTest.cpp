// Dialogs by type from their templates: one a type until a second is asked for while the
// first is open, copies reused once closed and drawn on top, each new one bound once.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "support/TestBed.h"
#include "ui/lists/TypedDialogList.h"

namespace {

using platform::engine::GameObject;

// Checks a list that makes dialogs by type from registered templates and hands out closed ones
// again. The active flag of the dialog's object is what marks it as taken: GetDialog returns a
// hidden dialog, the caller shows it, and a further request for that type then builds a copy.
// Templates, parent and initializer are set before the first request, and the bound counter shows
// how often the initializer ran.
struct BaseDialog : platform::engine::Behaviour {
  int bound = 0;
};
struct WeaponDialog : BaseDialog {};
struct TacticsDialog : BaseDialog {};

class TypedDialogListTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    parent = GameObject::Create("Dialogs");
    platform::ui::Node::RegisterTemplate("WeaponDialog", [](platform::ui::Node& n) { n.With<WeaponDialog>(); });
    platform::ui::Node::RegisterTemplate("TacticsDialog", [](platform::ui::Node& n) { n.With<TacticsDialog>(); });
    dialogs.SetTemplate<WeaponDialog>("WeaponDialog", parent);
    dialogs.SetTemplate<TacticsDialog>("TacticsDialog", parent);
    dialogs.SetInitializer([](BaseDialog& d) { ++d.bound; });
  }
  GameObject* parent = nullptr;
  Orvane::Utility::TypedDialogList<BaseDialog, WeaponDialog, TacticsDialog> dialogs;
};

TEST_F(TypedDialogListTest, ASecondWhileTheFirstIsOpenIsACopyAndClosedOnesAreReused) {
  WeaponDialog* first = dialogs.GetDialog<WeaponDialog>();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->GetGameObject().ActiveSelf()) << "made hidden";
  EXPECT_EQ(first->GetGameObject().Parent(), parent);
  EXPECT_EQ(first->bound, 1);
  // Asking does not reserve a dialog: until the caller activates it, the next request gets the
  // same one.
  EXPECT_EQ(dialogs.GetDialog<WeaponDialog>(), first) << "free: the same one";

  first->GetGameObject().SetActive(true);
  WeaponDialog* second = dialogs.GetDialog<WeaponDialog>();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  second->GetGameObject().SetActive(true);
  TacticsDialog* other = dialogs.GetDialog<TacticsDialog>();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(dialogs.DialogList().size(), 3u);

  first->GetGameObject().SetActive(false);
  second->GetGameObject().SetActive(false);
  // Both weapon dialogs are free now, and the earlier one is chosen. It becomes the parent's last
  // child, since later siblings draw over earlier ones.
  EXPECT_EQ(dialogs.GetDialog<WeaponDialog>(), first);
  EXPECT_EQ(parent->GetChild(parent->ChildCount() - 1), &first->GetGameObject()) << "drawn on top";
  EXPECT_EQ(first->bound, 1) << "bound once";
  EXPECT_EQ(dialogs.DialogList().size(), 3u);
}

}  // namespace
