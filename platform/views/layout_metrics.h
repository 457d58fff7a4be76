#pragma once

namespace ui {

// Sizes of the phone-shaped screen and of the bars, in points (1 point = 1 device-independent pixel).
namespace metrics {
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 568;
constexpr int kNavigationBarHeight = 44;
constexpr int kTabBarHeight = 49;
constexpr int kDefaultRowHeight = 44;
} // namespace metrics

} // namespace ui
