#pragma once
// The texts the appointment screens of both businesses show for the service's appointment records.

#include <string>

struct DrvLic_BLDDNode;

// The row of a place in a pick dialog: its name, its address and "联系电话:" with its telephone
// number, on three lines.
std::string placeRowText(const DrvLic_BLDDNode &place);

// The footer of every appointment of the appointment lists, and the title of their menu item
// that cancels the appointment pressed.
inline constexpr char kAppointmentFooter[] = "---长按解除预约---";
inline constexpr char kCancelAppointmentItem[] = "解除该预约信息";
