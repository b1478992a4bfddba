/*
 * Builds the two shop requests as streams and turns their outcomes into callbacks. For a purchase,
 * GetPostData makes the request body from the store's receipt, CheckReceiptOrDeclined sends it and
 * sorts the outcome into accepted, failed or declined, and SendReceiptData calls itself again
 * after a failure until the limit is reached. No state is kept between calls: what a resend needs
 * travels in the captured arguments.
 */
#include "net/ShopRestClient.h"

#include <memory>
#include <stdexcept>

#include "net/Api.h"
#include "net/RestClient.h"
#include "net/RestException.h"
#include "core/FieldReader.h"
#include "platform/engine/Log.h"

namespace Orvane::Network {

namespace Records = Data::Network;

Api::Stream Api::ShopApi::GetItemShopData() {
  return ReturnTopOnRetryCancel(ObservableSendRequestWithJWT(RequestType::Post, "/shop", Body::object(), 0));
}

Api::Stream Api::ShopApi::CheckReceipt(const Records::PostData& postData) {
  Body body = Body::object();
  body["tid"] = postData.tid;
  body["pid"] = postData.pid;
  body["store"] = postData.store;
  body["payload"] = postData.payload;
  return ReturnTopOnRetryCancel(ObservableSendRequestWithJWT(RequestType::Post, "/users/receipt", body, 0));
}

void ShopRestClient::GetItemShopData(std::function<void(const std::vector<Records::ItemShopData>&)> completed,
                                     std::function<void(int32_t)> onError) {
  // An empty onError is handed on as nullptr, since a lambda around it would count as a set
  // handler and throw std::bad_function_call when run.
  RestClient::Subscribe(
      Api::ShopApi::GetItemShopData(),
      [completed, onError](const ResultData& r) {
        const auto* list = Records::Fields::Find(r.JsonObject, "list");
        // An empty array passes this test and reaches completed as an empty lineup.
        if (!list || !list->is_array()) {
          // Nothing to show as a lineup: like a reply without data.
          platform::engine::Log::Error("/shop: the reply holds no \"list\"");
          if (onError)
            onError(50013);
          else
            Api::ErrorReturnTop(std::nullopt, std::string("50013"));
          return;
        }
        std::vector<Records::ItemShopData> lineup;
        Records::Fields::Read(r.JsonObject, "list", lineup);
        if (completed) completed(lineup);
      },
      onError ? std::function<void(int)>([onError](int c) { onError(c); }) : nullptr);
}

Records::PostData ShopRestClient::GetPostData(const Product* product, const std::string& receipt,
                                              const std::optional<std::string>& transactionId) {
  // With exceptions switched off, parse marks bad text as discarded, so broken text and valid JSON
  // that is no object, such as [1], end in the same exception.
  const nlohmann::json doc = nlohmann::json::parse(receipt, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw std::invalid_argument("the receipt is not a JSON object");
  if (!product) throw std::invalid_argument("no product was given");
  const auto data = Records::Fields::FromJson<Records::ReceiptData>(doc);
  Records::PostData post;
  post.store = data.Store == "AppleAppStore" ? 0 : 1;
  // A given transaction id wins even when it is empty text; the receipt's own id is used only when
  // none was given.
  post.tid = transactionId ? *transactionId : data.TransactionID;
  post.payload = data.Payload;
  post.pid = product->definition.storeSpecificId;
  return post;
}

void ShopRestClient::SendReceiptData(const Product* product, const std::string& receipt,
                                     std::optional<std::string> transactionId, std::function<void()> completed,
                                     std::function<void(int32_t)> onError, int retryCount) {
  Records::PostData post;
  try {
    // A throw here ends the call without a resend. Past this block product is known to be
    // non-null, which the copy below relies on.
    post = GetPostData(product, receipt, transactionId);
  } catch (const std::exception& e) {
    platform::engine::Log::Error(std::string("receipt check not sent: ") + e.what());
    if (onError) onError(-1);
    return;
  }
  // The product is copied: the chain may outlive the caller's object.
  std::optional<Product> held = *product;
  CheckReceiptOrDeclined(
      post, completed,
      [held, receipt, transactionId, completed, onError, retryCount](int32_t code) {
        // With a limit of 3, for example, a first call with retryCount 0 resends with 1, 2 and 3
        // and then reports, four sends in all. Code 40025 also arrives through onError, not
        // completed, so the caller has to recognise it there.
        if (code != AlreadyAcceptedCode && retryCount + 1 <= Api::RetryLimit) {
          // The nested call copies the product again before it returns, so the pointer into this
          // callback's copy is not kept.
          SendReceiptData(&*held, receipt, transactionId, completed, onError, retryCount + 1);
          return;
        }
        if (onError) onError(code);
      },
      // The player declined to try again: no resend behind their back.
      [onError] {
        if (onError) onError(DeclinedCode);
      });
}

void ShopRestClient::CheckReceipt(const Records::PostData& postData, std::function<void()> completed,
                                  std::function<void(int32_t)> onError) {
  CheckReceiptOrDeclined(postData, std::move(completed), onError, [onError] {
    if (onError) onError(DeclinedCode);
  });
}

void ShopRestClient::CheckReceiptOrDeclined(const Records::PostData& postData, std::function<void()> completed,
                                            std::function<void(int32_t)> onError, std::function<void()> onDeclined) {
  // A declined retry ends the stream without a value: the caller hears of it, so that
  // its verdict still completes and its order stays pending with the store.
  auto answered = std::make_shared<bool>(false);
  // The three callbacks share one flag through the pointer. A plain bool would be copied into
  // each, and the normal end of the stream after a value would then look like a declined retry.
  Api::ShopApi::CheckReceipt(postData).Subscribe(
      [completed, answered](const ResultData&) {
        *answered = true;
        if (completed) completed();
      },
      [onError, answered](std::exception_ptr error) {
        *answered = true;
        // A failure that carries no numeric code becomes -1, which SendReceiptData resends like
        // other failures.
        if (onError) onError(ErrorCodeOf(error).value_or(-1));
      },
      [onDeclined, answered] {
        if (*answered) return;
        *answered = true;
        if (onDeclined) onDeclined();
      });
}

}  // namespace Orvane::Network
