#pragma once
// The share sheet: a text handed to the platform's share bridge, its one result message
// matched to the waiting request by its id; a bridge that cannot be called falls back to
// the plain chooser, which reports Launched. SnsShare reduces the outcome to a success
// flag for the game; its image forms go through the media share, which answers the
// receiving app or nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace BelvoShare {

class Share {
 public:
  enum class ShareStatus : int32_t { Completed = 0, Cancelled = 1, Launched = 2, Unsupported = 3, Error = 4 };

  static constexpr const char* ReceiverName = "ShareCallbackReceiver";
  static constexpr const char* ReceiverOperation = "OnNativeShareResult";

  struct ResultDto {
    std::string requestId;
    std::string platform;
    std::string status;
    std::string target;
    std::string error;
    void Read(const nlohmann::json& j);
    void Write(nlohmann::ordered_json& j) const;
  };

  struct ShareOutcome {
    ShareStatus status = ShareStatus::Error;
    std::string target;
    std::string platform;
    std::string error;
    std::string requestId;
  };

  class CallbackReceiver : public platform::engine::Behaviour {
   public:
    void OnNativeShareResult(const std::string& json);

   protected:
    void Awake() override;
    void OnDestroy() override;
  };

  using Done = std::function<void(const ShareOutcome&)>;
  // done runs once, with the bridge's result, the fallback's Launched, or Error for an
  // empty text (at once).
  static void ShareTextAsync(const std::string& text, const std::string& chooserTitle, Done done);
  static void ShareText(const std::string& text, const std::string& chooserTitle) {
    ShareTextAsync(text, chooserTitle, nullptr);
  }
  static ShareStatus ParseStatus(const std::string& s);
  static void EnsureReceiver();
  static platform::engine::GameObject* Receiver();
  static std::size_t PendingCount();
};

class SnsShare {
 public:
  // completed(true) only for Completed; an absent text reports false at once.
  static void Share(const std::string* shareText, std::function<void(bool)> completed);
  static void Share(const std::string& shareText, std::function<void(bool)> completed) {
    Share(&shareText, std::move(completed));
  }
  // An image, with the text as its message when one is given; a destroyed texture counts
  // as absent. completed(true) once an app has taken it.
  static void Share(const std::string* shareText, const std::shared_ptr<platform::assets::Texture>& shareImage,
                    std::function<void(bool)> completed);
  static void Share(const std::shared_ptr<platform::assets::Texture>& shareImage, std::function<void(bool)> completed) {
    Share(nullptr, shareImage, std::move(completed));
  }
};

}  // namespace BelvoShare

namespace com::belvo::SocialShare {

class SocialShareUtility {
 public:
  // The plain chooser with the text; reports nothing.
  static void ShareMessage(const std::string& msg);
};

}  // namespace com::belvo::SocialShare
