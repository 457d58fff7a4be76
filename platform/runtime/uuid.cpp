/*
 * Turns a random Qt UUID into upper-case text, since Qt writes lower-case digits.
 */
#include "platform/runtime/uuid.h"

#include <QUuid>

namespace ui {

QString makeUuidString()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace ui
