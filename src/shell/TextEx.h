#pragma once
// The text component of every screen: wraps a TextLabelEx, translates itself through
// its localisation component (whose secondary term gives the language's font), takes
// its material from the font manager by its outline preset, fits its font size to its
// box, and offers a typewriter reveal and loading dots, both in game time.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/SoundDefine.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/ui/Localize.h"
#include "platform/ui/Text.h"
#include "shell/FontManager.h"
#include "shell/TextLabelEx.h"

namespace Orvane {

enum class AutoSizeType { None = 0, Width = 1, Height = 2, WidthHeight = 3 };

class TextEx : public platform::engine::Behaviour,
               public platform::ui::ILayoutElement,
               public platform::ui::ILayoutController {
 public:
  static constexpr const char* LabelFont = "Font/Label_Font";
  static constexpr std::array<const char*, 4> FontFeatures = {"kern", "liga", "mark", "mkmk"};

  // The label and the localisation component beside it (added when missing).
  TextLabelEx& GetTextLabelEx();
  platform::ui::Localize& Localize();
  platform::ui::RectTransform& LabelRect();

  std::string Text();
  // Plain text: tags off; a running reveal stops and everything shows.
  void SetText(std::string text);
  std::string RichText() { return Text(); }
  void SetRichText(std::string text);
  platform::engine::Color Color() { return GetTextLabelEx().GetColor(); }
  void SetColor(platform::engine::Color c) { GetTextLabelEx().SetColor(c); }
  float FontSize() { return GetTextLabelEx().FontSize(); }
  void SetFontSize(float size) { GetTextLabelEx().SetFontSize(size); }
  float MaxSize() const { return maxSize_; }
  void SetMaxSize(float size) { maxSize_ = size; }
  AutoSizeType GetAutoSizeType() const { return autoSizeType_; }
  void SetAutoSizeType(AutoSizeType type) { autoSizeType_ = type; }
  bool IsAutoSize() const { return autoSizeType_ != AutoSizeType::None; }
  FontManager::PresetType PresetType() const { return presetType_; }
  void SetPresetType(FontManager::PresetType type) { presetType_ = type; }
  // Reading makes the component's own enabled state match the label's.
  bool IsEnabled();
  void SetIsEnabled(bool enabled);
  // Listeners of the label's text changes.
  uint64_t AddOnChangeText(std::function<void()> listener) { return GetTextLabelEx().OnChangeText().Connect(std::move(listener)); }
  void RemoveOnChangeText(uint64_t id) { GetTextLabelEx().OnChangeText().Disconnect(id); }
  void SetAlpha(float alpha);

  void SetAutoSize();
  void SetFont();
  void BestFit();
  // Reveals the rich text character by character, `delayTime` seconds of game time
  // each, with the sound at every step; then runs onCallback.
  void Animation(std::string text, float delayTime = 0.03f, SeDefine seDefine = SeDefine::None,
                 std::function<void()> onCallback = nullptr);
  void StopAnimation();
  bool IsAnimation() const { return showSequence_.IsRunning(); }
  void StartDotAnimation(std::string text);
  void StopDotAnimation();
  bool IsDotAnimation() const { return dotSequence_.IsRunning(); }

  // Layout element and controller.
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float minWidth() override { return 0; }
  float preferredWidth() override { return preferredWidth_; }
  float flexibleWidth() override { return -1; }
  float minHeight() override { return 0; }
  float preferredHeight() override { return preferredHeight_; }
  float flexibleHeight() override { return -1; }
  int layoutPriority() override { return 0; }
  void SetLayoutHorizontal() override { SetAutoSize(); }
  void SetLayoutVertical() override { SetAutoSize(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The steps of every enabling (and of the start).
  void ApplyEnable();

 private:
  platform::async::Sequence ShowSequence(int count, float delayTime, SeDefine se, std::function<void()> onCallback);
  platform::async::Sequence DotSequence(std::string text);
  float MeasureAtMaxSize(bool horizontal);

  platform::engine::Handle<TextLabelEx> exTextLabel_;
  platform::engine::Handle<platform::ui::Localize> localize_;
  AutoSizeType autoSizeType_ = AutoSizeType::None;
  float maxSize_ = 36;
  FontManager::PresetType presetType_ = FontManager::PresetType::Default;
  platform::async::SequenceHandle showSequence_;
  platform::async::SequenceHandle dotSequence_;
  float preferredWidth_ = 0;
  float preferredHeight_ = 0;
  uint64_t localizeListener_ = 0;
  uint64_t changeListener_ = 0;
};

}  // namespace Orvane
