#pragma once

#include <QByteArray>

namespace demo {

// The entity's emblem for the report headers: a small shield drawn in code, stored as a BMP file
// image as the suite keeps its logos. Needs no GUI application object (it draws no text).
class LogoPicture
{
public:
    static QByteArray bmp();
};

} // namespace demo
