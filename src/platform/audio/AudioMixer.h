#pragma once
// Mixer groups: named buses in a tree under "Master", each with a level (linear gain
// 0..1). A source routed to a group sounds at its own volume times the levels of the
// group and of every group above it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::audio {

class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
      : name_(std::move(name)), parent_(std::move(parent)) {}
  const std::string& Name() const { return name_; }
  // "Master/Se" for a child of the master group.
  std::string Path() const;
  const std::shared_ptr<AudioMixerGroup>& Parent() const { return parent_; }
  float Level() const { return level_; }
  // Clamped to 0..1; a non-number counts as 0.
  void SetLevel(float level);
  // This group's level times its parents'.
  float EffectiveLevel() const;

 private:
  std::string name_;
  std::shared_ptr<AudioMixerGroup> parent_;
  float level_ = 1.0f;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

class AudioMixer {
 public:
  // Only the group "Master".
  AudioMixer();
  // The game's mixer: "Master" with the music group "Bgm" and the effect group "Se",
  // all at level 1.
  static std::shared_ptr<AudioMixer> CreateDefault();

  const AudioMixerGroupPtr& Master() const { return groups_.front(); }
  // A new group under parent (the master group when null).
  AudioMixerGroupPtr AddGroup(std::string name, AudioMixerGroupPtr parent = nullptr);
  // The groups whose path contains subPath, in the order they were added ("Bgm" finds
  // "Master/Bgm"); empty when none does.
  std::vector<AudioMixerGroupPtr> FindMatchingGroups(std::string_view subPath) const;
  const std::vector<AudioMixerGroupPtr>& Groups() const { return groups_; }

 private:
  std::vector<AudioMixerGroupPtr> groups_;
};

}  // namespace platform::audio
