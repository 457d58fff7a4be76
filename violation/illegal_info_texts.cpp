/*
 * Builds the two display strings straight from the node's text fields, with no number conversion.
 */
#include "violation/illegal_info_texts.h"

#include "violation/api/illegal_info_node.h"

namespace violation {

QString fineText(const IllegalInfoNode &node)
{
    // Both values go in through one call, so a "%2" inside WFJFS stays text; "3" and "200" give
    // "3分200元".
    return QStringLiteral("%1分%2元").arg(QString::fromStdString(node.WFJFS), QString::fromStdString(node.FKJE));
}

QString stateText(const IllegalInfoNode &node)
{
    QString text = node.JKBJ == "0" ? QStringLiteral("未交款") : QStringLiteral("已交款");
    if (node.CLSJ.empty())
        text += QStringLiteral("/未处理");
    return text;
}

} // namespace violation
