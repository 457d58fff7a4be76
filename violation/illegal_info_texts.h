#pragma once
// The texts the violation screens show for one violation: the list's rows and the processing.

#include <QString>

struct IllegalInfoNode;

namespace violation {

// Points and fine of the violation: WFJFS "分" FKJE "元".
QString fineText(const IllegalInfoNode &node);
// Its payment state: "未交款" while JKBJ is "0", else "已交款", followed by "/未处理" while it has
// no processing time (CLSJ).
QString stateText(const IllegalInfoNode &node);

} // namespace violation
