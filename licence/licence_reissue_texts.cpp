/*
 * Turns a reissue reason code into its screen title, or a null QString for an unknown code.
 */
#include "licence/licence_reissue_texts.h"

namespace licence {

QString reissueTitle(const std::string &ywyy)
{
    if (ywyy == kReasonLost)
        return QStringLiteral("驾证遗失补证");
    if (ywyy == kReasonDamaged)
        return QStringLiteral("驾证损坏补证");
    return QString();
}

} // namespace licence
