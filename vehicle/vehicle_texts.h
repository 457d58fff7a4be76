#pragma once
// Texts more than one vehicle screen shows.

#include <QString>

#include <string>

namespace vehicle {

// A plate as shown: the province character followed by the plate number, which is stored and
// sent without it ("岵" + "A12345").
QString plateText(const std::string &hphm);

} // namespace vehicle
