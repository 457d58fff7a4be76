#pragma once

#include <QString>

namespace ui {

// The device the application runs on. There is no phone system here: its version is a setting
// of the layer ("7.0" unless set), which tests change.
class Device
{
public:
    static QString systemVersion();
    static void setSystemVersion(const QString &version);
    // The version read as a number, locale-free, from its leading digits ("7.1" gives 7.1, "" 0).
    static float systemVersionNumber();
    static QString model() { return QStringLiteral("desktop"); }
};

} // namespace ui
