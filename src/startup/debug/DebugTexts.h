#pragma once
// The debug menu's fixed texts and the widgets its three screens are made of.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace platform::ui {
class InputField;
}

namespace Orvane {

class CommonButton;
class TextEx;

namespace DebugText {
inline constexpr const char* No = "いいえ";
inline constexpr const char* Yes = "はい";
inline constexpr const char* SaveDataNumber = "セーブデータ {0}";
inline constexpr const char* DeleteQuestion = "データを削除してもよろしいですか？";
inline constexpr const char* Deleted = "データ削除";
inline constexpr const char* NoDataToDownload = "データがないのでダウンロードできません。";
inline constexpr const char* NoDataToDelete = "削除するデータがありません。";
inline constexpr const char* DownloadQuestion = "セーブデータ {0} をDLしますか？";
inline constexpr const char* OverWriteFailed = "セーブデータの上書きに失敗しました。";
inline constexpr const char* SwitchComplete = "データ切り替え完了";
inline constexpr const char* NoSaveName = "セーブ名が設定されていません。";
inline constexpr const char* UploadQuestion = "セーブデータ {0}\n「{1}」をUPしますか？";
inline constexpr const char* UploadLog = "セーブデータのアップロード完了";
inline constexpr const char* UploadComplete = "アップロード完了";
inline constexpr const char* DeleteSlotQuestion = "セーブデータ {0} を削除しますか？";
inline constexpr const char* SlotDeleted = "セーブデータ削除完了";
inline constexpr const char* BadUserId = "ユーザーIDのフォーマットが正しくありません。";
inline constexpr const char* NoBackUp = "バックアップデータがありません。";
inline constexpr const char* ReplaceComplete = "差し替え完了";
inline constexpr const char* BackUpDate = "{0}年{1}月{2}日 {3}:{4}:{5}";
}  // namespace DebugText

namespace DebugWidgets {
// "セーブデータ {0}" and its kin with the number in place of {0} (and {1}).
std::string Format(const char* pattern, const std::string& first, const std::string& second = {});
// A label at `at` (from the parent's middle) of that size.
TextEx* Label(platform::engine::GameObject* parent, const std::string& name, const std::string& text,
              platform::engine::Vector2 at, platform::engine::Vector2 size, float fontSize = 34);
CommonButton* Button(platform::engine::GameObject* parent, const std::string& name, const std::string& text,
                     platform::engine::Vector2 at, platform::engine::Vector2 size = {300, 100});
// An editable field whose text shows in a child label "Text".
platform::ui::InputField* Field(platform::engine::GameObject* parent, const std::string& name,
                                platform::engine::Vector2 at, platform::engine::Vector2 size, int characterLimit = 0);
// The app root's one-button and two-button dialogs without a title; the second answers
// true for "はい".
void OpenDialog0(const std::string& body, std::function<void()> onClosed = nullptr);
void OpenDialog2(const std::string& body, std::function<void(bool)> onAnswer);
// After the local save was replaced or wiped: the notifications and the two hand-over
// values go, the files are read afresh and the user settings reloaded.
void AfterSaveChanged();
}  // namespace DebugWidgets

}  // namespace Orvane
