#include "platform/async/Task.h"

#include <unordered_map>

#include "platform/async/Runtime.h"
#include "platform/engine/Log.h"

namespace platform::async::detail {

void LogUnobserved(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    engine::Log::Exception(std::string("unobserved task failure: ") + ex.what());
  } catch (...) {
    engine::Log::Exception("unobserved task failure");
  }
}

void FrameNode::Unlink() {
  if (!list) return;
  if (prev) prev->next = next;
  else list->head = next;
  if (next) next->prev = prev;
  --list->size;
  prev = next = nullptr;
  list = nullptr;
}

void FrameList::Push(FrameNode& node) {
  node.Unlink();
  node.list = this;
  node.prev = nullptr;
  node.next = head;
  if (head) head->prev = &node;
  head = &node;
  ++size;
}

namespace {

// The task frames of one engine: by owner, the unowned ones, and those whose owner has
// gone (destroyed at the next sweep, when no coroutine is on the stack).
struct Frames : Runtime::Extension {
  struct Owned {
    FrameList list;
    std::shared_ptr<engine::ObjectLife> life;
    uint64_t connection = 0;
  };
  std::unordered_map<engine::Component*, Owned> owners;
  FrameList unowned;
  FrameList dead;

  ~Frames() override { DestroyAll(); }

  void Adopt(FrameNode& node) {
    const Life* current = CurrentLife();
    if (!current || !current->owner) {
      unowned.Push(node);
      return;
    }
    node.life->owner = current->owner;
    node.life->ownerLife = current->ownerLife;
    if (!current->ownerLife || !current->ownerLife->alive) {
      node.life->alive = false;
      BuryOne(node);
      return;
    }
    engine::Component* key = current->owner;
    auto it = owners.find(key);
    if (it != owners.end() && it->second.life != current->ownerLife) {
      // The address of a component that is gone, now used by another.
      auto nodes = Bury(it->second.list);
      owners.erase(it);
      Cancel(nodes);
      it = owners.find(key);  // a cancellation may have adopted a frame for the new one
    }
    if (it == owners.end()) {
      it = owners.emplace(key, Owned{}).first;
      it->second.life = current->ownerLife;
      it->second.connection = key->Destroyed().Connect([key] {
        if (Runtime* rt = Runtime::TryGet()) rt->Ext<Frames>().OwnerDestroyed(key);
      });
    }
    it->second.list.Push(node);
  }

  void OwnerDestroyed(engine::Component* key) {
    auto it = owners.find(key);
    if (it == owners.end()) return;
    auto nodes = Bury(it->second.list);
    owners.erase(it);
    Cancel(nodes);
  }

  // Moves every frame of the list to the dead ones: none resumes again, and the frames
  // go at the next sweep.
  std::vector<FrameNode*> Bury(FrameList& list) {
    std::vector<FrameNode*> nodes;
    for (FrameNode* n = list.head; n; n = n->next) nodes.push_back(n);
    for (FrameNode* n : nodes) {
      n->life->alive = false;
      BuryOne(*n);
    }
    return nodes;
  }
  void BuryOne(FrameNode& node) {
    dead.Push(node);
    if (Runtime* rt = Runtime::TryGet()) rt->WantSweep();
  }

  // Each buried task ends as cancelled; its awaiters hear of it now.
  void Cancel(const std::vector<FrameNode*>& nodes) {
    ++ResumeDepth();  // nothing is freed under the awaiters
    for (FrameNode* n : nodes)
      if (n->list == &dead && n->cancel) n->cancel(*n);
    --ResumeDepth();
  }

  void Sweep() override {
    if (!dead.head || ResumeDepth() > 0) return;
    while (dead.head) dead.head->handle.destroy();  // the promise unlinks itself
  }

  void DestroyList(FrameList& list) {
    for (FrameNode* n = list.head; n; n = n->next) n->life->alive = false;
    while (list.head) list.head->handle.destroy();
  }

  void DestroyAll() {
    for (auto& [key, owned] : owners) DestroyList(owned.list);
    owners.clear();
    DestroyList(unowned);
    DestroyList(dead);
  }

  void OnShutdown() override { DestroyAll(); }
};

}  // namespace

void AdoptFrame(FrameNode& node) {
  if (Runtime* rt = Runtime::TryGet()) rt->Ext<Frames>().Adopt(node);
}

}  // namespace platform::async::detail
