#pragma once
// The constants of the service's calls that more than one call, parser or subsystem names: the
// system category, the envelope member that carries the answer, and what a failed call gives.

namespace service {

// The system category (xtlb) every call sends. Business requests send the same code as their data
// source (SJLY): this handset client.
inline constexpr char kSystemCategory[] = "04";
inline constexpr const char *kDataSource = kSystemCategory;

// The member of the result envelope {"Code": ..., "Message": ...} that carries the answer: the
// inner document of an accepted query, the refusal's reason, or a plain result text.
inline constexpr char kMessageMember[] = "Message";

// A call that did not reach the service gives the result kQueryDataFailure (queryData) or
// kTransportFailure (the other three operations), and the error text kNetworkErrorText.
inline constexpr char kQueryDataFailure[] = "网络或者服务器错误";
inline constexpr char kTransportFailure[] = "error";
inline constexpr char kNetworkErrorText[] = "网络异常错误";

} // namespace service
