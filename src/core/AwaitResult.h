#pragma once
// The outcome of one callback-style operation: a success flag, an error code and the
// values the success callback carried. AwaitResult<> is the plain form; the typed forms
// derive from it, so a failed typed result can be handed on as a plain one.
// Results are shared (std::shared_ptr) by the completion source and every awaiter.
#include <cstdint>
#include <memory>
#include <utility>

namespace Orvane::Utility {

template <typename... Ts>
class AwaitResult;

template <>
class AwaitResult<> {
 public:
  AwaitResult(bool isSuccess, int32_t errorCode) : isSuccess_(isSuccess), errorCode_(errorCode) {}
  virtual ~AwaitResult() = default;

  bool IsSuccess() const { return isSuccess_; }
  void SetIsSuccess(bool value) { isSuccess_ = value; }
  int32_t ErrorCode() const { return errorCode_; }
  void SetErrorCode(int32_t value) { errorCode_ = value; }

 private:
  bool isSuccess_;
  int32_t errorCode_;
};

template <typename T>
class AwaitResult<T> : public AwaitResult<> {
 public:
  AwaitResult(bool isSuccess, T result, int32_t errorCode)
      : AwaitResult<>(isSuccess, errorCode), resultData_(std::move(result)) {}

  const T& ResultData() const { return resultData_; }
  void SetResultData(T value) { resultData_ = std::move(value); }

 private:
  T resultData_;
};

template <typename T1, typename T2>
class AwaitResult<T1, T2> : public AwaitResult<> {
 public:
  AwaitResult(bool isSuccess, T1 result1, T2 result2, int32_t errorCode)
      : AwaitResult<>(isSuccess, errorCode), resultData1_(std::move(result1)), resultData2_(std::move(result2)) {}

  const T1& ResultData1() const { return resultData1_; }
  void SetResultData1(T1 value) { resultData1_ = std::move(value); }
  const T2& ResultData2() const { return resultData2_; }
  void SetResultData2(T2 value) { resultData2_ = std::move(value); }

 private:
  T1 resultData1_;
  T2 resultData2_;
};

// How results travel: one shared object per completion.
template <typename... Ts>
using AwaitResultPtr = std::shared_ptr<AwaitResult<Ts...>>;

}  // namespace Orvane::Utility
