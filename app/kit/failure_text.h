#pragma once
// The text a screen shows for a failed call.

#include <QString>

#include <string>

#include "service/call_constants.h"

// The call's error text; when the service refused without giving a reason (an empty text), the
// screen's own failure text `fallback` instead, so that no failure shows as an empty message.
inline QString failureText(const std::string &error, const char *fallback = service::kNetworkErrorText)
{
    return QString::fromStdString(error.empty() ? std::string(fallback) : error);
}
