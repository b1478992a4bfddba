/*
 * Builds the tree of mixer groups and works out paths and gains by walking from a group up to its
 * root. Children own their parents through shared pointers, so a group's chain stays alive even
 * without the mixer.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

std::string AudioMixerGroup::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

// NaN is tested first because std::clamp would return it unchanged.
void AudioMixerGroup::SetLevel(float level) { level_ = std::isnan(level) ? 0.0f : std::clamp(level, 0.0f, 1.0f); }

float AudioMixerGroup::EffectiveLevel() const {
  float level = level_;
  // Levels of 0.5 on a group and 0.5 on its parent give 0.25.
  for (const AudioMixerGroup* g = parent_.get(); g; g = g->parent_.get()) level *= g->level_;
  return level;
}

// Must stay the first entry, since Master() returns groups_.front().
AudioMixer::AudioMixer() { groups_.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr)); }

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
  auto mixer = std::make_shared<AudioMixer>();
  mixer->AddGroup("Bgm");
  mixer->AddGroup("Se");
  return mixer;
}

AudioMixerGroupPtr AudioMixer::AddGroup(std::string name, AudioMixerGroupPtr parent) {
  auto group = std::make_shared<AudioMixerGroup>(std::move(name), parent ? std::move(parent) : Master());
  groups_.push_back(group);
  return group;
}

std::vector<AudioMixerGroupPtr> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<AudioMixerGroupPtr> found;
  for (const auto& g : groups_) {
    // A plain substring test on the whole path, so "Master" or an empty subPath finds every group.
    if (g->Path().find(subPath) != std::string::npos) found.push_back(g);
  }
  return found;
}

}  // namespace platform::audio
