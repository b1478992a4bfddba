#include "services/WebViewManager.h"

#include "platform/engine/Log.h"

namespace Orvane {

void WebViewManager::OpenWebViewList(std::function<void()> callback) {
  for (const WebViewData& page : dataList_) platform::engine::Log::Info("no web page dialog yet for " + page.url);
  dataList_.clear();
  if (callback) callback();
}

}  // namespace Orvane
