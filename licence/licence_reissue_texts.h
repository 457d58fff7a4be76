#pragma once
// Texts both steps of the licence reissue application show.

#include <QString>

#include <string>

namespace licence {

// The reasons of a reissue application: a lost and a damaged licence.
inline constexpr char kReasonLost[] = "F";
inline constexpr char kReasonDamaged[] = "G";

// The screens' title for the reason: "驾证遗失补证" for "F", "驾证损坏补证" for "G" (compared
// exactly), none for any other.
QString reissueTitle(const std::string &ywyy);

} // namespace licence
