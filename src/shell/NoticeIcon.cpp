#include "shell/NoticeIcon.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "core/AnimatorExtension.h"
#include "core/GameClock.h"
#include "core/UserCommonManager.h"
#include "platform/config/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace Orvane {

using platform::engine::GameObject;

namespace {
std::shared_ptr<const platform::ui::AnimatorController> pulseController;
const bool kResetRegistered =
    platform::engine::ProcessState::Register("shell.notice_icon_controller", [] { pulseController.reset(); });
}  // namespace

std::shared_ptr<const platform::ui::AnimatorController> NoticeIcon::PulseController() {
  (void)kResetRegistered;
  if (!pulseController) {
    std::string error;
    pulseController = platform::ui::AnimatorController::LoadFile(
        platform::config::PackagedDataDir() / "ui" / "animators" / "NoticeIcon.json", &error);
    if (!pulseController) platform::engine::Log::Error("the badge animator does not load: " + error);
  }
  return pulseController;
}

NoticeIcon* NoticeIcon::Create(const std::string& name, GameObject* parent, bool isMovie) {
  GameObject* go = GameObject::Create(name, parent);
  auto* image = go->AddComponent<platform::ui::Image>();
  image->GetRectTransform().SetSizeDelta({36, 36});
  image->SetRaycastTarget(false);
  auto* animator = go->AddComponent<platform::ui::Animator>();
  animator->SetController(PulseController());
  auto* badge = go->AddComponent<NoticeIcon>();
  badge->SetParts(animator, image, DefaultSprite, DefaultMovieSprite);
  badge->SetIsMovie(isMovie);
  go->SetActive(false);
  return badge;
}

// The engine's badge table. Every badge has a slot; a slot holds the badge's state, its
// targets as slot numbers and, per shown type, how many lit sources it counts. A change
// climbs the slots and reaches a badge's objects only where its picture or its shown
// state changes, so a long chain costs a walk over one array.
class NoticeIconLinks final : public platform::engine::EngineService {
 public:
  using Type = NoticeIcon::NoticeType;

  // One target. `counted` is what the target counts this badge as: 0 nothing, else one
  // more than the type. A detached link was removed while counted: climbs pass it by and
  // the target keeps the count until this badge goes.
  struct Link {
    uint32_t target = 0;
    uint32_t generation = 0;
    uint8_t counted = 0;
    bool detached = false;
  };
  // One cache line a badge: the climb reads nothing else until a picture or a shown
  // state changes.
  struct alignas(64) Node {
    uint32_t generation = 0;
    bool used = false;
    bool destroyed = false;
    bool lock = false;
    bool lit = false;
    bool isNativeSize = true;
    uint8_t own = 0;
    uint8_t icon = 0;
    uint16_t pictures = 0;  // in pictures_
    // -1 none set yet, 0 the normal picture, 1 the film one.
    int8_t shownPicture = -1;
    // Lit sources by the type they are counted as (None, Movie, Normal).
    std::array<uint32_t, 3> litSources{};
    uint32_t linkCount = 0;
    Link first;  // most badges have one target; the rest are in moreLinks_
    GameObject* object = nullptr;
    // Cleared when the image goes (its destroyed signal), so a climb never asks it.
    platform::ui::Image* image = nullptr;
    uint32_t Sources() const { return litSources[0] + litSources[1] + litSources[2]; }
  };

  NoticeIconLinks() { PicturesOf(NoticeIcon::DefaultSprite, NoticeIcon::DefaultMovieSprite); }

  static NoticeIconLinks& Get() {
    platform::engine::Engine* engine = platform::engine::Engine::Current();
    NoticeIconLinks* links = engine != nullptr ? engine->TryGetService<NoticeIconLinks>() : nullptr;
    if (links == nullptr) throw std::logic_error("a badge needs a running engine");
    return *links;
  }

  uint32_t Take(NoticeIcon* badge) {
    uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = static_cast<uint32_t>(nodes_.size());
      nodes_.emplace_back();
      badges_.emplace_back();
      moreLinks_.emplace_back();
    }
    Node& n = nodes_[slot];
    const uint32_t generation = n.generation;
    n = Node{};
    n.generation = generation;
    n.used = true;
    badges_[slot] = badge;
    return slot;
  }
  // The slot goes back to the table; links that name it are recognised as stale.
  void Release(uint32_t slot) {
    Node& n = nodes_[slot];
    const uint32_t generation = n.generation + 1;
    n = Node{};
    n.generation = generation;
    badges_[slot] = nullptr;
    moreLinks_[slot].clear();
    free_.push_back(slot);
  }

  Node& At(uint32_t slot) { return nodes_[slot]; }
  size_t LinkCount(uint32_t slot) const { return nodes_[slot].linkCount; }
  Link& LinkAt(uint32_t slot, size_t i) { return i == 0 ? nodes_[slot].first : moreLinks_[slot][i - 1]; }
  // The link's target, or nullptr when it is gone (or going).
  Node* Live(const Link& link) {
    Node& t = nodes_[link.target];
    return t.used && t.generation == link.generation && !t.destroyed ? &t : nullptr;
  }
  bool Named(const Link& link) const {
    const Node& t = nodes_[link.target];
    return t.used && t.generation == link.generation;
  }

  void Append(uint32_t slot, Link link) {
    Node& n = nodes_[slot];
    if (n.linkCount == 0)
      n.first = link;
    else
      moreLinks_[slot].push_back(link);
    ++n.linkCount;
  }
  void Erase(uint32_t slot, size_t i) {
    Node& n = nodes_[slot];
    std::vector<Link>& more = moreLinks_[slot];
    if (i == 0) {
      if (!more.empty()) {
        n.first = more.front();
        more.erase(more.begin());
      }
    } else {
      more.erase(more.begin() + static_cast<std::ptrdiff_t>(i - 1));
    }
    --n.linkCount;
  }

  void Connect(uint32_t slot, uint32_t target) {
    // Links to badges that went away go first, so a long-lived badge does not collect them.
    for (size_t i = LinkCount(slot); i-- > 0;)
      if (!Named(LinkAt(slot, i))) Erase(slot, i);
    for (size_t i = 0; i < LinkCount(slot); ++i) {
      Link& link = LinkAt(slot, i);
      if (link.target == target) {
        link.detached = false;
        return;
      }
    }
    Link link;
    link.target = target;
    link.generation = nodes_[target].generation;
    Append(slot, link);
  }
  void Disconnect(uint32_t slot, uint32_t target) {
    for (size_t i = 0; i < LinkCount(slot); ++i) {
      Link& link = LinkAt(slot, i);
      if (link.target != target || !Named(link)) continue;
      if (link.counted != 0)
        link.detached = true;
      else
        Erase(slot, i);
      return;
    }
  }

  // `changed`: this badge's own inputs changed (else the climb stops here when the badge
  // shows what it showed). Each badge's object is set after the badges above it have
  // been told, as a plain recursion would; a link with a single target climbs in the
  // loop, so a long chain needs no deep stack.
  void ActiveCheck(uint32_t slot, bool adSkip, bool changed) {
    const size_t base = toShow_.size();
    for (;;) {
      const uint8_t oldIcon = nodes_[slot].icon;
      const bool oldLit = nodes_[slot].lit;
      SetIcon(slot, adSkip);
      Node& m = nodes_[slot];
      const bool active = !m.lock && (m.Sources() != 0 || m.own != 0);
      m.lit = active;
      if (m.destroyed) break;  // a badge torn down tells nobody
      if (m.object == nullptr) m.object = &badges_[slot]->GetGameObject();
      GameObject* object = m.object;
      // Only the shown type moved on the way up: the object was set when the badge last
      // lit or went out, and is left unread.
      const bool typeOnly = !changed && active == oldLit && m.icon != oldIcon;
      if (!changed && active == oldLit && !typeOnly && object->ActiveSelf() == active) break;
      const uint8_t counted = active ? static_cast<uint8_t>(m.icon + 1) : 0;
      if (m.linkCount == 1 && !m.first.detached && Live(m.first) != nullptr) {
        if (!typeOnly) toShow_.push_back({object, active});
        const uint32_t target = m.first.target;
        changed = Count(m.first, counted);
        if (nodes_[target].destroyed) break;
        slot = target;
        continue;
      }
      for (size_t i = 0; i < LinkCount(slot); ++i) {
        Link& link = LinkAt(slot, i);
        if (!link.detached && Live(link) != nullptr) ConnectActive(link, counted, adSkip);
      }
      if (!typeOnly) toShow_.push_back({object, active});
      break;
    }
    while (toShow_.size() > base) {
      const Shown shown = toShow_.back();
      toShow_.pop_back();
      if (shown.object->ActiveSelf() != shown.active) shown.object->SetActive(shown.active);
    }
  }

  // The target of `link` counts its source as `counted` now; true when that makes the
  // source lit or out for it.
  bool Count(Link& link, uint8_t counted) {
    const uint8_t old = link.counted;
    link.counted = counted;
    Node& t = nodes_[link.target];
    if (old != 0) --t.litSources[old - 1];
    if (counted != 0) ++t.litSources[counted - 1];
    return (old != 0) != (counted != 0);
  }

  // The target of `link` learns that its source counts as `counted` now.
  void ConnectActive(Link& link, uint8_t counted, bool adSkip) {
    const uint32_t target = link.target;
    const bool changed = Count(link, counted);
    // A badge already torn down (its scene going with it) only keeps its counts right.
    if (nodes_[target].destroyed) return;
    ActiveCheck(target, adSkip, changed);
  }

  void SetIcon(uint32_t slot, bool adSkip) {
    Node& n = nodes_[slot];
    uint8_t type = n.own;
    if (n.litSources[2] != 0)
      type = std::max<uint8_t>(type, 2);
    else if (n.litSources[1] != 0)
      type = std::max<uint8_t>(type, 1);
    n.icon = type;
    const int8_t picture = type == static_cast<uint8_t>(Type::Movie) && !adSkip ? 1 : 0;
    if (picture == n.shownPicture) return;
    platform::ui::Image* image = n.image != nullptr ? n.image : badges_[slot]->ResolveImage();
    if (image == nullptr) return;
    Node& o = nodes_[slot];
    o.shownPicture = picture;
    const Pictures& keys = pictures_[o.pictures];
    if (picture == 1)
      image->SetSprite(keys.movie, keys.movieId);
    else
      image->SetSprite(keys.notice, keys.noticeId);
    if (o.isNativeSize) image->SetNativeSize();
  }

  // The number of a pair of pictures, kept with its interned keys; badges nearly all
  // share the default pair, so the table stays small.
  uint16_t PicturesOf(const std::string& notice, const std::string& movie) {
    for (size_t i = 0; i < pictures_.size(); ++i)
      if (pictures_[i].notice == notice && pictures_[i].movie == movie) return static_cast<uint16_t>(i);
    if (pictures_.size() > UINT16_MAX) throw std::length_error("too many badge pictures");
    pictures_.push_back({notice, movie, platform::ui::Intern(notice), platform::ui::Intern(movie)});
    return static_cast<uint16_t>(pictures_.size() - 1);
  }

  void IconUpdate(uint32_t slot, bool adSkip) {
    SetIcon(slot, adSkip);
    for (size_t i = 0; i < LinkCount(slot); ++i) {
      const Link& link = LinkAt(slot, i);
      if (!link.detached && Live(link) != nullptr) IconUpdate(link.target, adSkip);
    }
  }

  // Some target, live or not, counts this badge as lit, and it has not been torn down.
  bool Counted(uint32_t slot) {
    if (nodes_[slot].destroyed) return false;
    for (size_t i = 0; i < LinkCount(slot); ++i)
      if (LinkAt(slot, i).counted != 0 && Named(LinkAt(slot, i))) return true;
    return false;
  }

  // The badge goes away (once, whichever of its ends comes first).
  void Leave(NoticeIcon& badge) {
    if (Counted(badge.slot_))
      TearDown(badge.slot_, NoticeIcon::IsAdSkip());
    else
      nodes_[badge.slot_].destroyed = true;
  }

  // The badge goes away: the targets that count it lit stop counting it.
  void TearDown(uint32_t slot, bool adSkip) {
    if (nodes_[slot].destroyed) return;
    nodes_[slot].destroyed = true;
    for (size_t i = 0; i < LinkCount(slot); ++i) {
      Link& link = LinkAt(slot, i);
      if (link.counted != 0 && Named(link)) ConnectActive(link, 0, adSkip);
    }
  }

 private:
  struct Pictures {
    std::string notice;
    std::string movie;
    platform::ui::StringId noticeId = 0;
    platform::ui::StringId movieId = 0;
  };
  struct Shown {
    GameObject* object;
    bool active;
  };
  std::vector<Pictures> pictures_;
  std::vector<Node> nodes_;
  std::vector<NoticeIcon*> badges_;
  // The objects a climb sets once the badges above them have been told, last first.
  std::vector<Shown> toShow_;
  std::vector<std::vector<Link>> moreLinks_;
  std::vector<uint32_t> free_;
};

namespace {
// No phase: the table only lives as long as the engine's objects.
[[maybe_unused]] const bool kLinksDeclared =
    platform::engine::DeclareService<NoticeIconLinks>("shell.notice_icons", 0, 0);
}  // namespace

NoticeIcon::NoticeIcon() : links_(&NoticeIconLinks::Get()) {
  slot_ = links_->Take(this);
  // Every component going is told so, also one that never woke (it gets no OnDestroy):
  // it leaves its chains while the objects around it are still whole.
  Destroyed().Connect([this] { links_->Leave(*this); });
}

NoticeIcon::~NoticeIcon() {
  links_->Leave(*this);
  links_->Release(slot_);
  ForgetImage();
}

void NoticeIcon::SetParts(platform::ui::Animator* animator, platform::ui::Image* iconImage, std::string noticeSprite,
                          std::string movieSprite) {
  animator_ = animator;
  iconImage_ = iconImage;
  const uint16_t pictures = links_->PicturesOf(noticeSprite, movieSprite);
  NoticeIconLinks::Node& n = links_->At(slot_);
  n.pictures = pictures;
  n.shownPicture = -1;
  n.image = nullptr;
  // Found now, so the first change of a badge built hidden allocates nothing.
  ResolveImage();
}

platform::ui::Image* NoticeIcon::IconImage() const {
  if (platform::ui::Image* image = iconImage_.Get()) return image;
  return GetGameObject().GetComponent<platform::ui::Image>();
}

platform::ui::Image* NoticeIcon::ResolveImage() {
  platform::ui::Image* image = IconImage();
  if (image != shownImage_.Get()) {
    ForgetImage();
    shownImage_ = image;
    if (image != nullptr)
      imageListener_ = image->Destroyed().Connect([this] {
        // The next image found gets the picture whatever the last one showed.
        links_->At(slot_).image = nullptr;
        links_->At(slot_).shownPicture = -1;
        shownImage_.Reset();
        imageListener_ = 0;
      });
  }
  links_->At(slot_).image = image;
  return image;
}

void NoticeIcon::ForgetImage() {
  if (platform::ui::Image* image = shownImage_.Get(); image != nullptr && imageListener_ != 0)
    image->Destroyed().Disconnect(imageListener_);
  imageListener_ = 0;
  shownImage_.Reset();
}

NoticeIcon::NoticeType NoticeIcon::IconType() const { return static_cast<NoticeType>(links_->At(slot_).icon); }
void NoticeIcon::SetIconType(NoticeType type) { links_->At(slot_).icon = static_cast<uint8_t>(type); }
NoticeIcon::NoticeType NoticeIcon::OwnType() const { return static_cast<NoticeType>(links_->At(slot_).own); }
bool NoticeIcon::IsLit() const { return links_->At(slot_).lit; }
bool NoticeIcon::IsLock() const { return links_->At(slot_).lock; }
bool NoticeIcon::IsNativeSize() const { return links_->At(slot_).isNativeSize; }
void NoticeIcon::SetIsNativeSize(bool isNativeSize) { links_->At(slot_).isNativeSize = isNativeSize; }
size_t NoticeIcon::SourceCount() const { return links_->At(slot_).Sources(); }

void NoticeIcon::SetActive(bool isActive) {
  SetActive(!isActive ? NoticeType::None : isMovie_ ? NoticeType::Movie : NoticeType::Normal);
}

void NoticeIcon::SetActive(NoticeType type) {
  links_->At(slot_).own = static_cast<uint8_t>(type);
  ActiveCheck();
}

void NoticeIcon::SetLock(bool isLock) {
  links_->At(slot_).lock = isLock;
  ActiveCheck();
}

void NoticeIcon::AddConnectIcon(NoticeIcon* target) {
  if (target == nullptr || target == this || target->links_ != links_) return;
  links_->Connect(slot_, target->slot_);
}

void NoticeIcon::RemoveConnectIcon(NoticeIcon* target) {
  if (target == nullptr || target->links_ != links_) return;
  links_->Disconnect(slot_, target->slot_);
}

void NoticeIcon::ActiveCheck() { links_->ActiveCheck(slot_, IsAdSkip(), true); }

bool NoticeIcon::IsAdSkip() {
  Utility::UserCommonManager* clock = Utility::GameClock();
  return clock != nullptr && clock->IsAdSkip();
}

void NoticeIcon::IconUpdate() { links_->IconUpdate(slot_, IsAdSkip()); }

void NoticeIcon::OnEnable() {
  platform::ui::Animator* animator = animator_.Get();
  const platform::ui::AnimatorController* controller = animator ? animator->RuntimeAnimatorController() : nullptr;
  // Every visible badge pulses on the same beat.
  if (controller != nullptr && controller->FindClip(AnimationName) != nullptr)
    AnimatorExtension::PlayUnification(*animator, AnimationName);
}

void NoticeIcon::Start() {
  ActiveCheck();
  IconUpdate();
  if (Utility::UserCommonManager* clock = Utility::GameClock()) {
    clock_ = clock;
    adSkipListener_ = clock->OnAdSkipCallback().Connect([this] { IconUpdate(); });
  }
}

void NoticeIcon::OnDestroy() {
  if (Utility::UserCommonManager* clock = clock_.Get()) clock->OnAdSkipCallback().Disconnect(adSkipListener_);
  // A lit badge that goes away no longer holds its targets lit.
  links_->Leave(*this);
}

}  // namespace Orvane
