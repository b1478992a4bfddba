#pragma once
// A data-driven state machine animation component: named states on layers, each
// playing one clip of a known length. Play() takes effect at the next update, as in
// the engines this stands in for; Update(0) applies it at once.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace platform::ui {

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
};

// Clips and the states of each layer. The first state of a layer is its default.
class AnimatorController {
 public:
  struct State {
    std::string name;
    std::string clip;
    float speed = 1.0f;
  };

  void AddClip(AnimationClip clip);
  // Adds a state to a layer (layers are created as needed).
  void AddState(int layer, std::string stateName, std::string clipName, float speed = 1.0f);
  // A clip and a state of the same name on the layer.
  void AddClipState(const std::string& name, float length, bool loop, int layer = 0);

  const std::vector<AnimationClip>& AnimationClips() const { return clips_; }
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  const State* FindState(int layer, const std::string& stateName) const;
  const State* DefaultState(int layer) const;
  const AnimationClip* FindClip(const std::string& clipName) const;

 private:
  std::vector<AnimationClip> clips_;
  std::vector<std::vector<State>> layers_;
};

struct AnimatorStateInfo {
  std::string name;          // empty when the layer plays nothing
  float normalizedTime = 0;  // elapsed / length; passes 1 at the end and keeps counting
  float length = 0;
  bool loop = false;
  bool IsName(const std::string& stateName) const { return !name.empty() && name == stateName; }
};

class Animator : public engine::Behaviour {
 public:
  // Which clock drives the automatic update: scaled frame time, the fixed step, or
  // unscaled frame time.
  enum class UpdateMode { Normal, AnimatePhysics, UnscaledTime };

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* RuntimeAnimatorController() const { return controller_.get(); }
  UpdateMode GetUpdateMode() const { return updateMode_; }
  void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  static constexpr float kNoTime = -std::numeric_limits<float>::infinity();
  // Plays a state from a normalized time (kNoTime: from the start, or on from where it
  // is when it already plays). layer -1 picks the first layer that has the state.
  // Unknown states are logged and ignored.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = kNoTime);
  // Applies a pending Play, then advances every layer by deltaTime seconds.
  void Update(float deltaTime);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

 protected:
  void Update() override;
  void FixedUpdate() override;

 private:
  struct LayerState {
    const AnimatorController::State* state = nullptr;
    float time = 0;
    bool hasPending = false;
    const AnimatorController::State* pending = nullptr;
    float pendingNormalizedTime = kNoTime;
  };
  void EnsureLayers();
  float ClipLength(const AnimatorController::State* state) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<LayerState> layers_;
  UpdateMode updateMode_ = UpdateMode::Normal;
  float speed_ = 1.0f;
};

}  // namespace platform::ui
