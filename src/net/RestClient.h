#pragma once
// The rule by which every area client turns a reply stream into the pair of actions a
// server call takes: the value goes to the completion action; an error's code (its
// message read as a number, else 0) goes to the error action, or without one to the
// error dialog that leads back to Splash; completion without a value calls neither.
#include <exception>
#include <functional>

#include "net/Api.h"

namespace Orvane::Network::RestClient {

// A failure by the rule: its code to onError, else the error dialog and Splash.
void Report(std::exception_ptr error, const std::function<void(int)>& onError);

void Subscribe(const Api::Stream& stream, std::function<void(const ResultData&)> onValue,
               std::function<void(int)> onError);

}  // namespace Orvane::Network::RestClient
