/*
 * Prefixes a stored plate with the configured province character and converts the UTF-8 result.
 */
#include "vehicle/vehicle_texts.h"

#include "platform/runtime/text.h"
#include "service/settings.h"

namespace vehicle {

QString plateText(const std::string &hphm)
{
    return ui::text::fromUtf8(Settings::current().provincePlateChar() + hphm);
}

} // namespace vehicle
