#pragma once
// A keyed pool of scene components: each key has a template made on first demand,
// a list of idle instances (the last returned is reused first) and a list of
// instances in use, in the order they were taken. Instances live as children of the
// pool's object; nothing is created per use once a key has enough idle instances.
//
// A template is a prepared object of baseObjectList whose exact type is the one asked
// for, or else a blank hidden object given that component. A clone gets a new
// component of the template's exact type; a type with CopyFrom(const Type&) copies
// the template's set-up through it.
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "battle/core/ObjectBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

namespace Orvane::MainGame {

// How the pool's lookup index hashes and matches a key. A battle object's class name is
// matched by where its text lives (one place per type), so no text is hashed or
// compared on the hot path; a key the index misses is looked up by value and added.
template <typename I>
struct PoolKeyIdentity {
  size_t operator()(const I& key) const {
    if constexpr (std::is_enum_v<I>)
      return std::hash<std::underlying_type_t<I>>{}(static_cast<std::underlying_type_t<I>>(key));
    else
      return std::hash<I>{}(key);
  }
  bool operator()(const I& a, const I& b) const { return a == b; }
};
template <>
struct PoolKeyIdentity<BattleObjectKey> {
  size_t operator()(const BattleObjectKey& key) const {
    return std::hash<const void*>{}(key.className.data()) ^ (static_cast<size_t>(key.number) * 0x9E3779B97F4A7C15ull);
  }
  bool operator()(const BattleObjectKey& a, const BattleObjectKey& b) const {
    return a.className.data() == b.className.data() && a.className.size() == b.className.size() &&
           a.number == b.number;
  }
};

template <typename T, typename I>
class ObjectManager : public platform::engine::Behaviour {
 public:
  using GameObject = platform::engine::GameObject;

  // Prepared templates set in the scene, at most one per exact type.
  std::vector<T*> baseObjectList;
  platform::engine::Signal<T*, const I&> OnCreateOriginal;

  template <typename U = T>
  U* GetObject(const I& key) {
    Key* found = Find(key);
    if (found == nullptr || !found->original) {
      CreateOriginal<U>(key);
      found = Find(key);
    }
    Key& k = *found;
    T* instance;
    if (!k.idle.empty()) {
      instance = k.idle.back();
      k.idle.pop_back();
    } else {
      instance = CreateObjectFrom(k, key);
    }
    k.activate(instance, true);
    instance->GetGameObject().SetAsFirstSibling();
    k.inUse.push_back(instance);
    return static_cast<U*>(instance);
  }

  void ReturnObject(T* instance, const I& key) {
    Key* found = Find(key);
    if (found == nullptr) {
      platform::engine::Log::Error("pool: returned under a key it never made");
      return;
    }
    Key& k = *found;
    // The most recently returned are at the back: a second return is found soonest there.
    if (std::find(k.idle.rbegin(), k.idle.rend(), instance) != k.idle.rend()) return;
    k.clear(instance);
    k.activate(instance, false);
    GameObject& go = instance->GetGameObject();
    if (go.Parent() != &GetGameObject()) go.SetParent(&GetGameObject(), false);
    go.SetAsLastSibling();
    // Usually the latest taken is the first to come back.
    auto used = std::find(k.inUse.rbegin(), k.inUse.rend(), instance);
    if (used != k.inUse.rend()) k.inUse.erase(std::next(used).base());
    k.idle.push_back(instance);
  }

  void AllReturn(const I& key) {
    auto it = keys_.find(key);
    if (it == keys_.end()) return;
    while (!it->second.inUse.empty()) ReturnObject(it->second.inUse.back(), key);
  }
  void AllReturn() {
    for (auto& [key, k] : keys_)
      while (!k.inUse.empty()) ReturnObject(k.inUse.back(), key);
  }

  void CreateOriginal(const std::vector<I>& keys) {
    for (const I& key : keys) {
      auto it = keys_.find(key);
      if (it == keys_.end() || !it->second.original) CreateOriginal<T>(key);
    }
  }

  template <typename U = T>
  void CreateOriginal(const I& key) {
    Key& k = keys_[key];
    k.idle.clear();
    k.inUse.clear();
    U* original = nullptr;
    T* prepared = nullptr;
    for (T* b : baseObjectList)
      if (b && typeid(*b) == typeid(U)) {
        prepared = b;
        break;
      }
    GameObject* go = GameObject::Create(std::string(), &GetGameObject());
    original = go->AddComponent<U>();
    if (prepared) CopyFrom(*original, *static_cast<U*>(prepared));
    k.make = [](GameObject* g, const T& from) -> T* {
      U* u = g->AddComponent<U>();
      CopyFrom(*u, static_cast<const U&>(from));
      return u;
    };
    k.clear = [](T* t) {
      if constexpr (std::is_base_of_v<IPoolObject, U>) static_cast<U*>(t)->ClearContent();
    };
    k.activate = [](T* t, bool active) {
      if constexpr (std::is_base_of_v<IUniquePoolObject, U>)
        static_cast<IUniquePoolObject*>(static_cast<U*>(t))->SetActive(active);
      else
        t->GetGameObject().SetActive(active);
    };
    k.original = original;
    CreateOriginalCallback(original, key);
    go->SetActive(false);
    go->SetHidden(true);
    go->SetName(GetName(key) + " (Original)");
  }

  // Clones the key's template.
  template <typename U = T>
  U* CreateObject(const I& key) {
    auto it = keys_.find(key);
    if (it == keys_.end() || !it->second.original) return nullptr;
    return static_cast<U*>(CreateObjectFrom(it->second, key));
  }

  template <typename F>
  void ExecutionUseObject(F&& action) {
    for (auto& [key, k] : keys_) {
      std::vector<T*> copy = k.inUse;
      for (T* t : copy) action(t);
    }
  }

  // Destroys every idle and in-use instance for which terms holds.
  template <typename F>
  void Destry(F&& terms) {
    for (auto& [key, k] : keys_) {
      std::vector<T*> idle = k.idle;
      for (T* t : idle)
        if (terms(t)) Destry(t, key);
      std::vector<T*> used = k.inUse;
      for (T* t : used)
        if (terms(t)) Destry(t, key);
    }
  }
  void Destry(T* instance, const I& key) {
    auto it = keys_.find(key);
    if (it == keys_.end()) return;
    std::erase(it->second.idle, instance);
    std::erase(it->second.inUse, instance);
    platform::engine::Destroy(&instance->GetGameObject());
  }
  void Destroy(const I& key) {
    auto it = keys_.find(key);
    if (it == keys_.end()) return;
    std::vector<T*> all = it->second.idle;
    all.insert(all.end(), it->second.inUse.begin(), it->second.inUse.end());
    for (T* t : all) Destry(t, key);
  }
  template <typename F>
  void DestryOriginal(F&& terms) {
    std::vector<std::pair<I, T*>> originals;
    for (auto& [key, k] : keys_)
      if (k.original) originals.emplace_back(key, k.original);
    for (auto& [key, original] : originals) {
      if (!terms(original)) continue;
      Destroy(key);
      ForgetIndex();
      keys_.erase(key);
      platform::engine::Destroy(&original->GetGameObject());
    }
  }

  T* Original(const I& key) const {
    auto it = keys_.find(key);
    return it == keys_.end() ? nullptr : it->second.original;
  }
  const std::vector<T*>* UsingObjects(const I& key) const {
    auto it = keys_.find(key);
    return it == keys_.end() ? nullptr : &it->second.inUse;
  }
  const std::vector<T*>* PoolObjects(const I& key) const {
    auto it = keys_.find(key);
    return it == keys_.end() ? nullptr : &it->second.idle;
  }
  size_t CloneCount() const { return clones_; }

 protected:
  virtual std::string GetName(const I& key) const = 0;
  virtual void CreateOriginalCallback(T* original, const I& key) { OnCreateOriginal.Emit(original, key); }
  virtual void CreateObjectCallback(T* /*instance*/, const I& /*key*/) {}

 private:
  struct Key {
    T* original = nullptr;
    T* (*make)(GameObject*, const T&) = nullptr;
    void (*clear)(T*) = nullptr;
    void (*activate)(T*, bool) = nullptr;
    std::vector<T*> idle;
    std::vector<T*> inUse;
  };

  // The key's entry, or none: the last key asked first, then the index, then the map.
  Key* Find(const I& key) {
    if (lastKey_ != nullptr && PoolKeyIdentity<I>{}(*lastKey_, key)) return lastK_;
    auto hit = index_.find(key);
    if (hit == index_.end()) {
      auto it = keys_.find(key);
      if (it == keys_.end()) return nullptr;
      hit = index_.emplace(key, std::pair<const I*, Key*>{&it->first, &it->second}).first;
    }
    lastKey_ = hit->second.first;
    lastK_ = hit->second.second;
    return lastK_;
  }
  void ForgetIndex() {
    index_.clear();
    lastKey_ = nullptr;
    lastK_ = nullptr;
  }

  template <typename U>
  static void CopyFrom(U& to, const U& from) {
    if constexpr (requires { to.CopyFrom(from); }) to.CopyFrom(from);
  }

  T* CreateObjectFrom(Key& k, const I& key) {
    GameObject* go = GameObject::Create(GetName(key), &GetGameObject());
    T* instance = k.make(go, *k.original);
    ++clones_;
    k.clear(instance);
    CreateObjectCallback(instance, key);
    go->SetActive(true);
    return instance;
  }

  std::map<I, Key> keys_;
  // Entries of keys_ (whose nodes never move) by key identity, and the last one found.
  std::unordered_map<I, std::pair<const I*, Key*>, PoolKeyIdentity<I>, PoolKeyIdentity<I>> index_;
  const I* lastKey_ = nullptr;
  Key* lastK_ = nullptr;
  size_t clones_ = 0;
};

}  // namespace Orvane::MainGame
