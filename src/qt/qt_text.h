// Conversions between the program's UTF-8 texts and colours and Qt's.
#pragma once

#include "platform/color.h"

#include <QColor>
#include <QString>

#include <string>

namespace vanzo {

inline QString ToQt(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string FromQt(const QString& s) {
    return s.toUtf8().toStdString();
}

inline QColor ToQColor(Color c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

} // namespace vanzo
