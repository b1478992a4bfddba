#pragma once
// Streams over one request of the HTTP client, driven by the engine's frames: the
// request is sent at the subscription and released after its outcome; a subscriber that
// leaves first aborts it, and nothing follows.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "net/WebRequest.h"
#include "platform/async/Reactive.h"
#include "platform/codec/Codec.h"

namespace Orvane::Network {

// A downloaded bundle, kept in the cache folder by address and version.
struct AssetBundle {
  std::string url;
  uint32_t version = 0;
  std::filesystem::path file;
  platform::codec::Bytes bytes;
};

class ObservableWebRequest {
 public:
  using Headers = std::map<std::string, std::string>;
  // Progress from 0 to 1, once a frame while the request runs and once at its end.
  using ProgressReceiver = std::function<void(float)>;
  using FormData = std::vector<std::pair<std::string, std::string>>;

  // The finished request; a transport error text fails it with WebRequestErrorException.
  // With a progress receiver, a frame without network fails it with
  // NotReachableException.
  static platform::async::IObservable<WebRequestPtr> ToObservable(WebRequestPtr request, const Headers* headers = nullptr,
                                                                  ProgressReceiver progress = {});
  static platform::async::IObservable<platform::codec::Bytes> ToBytesObservable(WebRequestPtr request,
                                                                                const Headers* headers = nullptr,
                                                                                ProgressReceiver progress = {});
  // GET of the address: the body as UTF-8 text, or its bytes.
  static platform::async::IObservable<std::string> Get(const std::string& url, const Headers* headers = nullptr,
                                                       ProgressReceiver progress = {});
  static platform::async::IObservable<platform::codec::Bytes> GetAndGetBytes(const std::string& url,
                                                                             const Headers* headers = nullptr,
                                                                             ProgressReceiver progress = {});
  // Form POST of postData: the body as UTF-8 text, or its bytes.
  static platform::async::IObservable<std::string> Post(const std::string& url, const FormData& postData,
                                                        const Headers* headers = nullptr, ProgressReceiver progress = {});
  static platform::async::IObservable<platform::codec::Bytes> PostAndGetBytes(const std::string& url,
                                                                              const FormData& postData,
                                                                              const Headers* headers = nullptr,
                                                                              ProgressReceiver progress = {});
  // The bundle of the address and version from the cache folder, else downloaded into
  // it. A crc other than 0 is the CRC-32 the bytes must have: a cached copy that differs
  // is downloaded again, a download that differs fails and is not kept.
  static platform::async::IObservable<AssetBundle> LoadFromCacheOrDownload(const std::string& url, uint32_t version,
                                                                           uint32_t crc, ProgressReceiver progress = {});
  // The cache folder: "WebCache" in the persistent data folder.
  static std::filesystem::path CacheFolder();
  static std::filesystem::path CacheFile(const std::string& url, uint32_t version);
};

}  // namespace Orvane::Network
