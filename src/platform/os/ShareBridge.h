#pragma once
// The share sheet of the desktop. The bridge stand-in takes the six arguments the phone
// bridge takes, copies the text to the clipboard and answers one result message on a
// later frame ("completed", platform "linux", target "clipboard") to the scene object
// and operation it was given. Switched off, it reports that it cannot be called, as a
// missing bridge does; the plain chooser then copies the text and reports nothing.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace platform::os {

// Native-to-scene messages: the receiver registered under an object and operation name
// gets the message's text. A later registration under the same names replaces it.
using SceneMessageReceiver = std::function<void(const std::string& message)>;
void RegisterSceneMessageReceiver(const std::string& object, const std::string& operation, SceneMessageReceiver receiver);
void UnregisterSceneMessageReceiver(const std::string& object, const std::string& operation);
// False when nothing is registered under the names.
bool SendSceneMessage(const std::string& object, const std::string& operation, const std::string& message);

// False when the bridge cannot be called (switched off); nothing is answered then.
bool ShareText(const std::string& activity, const std::string& text, const std::string& chooserTitle,
               const std::string& requestId, const std::string& receiverObject, const std::string& receiverOperation);
void SetShareBridgeEnabled(bool enabled);
// The plain chooser: the text to the clipboard, no result.
void OpenPlainShareChooser(const std::string& text, const std::string& chooserTitle);
// The media stand-in: the image (pixels 0xRRGGBBAA, rows top first) is written as a PNG
// into the data folder's "Shared" folder, and done gets "file" as the receiving app on a
// later frame; an image that cannot be written answers nothing, as a cancelled sheet.
using MediaShareDone = std::function<void(const std::optional<std::string>& target)>;
void ShareMedia(std::span<const std::uint32_t> pixels, int width, int height, const std::string* message,
                MediaShareDone done);
struct SharedMedia {
  std::filesystem::path file;
  std::optional<std::string> message;
};
// The last image written, for tests and tools.
std::optional<SharedMedia> LastSharedMedia();

// The clipboard the share stand-ins write (the UI's clipboard when an event system runs).
std::string ClipboardText();

}  // namespace platform::os
