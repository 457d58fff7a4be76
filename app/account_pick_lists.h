#pragma once
// The code tables' city and district names as the pick lists show them.

#include <QStringList>

#include <string>

namespace app {

// The city names of the code tables, in their order (empty when the tables are not open).
QStringList cityNameList();
// The district names of the named city, in their order (empty for an unknown city).
QStringList districtNameList(const std::string &cityName);

} // namespace app
