/*
 * Wraps a callback-driven web request in a stream and builds text, byte and cached-bundle
 * downloads on top of it. The GET and POST helpers create a request, pass it through ToObservable
 * and convert the finished request's body. Within ToObservable a shared Run joins the completion
 * callback, the per-frame ticker and the subscriber's disposable; whichever ends the run first
 * marks it over, and the others then do nothing. LoadFromCacheOrDownload tries the disk first and
 * stores a checked download for the next call.
 */
#include "net/ObservableWebRequest.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "core/StringExtension.h"
#include "net/ReplyStream.h"
#include "net/RestException.h"
#include "platform/engine/Application.h"

namespace Orvane::Network {

using platform::async::DisposablePtr;
using platform::async::IObservable;
using platform::async::Observer;
namespace Disposable = platform::async::Disposable;

namespace {

// The state of one subscription. The completion callback and the returned disposable own it, while
// the ticker refers to it weakly.
struct Run {
  WebRequestPtr request;
  Observer<WebRequestPtr> observer;
  ObservableWebRequest::ProgressReceiver progress;
  DisposablePtr ticker;
  bool over = false;

  // Ends the run and lets go of everything; returns the observer to deliver to.
  Observer<WebRequestPtr> End() {
    // Set before anything is disposed or aborted, so a callback that fires during those calls sees
    // a finished run and returns.
    over = true;
    // The member is emptied before Dispose runs, so a nested End cannot dispose the same ticker
    // twice.
    if (ticker) std::exchange(ticker, nullptr)->Dispose();
    if (request) request->Abort();
    return std::move(observer);
  }
};

// Keeps the order of the pairs and any repeated keys: {"a","1"} and {"b","2"} give "a=1&b=2".
// Names and values are encoded separately, so an "&" or "=" inside them cannot split a pair.
WebRequestPtr FormPost(const std::string& url, const ObservableWebRequest::FormData& postData) {
  auto request = WebRequest::Create(url, WebRequest::kHttpVerbPOST);
  std::string body;
  for (const auto& [k, v] : postData) {
    if (!body.empty()) body.push_back('&');
    body += StringExtension::UrlEncode(k) + "=" + StringExtension::UrlEncode(v);
  }
  request->SetUploadData(std::move(body));
  request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  request->SetDownloadBuffer(true);
  return request;
}

WebRequestPtr PlainGet(const std::string& url) {
  auto request = WebRequest::Create(url, WebRequest::kHttpVerbGET);
  request->SetDownloadBuffer(true);
  return request;
}

IObservable<std::string> AsText(IObservable<WebRequestPtr> source) {
  return rx::SelectOrThrow<std::string>(source, [](const WebRequestPtr& r) { return r->Text(); });
}
IObservable<platform::codec::Bytes> AsBytes(IObservable<WebRequestPtr> source) {
  return rx::SelectOrThrow<platform::codec::Bytes>(source, [](const WebRequestPtr& r) {
    const std::string& b = r->Bytes();
    return platform::codec::Bytes(b.begin(), b.end());
  });
}

uint32_t Crc32(const platform::codec::Bytes& bytes) { return platform::codec::Crc32(bytes); }

// Returns false if the file cannot be opened. An empty file counts as read and leaves out empty.
bool ReadFile(const std::filesystem::path& path, platform::codec::Bytes& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Writes to a neighbouring ".tmp" file and then renames it, so an interrupted write does not leave
// a partial file under the name the cache reads. Failures throw.
void WriteFile(const std::filesystem::path& path, const platform::codec::Bytes& bytes) {
  std::filesystem::create_directories(path.parent_path());
  const auto tmp = path.string() + ".tmp";
  {
    // The enclosing block closes the stream, which writes out what is still buffered, before the
    // file takes its final name.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("the cache file could not be written");
  }
  std::filesystem::rename(tmp, path);
}

}  // namespace

IObservable<WebRequestPtr> ObservableWebRequest::ToObservable(WebRequestPtr request, const Headers* headers,
                                                              ProgressReceiver progress) {
  // Copied because the subscription may come long after the caller's header map is gone.
  Headers extra = headers != nullptr ? *headers : Headers{};
  return IObservable<WebRequestPtr>([request, extra, progress](Observer<WebRequestPtr> o) -> DisposablePtr {
    // All subscriptions to this stream share one request object, so a second one fails here,
    // before it touches the headers of a request already sent.
    if (request->IsSent()) {
      rx::Deliver(o, std::make_exception_ptr(std::logic_error("a request is sent only once")));
      return Disposable::Empty();
    }
    for (const auto& [name, value] : extra) request->SetRequestHeader(name, value);
    auto run = std::make_shared<Run>();
    run->request = request;
    run->observer = std::move(o);
    run->progress = progress;
    // An exception from sending ends the run and reaches the subscriber as a stream error instead
    // of escaping from the subscription.
    try {
      request->SendWebRequest([run] {
        // These local copies keep the run and the request alive to the end of the callback, even
        // if letting go of the request destroys the callback itself.
        auto keep = run;
        if (keep->over) return;
        auto req = keep->request;
        if (keep->progress) keep->progress(static_cast<float>(req->DownloadProgress()));
        auto down = keep->End();
        // The run holds the request, and the callback given to the request holds the run; clearing
        // this pointer breaks that ring.
        keep->request = nullptr;
        // Only the error text decides the outcome. The response status is not examined here, so a
        // caller who cares about it has to read it from the delivered request.
        if (req->Error().empty()) {
          if (down.onNext) down.onNext(req);
          if (down.onCompleted) down.onCompleted();
        } else {
          rx::Deliver(down, std::make_exception_ptr(WebRequestErrorException(req)));
        }
      });
    } catch (...) {
      rx::Deliver(run->End(), std::current_exception());
      return Disposable::Empty();
    }
    if (progress) {
      // The run owns the ticker, so a strong reference here would make the run keep itself alive.
      std::weak_ptr<Run> weak = run;
      run->ticker = platform::async::Observable::EveryUpdate().Subscribe([weak](const int64_t&) {
        auto r = weak.lock();
        if (!r || r->over) return;
        if (!platform::engine::Application::InternetReachable()) {
          // End stops the ticker and aborts the request before the error is delivered, so the
          // completion callback cannot deliver a second outcome.
          rx::Deliver(r->End(), std::make_exception_ptr(NotReachableException()));
          r->request = nullptr;
          return;
        }
        if (r->progress) r->progress(static_cast<float>(r->request->DownloadProgress()));
      });
    }
    // Does nothing after an outcome. Before one, the observer that End returns is simply dropped,
    // which is why the subscriber hears nothing more.
    return Disposable::Create([run] {
      if (run->over) return;
      // The subscriber left: the request goes without a word.
      run->End();
      run->request = nullptr;
    });
  });
}

IObservable<platform::codec::Bytes> ObservableWebRequest::ToBytesObservable(WebRequestPtr request,
                                                                           const Headers* headers,
                                                                           ProgressReceiver progress) {
  // The caller built this request and may not have asked for its body to be kept; without the
  // buffer there would be no bytes to convert.
  request->SetDownloadBuffer(true);
  return AsBytes(ToObservable(std::move(request), headers, std::move(progress)));
}

IObservable<std::string> ObservableWebRequest::Get(const std::string& url, const Headers* headers,
                                                   ProgressReceiver progress) {
  // The request is created by this call, not by the subscription, so the returned stream can be
  // subscribed once; a repeat needs a new call.
  return AsText(ToObservable(PlainGet(url), headers, std::move(progress)));
}

IObservable<platform::codec::Bytes> ObservableWebRequest::GetAndGetBytes(const std::string& url, const Headers* headers,
                                                                        ProgressReceiver progress) {
  return AsBytes(ToObservable(PlainGet(url), headers, std::move(progress)));
}

IObservable<std::string> ObservableWebRequest::Post(const std::string& url, const FormData& postData,
                                                    const Headers* headers, ProgressReceiver progress) {
  return AsText(ToObservable(FormPost(url, postData), headers, std::move(progress)));
}

IObservable<platform::codec::Bytes> ObservableWebRequest::PostAndGetBytes(const std::string& url,
                                                                         const FormData& postData,
                                                                         const Headers* headers,
                                                                         ProgressReceiver progress) {
  return AsBytes(ToObservable(FormPost(url, postData), headers, std::move(progress)));
}

std::filesystem::path ObservableWebRequest::CacheFolder() {
  return platform::engine::Application::PersistentDataPath() / "WebCache";
}

// The hash turns an address of any length into 32 characters that are valid in a file name.
// Version 3 of an address gets that hash followed by "_3", so versions do not overwrite each
// other.
std::filesystem::path ObservableWebRequest::CacheFile(const std::string& url, uint32_t version) {
  return CacheFolder() / fmt::format("{}_{}", platform::codec::Md5Hex(url), version);
}

IObservable<AssetBundle> ObservableWebRequest::LoadFromCacheOrDownload(const std::string& url, uint32_t version,
                                                                      uint32_t crc, ProgressReceiver progress) {
  // Deferred, so each subscription looks at the disk anew and creates its own request if it needs
  // one. Unlike the plain GET streams, this one can be subscribed again.
  return rx::Defer<AssetBundle>([url, version, crc, progress]() -> IObservable<AssetBundle> {
    AssetBundle bundle{url, version, CacheFile(url, version), {}};
    // With crc 0 a readable file is accepted as it is; otherwise its checksum has to match, and a
    // mismatch falls through to the download.
    if (ReadFile(bundle.file, bundle.bytes) && (crc == 0 || Crc32(bundle.bytes) == crc)) {
      if (progress) progress(1.0f);
      return platform::async::Observable::Return(std::move(bundle));
    }
    std::error_code ignored;
    // Removing the file first means a failed download does not leave the rejected copy behind. The
    // usual error, that no file exists, is of no interest.
    std::filesystem::remove(bundle.file, ignored);
    return rx::SelectOrThrow<AssetBundle>(GetAndGetBytes(url, nullptr, progress),
                                          [bundle, crc](const platform::codec::Bytes& bytes) {
                                            // Checked before WriteFile, so bytes that do not match
                                            // never reach the cache folder.
                                            if (crc != 0 && Crc32(bytes) != crc)
                                              throw std::runtime_error(
                                                  fmt::format("the download of {} fails its CRC check", bundle.url));
                                            AssetBundle out = bundle;
                                            // The captured bundle may still carry the bytes of the
                                            // rejected cache file; they are replaced here. If the
                                            // write below throws, the stream fails even though the
                                            // download itself succeeded.
                                            out.bytes = bytes;
                                            WriteFile(out.file, out.bytes);
                                            return out;
                                          });
  });
}

}  // namespace Orvane::Network
